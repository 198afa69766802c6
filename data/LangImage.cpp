/*
 * Turns the language from LanguageTool into an index and shows that sprite; a missing image or
 * sprite is logged and changes nothing.
 */
#include "data/LangImage.h"

#include <algorithm>

#include "data/LanguageTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_TYPE(LangImage) { t.Field("mSpriteLang", &LangImage::mSpriteLang); }

void LangImage::Start() {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Format(engine::LogLevel::Error, NoImageText, name());
        return;
    }
    const int count = static_cast<int>(mSpriteLang.size());
    // With two sprites, Korean (3) clamps to 1; an empty list gives index 0, which the test
    // against count then turns into no sprite.
    const int index =
        std::clamp(static_cast<int>(LanguageTool::GetLanguageType()), 0, std::max(count - 1, 0));
    engine::Sprite* sprite = index < count ? mSpriteLang[index].get() : nullptr;
    if (!sprite) {
        // The image keeps the picture it has.
        engine::Log::Format(engine::LogLevel::Error, NoSpriteText, name());
        return;
    }
    image->SetSprite(sprite);
    image->SetNativeSize();
}
