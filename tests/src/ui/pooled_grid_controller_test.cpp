/*
 * Checks a pooled grid of three cells per row through what its scroll view ends up containing.
 * Make() sets the controller up while the view is still inactive, then activates it and steps one
 * frame; ScrollTo() moves the view and steps another. Cells() reads the content's children, where
 * space elements stand in for the items scrolled past and keep the shown ones in their columns.
 * Other tests cover clearing, large lists, a missing layout group and teardown.
 */
#include "src/ui/pooled_grid_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/harness.h"
#include "tests/src/ui/pooled_controller_fixture.h"

namespace {

using zeltor_ui_test::NumberElement;
using zeltor_ui_test::Numbers;
using zeltor_ui_test::PooledView;
using Grid = ZeltorKorvo::UI::PooledGridController<int, NumberElement>;

class PooledGridControllerTest : public ::testing::Test {
protected:
    // A grid of 3 per row over a view two rows high (200), with `items` numbered from 0.
    Grid* Make(int items, bool withLayout = true) {
        view = std::make_unique<PooledView>(200.0f, 3, withLayout);
        grid = view->view->AddComponent<Grid>();
        grid->Template = view->elementTemplate;
        // The view holds two rows of 3 and one more row is shown, so 6 + 3 = 9 elements are enough
        // and the pool need not grow.
        grid->ElementsPoolCapacity = 9;
        grid->SpaceElementsPoolCapacity = 3;
        grid->Data = Numbers(0, items);
        view->Activate();
        h.StepFrame();
        return grid;
    }
    void ScrollTo(float position) {
        view->scroll->SetVerticalNormalizedPosition(1.0f - position);
        h.StepFrame();
    }
    // The content's children in order: -1 for a space element, else the number shown.
    std::vector<int> Cells() const {
        std::vector<int> out;
        for (int i = 0; i < view->content->childCount(); ++i) {
            auto* child = view->content->GetChild(i)->gameObject();
            if (!child->activeSelf()) continue;
            auto* element = child->GetComponent<NumberElement>();
            out.push_back(element != nullptr ? element->Data() : -1);
        }
        return out;
    }

    engine::testing::Harness h;
    std::unique_ptr<PooledView> view;
    Grid* grid = nullptr;
};

TEST_F(PooledGridControllerTest, ShowsTheVisibleRowsAndOneMore) {
    Make(30);
    EXPECT_EQ(grid->constraintCount(), 3);
    EXPECT_FLOAT_EQ(grid->ElementSize, 100.0f);
    EXPECT_EQ(Cells(), Numbers(0, 9));
    EXPECT_FLOAT_EQ(view->content->rect().height, 10 * 100.0f - 10.0f) << "ten rows, one spacing less";
}

TEST_F(PooledGridControllerTest, EachShownElementKeepsTheCellOfItsItem) {
    Make(30);
    ScrollTo(0.5f);
    // 30 - 6 = 24 items lie beyond the view; half of that is 12, already a whole number of rows.
    ASSERT_EQ(grid->LastElementsCulledAbove, 12);
    std::vector<int> expected(12, -1);
    for (int i = 12; i < 21; ++i) expected.push_back(i);
    EXPECT_EQ(Cells(), expected);
    EXPECT_EQ(grid->activeSpaceElements(), 12);
    ScrollTo(0.0f);
    EXPECT_EQ(Cells(), Numbers(0, 9));
    EXPECT_EQ(grid->activeSpaceElements(), 0);
}

// Ten items less the 9 shown leave at most 1 culled. Rounding that down to a whole row would give
// 0 and show items 0 to 8, so item 9 could not be reached; the single space keeps item 1 in the
// second column.
TEST_F(PooledGridControllerTest, AtTheEndOfTenItemsOneSpaceStaysUnrounded) {
    Make(10);
    ScrollTo(1.0f);
    EXPECT_EQ(grid->LastElementsCulledAbove, 1);
    EXPECT_EQ(Cells(), (std::vector<int>{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(PooledGridControllerTest, ClearReturnsEveryElementAndAddShowsTheNewItem) {
    Make(30);
    grid->Clear();
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(grid->elementsPool()->Count(), 9);
    grid->Add(7);
    EXPECT_EQ(Cells(), std::vector<int>{7});
}

TEST_F(PooledGridControllerTest, ThousandsOfItemsKeepOnlyTheShownElements) {
    Make(1000);
    for (float p : {0.25f, 0.9f, 0.4f, 1.0f}) {
        ScrollTo(p);
        EXPECT_EQ(static_cast<int>(grid->ActiveElements.size()), 9);
    }
    EXPECT_EQ(view->ElementObjects(), 9);
    const std::vector<int> cells = Cells();
    ASSERT_FALSE(cells.empty());
    // At the end 1000 - 9 = 991 items are culled, so the shown ones run from 991 to 999.
    EXPECT_EQ(cells.back(), 999);
}

TEST_F(PooledGridControllerTest, WithoutAGridLayoutItWarnsAndShowsNothing) {
    // Registered before Make(), since the warning is logged while the view starts up.
    h.ExpectLog(engine::LogLevel::Warning, "the grid list will not work as expected");
    Make(30, false);
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(grid->ActiveElements.empty());
}

TEST_F(PooledGridControllerTest, TheGridGoesWithItsSceneWithoutLeavingElements) {
    Make(30);
    ScrollTo(0.5f);
    engine::Object::Destroy(view->view);
    h.StepFrame();
    // Inactive objects are searched too, so an element left behind in a pool would be found. The
    // template is gone as well, being a child of the view.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<NumberElement>(true).empty());
    EXPECT_TRUE(engine::Object::FindObjectsOfType<engine::ui::LayoutElement>(true).empty());
}

}  // namespace
