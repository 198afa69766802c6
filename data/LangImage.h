#pragma once
// Sets the picture of the UI image on its object once, on its first frame, to the sprite of the display
// language (the last sprite serves every language past the end of the list), sized to the sprite.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class LangImage : public engine::Behaviour {
    ENGINE_TYPE(LangImage, engine::Behaviour)
public:
    static constexpr std::string_view NoImageText = "LangImage: no image on ";
    static constexpr std::string_view NoSpriteText = "LangImage: no picture for the display language on ";

    // One sprite per LanguageType, in value order (designer data).
    std::vector<engine::Ref<engine::Sprite>> mSpriteLang;

    void Start() override;
};
