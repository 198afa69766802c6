/*
 * Listens for the end of name entry, cleans the text, and either shows a tip or calls DelExcute to
 * complete the step.
 */
#include "rewards/MMOGuideInput.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "rewards/MMOModule.h"
#include "rewards/MMOUIFirstFill.h"

ENGINE_REGISTER_TYPE(MMOGuideInput) { t.Field("mIptUsername", &MMOGuideInput::mIptUsername); }

void MMOGuideInput::Awake() {
    if (!mIptUsername) return;
    mIptUsername->onEndEdit.AddListener(engine::BindAlive(this, &MMOGuideInput::OnInputEnd), this);
}

void MMOGuideInput::OnEnable() {
    if (mIptUsername) mIptUsername->gameObject()->SetActive(true);
}

void MMOGuideInput::OnInputEnd(const std::string& pStr) {
    // The field's own text wins; pStr is cleaned only when no field is set.
    mInputStr = MMOUIFirstFill::CleanName(mIptUsername ? mIptUsername->text() : pStr);
    if (mInputStr.empty()) {
        MMOModule::Instance()->ShowTip(std::string(MMOUIFirstFill::EmptyNameTip));
        return;
    }
    // mInputStr is already stored, so the callback can read the name through InputStr().
    if (!pStr.empty() && DelExcute) DelExcute();
}
