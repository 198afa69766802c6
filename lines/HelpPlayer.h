#pragma once
// The character of a level in the player's current skin: it takes the victory pose when the referee's
// win text is in WinStringTag, and the die pose when a fail zone whose label is in FailStringTag fires.
#include <any>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
class ModelCtrl;

class HelpPlayer : public engine::Behaviour {
    ENGINE_TYPE(HelpPlayer, engine::Behaviour)
public:
    static constexpr std::string_view ModelChildName = "Model";
    static constexpr std::string_view SkinNameMarker = "Skin_";
    static constexpr std::string_view NoModelText = "HelpPlayer: no skin model placeholder under the figure";
    static constexpr std::string_view BadNameText = "HelpPlayer: the skin placeholder's name carries no skin id: ";
    static constexpr std::string_view NoSkinText = "HelpPlayer: no skin model for the current skin; the figure stays empty";
    static constexpr std::string_view WinPoseText = "HelpPlayer: victory pose";
    static constexpr std::string_view DiePoseText = "HelpPlayer: die pose for ";

    std::string WinStringTag;
    std::string FailStringTag;
    engine::Ref<ModelCtrl> modelCtrl;
    engine::Ref<engine::Transform> skinModel;
    int skinId = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnGameWin(const std::any& arg);
    void OnFailTrigger(const std::any& arg);

private:
    void SetSkin();
};
