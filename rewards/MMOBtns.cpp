#include "rewards/MMOBtns.h"

#include "engine/core/GameObject.h"
#include "rewards/MMOModule.h"

ENGINE_REGISTER_TYPE(MMOBtns) {}

void MMOBtns::Init() {
    mIsShown = MMOModule::Instance()->IsAccessible();
    for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->SetActive(mIsShown);
}
