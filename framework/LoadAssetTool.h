#pragma once
// Loads a few UI templates once and shows copies of them: the coin and second-currency fly animations,
// the new-skin pop-up and the skin models of the line-drawing level figure.
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class LoadAssetTool {
public:
    // Resource paths of the templates; a skin model's path is SkinModelPath followed by its id.
    static constexpr std::string_view CoinFlyPath = "ui/CoinFly";
    static constexpr std::string_view OutcoinFlyPath = "ui/OutcoinFly";
    static constexpr std::string_view NewSkinGetPath = "ui/UINewSkinGet";
    static constexpr std::string_view SkinModelPath = "skins/Skin_";
    // Arrival scale and burst radius of the fly animations.
    static constexpr float FlyEndScale = 1.2f;
    static constexpr float FlySpreadRange = 200.0f;

    // Error texts.
    static constexpr std::string_view TemplateMissingText = "LoadAssetTool: no template at ";
    static constexpr std::string_view NotAnimationText = "LoadAssetTool: template has no fly animation: ";
    static constexpr std::string_view NotPopUpText = "LoadAssetTool: template has no new-skin pop-up: ";
    static constexpr std::string_view SkinMissingText = "LoadAssetTool: no skin model for id ";

    static void ShowMoneyGetAnim(engine::Vector3 startPos, engine::Vector3 endPos, engine::Transform* tParent,
                                 std::function<void()> callback, int count);
    static void ShowOutcoinGetAnim(engine::Vector3 startPos, engine::Vector3 endPos,
                                   engine::Transform* tParent, std::function<void()> callback, int count);
    static void ShowUINewSkinGet(int skinID, engine::Transform* tParent, std::function<void()> closeCallback);
    // A copy of skin `skinId`'s model (its name without the copy suffix) in `model`; false (logged, model
    // nullptr) when there is no such model.
    static bool LoadModelSkin(int skinId, engine::Transform*& model);

private:
    static void ShowFly(engine::Ref<engine::GameObject>& cached, std::string_view path,
                        engine::Vector3 startPos, engine::Vector3 endPos, engine::Transform* tParent,
                        std::function<void()> callback, int count);
    static engine::GameObject* Template(engine::Ref<engine::GameObject>& cached, std::string_view path);

    static inline engine::Ref<engine::GameObject> newSkinGetTemplate;
    static inline engine::Ref<engine::GameObject> coinFlyTemplate;
    static inline engine::Ref<engine::GameObject> outcoinFlyTemplate;
};
