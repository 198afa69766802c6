#pragma once
// The element unlock bar of the win form: the element's icon, a fill that covers the missing part and
// the per-cent text; filling it to 100 shows the unlocked tip and starts the next element.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SkillProgress : public engine::Behaviour {
    ENGINE_TYPE(SkillProgress, engine::Behaviour)
public:
    static constexpr std::string_view StartText = "0%";
    static constexpr std::string_view PercentSuffix = "%";
    static constexpr std::string_view UnlockedTip = "Tip_MagicUnlocked";

    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::Image> Img_Pro;
    engine::Ref<engine::Text> Tex_Pro;
    std::vector<engine::Ref<engine::Sprite>> Icons;

    void SetData(int skillType);
    void SetPro(float endValue, float time);
    void SetActive(bool isActive);
    // Whole per cent, halves to the even neighbour.
    static int RoundHalfEven(float value);

private:
    int magicIndex = 0;
};
