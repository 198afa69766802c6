#pragma once
// Shown when a task chain is completed: the support address and a contact button.
#include "engine/core/Object.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class Text;
}  // namespace engine

class MMOUIRedeemDone : public MMOUIPop {
    ENGINE_TYPE(MMOUIRedeemDone, MMOUIPop)
public:
    void OnInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Text> mTxtEmail;
    engine::Ref<engine::Button> mBtnContact;
};
