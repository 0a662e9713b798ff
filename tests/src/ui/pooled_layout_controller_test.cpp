/*
 * Drives a pooled list in a view 450 long and compares the scene with the items that should be in
 * view. Make() configures the controller before the view is activated, and the scroll helpers step
 * a frame so that the list can follow the new position. Elements are reused as the view moves, so
 * the tests watch the numbers shown, how many elements exist and how often they were bound. Others
 * cover edits of the items, resets, a missing layout group and teardown.
 */
#include "src/ui/pooled_layout_controller.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/testing/harness.h"
#include "tests/src/ui/pooled_controller_fixture.h"

namespace {

using zeltor_ui_test::NumberElement;
using zeltor_ui_test::Numbers;
using zeltor_ui_test::PooledView;
using List = ZeltorKorvo::UI::PooledLayoutController<int, NumberElement>;

class PooledLayoutControllerTest : public ::testing::Test {
protected:
    // A column list over a 450 high view, with `items` numbered from 0.
    List* Make(int items, int capacity = 6, bool withLayout = true, bool vertical = true) {
        view = std::make_unique<PooledView>(450.0f, 0, withLayout, vertical);
        list = view->view->AddComponent<List>();
        list->Template = view->elementTemplate;
        list->ElementsPoolCapacity = capacity;
        list->Data = Numbers(0, items);
        view->Activate();
        h.StepFrame();
        return list;
    }
    // Scrolls to `position` (0 top, 1 bottom) and lets the view report it.
    void ScrollTo(float position) {
        view->scroll->SetVerticalNormalizedPosition(1.0f - position);
        h.StepFrame();
    }
    // Scrolls a list of 100 (95 beyond the view) to where `culled` items lie above the view.
    void ScrollToCulled(int culled) { ScrollTo((static_cast<float>(culled) + 0.5f) / 95.0f); }
    // Idle elements are summed too, so only the difference between two readings tells what one
    // scroll did.
    int Binds() const {
        int total = 0;
        for (auto* e : engine::Object::FindObjectsOfType<NumberElement>(true)) total += e->binds;
        return total;
    }

