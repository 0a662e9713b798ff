/*
 * Checks where layout groups and size fitters put and size their rectangles, with expected numbers
 * that can be worked out by hand. A test places a panel, adds a group or fitter, fills it through
 * AddChildren and runs the layout, mostly with StepFrame and in the row test with an immediate
 * rebuild. Groups turn the sizes asked for by LayoutElement into child rectangles, and ScreenRect
 * reads those back with the origin at the bottom left. Because y grows upwards, the first child of
 * a column has the highest y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/content_size_fitter.h"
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

// Screen rectangle of an object (its world corners).
Rect ScreenRect(Component* c) {
    auto* rt = dynamic_cast<RectTransform*>(c->transform());
    // Corner 0 is the bottom left and corner 2 the top right, which is enough for boxes that are
    // neither turned nor mirrored.
    auto k = rt->WorldCorners();
    return Rect::MinMaxRect(k[0].x, k[0].y, k[2].x, k[2].y);
}

// Children start at 30 by 40, a size no preferred size here repeats, so a result shows whether the
// group or the child chose it. With both preferences negative no LayoutElement is added at all,
// which the grid tests use. Names restart at C0 on each call, so callers should keep the returned
// pointers rather than look children up by name.
std::vector<RectTransform*> AddChildren(UiScene& s, RectTransform* panel, int n, float prefW, float prefH) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i) {
        RectTransform* c = UiScene::Place("C" + std::to_string(i), panel, {0, 0, 30, 40});
        if (prefW >= 0 || prefH >= 0) {
            auto* e = c->gameObject()->AddComponent<LayoutElement>();
            e->SetPreferredWidth(prefW);
            e->SetPreferredHeight(prefH);
        }
        out.push_back(c);
    }
    (void)s;
    return out;
}

// The panel is 300 high with a top padding of 20, which leaves 280 for three children and two gaps
// of 5. The preferred height covers padding and gaps too: 20 + 3 * 50 + 10 = 180, or 150 when the
// children keep their own 40.
TEST(VerticalLayoutGroup, PlacesChildrenAsConfigured) {
    struct Case {
        const char* what;
        TextAnchor alignment;
        bool controlHeight;
        bool expandHeight;
        Rect first, second;
    };
    // Top-left: the first child sits at 300 - 20 - 50 = 230 and the next at 230 - 5 - 50 = 175.
    // Shared out: (280 - 10) / 3 = 90 each. Centred: the content is 160 high, so half of the spare
    // 120 goes above it, giving 300 - 20 - 60 - 50 = 170. At the bottom the whole 120 goes above,
    // giving 110.
    const Case cases[] = {
        {"top-left, sizes from the elements", TextAnchor::UpperLeft, true, false, {10, 230, 80, 50}, {10, 175, 80, 50}},
        {"spare height shared out", TextAnchor::UpperLeft, true, true, {10, 190, 80, 90}, {10, 95, 80, 90}},
        {"centred", TextAnchor::MiddleCenter, true, false, {60, 170, 80, 50}, {60, 115, 80, 50}},
        {"own heights kept", TextAnchor::UpperLeft, false, false, {10, 240, 80, 40}, {10, 195, 80, 40}},
        {"bottom-right", TextAnchor::LowerRight, true, false, {110, 110, 80, 50}, {110, 55, 80, 50}},
    };
    for (const Case& c : cases) {
        UiScene s;
        RectTransform* panel = s.Place("Panel", {0, 0, 200, 300});
        auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->padding = RectOffset{10, 10, 20, 0};
        group->spacing = 5;
        group->childAlignment = c.alignment;
        group->childControlWidth = true;
        group->childControlHeight = c.controlHeight;
        // Keeps the children at their preferred 80; otherwise they would take the full inner width
        // of 180 and the horizontal alignment would not show.
        group->childForceExpandWidth = false;
        group->childForceExpandHeight = c.expandHeight;
        auto kids = AddChildren(s, panel, 3, 80, 50);
        s.harness.StepFrame();
        EXPECT_EQ(ScreenRect(kids[0]), c.first) << c.what;
        EXPECT_EQ(ScreenRect(kids[1]), c.second) << c.what;
        EXPECT_FLOAT_EQ(group->preferredHeight(), c.controlHeight ? 180.0f : 150.0f) << c.what;
    }
}

// The height is stretched to 100 - 20 = 80 and the width comes from the elements, so x advances by
// 60 + 10 per child: 5, 75, 145.
TEST(HorizontalLayoutGroup, PlacesChildrenInARow) {
    UiScene s;
    RectTransform* panel = s.Place("Panel", {0, 0, 300, 100});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = RectOffset{5, 5, 10, 10};
    group->spacing = 10;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = true;
    auto kids = AddChildren(s, panel, 3, 60, 20);
    // Lays the panel out at once, so the rectangles can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(ScreenRect(kids[0]), Rect(5, 10, 60, 80));
    EXPECT_EQ(ScreenRect(kids[1]), Rect(75, 10, 60, 80));
    EXPECT_EQ(ScreenRect(kids[2]), Rect(145, 10, 60, 80));
    EXPECT_FLOAT_EQ(group->preferredWidth(), 5 + 60 * 3 + 20 + 5);
    // Flexible children share the spare width.
    group->childForceExpandWidth = true;
    // The preferred width is 210 of 300, so each child gains 90 / 3 = 30 and becomes 90 wide. The
    // third then starts at 5 + 2 * (90 + 10) = 205.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(ScreenRect(kids[0]).width, 90.0f);
    EXPECT_FLOAT_EQ(ScreenRect(kids[2]).x, 205.0f);
}

// Leaving a child out means that it takes no room and adds nothing to the preferred size. After
// one child is ignored and another switched off, the last stands at the top, at 300 - 50 = 250,
// and the group asks for 50.
TEST(LayoutGroup, IgnoredAndInactiveChildrenAreLeftOut) {
    UiScene s;
    RectTransform* panel = s.Place("Panel", {0, 0, 200, 300});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    auto kids = AddChildren(s, panel, 3, 50, 50);
    kids[0]->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Placed by hand before the frame, so an unchanged rectangle afterwards proves that the group
    // did not touch it.
    kids[0]->SetAnchoredPosition({7, 7});
    s.harness.StepFrame();
    EXPECT_EQ(ScreenRect(kids[1]).y, 250.0f);
    EXPECT_EQ(ScreenRect(kids[0]), Rect(7, 7, 30, 40)) << "an ignored child keeps its own place";
    kids[1]->gameObject()->SetActive(false);
    s.harness.StepFrame();
    EXPECT_EQ(ScreenRect(kids[2]).y, 250.0f) << "an inactive child leaves its room";
    EXPECT_FLOAT_EQ(group->preferredHeight(), 50.0f);
}

// Between minimum and preferred size children grow in proportion to their own range, not by equal
// amounts: 70 + 30 / 6 = 75 and 10 + 90 / 6 = 25, which together fill the panel's 100.
TEST(LayoutGroup, MinimumSizesHoldWhenSpaceIsShort) {
    UiScene s;
    RectTransform* panel = s.Place("Panel", {0, 0, 200, 100});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    auto kids = AddChildren(s, panel, 2, 50, 100);
    kids[0]->gameObject()->GetComponent<LayoutElement>()->SetMinHeight(70);
    kids[1]->gameObject()->GetComponent<LayoutElement>()->SetMinHeight(10);
    s.harness.StepFrame();
    // Total min 80, preferred 200, room 100: a sixth of the way from min to preferred.
    EXPECT_FLOAT_EQ(ScreenRect(kids[0]).height, 75.0f);
    EXPECT_FLOAT_EQ(ScreenRect(kids[1]).height, 25.0f);
}

// The start corner mirrors the filling order inside the block of cells and does not push the block
// to that side of the panel. With two columns, UpperRight starts at 5 + 60 = 65, not at the
// panel's right edge, and LowerLeft starts in the third row, at y 125.
TEST(GridLayoutGroup, FixedColumnsFromTheStartCorner) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Constraint constraint;
        Rect first, fifth;
    };
    // The fifth child is the one that tells the constraints apart. Two columns put it in row
    // three, at 245 - 2 * 60 = 125; two rows need three columns for five children and put it in
    // the second row, second column, at (65, 185).
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Constraint::FixedColumnCount, {5, 245, 50, 50}, {5, 125, 50, 50}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Constraint::FixedColumnCount, {65, 245, 50, 50}, {65, 125, 50, 50}},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Constraint::FixedColumnCount, {5, 125, 50, 50}, {5, 245, 50, 50}},
        // Two rows of three, still filled row by row.
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Constraint::FixedRowCount, {5, 245, 50, 50}, {65, 185, 50, 50}},
    };
    for (const Case& c : cases) {
        UiScene s;
        RectTransform* panel = s.Place("Panel", {0, 0, 200, 300});
        auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
        grid->padding = RectOffset{5, 5, 5, 5};
        grid->cellSize = {50, 50};
        grid->spacing = {10, 10};
        grid->startCorner = c.corner;
        grid->constraint = c.constraint;
        grid->constraintCount = 2;
        auto kids = AddChildren(s, panel, 5, -1, -1);
        s.harness.StepFrame();
        EXPECT_EQ(ScreenRect(kids[0]), c.first) << ToString(c.corner) << " " << ToString(c.constraint);
        EXPECT_EQ(ScreenRect(kids[4]), c.fifth) << ToString(c.corner) << " " << ToString(c.constraint);
    }
}

// Seven children in three columns make three rows, so the minimum height is 3 * 30 = 90.
TEST(GridLayoutGroup, FlexibleFitsAsManyColumnsAsTheWidthHolds) {
    UiScene s;
    RectTransform* panel = s.Place("Panel", {0, 0, 200, 300});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {60, 30};
    auto kids = AddChildren(s, panel, 7, -1, -1);
    s.harness.StepFrame();
    EXPECT_EQ(ScreenRect(kids[2]), Rect(120, 270, 60, 30));
    EXPECT_EQ(ScreenRect(kids[3]), Rect(0, 240, 60, 30)) << "three columns of 60 fit in 200";
    EXPECT_FLOAT_EQ(grid->minHeight(), 90.0f);
}

TEST(ContentSizeFitter, ContentGrowsToItsChildren) {
    UiScene s;
    RectTransform* content = s.Place("Content", {0, 0, 200, 10});
    // With the pivot at the top left the upper edge stays put and a growing height extends
    // downwards.
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 900});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 4;
    group->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    AddChildren(s, content, 4, 100, 25);
    s.harness.StepFrame();
    EXPECT_FLOAT_EQ(content->rect().height, 4 * 25 + 3 * 4);
    // No rebuild is requested here, so the next frame has to notice the added child by itself.
    AddChildren(s, content, 1, 100, 25);
    s.harness.StepFrame();
    EXPECT_FLOAT_EQ(content->rect().height, 5 * 25 + 4 * 4) << "a new child grows it on the next frame";
    EXPECT_FLOAT_EQ(content->rect().width, 200.0f) << "the unconstrained axis stays";
}

TEST(ContentSizeFitter, FitsALabelsPreferredSize) {
    UiScene s;
    RectTransform* label = s.Place("Label", {0, 0, 10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Hello");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    s.harness.StepFrame();
    // The null renderer's font: 0.5 x size per character, 1.2 x size per line.
    EXPECT_FLOAT_EQ(label->rect().width, 50.0f);
    EXPECT_FLOAT_EQ(label->rect().height, 24.0f);
    // Eleven characters at 10 each give 110; changing the text alone must be enough to size the
    // label again.
    text->SetText("Hello world");
    s.harness.StepFrame();
    EXPECT_FLOAT_EQ(label->rect().width, 110.0f);
}

TEST(AspectRatioFitter, KeepsTheRatio) {
    using M = AspectRatioFitter::AspectMode;
    struct Case {
        M mode;
        float ratio;
        Vector2 size;
    };
    // The parent is 200 by 300 and the child starts at 120 by 80. Fitting picks the largest size
    // that stays inside: ratio 0.5 at width 200 would need a height of 400, so the height of 300
    // decides and the width is 150. Enveloping takes the smallest size that covers the parent.
    const Case cases[] = {
        {M::WidthControlsHeight, 2.0f, {120, 60}}, {M::HeightControlsWidth, 2.0f, {160, 80}},
        {M::FitInParent, 1.0f, {200, 200}},        {M::EnvelopeParent, 1.0f, {300, 300}},
        {M::FitInParent, 0.5f, {150, 300}},
    };
    for (const Case& c : cases) {
        UiScene s;
        RectTransform* parent = s.Place("Parent", {0, 0, 200, 300});
        RectTransform* child = UiScene::Place("Child", parent, {0, 0, 120, 80});
        auto* fitter = child->gameObject()->AddComponent<AspectRatioFitter>();
        fitter->aspectRatio = c.ratio;
        fitter->aspectMode = c.mode;
        s.harness.StepFrame();
        EXPECT_EQ(child->rect().Size(), c.size) << ToString(c.mode) << " " << c.ratio;
    }
}

}  // namespace
}  // namespace engine::ui
