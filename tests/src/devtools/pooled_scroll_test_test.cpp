/*
 * Checks the pooled scroll sample from its static helpers up to the running scene. CountFrom and
 * BuildItems are called directly, with a harness where logging or engine state is involved. The
 * scene fixture registers the developer scene with an in-process service, loads it by name and
 * keeps a pointer to the sample component. Scene tests then scroll or apply a typed count, and
 * compare the controllers' totals with the numbers on the active elements. Those numbers come from
 * Shown, which reads the pooled objects themselves and not the source data.
 */
#include "src/devtools/pooled_scroll_test.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/devtools/item.h"
#include "src/devtools/item_element.h"
#include "src/devtools/pooled_scroll_test_scene.h"
#include "tests/src/core/served_app_support.h"

namespace {

using ZeltorKorvo::DevTools::Item;
using ZeltorKorvo::DevTools::ItemData;
using ZeltorKorvo::DevTools::ItemElement;
using ZeltorKorvo::DevTools::PooledScrollTest;
using ZeltorKorvo::DevTools::PooledScrollTestScene;

// In every row below the current count is 7 and no text reads as 7, so a result of 7 can only mean
// that the text was refused.
struct CountCase {
    const char* text;
    int current;
    int count;
};

class PooledScrollTestCount : public ::testing::TestWithParam<CountCase> {};

// The quoted text goes into the failure message so that the empty and the space-padded inputs can
// be told apart.
TEST_P(PooledScrollTestCount, AWholeNumberReplacesTheCountAnythingElseKeepsIt) {
    const CountCase c = GetParam();
    EXPECT_EQ(PooledScrollTest::CountFrom(c.text, c.current), c.count) << "\"" << c.text << "\"";
}

// Surrounding blanks are accepted, and zero is a real count, not a refusal. The eleven-digit text
// does not fit a 32-bit int and must keep 7 instead of wrapping round. 100000 is the largest count
// accepted; the next test refuses 100001.
INSTANTIATE_TEST_SUITE_P(Texts, PooledScrollTestCount,
                         ::testing::Values(CountCase{"25", 7, 25}, CountCase{" 12 ", 7, 12}, CountCase{"0", 7, 0},
                                           CountCase{"", 7, 7}, CountCase{"abc", 7, 7}, CountCase{"4.5", 7, 7},
                                           CountCase{"-3", 7, 7}, CountCase{"99999999999", 7, 7},
                                           CountCase{"100000", 7, 100000}));

TEST(PooledScrollTestCount, ACountPastTheLimitIsRefusedWithAWarning) {
    engine::testing::Harness h;
    // The expected warning is announced before the call because the call itself logs it.
    h.ExpectLog(engine::LogLevel::Warning, "PooledScrollTest: 100001 entries are too many");
    EXPECT_EQ(PooledScrollTest::CountFrom("100001", 7), 7);
}

TEST(PooledScrollTestItems, AreNumberedFromOneInColoursOfTheList) {
    engine::testing::Harness h;
    // The three colours differ in whole channels, so comparing red, green and blue identifies the
    // drawn colour without a tolerance.
    const std::vector<engine::Color> colours = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1),
                                                engine::Color(0, 0, 1, 1)};
    const auto items = PooledScrollTest::BuildItems(300, colours);
    ASSERT_EQ(items.size(), 300u);
    std::set<int> used;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Number, static_cast<int>(i) + 1);
        // Stays -1 when an entry's colour is not in the list, which the EXPECT_GE below reports
        // together with the entry's index.
        int found = -1;
        for (std::size_t k = 0; k < colours.size(); ++k) {
            if (items[i].Color.r == colours[k].r && items[i].Color.g == colours[k].g && items[i].Color.b == colours[k].b) {
                found = static_cast<int>(k);
            }
        }
        EXPECT_GE(found, 0) << "entry " << i;
        used.insert(found);
    }
    // With even draws the chance of missing a given colour is (2/3) to the power 300, practically
    // nil, so a smaller set points to a broken choice and not to bad luck.
    EXPECT_EQ(used.size(), 3u) << "every colour comes up in 300 draws";
    EXPECT_TRUE(PooledScrollTest::BuildItems(0, colours).empty());
    // An empty colour list must still give the requested number of entries instead of picking from
    // nothing.
    const auto plain = PooledScrollTest::BuildItems(2, {});
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[1].Color.r, 1.0f) << "white without colours";
}

// The sample scene against the in-process service the hub talks to.
class PooledScrollTestSceneTest : public ::testing::Test {
protected:
    // The order matters: the scene has to be served before it can be loaded by name, and the
    // component can be looked up only after the load. A failed assertion here keeps the test body
    // from running with a null sample.
    void SetUp() override {
        ASSERT_TRUE(zeltor_test::ServeDeveloperScene(server, &PooledScrollTestScene::Register));
        ASSERT_TRUE(h.player().LoadSceneNow(PooledScrollTestScene::kName));
        h.StepFrames(2);
        sample = engine::Object::FindObjectOfType<PooledScrollTest>();
        ASSERT_NE(sample, nullptr);
    }

