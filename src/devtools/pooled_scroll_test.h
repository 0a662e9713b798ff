#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/input_field.h"
#include "src/devtools/item_data.h"
#include "src/devtools/item_grid_controller.h"
#include "src/devtools/item_layout_controller.h"

namespace ZeltorKorvo::DevTools {

// The pooled list sample: fills a one-column list and a grid (either may be missing)
// with Count numbered entries of colours drawn from Colors, so the lists can be tried with
// any number of entries.
class PooledScrollTest : public engine::Component {
public:
    engine::Ref<ItemLayoutController> LayoutController;
    engine::Ref<ItemGridController> GridController;
    engine::Ref<engine::ui::InputField> InputField;
    int Count = 0;
    std::vector<engine::Color> Colors;

    // Counts above this are refused like a text that is no number: a list that large
    // would only exhaust the memory.
    static constexpr int kMaxCount = 100000;

    void Start() override;
    // Takes a valid count from InputField, builds the entries and hands them to both
    // lists, keeping their scroll positions.
    void Apply();

    // The count that the text gives, or `current` when it is no whole number from 0 to kMaxCount.
    static int CountFrom(const std::string& text, int current);
    // Entries 1 .. count, each of a colour drawn from `colours` (white when there is none).
    static std::vector<ItemData> BuildItems(int count, const std::vector<engine::Color>& colours);
};

}  // namespace ZeltorKorvo::DevTools
