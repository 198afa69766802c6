#pragma once
// The sprites a Selectable shows on its target image in each state (none: the image's own sprite).
#include "engine/core/Object.h"
#include "engine/core/Serialize.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    static void Reflect(RecordBuilder<SpriteState>& r) {
        r.Field("highlightedSprite", &SpriteState::highlightedSprite);
        r.Field("pressedSprite", &SpriteState::pressedSprite);
        r.Field("selectedSprite", &SpriteState::selectedSprite);
        r.Field("disabledSprite", &SpriteState::disabledSprite);
    }
};

}  // namespace engine
