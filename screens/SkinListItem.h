#pragma once
// One cell of the skin grid: it shows whether its skin is owned (with the selection marks on the current
// skin), takeable by a rewarded video or locked until a level, and tells the skin screen what to show
// when chosen (GameEventID::SelectSkin). Its three click operations are wired by the cell template.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/SkinShowInfo.h"
#include "screens/SkinState.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SkinListItem : public engine::Behaviour {
    ENGINE_TYPE(SkinListItem, engine::Behaviour)
public:
    static constexpr std::string_view UnknownSkinText = "SkinListItem: the skin table has no skin ";
    static constexpr std::string_view AcquiredClickText = "SkinListItem: owned skin chosen: ";
    static constexpr std::string_view ADClickText = "SkinListItem: rewarded video for skin ";
    static constexpr std::string_view LockClickText = "SkinListItem: locked skin chosen: ";

    // Scene data.
    engine::Ref<engine::GameObject> selectBg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> selectYes;
    engine::Ref<engine::GameObject> btnAD;
    engine::Ref<engine::GameObject> btnLock;
    // The cell's name label (may be none).
    engine::Ref<engine::Text> txtName;

    void SetData(int skinID);
    void RefreshState();
    SkinState GetSkinState() const;
    int SkinID() const { return mSkinID; }

    void OnAcquiredClick();
    void OnADClick();
    void OnLockClick();

    // Makes the cell's skin the current one, when it is owned and not current yet.
    void SetSkin2Cur();
    void SendClickMsg(const std::string& aboutText);
    void Clear() {}

private:
    void AcquiredState();
    void UnlockState();
    void LockState();
    static void Show(const engine::Ref<engine::GameObject>& object, bool visible);

    SkinShowInfo mShowInfo;
    int mSkinID = -1;
    std::string mAboutText;
    std::string mLockText;
};
