/*
 * Feeds pointer moves, presses, drags and scrolls to a small UI scene and checks which handlers
 * run, in what order, and what state they leave behind. For raw event order, recorder components
 * append short strings such as "A enter" to one log owned by the scene, and a test compares that
 * log with the expected sequence. The later tests use real controls instead and check selection,
 * directional navigation, trigger entries and slider values. Expected results follow from the
 * rectangles, given as x, y, width and height relative to the parent, with y growing upwards.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/slider.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

// Writes every event it receives into a shared log, prefixed with its object's name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    // Not owned. While it is null the recorder handles events without noting them, so it must be
    // set before the first input of interest.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) {
        // Tests compare whole entries, so the single space and the exact word are part of what
        // they expect.
        if (log) log->push_back(name() + " " + what);
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }
};

// Scene whose recorders all write to one log, so the order of events across different objects can
// be checked and not just the order within one.
struct EventScene : UiScene {
    std::vector<std::string> log;
    Recorder* Add(const std::string& name, Transform* parent, const Rect& r) {
        auto* rec = AddImage(name, parent, r)->gameObject()->AddComponent<Recorder>();
        rec->log = &log;
        return rec;
    }
    // The log is destroyed before the UiScene base, while the recorders still point at it.
    // Shutting the harness down here makes any event sent during teardown arrive while the log
    // exists.
    ~EventScene() { harness.Shutdown(); }
};

// B covers 50 to 70 on both axes inside A. Moving from (10, 10) to (55, 55) enters B without
// leaving A, because a child counts as part of its parent for hovering. Press, release and click
// stop at B, which handles them. Leaving both runs the exits from the child outwards.
TEST(EventSystem, PressReleaseClickAndHover) {
    EventScene s;
    Recorder* a = s.Add("A", s.canvasObject->transform(), {0, 0, 100, 100});
    s.Add("B", a->transform(), {50, 50, 20, 20});
    s.ui.PointerMove({10, 10});
    s.ui.PointerMove({55, 55});
    s.ui.PointerDown({55, 55});
    s.ui.PointerUp({55, 55});
    s.ui.PointerMove({300, 300});
    EXPECT_EQ(s.log, (std::vector<std::string>{"A enter", "B enter", "B down", "B up", "B click", "B exit", "A exit"}));
}

// The press is at x 50. Moving to 55 is too short to start a drag, while 61 is 11 pixels away and
// enough. The two moves past the threshold give one begin and two drags, and the end comes after
// up and click.
TEST(EventSystem, DragBeginsPastTheThresholdAndTakesThePress) {
    EventScene s;
    s.Add("Pad", s.canvasObject->transform(), {0, 0, 200, 200});
    s.ui.PointerDown({50, 50});
    s.ui.PointerMove({55, 50});
    EXPECT_EQ(s.log.back(), "Pad down") << "5 pixels: no drag yet";
    s.ui.PointerMove({61, 50});
    s.ui.PointerMove({70, 50});
    s.ui.PointerUp({70, 50});
    EXPECT_EQ(s.log, (std::vector<std::string>{"Pad enter", "Pad down", "Pad begin", "Pad drag", "Pad drag", "Pad up",
                                               "Pad click", "Pad end"}))
        << "the drag target is the pressed object: it keeps the press, so the release is its up and click";
}

// Row is the pressed object, but its Button takes no drags, so the drag goes to List further up.
// The log also holds hover entries, hence the search for single entries.
TEST(EventSystem, DraggingAnotherObjectCancelsTheClick) {
    EventScene s;
    Recorder* list = s.Add("List", s.canvasObject->transform(), {0, 0, 200, 200});
    auto* button = s.AddImage("Row", list->transform(), {0, 0, 200, 50})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    s.ui.Drag({100, 25}, {100, 100}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "List begin"), s.log.end());
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "List end"), s.log.end());
}

// Plain is the front object at (10, 10) but has no scroll handler, so the event climbs to its
// parent A.
TEST(EventSystem, ScrollGoesToTheFirstHandlerAbove) {
    EventScene s;
    Recorder* a = s.Add("A", s.canvasObject->transform(), {0, 0, 100, 100});
    s.AddImage("Plain", a->transform(), {0, 0, 50, 50});
    s.ui.Scroll({10, 10}, {0, 1});
    EXPECT_EQ(s.log.back(), "A scroll");
}

// The old object hears its deselect before the new one hears its select. Selecting B a second time
// adds nothing to the log, which is why it holds three entries after three calls.
TEST(EventSystem, SelectionSendsSelectAndDeselect) {
    EventScene s;
    Recorder* a = s.Add("A", s.canvasObject->transform(), {0, 0, 50, 50});
    Recorder* b = s.Add("B", s.canvasObject->transform(), {100, 0, 50, 50});
    s.events->SetSelectedGameObject(a->gameObject());
    s.events->SetSelectedGameObject(b->gameObject());
    s.events->SetSelectedGameObject(b->gameObject());
    EXPECT_EQ(s.events->currentSelectedGameObject(), b->gameObject());
    EXPECT_EQ(s.log, (std::vector<std::string>{"A select", "A deselect", "B select"}));
    // A press on something that is not selectable clears the selection.
    s.AddImage("Background", s.canvasObject->transform(), {300, 300, 50, 50});
    // Background has no recorder, so the press adds no entry of its own and the last one is the
    // deselect sent to B.
    s.ui.ClickAt({310, 310});
    EXPECT_EQ(s.events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(s.log.back(), "B deselect");
}

TEST(EventSystem, ClickingAButtonSelectsIt) {
    EventScene s;
    auto* button = s.AddImage("Ok", s.canvasObject->transform(), {0, 0, 50, 50})->gameObject()->AddComponent<Button>();
    ASSERT_TRUE(s.ui.Click("Canvas/Ok"));
    EXPECT_EQ(s.events->currentSelectedGameObject(), button->gameObject());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
}

// Top, Middle and Bottom share one column at y 800, 500 and 200, and Side is level with Middle to
// its right. Automatic navigation picks by direction, so Side is no answer for down even when
// Bottom is ruled out.
TEST(Selectable, FindsTheSelectableBelowAndAbove) {
    UiScene s;
    auto make = [&](const char* name, float y) {
        return s.AddImage(name, {100, y, 200, 40})->gameObject()->AddComponent<Button>();
    };
    Button* top = make("Top", 800);
    Button* middle = make("Middle", 500);
    Button* bottom = make("Bottom", 200);
    auto* side = s.AddImage("Side", {400, 500, 50, 40})->gameObject()->AddComponent<Button>();
    EXPECT_EQ(middle->FindSelectableOnDown(), bottom);
    EXPECT_EQ(middle->FindSelectableOnUp(), top);
    EXPECT_EQ(top->FindSelectableOnUp(), nullptr);
    EXPECT_EQ(middle->FindSelectableOnRight(), side);
    bottom->SetInteractable(false);
    EXPECT_EQ(middle->FindSelectableOnDown(), nullptr) << "non-interactable ones are skipped";
    // Explicit mode returns the assigned target without looking at positions: Top is the answer
    // for down although it lies above.
    middle->navigation.mode = Navigation::Mode::Explicit;
    middle->navigation.selectOnDown = top;
    EXPECT_EQ(middle->FindSelectableOnDown(), top);
    // Horizontal mode turns off up and down, so Top is no longer found, while the search to the
    // right still works.
    middle->navigation.mode = Navigation::Mode::Horizontal;
    EXPECT_EQ(middle->FindSelectableOnUp(), nullptr);
    middle->FindSelectableOnRight()->Select();
    EXPECT_EQ(s.events->currentSelectedGameObject(), side->gameObject());
}

// Covered spans y 300 to 340 and so lies behind Popup, which reaches up to 480. Close, at 100 to
// 140, is farther from Top but can be clicked. The search must prefer a reachable control over a
// nearer one, in both directions.
TEST(Selectable, NeverFindsAControlUnderAPopup) {
    UiScene s;
    auto make = [&](const char* name, Transform* parent, float y) {
        return s.AddImage(name, parent, {100, y, 200, 40})->gameObject()->AddComponent<Button>();
    };
    Button* top = make("Top", s.canvasObject->transform(), 800);
    Button* covered = make("Covered", s.canvasObject->transform(), 300);
    // A popup over the lower half, with its own button further down.
    Image* popup = s.AddImage("Popup", {0, 0, 540, 480});
    Button* close = make("Close", popup->transform(), 100);
    popup->transform()->SetAsLastSibling();
    s.harness.StepFrame();
    EXPECT_EQ(top->FindSelectableOnDown(), close) << "the button under the popup is nearer but out of reach";
    EXPECT_EQ(close->FindSelectableOnUp(), top);
    // Close goes inactive together with its parent, and Covered is no longer hidden, so the same
    // search now gives the other button.
    popup->gameObject()->SetActive(false);
    s.harness.StepFrame();
    EXPECT_EQ(top->FindSelectableOnDown(), covered);
}

TEST(EventTrigger, CallsTheEntriesOfTheEventAndEntriesCanBeRemoved) {
    UiScene s;
    auto* trigger = s.AddImage("Hot", {0, 0, 100, 100})->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->Add(EventTriggerType::PointerDown).callback.AddListener([&](BaseEventData&) { seen.push_back("down"); });
    trigger->Add(EventTriggerType::PointerUp).callback.AddListener([&](BaseEventData&) { seen.push_back("up"); });
    // Add returns the entry itself, so listeners can be attached through the reference.
    auto& click = trigger->Add(EventTriggerType::PointerClick);
    // The entry removes itself on its first call. The first click therefore logs down, up and
    // click, the second only down and up. The handler is passed the base type, and the cast shows
    // that a pointer event still arrives as its full type.
    click.callback.AddListener([&, trigger](BaseEventData& e) {
        seen.push_back("click");
        // Removing entries while the event is delivered is safe.
        trigger->Remove(EventTriggerType::PointerClick);
        EXPECT_NE(dynamic_cast<PointerEventData*>(&e), nullptr);
    });
    ASSERT_TRUE(s.ui.Click("Canvas/Hot"));
    ASSERT_TRUE(s.ui.Click("Canvas/Hot"));
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click", "down", "up"}));
    // Remove reports how many entries it took out; one was added for this type.
    EXPECT_EQ(trigger->Remove(EventTriggerType::PointerDown), 1);
}

// The bar spans x 100 to 300, so a press at 150 gives (150 - 100) / 200 = 0.25 and a drag to 260
// gives 160 / 200 = 0.8.
TEST(Slider, PressAndDragSetTheValue) {
    UiScene s;
    RectTransform* bar = s.Place("Volume", {100, 100, 200, 20});
    bar->gameObject()->AddComponent<Image>();
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    RectTransform* fill = UiScene::Place("Fill", bar, {0, 0, 0, 20});
    // The slider moves the fill by its anchors. A size delta of zero makes the rectangle match the
    // anchor span, with no extra width.
    fill->SetSizeDelta(Vector2::Zero());
    slider->fillRect = fill;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    s.ui.PointerDown({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    s.ui.PointerMove({250, 110});
    s.ui.PointerMove({260, 110});
    s.ui.PointerUp({260, 110});
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    slider->SetValue(0.8f);
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    // With whole numbers on, 3.4 rounds to 3, which is 3 / 10 = 0.3 of the new range. The later 99
    // is clamped to the maximum of 10.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    slider->SetValue(99.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // Steps in between may notify as well, so only a lower bound and the first and last values are
    // checked.
    ASSERT_GE(values.size(), 3u);
    EXPECT_FLOAT_EQ(values.front(), 0.25f);
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
}

}  // namespace
}  // namespace engine::ui
