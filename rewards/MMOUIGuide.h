#pragma once
// The module's guided tour: the form's direct children are its steps, shown one at a time; when a step
// is done the next one shows and the action bound to the finished step's position runs (open the hub,
// the daily reward, claim it, close the hub, end). After the last step the guide is marked finished and
// the form closes.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "rewards/MMOGuideStep.h"
#include "rewards/MMOUIBase.h"

class MMOUIGuide : public MMOUIBase {
    ENGINE_TYPE(MMOUIGuide, MMOUIBase)
public:
    static constexpr std::string_view DelayShowStepName = "DelayShowStep";

    std::function<void()> DelGuideOver;

    void OnInit() override;
    void OnOpen() override;
    void DelayShowStep();
    int StepIndex() const { return mStepIndex; }
    MMOGuideStep* CurrentStep() const;

private:
    void ShowStep();
    void OnStepExcute();
    void ExcuteByIndex(int pIndex);

    std::vector<engine::Ref<MMOGuideStep>> mSteps;
    int mStepIndex = 0;
};
