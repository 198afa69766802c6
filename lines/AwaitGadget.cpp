/*
 * Manages the EndDrag subscription for derived gadgets, which have to call Subscribe themselves
 * and put their action in OnStart.
 */
#include "lines/AwaitGadget.h"

#include "data/UserInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"

ENGINE_REGISTER_TYPE(AwaitGadget) {}

void AwaitGadget::Subscribe() {
    // A repeated call adds no second listener.
    if (mSubscribed) return;
    mSubscribed = true;
    EventUtil::AddListener(GameEventID::EndDrag, this, &AwaitGadget::OnEndDraw);
}

void AwaitGadget::OnDestroy() {
    if (mSubscribed) EventUtil::RemoveListener(GameEventID::EndDrag, this, &AwaitGadget::OnEndDraw);
    mSubscribed = false;
}

void AwaitGadget::OnEndDraw(const std::any&) {
    if (hasStarted) return;
    // Set before OnStart, so an EndDrag raised from inside it can't start the gadget again.
    hasStarted = true;
    OnStart();
}

void AwaitGadget::LogMissing(std::string_view prefix) const {
    const int level = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType()).CurSelectLv;
    engine::Log::Format(engine::LogLevel::Error, prefix, name(), MiddleText, level);
}
