/*
 * Mirrors the source text as a centred row of cells. LateUpdate compares that text with the copy
 * kept in shown_ and calls Refresh on a change, which sizes the cells to fit and fills them. Cells
 * are created on demand through Cell and kept for reuse, with used_ marking how many belong to the
 * current text.
 */
#include "src/games/noosle/answer_slots.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Noosle {

namespace {
constexpr float kBarHeight = 6.0f;
}

void AnswerSlots::Start() {
    if (source) source->SetEnabled(false);
    Refresh();
}

void AnswerSlots::LateUpdate() {
    // laidOut_ forces a first layout even when the text is empty and so equals the initial shown_.
    if (!laidOut_ || (source && source->text() != shown_)) Refresh();
}

// Creates cells up to the index. Growing the vector may move its elements, so use the returned
// reference before the next call.
AnswerSlots::Slot& AnswerSlots::Cell(std::size_t index) {
    while (cells_.size() <= index) {
        const std::string name = "Slot" + std::to_string(cells_.size() + 1);
        auto* rt = UI::UiLayout::Place(name, gameObject()->transform(), 0, 0, maxCellWidth, height);
        auto* letter = UI::UiLayout::AddText(UI::UiLayout::Place("Letter", rt, 0, 0, maxCellWidth, height - kBarHeight), "",
                                             fontSize, engine::ui::TextAnchor::MiddleCenter, colour);
        letter->raycastTarget = false;
        auto* bar = UI::UiLayout::Place("Bar", rt, 0, height - kBarHeight, maxCellWidth, kBarHeight)
                        ->gameObject()
                        ->AddComponent<engine::ui::Image>();
        bar->SetColor(colour);
        bar->raycastTarget = false;
        cells_.push_back({engine::Ref<engine::GameObject>(rt->gameObject()), engine::Ref<engine::ui::Text>(letter),
                          engine::Ref<engine::ui::Image>(bar)});
    }
    return cells_[index];
}

void AnswerSlots::Refresh() {
    laidOut_ = true;
    shown_ = source ? source->text() : std::string();
    const std::u32string characters = engine::text::Utf8::Decode(shown_);
    const auto n = characters.size();
    const float count = static_cast<float>(n);
    // By the defaults, 10 characters get the full 58 wide cells, and 20 get (900 - 152) / 20 =
    // 37.4. The zero case avoids a division by zero.
    const float cellWidth = n == 0 ? maxCellWidth : std::min(maxCellWidth, (width - gap * (count - 1.0f)) / count);
    // Narrow cells also narrow the gap: at 37.4 it is about 6.2 instead of 8.
    const float step = cellWidth + std::min(gap, cellWidth / 6.0f);
    // The last cell has no gap after it: 10 cells give 660 - 8 = 652, leaving 124 on either side.
    const float total = count * step - (n > 0 ? step - cellWidth : 0.0f);
    const float left = (width - total) / 2.0f;
    // The letter shrinks with its cell, 37.4 giving size 41, but not below 12.
    const int size = std::max(12, std::min(fontSize, static_cast<int>(cellWidth * 1.1f)));
    for (std::size_t i = 0; i < n; ++i) {
        Slot& slot = Cell(i);
        slot.cell->SetActive(true);
        auto* rt = engine::ui::RectTransform::Cast(slot.cell->transform());
        rt->SetAnchoredPosition(engine::Vector2(left + static_cast<float>(i) * step, 0.0f));
        rt->SetSizeDelta(engine::Vector2(cellWidth, height));
        engine::ui::RectTransform::Cast(slot.letter->transform())->SetSizeDelta(engine::Vector2(cellWidth, height - kBarHeight));
        engine::ui::RectTransform::Cast(slot.bar->transform())->SetSizeDelta(engine::Vector2(cellWidth, kBarHeight));
        const char32_t c = characters[i];
        std::string text;
        if (c != U'_' && c != U' ') engine::text::Utf8::Append(text, c);
        slot.letter->SetText(text);
        slot.letter->SetFontSize(size);
        // A space is a gap in the row; every other place keeps its bar.
        slot.bar->gameObject()->SetActive(c != U' ');
    }
    // Cells left from a longer answer are hidden, not destroyed.
    for (std::size_t i = n; i < cells_.size(); ++i) {
        if (cells_[i].cell) cells_[i].cell->SetActive(false);
    }
    used_ = n;
}

std::vector<engine::GameObject*> AnswerSlots::Cells() const {
    std::vector<engine::GameObject*> cells;
    for (std::size_t i = 0; i < used_ && i < cells_.size(); ++i) {
        if (cells_[i].cell) cells.push_back(cells_[i].cell.Get());
    }
    return cells;
}

}  // namespace ZeltorKorvo::Noosle
