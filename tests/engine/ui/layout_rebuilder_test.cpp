/*
 * Checks that the layout done in a normal frame ends up where a full rebuild would, while redoing
 * no more rows than needed. ListScene builds a list of rows with differing dependencies and
 * settles it with one frame; a test then changes something, steps a frame and compares. Rects
 * gives the resulting rectangles, Unsynced the objects whose stored position lags behind, and
 * Placed the number of times each CountingRow was laid out. ForceRebuildLayoutImmediate serves as
 * the reference result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

// A row that counts how often it places its children horizontally.
class CountingRow : public HorizontalLayoutGroup {
public:
    int placed = 0;
    // Counts and then passes on to the real layout, so the row behaves like an ordinary one. The
    // horizontal step stands for the whole pass, which makes one layout of the row count as one.
    void SetLayoutHorizontal() override {
        ++placed;
        HorizontalLayoutGroup::SetLayoutHorizontal();
    }
};

// Pivots in the middle, so a child's place depends on its parent's size.
RectTransform* Cell(Transform* row, const std::string& name, float prefW, float prefH, float flexW = -1.0f) {
    RectTransform* c = UiScene::Place(name, row, {0, 0, 10, 10});
    c->SetPivot({0.5f, 0.5f});
    // The element's values decide the size, since the 10 by 10 given above is overwritten by the
    // row. A preferred size of -1 is passed for the height of the grid and of the label, whose
    // heights have to come from their own content.
    auto* e = c->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(prefW);
    e->SetPreferredHeight(prefH);
    e->SetFlexibleWidth(flexW);
    return c;
}

CountingRow* Row(Transform* panel, const std::string& name) {
    RectTransform* r = UiScene::Place(name, panel, {0, 0, 10, 10});
    r->SetPivot({0.5f, 0.5f});
    auto* g = r->gameObject()->AddComponent<CountingRow>();
    g->spacing = 2;
    g->childControlWidth = true;
    g->childControlHeight = true;
    // Without forced expansion only a cell with a flexible width takes the spare room, which is
    // how the grid and the label get the remainder of their rows.
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    return g;
}

// A list of rows whose layouts depend on each other: a plain row, a row whose grid takes
// the width left by its first cell (so the grid's height follows that width), a row with
// wrapped text that fills the row (its height follows the row's width), and a last row.
struct ListScene {
    UiScene s;
    RectTransform* panel = nullptr;
    VerticalLayoutGroup* list = nullptr;
    std::vector<CountingRow*> rows;
    LayoutElement* gridNeighbour = nullptr;
    Text* text = nullptr;

    ListScene() {
        // Padding of 5 on both sides leaves the rows 390 wide, the figure from which the widths of
        // the grid and the wrapped text follow.
        panel = s.Place("Panel", {0, 0, 400, 600});
        list = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        list->padding = RectOffset{5, 5, 5, 5};
        list->spacing = 4;
        list->childControlWidth = true;
        list->childControlHeight = true;
        list->childForceExpandWidth = true;
        list->childForceExpandHeight = false;
        for (int i = 0; i < 4; ++i) rows.push_back(Row(panel->transform(), "Row" + std::to_string(i)));
        for (int i = 0; i < 3; ++i) Cell(rows[0]->transform(), "Plain" + std::to_string(i), 60, 30);
        gridNeighbour = Cell(rows[1]->transform(), "Neighbour", 100, 20)->gameObject()->GetComponent<LayoutElement>();
        // The grid gets 390 - 100 - 2 = 288, room for five cells of 50, so its nine cells need two
        // rows and a height of 40.
        RectTransform* gridRect = Cell(rows[1]->transform(), "Grid", 0, -1, 1);
        auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {50, 20};
        for (int i = 0; i < 9; ++i) UiScene::Place("G" + std::to_string(i), gridRect, {0, 0, 10, 10});
        RectTransform* label = Cell(rows[2]->transform(), "Label", 0, -1, 1);
        text = label->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText("a few words that wrap over more than one line");
        Cell(rows[2]->transform(), "Side", 40, 24);
        for (int i = 0; i < 4; ++i) Cell(rows[3]->transform(), "Last" + std::to_string(i), 30, 30);
        // Left out of the row's layout, stretched over it: it follows the row by its anchors.
        RectTransform* backdrop = UiScene::Place("Backdrop", rows[3]->transform(), {0, 0, 10, 10});
        backdrop->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        backdrop->SetAnchors(Vector2::Zero(), Vector2::One());
        backdrop->SetSizeDelta(Vector2(-4, -4));
        // Settles the first layout, so that tests measure only what their own change sets off.
        s.harness.StepFrame();
    }

    // Every rectangle under the panel, in screen space, depth first.
    std::vector<Rect> Rects() const {
        std::vector<Rect> out;
        // The walk is held in a std::function because the lambda calls itself and needs a name to
        // capture.
        std::function<void(Transform*)> walk = [&](Transform* t) {
            auto k = RectTransform::Cast(t)->WorldCorners();
            out.push_back(Rect::MinMaxRect(k[0].x, k[0].y, k[2].x, k[2].y));
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        walk(panel);
        return out;
    }

    // Objects whose stored local position is not where their anchors put them (hit tests
    // and drawing read the stored one).
    std::vector<std::string> Unsynced() const {
        std::vector<std::string> out;
        std::function<void(Transform*)> walk = [&](Transform* t) {
            auto* rt = RectTransform::Cast(t);
            // Has to be read before the call below, which may change it. That call also makes this
            // const method alter the objects it inspects, so a second walk would have nothing left
            // to report.
            Vector3 stored = rt->localPosition();
            rt->anchoredPosition();  // brings the local position in line
            if (rt->localPosition() != stored) out.push_back(t->gameObject()->name);
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        walk(panel);
        return out;
    }

    // The counts include the layouts done during construction, so compare them with an earlier
    // snapshot and not with fixed numbers.
    std::vector<int> Placed() const {
        std::vector<int> out;
        for (const CountingRow* r : rows) out.push_back(r->placed);
        return out;
    }
};

// Each change is made to a fresh scene and left for the next frame to discover. The rectangles
// must then equal those of a forced rebuild exactly, with no tolerance.
TEST(LayoutRebuilder, AFrameLayoutMatchesAFullRebuildAfterEachKindOfChange) {
    struct Case {
        const char* what;
        std::function<void(ListScene&)> change;
    };
    // The two grid rows differ on purpose. A neighbour of 260 leaves the grid 128, so two columns,
    // five rows and a new height that moves the rows below. A neighbour of 110 leaves 278, still
    // five columns, so the grid shifts without its height changing. After a row is removed,
    // rows[0] still holds the old pointer; this test reads the tree only and does not touch it.
    const Case cases[] = {
        {"a row's spacing", [](ListScene& l) { l.rows[0]->spacing = 9; }},
        {"the width beside a grid", [](ListScene& l) { l.gridNeighbour->SetPreferredWidth(260); }},
        {"the grid narrower, as tall", [](ListScene& l) { l.gridNeighbour->SetPreferredWidth(110); }},
        {"the list's width", [](ListScene& l) { l.panel->SetSizeDelta({250, 600}); }},
        {"the wrapped text", [](ListScene& l) { l.text->SetText("short"); }},
        {"a cell hidden", [](ListScene& l) { l.rows[0]->transform()->GetChild(1)->gameObject()->SetActive(false); }},
        {"a cell moved to another row",
         [](ListScene& l) { l.rows[0]->transform()->GetChild(0)->SetParent(l.rows[3]->transform(), false); }},
        {"a row removed", [](ListScene& l) { Object::Destroy(l.rows[0]->gameObject()); }},
    };
    for (const Case& c : cases) {
        ListScene l;
        std::vector<Rect> before = l.Rects();
        c.change(l);
        l.s.harness.StepFrame();
        // Checked before Rects and the rebuild, which could bring lagging positions in line and
        // hide them.
        EXPECT_EQ(l.Unsynced(), std::vector<std::string>{}) << c.what;
        std::vector<Rect> framed = l.Rects();
        // Guards the table itself: a change without effect would satisfy the comparison with the
        // rebuild and prove nothing.
        EXPECT_NE(framed, before) << c.what << ": the change moves something";
        LayoutRebuilder::ForceRebuildLayoutImmediate(l.panel);
        EXPECT_EQ(framed, l.Rects()) << c.what;
    }
}

// Three steps on one scene, each adding to the counts of the step before. New spacing lays out the
// last row alone, a narrower panel lays out each row once more, and so does the forced rebuild,
// which ends the last row at three.
TEST(LayoutRebuilder, AChangeInOneRowLeavesTheOtherRowsAlone) {
    ListScene l;
    std::vector<int> placed = l.Placed();
    l.rows[3]->spacing = 7;
    l.s.harness.StepFrame();
    EXPECT_EQ(l.Placed(), (std::vector<int>{placed[0], placed[1], placed[2], placed[3] + 1}));

    l.panel->SetSizeDelta({300, 600});
    l.s.harness.StepFrame();
    EXPECT_EQ(l.Placed(), (std::vector<int>{placed[0] + 1, placed[1] + 1, placed[2] + 1, placed[3] + 2}))
        << "a new width reaches every row";

    LayoutRebuilder::ForceRebuildLayoutImmediate(l.panel);
    EXPECT_EQ(l.Placed(), (std::vector<int>{placed[0] + 2, placed[1] + 2, placed[2] + 2, placed[3] + 3}))
        << "a forced rebuild lays out everything";
}

// The item between the two lists has no layout group, so the inner list learns of its new size
// only through its stretched anchors. Its two children share that height, 120 / 2 = 60 and later
// 200 / 2 = 100, and a single frame has to carry the change from the outer list down to them.
TEST(LayoutRebuilder, ALayoutInsideAResizedPlainChildFollowsInTheSameFrame) {
    // An outer list sizes a plain item; inside the item, stretched over it, a list of its own.
    UiScene s;
    RectTransform* outer = s.Place("Outer", {0, 0, 300, 400});
    auto* outerList = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    outerList->childControlWidth = true;
    outerList->childControlHeight = true;
    outerList->childForceExpandHeight = false;
    RectTransform* item = Cell(outer, "Item", 100, 120);
    RectTransform* inner = UiScene::Place("Inner", item, {0, 0, 10, 10});
    inner->SetAnchors(Vector2::Zero(), Vector2::One());
    inner->SetSizeDelta(Vector2::Zero());
    auto* innerList = inner->gameObject()->AddComponent<VerticalLayoutGroup>();
    innerList->childControlHeight = true;
    innerList->childForceExpandHeight = true;
    RectTransform* a = Cell(inner, "A", 50, 10);
    RectTransform* b = Cell(inner, "B", 50, 10);
    s.harness.StepFrame();
    EXPECT_FLOAT_EQ(a->rect().height, 60.0f);

    item->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(200);
    s.harness.StepFrame();
    EXPECT_FLOAT_EQ(inner->rect().height, 200.0f);
    EXPECT_FLOAT_EQ(a->rect().height, 100.0f) << "the inner list shares out its new height";
    EXPECT_FLOAT_EQ(b->rect().height, 100.0f);
}

}  // namespace
}  // namespace engine::ui
