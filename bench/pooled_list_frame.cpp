// A frame of a scrolling pooled list of 10,000 items on the headless player: the list
// keeps only the elements in view, so the cost of a frame does not grow with the items.
// Each figure is printed beside its bound.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/ui/pooled_scroll_rect.h"
#include "src/ui/ui_layout.h"

namespace {

using engine::GameObject;
using ZeltorKorvo::UI::UiLayout;

// Builds a canvas holding a scroll rect, a switched-off row template and a pooled list of
// integers, then moves the scroll position before every frame and times the frame. NumberList
// supplies the data and NumberElement writes one entry into a row's label.
constexpr double kFrameBoundMs = 0.5;

class NumberElement : public ZeltorKorvo::UI::PooledScrollRectElement<int> {
public:
    engine::Ref<engine::ui::Text> label;
    void Setup(int placement, const std::vector<int>& allData) override {
        if (label) label->SetText(std::to_string(allData[static_cast<std::size_t>(placement)]));
    }
};

class NumberList : public ZeltorKorvo::UI::PooledScrollRect<int, NumberElement> {
public:
    void Fill(int count) {
        // Each value equals its index, so a row's label shows its placement in the list.
        for (int i = 0; i < count; ++i) _scrollListData.push_back(i);
    }
};

NumberList* BuildList(int items) {
    GameObject* canvasGo = GameObject::Create<engine::ui::RectTransform>("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    auto* list = UiLayout::Place("List", canvasGo->transform(), 0.0f, 100.0f, 540.0f, 850.0f);
    auto* content = UiLayout::Place("Content", list, 0.0f, 0.0f, 540.0f, 850.0f);
    auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 16.0f;
    // Rows keep their preferred height of 150 instead of being stretched to fill the column.
    column->childForceExpandHeight = false;
    auto* scroll = list->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = list;
    scroll->horizontal = false;
    // The template sits under the list and not under the content, so the column's layout does not
    // count it as a row.
    auto* templ = UiLayout::Place("Row", list, 0.0f, 0.0f, 540.0f, 150.0f);
    templ->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(150.0f);
    templ->gameObject()->AddComponent<engine::ui::Image>();
    auto* element = templ->gameObject()->AddComponent<NumberElement>();
    element->label = UiLayout::AddText(UiLayout::Place("Label", templ, 10.0f, 10.0f, 500.0f, 60.0f), "", 28,
                                       engine::ui::TextAnchor::MiddleLeft, engine::Color::Black());
    templ->gameObject()->SetActive(false);
    // The list is off while its component is added and filled, and goes on again only when the
    // scroll rect, template, sizes and data are set, so activation finds them complete.
    list->gameObject()->SetActive(false);
    auto* pooled = list->gameObject()->AddComponent<NumberList>();
    pooled->scrollRect = scroll;
    pooled->Template = templ->gameObject();
    // This size and the spacing below repeat the template's preferred height and the column's
    // spacing; change them together. A row takes 150 + 16 = 166 units, so the 850 high viewport
    // spans a little over five.
    pooled->ElementSize = 150.0f;
    pooled->aditionalSpacing = 16.0f;
    pooled->Fill(items);
    list->gameObject()->SetActive(true);
    return pooled;
}

// Frames of a list scrolled a little every frame, down and back up again.
void BM_PooledListScrollFrame(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        engine::testing::Harness h;
        NumberList* list = nullptr;
        const int items = static_cast<int>(state.range(0));
        h.LoadScene("PooledList", [&](engine::Scene&) { list = BuildList(items); });
        h.StepFrames(3);
        zkbench::FrameMs total;
        // A normalized position of 1 is the top of the list and 0 the bottom.
        float position = 1.0f;
        float step = -0.0007f;
        for (auto _ : state) {
            position += step;
            // Turns round just after passing an end: about 1429 steps of 0.0007 bring the position
            // to roughly -0.0003, the sign flips, and the next frame is back inside at about
            // 0.0004.
            if (position < 0.0f || position > 1.0f) step = -step;
            list->scrollRect->SetVerticalNormalizedPosition(position);
            // The watch starts after the scroll position is set, so the label's figure covers the
            // frame step alone.
            const zkbench::Stopwatch t0;
            h.StepFrame();
            total += zkbench::MsPer(t0, 1.0);
        }
        const zkbench::FrameMs ms = total / static_cast<double>(state.iterations());
        // The element count beside the time lets the runs with 100 and 10,000 items be compared
        // for how many rows the pool keeps.
        state.SetLabel(zkbench::Figure(ms, kFrameBoundMs) + " (" + std::to_string(list->activeElements().size()) + " elements)");
    }
}
BENCHMARK(BM_PooledListScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

ZKBENCH_MAIN()
