#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Noosle {

// Draws the answer as guessed so far one cell per character, so that a child can count the
// letters still to find: a guessed character in its cell, a bar under each hidden one ("_"),
// an empty cell for a space. It reads the text of `source` (the controller writes only that
// text) and keeps `source` itself from drawing. The cells are children "Slot1", "Slot2", ...,
// each with "Letter" and "Bar", centred in a box of `width` x `height`.
class AnswerSlots : public engine::Component {
public:
    engine::Ref<engine::ui::Text> source;
    float width = 900.0f;
    float height = 72.0f;
    float maxCellWidth = 58.0f;
    float gap = 8.0f;
    int fontSize = 48;
    engine::Color colour = engine::Color::White();

    void Start() override;
    // Follows the text of `source` when it has changed.
    void LateUpdate() override;
    // Lays the cells out for the current text at once.
    void Refresh();
    // The cells in use, in order.
    std::vector<engine::GameObject*> Cells() const;

private:
    struct Slot {
        engine::Ref<engine::GameObject> cell;
        engine::Ref<engine::ui::Text> letter;
        engine::Ref<engine::ui::Image> bar;
    };
    Slot& Cell(std::size_t index);

    std::string shown_;
    bool laidOut_ = false;
    std::vector<Slot> cells_;
    std::size_t used_ = 0;
};

}  // namespace ZeltorKorvo::Noosle
