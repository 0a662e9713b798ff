#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace ZeltorKorvo::UI {

// An element of a pooled list controller: shows one item. Setting the data binds the
// element to an item and refreshes what it shows.
template <class TData>
class PooledElement : public engine::Component {
public:
    virtual TData Data() const = 0;
    virtual void SetData(const TData& value) = 0;

    // The element's rectangle, looked up once.
    engine::ui::RectTransform* RectTransform() {
        if (!rect_) rect_ = engine::ui::RectTransform::Cast(transform());
        return rect_.Get();
    }

private:
    engine::Ref<engine::ui::RectTransform> rect_;
};

}  // namespace ZeltorKorvo::UI
