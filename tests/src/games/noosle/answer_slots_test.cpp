/*
 * Checks how AnswerSlots lays out the answer's text as a row of cells in the running game's
 * canvas. Each case sets the source text, calls Refresh, then walks the cells from left to right
 * beside the decoded characters. The same component serves all cases, so the row also has to
 * shrink, from 30 cells to none and then to one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/noosle/answer_slots.h"
#include "tests/src/games/noosle/noosle_run.h"

namespace {

using noosle_test::NoosleRun;
using noosle_test::Words;
using ZeltorKorvo::Noosle::AnswerSlots;

// Left edge and width of a cell in the answer's box.
std::pair<float, float> Span(engine::GameObject* cell) {
    auto* rt = engine::ui::RectTransform::Cast(cell->transform());
    return {rt->anchoredPosition().x, rt->sizeDelta().x};
}

TEST(AnswerSlots, OneCellPerCharacterSideBySideInsideTheBoxHoweverLong) {
    NoosleRun run(Words({"cat"}));
    auto* slots = engine::GameObject::Find("Canvas")->transform()->Find("GameUI/PlayerAnswer")->gameObject()->GetComponent<AnswerSlots>();
    ASSERT_NE(slots, nullptr);
    struct Case {
        std::string text;
        std::vector<std::string> letters;
    };
    // An empty letters list skips the comparison of exact letters; the long case is there for its
    // fit.
    const std::vector<Case> cases = {
        {"___", {"", "", ""}},
        {"_Ñ_ _", {"", "Ñ", "", "", ""}},
        {"HIPPOPOTAMUS AND CROCODILE____", {}},
        {"", {}},
        {"C", {"C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        slots->source->SetText(c.text);
        slots->Refresh();
        const auto cells = slots->Cells();
        // Decoded first so that "Ñ" counts as one character and each index matches one cell.
        const std::u32string characters = engine::text::Utf8::Decode(c.text);
        ASSERT_EQ(cells.size(), characters.size());
        float previousEnd = 0.0f;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const auto [left, width] = Span(cells[i]);
            EXPECT_GE(left, previousEnd - 0.01f) << "after the cell before it";
            EXPECT_LE(left + width, slots->width + 0.01f) << "inside the box";
            // With 30 cells in the longest case, this needs a box more than about 600 wide.
            EXPECT_GT(width, 20.0f);
            previousEnd = left + width;
            auto* letter = cells[i]->transform()->Find("Letter")->gameObject()->GetComponent<engine::ui::Text>();
            const bool hidden = characters[i] == U'_' || characters[i] == U' ';
            EXPECT_EQ(letter->text().empty(), hidden);
            if (!c.letters.empty()) {
                EXPECT_EQ(letter->text(), c.letters[i]);
            }
            // An underscore shows a bar with no letter, a space shows neither, so word gaps stay
            // visible as gaps.
            EXPECT_EQ(cells[i]->transform()->Find("Bar")->gameObject()->activeSelf(), characters[i] != U' ');
            // The letter shrinks with its cell: a cell 30 wide allows a font size up to 33.5, the
            // half leaving room for rounding.
            EXPECT_LE(static_cast<float>(letter->fontSize()), width * 1.1f + 0.5f);
        }
    }
}

}  // namespace
