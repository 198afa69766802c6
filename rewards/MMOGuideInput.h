#pragma once
// A guide step done by typing a name: an empty cleaned name shows the tip and the step stays.
#include <string>

#include "engine/core/Object.h"
#include "rewards/MMOGuideStep.h"

namespace engine {
class InputField;
}

class MMOGuideInput : public MMOGuideStep {
    ENGINE_TYPE(MMOGuideInput, MMOGuideStep)
public:
    void Awake() override;
    void OnEnable() override;
    void OnInputEnd(const std::string& pStr);
    const std::string& InputStr() const { return mInputStr; }

private:
    engine::Ref<engine::InputField> mIptUsername;
    std::string mInputStr;
};
