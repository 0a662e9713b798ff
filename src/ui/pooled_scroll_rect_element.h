#pragma once

#include <vector>

#include "engine/core/component.h"

namespace ZeltorKorvo::UI {

// An element of a PooledScrollRect: shows one item of the list's data.
template <class T>
class PooledScrollRectElement : public engine::Component {
public:
    // Shows allData[placement].
    virtual void Setup(int placement, const std::vector<T>& allData) = 0;
    // Called before the element is bound to an item again (and once when it is made).
    virtual void OnReset() {}
};

}  // namespace ZeltorKorvo::UI
