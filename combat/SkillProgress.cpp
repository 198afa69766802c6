/*
 * Shows how far an element is unlocked and animates the bar to a new value. SetData picks the
 * element and resets the bar to 0%, then SetPro runs a tween that moves fill and text together.
 * The element number kept by SetData decides which element is started when the bar completes.
 */
#include "combat/SkillProgress.h"

#include <cmath>

#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "sdk/ADHelper.h"

ENGINE_REGISTER_TYPE(SkillProgress) {
    t.Field("Img_Icon", &SkillProgress::Img_Icon);
    t.Field("Img_Pro", &SkillProgress::Img_Pro);
    t.Field("Tex_Pro", &SkillProgress::Tex_Pro);
    t.Field("Icons", &SkillProgress::Icons);
}

// Relies on the default floating-point rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
int SkillProgress::RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value))); }

void SkillProgress::SetData(int skillType) {
    magicIndex = skillType;
    // A number outside the icon list clears the picture instead of reading past the end.
    if (engine::Image* icon = Img_Icon.get())
        icon->SetSprite(skillType >= 0 && skillType < static_cast<int>(Icons.size()) ? Icons[static_cast<size_t>(skillType)].get()
                                                                                      : nullptr);
    if (engine::Image* pro = Img_Pro.get()) pro->SetFillAmount(1);
    if (engine::Text* t = Tex_Pro.get()) t->SetText(std::string(StartText));
}

void SkillProgress::SetPro(float endValue, float time) {
    // The fill is the part still missing, so it shrinks as progress grows: an endValue of 30 gives
    // 0.7, and 100 gives 0.
    const float target = (100.0f - endValue) / 100.0f;
    auto text = engine::BindAlive(this, [](SkillProgress& s, float v) {
        if (engine::Text* t = s.Tex_Pro.get())
            t->SetText(std::to_string(RoundHalfEven(v)) + std::string(PercentSuffix));
    });
    engine::Image* pro = Img_Pro.get();
    // Starting from the fill on display lets a later call carry on from where the bar stands.
    const float from = pro ? pro->fillAmount() : 1.0f;
    engine::Tween::Float(from, target, time, engine::BindAlive(this, [text](SkillProgress& s, float f) {
                             if (engine::Image* img = s.Img_Pro.get()) {
                                 img->SetFillAmount(f);
                                 // Converts the fill back to per cent, so a fill of 0.7 reads 30%.
                                 text((1.0f - img->fillAmount()) * 100.0f);
                             }
                         }))
        .SetTarget(this)
        .OnComplete(engine::BindAlive(this, [text, target](SkillProgress& s) {
            // Written from the target, so the last text is right even when no image drove the
            // steps.
            text((1.0f - target) * 100.0f);
            // A partly filled bar stops here; only an endValue of 100 or more goes on to the
            // unlock.
            if (target > 0) return;
            if (ADHelper* ad = ADHelper::Instance()) ad->ShowTip(std::string(UnlockedTip));
            // Element 5 is the last to be started: finishing 4 starts 5, while finishing 5 shows
            // the tip only.
            if (s.magicIndex + 1 <= 5) UserInfo::SetAcquiredMagic(s.magicIndex + 1, 0);
        }));
}

void SkillProgress::SetActive(bool isActive) { gameObject()->SetActive(isActive); }