    engine::testing::Harness h;
    std::unique_ptr<PooledView> view;
    List* list = nullptr;
};

TEST_F(PooledLayoutControllerTest, AtTheTopItShowsTheVisibleItemsAndOneMore) {
    Make(100);
    EXPECT_FLOAT_EQ(list->ElementSize, 100.0f) << "90 and the spacing";
    EXPECT_FLOAT_EQ(list->LayoutSpacing, 10.0f);
    EXPECT_EQ(list->LastElementsCulledAbove, 0);
    // 450 / 100 rounds up to 5 in view, and one more makes 6.
    EXPECT_EQ(view->ShownInOrder(), Numbers(0, 6));
    // Left in the layout, even an empty spacer would bring its own spacing of 10 and push the
    // first item down.
    EXPECT_TRUE(list->spaceElement()->ignoreLayout()) << "no space at the top";
    EXPECT_FLOAT_EQ(view->content->rect().height, 100.0f * 100 - 10 + 10);
    EXPECT_EQ(view->ElementObjects(), 6) << "the pool made in advance, nothing more";
}

TEST_F(PooledLayoutControllerTest, AtTheBottomTheLastItemsShowAfterTheSpace) {
    Make(100);
    ScrollTo(1.0f);
    // 95 items lie beyond the view, but six elements still need an item each, so the count stops
    // at 100 - 6 = 94.
    EXPECT_EQ(list->LastElementsCulledAbove, 94);
    EXPECT_EQ(view->ShownInOrder(), Numbers(94, 6));
    EXPECT_FALSE(list->spaceElement()->ignoreLayout());
    // The group adds a spacing of 10 after the spacer, so 9390 + 10 puts item 94 exactly 94
    // pitches below the place of item 0.
    EXPECT_FLOAT_EQ(list->spaceElement()->minHeight(), 94 * 100.0f - 10.0f);
    EXPECT_EQ(view->content->GetChild(0)->gameObject(), list->spaceElement()->gameObject());
    EXPECT_EQ(view->ElementObjects(), 6) << "scrolling makes no element";
}

TEST_F(PooledLayoutControllerTest, AFastScrollRebindsOnlyTheElementsThatMoved) {
    Make(100);
    // The culled count is 95 times the position, rounded down. Aiming at the middle of an item,
    // here 19.5 / 95, keeps a float error from tipping the result to 18 or 20.
    ScrollToCulled(19);
    ASSERT_EQ(list->LastElementsCulledAbove, 19);
    const int before = Binds();
    ScrollToCulled(22);
    ASSERT_EQ(list->LastElementsCulledAbove, 22);
    // Items 22 to 24 are shown before and after and keep their elements; those of 19, 20 and 21
    // move to the other end and take 25, 26 and 27.
    EXPECT_EQ(Binds() - before, 3);
    EXPECT_EQ(view->ShownInOrder(), Numbers(22, 6));
    const int back = Binds();
    ScrollToCulled(19);
    EXPECT_EQ(Binds() - back, 3);
    EXPECT_EQ(view->ShownInOrder(), Numbers(19, 6));
}

TEST_F(PooledLayoutControllerTest, AJumpLongerThanTheShownElementsStillShowsConsecutiveItems) {
    Make(100);
    ScrollTo(0.7f);
    // 95 * 0.7 = 66.5 gives 66, and below 95 * 0.1 = 9.5 gives 9. Each jump passes far more than
    // six items, so no element can keep its own.
    EXPECT_EQ(view->ShownInOrder(), Numbers(66, 6));
    ScrollTo(0.1f);
    EXPECT_EQ(view->ShownInOrder(), Numbers(9, 6));
}

TEST_F(PooledLayoutControllerTest, ClearEmptiesTheListAndAddReusesAnElement) {
    Make(100);
    // Held across Clear(), which has to return the elements to this same pool.
    auto* pool = list->elementsPool();
    list->Clear();
    EXPECT_TRUE(view->ShownInOrder().empty());
    EXPECT_TRUE(list->ActiveElements.empty());
    EXPECT_EQ(pool->Count(), 6);
    list->Add(41);
    EXPECT_EQ(view->ShownInOrder(), std::vector<int>{41});
    EXPECT_EQ(pool->Count(), 5);
    EXPECT_EQ(view->ElementObjects(), 6);
}

TEST_F(PooledLayoutControllerTest, ChangesOfTheItemsShowWithoutRebuildingTheElements) {
    Make(10);
    list->Insert(0, 100);
    EXPECT_EQ(view->ShownInOrder(), (std::vector<int>{100, 0, 1, 2, 3, 4}));
    list->RemoveAt(0);
    list->Remove(2);
    EXPECT_EQ(view->ShownInOrder(), (std::vector<int>{0, 1, 3, 4, 5, 6}));
    list->RemoveAt(99);
    list->Insert(-1, 7);
    EXPECT_EQ(list->TotalElementsCount(), 9) << "indices past the list change nothing";
}

TEST_F(PooledLayoutControllerTest, InitializeWithNewItemsAndAResetGoesBackToTheTop) {
    Make(100);
    ScrollTo(0.5f);
    list->Initialize(Numbers(500, 40), true);
    // No frame is stepped after Initialize(), so the position, the culled count and the elements
    // must be right when it returns.
    EXPECT_NEAR(view->scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_EQ(list->LastElementsCulledAbove, 0);
    EXPECT_EQ(view->ShownInOrder(), Numbers(500, 6));
}

TEST_F(PooledLayoutControllerTest, AShortListShowsEveryItem) {
    Make(3);
    EXPECT_EQ(view->ShownInOrder(), Numbers(0, 3));
    EXPECT_EQ(list->elementsPool()->Count(), 3);
}

TEST_F(PooledLayoutControllerTest, ResetPositionOfAHorizontalListGoesToTheLeftEnd) {
    Make(100, 6, true, false);
    view->scroll->SetHorizontalNormalizedPosition(0.6f);
    h.StepFrame();
    list->ResetPosition();
    // Horizontal positions count from the left, so the start is 0 here, while in a vertical list
    // it is 1.
    EXPECT_NEAR(view->scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(PooledLayoutControllerTest, WithoutALayoutGroupItWarnsAndUsesNoSpacing) {
    h.ExpectLog(engine::LogLevel::Warning, "the layout list will not work as expected");
    Make(20, 6, false);
    // With no spacing the pitch is 90, and 450 / 90 = 5 in view again makes 6 shown.
    EXPECT_FLOAT_EQ(list->ElementSize, 90.0f);
    EXPECT_FLOAT_EQ(list->LayoutSpacing, 0.0f);
    EXPECT_EQ(view->ShownInOrder(), Numbers(0, 6));
}

TEST_F(PooledLayoutControllerTest, APoolThatRunsDryMakesShownElementsActive) {
    Make(100, 2);
    EXPECT_EQ(view->ShownInOrder(), Numbers(0, 6));
    // Two elements come from the pool and four are made on demand; those four must be active too,
    // or ShownInOrder() would skip them.
    EXPECT_EQ(view->ElementObjects(), 6);
}

TEST_F(PooledLayoutControllerTest, TheListGoesWithItsSceneWithoutLeavingElements) {
    Make(100);
    ScrollTo(0.5f);
    engine::Object::Destroy(view->view);
    h.StepFrame();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<NumberElement>(true).empty());
}

}  // namespace
