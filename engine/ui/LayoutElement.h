#pragma once
// Overrides the sizes a layout group sees for its object (any value of -1 leaves the object's own
// element, e.g. a text, in charge), or takes the object out of layout altogether.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_TYPE(LayoutElement, Behaviour)
public:
    bool ignoreLayout() const override { return mIgnoreLayout; }
    void SetIgnoreLayout(bool v) { mIgnoreLayout = v; }
    float minWidth() const override { return mMinWidth; }
    void SetMinWidth(float v) { mMinWidth = v; }
    float minHeight() const override { return mMinHeight; }
    void SetMinHeight(float v) { mMinHeight = v; }
    float preferredWidth() const override { return mPreferredWidth; }
    void SetPreferredWidth(float v) { mPreferredWidth = v; }
    float preferredHeight() const override { return mPreferredHeight; }
    void SetPreferredHeight(float v) { mPreferredHeight = v; }
    float flexibleWidth() const override { return mFlexibleWidth; }
    void SetFlexibleWidth(float v) { mFlexibleWidth = v; }
    float flexibleHeight() const override { return mFlexibleHeight; }
    void SetFlexibleHeight(float v) { mFlexibleHeight = v; }
    int layoutPriority() const override { return mLayoutPriority; }
    void SetLayoutPriority(int v) { mLayoutPriority = v; }

private:
    bool mIgnoreLayout = false;
    float mMinWidth = -1, mMinHeight = -1;
    float mPreferredWidth = -1, mPreferredHeight = -1;
    float mFlexibleWidth = -1, mFlexibleHeight = -1;
    int mLayoutPriority = 1;
};

}  // namespace engine
