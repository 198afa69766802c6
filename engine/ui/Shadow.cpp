/*
 * Registers the shadow's three settings by name; it does no drawing itself.
 */
#include "engine/ui/Shadow.h"

namespace engine {

ENGINE_REGISTER_TYPE(Shadow) {
    t.Field("effectColor", &Shadow::mEffectColor);
    t.Field("effectDistance", &Shadow::mEffectDistance);
    t.Field("useGraphicAlpha", &Shadow::mUseGraphicAlpha);
}

}  // namespace engine
