#pragma once

namespace engine::ui {

// What a component on a UI object tells the layout about the object's size. The
// layout asks the horizontal values first (children before parents), places along the
// horizontal axis (parents before children), then does the same vertically. A value
// below 0 means "not given".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // The element with the highest priority that gives a value wins.
    virtual int layoutPriority() const = 0;
};

// A component that sets rectangles: its own (ILayoutSelfController) or its children's
// (ILayoutGroup).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// An object whose component says so is left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
