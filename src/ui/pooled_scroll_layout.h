#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace ZeltorKorvo::UI {

// The arithmetic of a virtualised list: given the items, the element pitch and the
// visible length, which items get an element, how long the content is and how much empty
// space stands in for the items above the view. Kept apart from the scene objects so that
// it can be checked against a plain model of what is visible.
class PooledScrollLayout {
public:
    struct Input {
        int itemCount = 0;
        // Length of one element along the scroll axis, without spacing.
        float elementSize = 0.0f;
        // Spacing added after every element.
        float additionalSpacing = 70.0f;
        // Length added once at the end of the content.
        float extraSpace = 145.0f;
        // Length of the view along the scroll axis.
        float viewLength = 0.0f;
        // The least content length (a vertical list's content template); 0 for none.
        float minContentLength = 0.0f;
        // 0 at the top (or left) end, 1 at the bottom (or right) end; clamped.
        float position = 0.0f;
    };

    struct Result {
        float contentLength = 0.0f;
        int visible = 0;
        // Items above the view that have no element.
        int culled = 0;
        // Length of the empty space that stands in for the culled items.
        float spacerLength = 0.0f;
        // Elements to show.
        int required = 0;
    };

    // Turns a vertical scroll view's normalized position (1 at the top) into a position
    // of this list (0 at the top), clamped to [0, 1].
    static float FromVertical(float verticalNormalized);

    static Result Compute(const Input& in);

    // Moves shown elements from one end to the other after the culled count changed from
    // `lastCulled` to `culled`. `shown` holds the shown elements in display order; each
    // moved element is handed to `bind` with the item it now shows. Afterwards the
    // elements show items culled .. culled + n - 1 in order.
    template <class Element, class Bind>
    static void Rotate(std::deque<Element>& shown, int lastCulled, int culled, Bind&& bind) {
        if (shown.empty() || culled == lastCulled) return;
        const int n = static_cast<int>(shown.size());
        const int d = culled > lastCulled ? culled - lastCulled : lastCulled - culled;
        for (int i = 0; i < d; ++i) {
            if (culled > lastCulled) {
                Element moved = shown.front();
                shown.pop_front();
                shown.push_back(moved);
                bind(moved, culled + n - d + i);
            } else {
                Element moved = shown.back();
                shown.pop_back();
                shown.push_front(moved);
                bind(moved, culled + d - 1 - i);
            }
        }
    }
};

}  // namespace ZeltorKorvo::UI
