#pragma once
// Where a player who is not yet a module user enters another player's invitation code: the entry view,
// then the service's answer as the success or fail view.
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

class MMOUIInviteVerify : public MMOUIPop {
    ENGINE_TYPE(MMOUIInviteVerify, MMOUIPop)
public:
    static constexpr std::string_view EnterCodeTipKey = "MMO_TipEnterCode";
    static constexpr std::string_view CodeEnteredValue = "Code_Enter";

    std::function<void()> DelInvited;

    void OnInit() override;
    void OnOpen() override;
    void ShowInfo(bool pIsVerify, bool pSuccess);
    void Submit();
    bool IsSuccess() const { return mIsSuccess; }

private:
    void OnClickOK();

    engine::Ref<engine::GameObject> mGobVerify;
    engine::Ref<engine::GameObject> mGobResult;
    engine::Ref<engine::GameObject> mGobSuccess;
    engine::Ref<engine::GameObject> mGobFail;
    engine::Ref<engine::InputField> mIptCode;
    engine::Ref<engine::Button> mBtnSubmit;
    engine::Ref<engine::Button> mBtnOK;
    bool mIsSuccess = false;
};
