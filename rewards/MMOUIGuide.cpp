/*
 * Walks the player through the child steps one at a time. OnInit collects them and hooks their
 * callbacks, OnOpen hides them all and starts at index 0, and a finished step is hidden, the next
 * is brought up, and then the finished step's action runs. The order of the children is therefore
 * tied to the case numbers in ExcuteByIndex. After the last step the guide is marked finished and
 * closed.
 */
#include "rewards/MMOUIGuide.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "rewards/MMOModule.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUINames.h"
#include "rewards/MMOUserData.h"

// Registered because ShowStep hands this operation to Invoke by name.
ENGINE_REGISTER_TYPE(MMOUIGuide) { t.Operation("DelayShowStep", &MMOUIGuide::DelayShowStep); }

void MMOUIGuide::OnInit() {
    MMOUIBase::OnInit();
    mSteps.clear();
    for (MMOGuideStep* step : MMOUIManager::GetChildList<MMOGuideStep>(transform())) {
        if (!step) continue;
        step->DelExcute = engine::BindAlive(this, &MMOUIGuide::OnStepExcute);
        mSteps.emplace_back(step);
    }
}

void MMOUIGuide::OnOpen() {
    MMOUIBase::OnOpen();
    for (const auto& step : mSteps)
        if (step) step->gameObject()->SetActive(false);
    mStepIndex = 0;
    ShowStep();
}

MMOGuideStep* MMOUIGuide::CurrentStep() const {
    if (mStepIndex < 0 || mStepIndex >= static_cast<int>(mSteps.size())) return nullptr;
    return mSteps[static_cast<size_t>(mStepIndex)].get();
}

void MMOUIGuide::ShowStep() {
    MMOGuideStep* step = CurrentStep();
    if (!step) return;
    if (step->DelayTime > 0)
        Invoke(DelayShowStepName, step->DelayTime);
    else
        DelayShowStep();
}

void MMOUIGuide::DelayShowStep() {
    // The step is looked up when the delay ends, not when it was scheduled.
    if (MMOGuideStep* step = CurrentStep()) step->gameObject()->SetActive(true);
}

void MMOUIGuide::OnStepExcute() {
    // Saved before the index moves: finishing step 0 brings up step 1 first and then runs action
    // 0.
    const int finished = mStepIndex;
    if (MMOGuideStep* step = CurrentStep()) step->gameObject()->SetActive(false);
    engine::Ref<MMOUIGuide> self(this);
    ++mStepIndex;
    if (mStepIndex < static_cast<int>(mSteps.size())) {
        ShowStep();
    } else {
        MMOUserData::Instance()->FinishGuide();
        if (IsOpened()) Close();
    }
    if (self) ExcuteByIndex(finished);
}

void MMOUIGuide::ExcuteByIndex(int pIndex) {
    MMOModule* module = MMOModule::Instance();
    MMOUIManager* manager = module->UIMgr();
    // A tap through the hole has already reached the control the step marks; an action whose screen
    // that control opened is not run a second time.
    auto opened = [manager](std::string_view name) {
        const MMOUIBase* form = manager ? manager->GetUIByName(name) : nullptr;
        return form && form->IsOpened();
    };
    switch (pIndex) {
        case 0:
            if (!opened(MMOUINames::UIMain)) module->Enter(0);
            break;
        case 1:
            if (!opened(MMOUINames::UIDaily)) module->OpenGuideDaily();
            break;
        case 2:
            module->ClaimGuideDaily();
            break;
        case 4:
            module->CloseHub();
            break;
        case 5:
            // With six steps the guide has already closed in OnStepExcute, and the check avoids a
            // second close; with more steps it closes here.
            if (IsOpened()) Close();
            if (DelGuideOver) DelGuideOver();
            break;
        // Index 3 has no action of its own; that step is only shown and hidden.
        default:
            break;
    }
}
