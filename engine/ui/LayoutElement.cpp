/*
 * Registers the layout overrides under their names, bound straight to the members that the getters
 * hand to the layout pass, so a written value is reported unchanged, -1 included.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutElement) {
    t.Field("ignoreLayout", &LayoutElement::mIgnoreLayout);
    t.Field("minWidth", &LayoutElement::mMinWidth);
    t.Field("minHeight", &LayoutElement::mMinHeight);
    t.Field("preferredWidth", &LayoutElement::mPreferredWidth);
    t.Field("preferredHeight", &LayoutElement::mPreferredHeight);
    t.Field("flexibleWidth", &LayoutElement::mFlexibleWidth);
    t.Field("flexibleHeight", &LayoutElement::mFlexibleHeight);
    t.Field("layoutPriority", &LayoutElement::mLayoutPriority);
}

}  // namespace engine
