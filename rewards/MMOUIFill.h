#pragma once
// The hub's profile editor: the user name on the outside game service and the player's sex. A name
// whose request to the service failed is sent again on the next submit, even when it is unchanged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class GameObject;
class Image;
class InputField;
}  // namespace engine

class MMOUIFill : public MMOUIPop {
    ENGINE_TYPE(MMOUIFill, MMOUIPop)
public:
    static constexpr std::string_view StripText = " ";
    static constexpr std::string_view PlaceholderText = "";
    static constexpr std::string_view EnterNameTipKey = "MMO_TipEnterName";

    std::function<void()> DelRegistered;

    void OnInit() override;
    void OnOpen() override;
    void SetInput(const std::string& pStr);
    void ChooseSex(int pSex);
    void Submit();
    int Sex() const { return mSex; }
    bool IsSendPending() const { return mSendFailed; }

private:
    engine::Ref<engine::GameObject> mGobMale;
    engine::Ref<engine::GameObject> mGobFemale;
    engine::Ref<engine::InputField> mIptUsername;
    engine::Ref<engine::Button> mBtnMale;
    engine::Ref<engine::Button> mBtnFemale;
    engine::Ref<engine::Button> mBtnSubmit;
    std::string mOldUsername;
    int mSex = 1;
    std::vector<engine::Ref<engine::Image>> mMaleImages;
    std::vector<engine::Ref<engine::Image>> mFemaleImages;
    // The last name sent did not reach the service.
    bool mSendFailed = false;
};
