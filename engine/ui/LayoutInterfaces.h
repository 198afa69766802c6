#pragma once
// The contracts of the layout pass. Elements report sizes (min, preferred, flexible; -1 means "no
// opinion"), computed bottom-up; controllers then set the rectangles top-down, width before height,
// because a text's height depends on the width it got. Self controllers (fitters) run before the
// controllers of an object's children (layout groups).
namespace engine {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // Among several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own object's rectangle (a size fitter).
struct ILayoutSelfController : ILayoutController {};

// An element that layout groups leave out.
struct ILayoutIgnorer {
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