    // The numbers the list's shown entries carry, in display order.
    static std::vector<int> Shown(engine::ui::RectTransform* content) {
        std::vector<int> out;
        for (int i = 0; i < content->childCount(); ++i) {
            auto* child = content->GetChild(i)->gameObject();
            // Idle pool elements stay in the content as inactive children and may hold old data,
            // so they are skipped.
            if (!child->activeSelf()) continue;
            if (auto* item = child->GetComponent<Item>()) {
                out.push_back(item->Data.Number);
                // Data and label are compared as well, which catches a recycled element that took
                // a new entry but kept its former text.
                EXPECT_EQ(item->Number->text(), std::to_string(item->Data.Number));
            }
        }
        return out;
    }
    engine::ui::RectTransform* LayoutContent() const { return sample->LayoutController->ScrollRect->content.Get(); }
    engine::ui::RectTransform* GridContent() const { return sample->GridController->ScrollRect->content.Get(); }

    // An assertion in here returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    void Type(const std::string& text) {
        sample->InputField->SetText(text);
        ASSERT_TRUE(ui.Click("Canvas/ApplyButton"));
    }

    // Members are destroyed in reverse order, so the service outlives the harness that talks to
    // it. The driver refers to the harness and must be declared after it.
    zeltor::service::TestServer server;
    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    // Not owned: the component belongs to the loaded scene.
    PooledScrollTest* sample = nullptr;
};

TEST_F(PooledScrollTestSceneTest, AThousandEntriesFillBothListsWithOnlyTheVisibleElements) {
    EXPECT_EQ(sample->Count, PooledScrollTestScene::kInitialCount);
    EXPECT_EQ(sample->LayoutController->TotalElementsCount(), 1000);
    EXPECT_EQ(sample->GridController->TotalElementsCount(), 1000);
    const std::vector<int> column = Shown(LayoutContent());
    ASSERT_FALSE(column.empty());
    // With 1000 entries, fewer than 12 active rows shows that elements exist for the visible part
    // and not for every entry.
    EXPECT_LT(column.size(), 12u);
    for (std::size_t i = 0; i < column.size(); ++i) EXPECT_EQ(column[i], static_cast<int>(i) + 1);
    const std::vector<int> grid = Shown(GridContent());
    EXPECT_LT(grid.size(), 20u);
    EXPECT_EQ(grid.front(), 1);
    // Every element there is: the shown ones, the idle ones and the two templates.
    const auto all = engine::Object::FindObjectsOfType<ItemElement>(true);
    // The search includes inactive objects, so the bound covers everything created: both pool
    // capacities plus one template per list.
    EXPECT_LE(all.size(), 2 + static_cast<std::size_t>(sample->LayoutController->ElementsPoolCapacity +
                                                        sample->GridController->ElementsPoolCapacity));
}

TEST_F(PooledScrollTestSceneTest, ScrollingTheColumnShowsLaterEntriesInOrder) {
    // Halfway down 1000 entries the first visible one should lie near 500; the bound of 400 leaves
    // room for row sizes and spacing.
    sample->LayoutController->ScrollRect->SetVerticalNormalizedPosition(0.5f);
    h.StepFrame();
    const std::vector<int> column = Shown(LayoutContent());
    ASSERT_FALSE(column.empty());
    EXPECT_GT(column.front(), 400);
    // Neighbours must differ by exactly one, so a recycled element showing a repeated or skipped
    // entry fails here.
    for (std::size_t i = 1; i < column.size(); ++i) EXPECT_EQ(column[i], column[i - 1] + 1);
}

TEST_F(PooledScrollTestSceneTest, ApplyTakesATypedCountAndKeepsTheScrollPosition) {
    sample->LayoutController->ScrollRect->SetVerticalNormalizedPosition(0.5f);
    h.StepFrame();
    ASSERT_NO_FATAL_FAILURE(Type("40"));
    EXPECT_EQ(sample->Count, 40);
    EXPECT_EQ(sample->LayoutController->TotalElementsCount(), 40);
    EXPECT_EQ(sample->GridController->TotalElementsCount(), 40);
    // Fewer than 12 rows are visible, so 40 entries still leave something to scroll. A list that
    // jumped back to the top would start with 1.
    EXPECT_GT(Shown(LayoutContent()).front(), 1) << "still scrolled down";
}

TEST_F(PooledScrollTestSceneTest, ATextThatIsNoNumberKeepsTheCountAndZeroEmptiesBothLists) {
    // 25 is applied first because it differs from the initial 1000: the empty text must keep the
    // last applied count, not restore the starting one.
    ASSERT_NO_FATAL_FAILURE(Type("25"));
    ASSERT_NO_FATAL_FAILURE(Type(""));
    EXPECT_EQ(sample->Count, 25);
    EXPECT_EQ(sample->LayoutController->TotalElementsCount(), 25);
    ASSERT_NO_FATAL_FAILURE(Type("0"));
    EXPECT_EQ(sample->Count, 0);
    EXPECT_TRUE(Shown(LayoutContent()).empty());
    EXPECT_TRUE(Shown(GridContent()).empty());
}

}  // namespace
