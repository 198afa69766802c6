#pragma once
// Sizes its own rectangle to what its content asks for (a text's preferred size, a layout group's
// total), along each axis separately.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

ENGINE_ENUM(FitMode, int, Unconstrained = 0, MinSize = 1, PreferredSize = 2)

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
    ENGINE_TYPE(ContentSizeFitter, Behaviour)
public:
    FitMode horizontalFit() const { return mHorizontalFit; }
    void SetHorizontalFit(FitMode m) { mHorizontalFit = m; }
    FitMode verticalFit() const { return mVerticalFit; }
    void SetVerticalFit(FitMode m) { mVerticalFit = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override;
    void OnDisable() override;
    ~ContentSizeFitter() override;

private:
    void Fit(int axis);

    FitMode mHorizontalFit = FitMode::Unconstrained;
    FitMode mVerticalFit = FitMode::Unconstrained;
};

}  // namespace engine
