/*
 * Exercises Dropdown both from code and through simulated pointer, wheel and key input.
 * DropdownScene builds a dropdown with three options and records each onValueChanged value in
 * changes, so a test can tell a silent update from a notified one. The first tests cover value,
 * options and caption; the later ones open the list, look up its rows under Content, and check
 * picking, placement, scrolling and keyboard use. Closing shows in IsExpanded at once, while the
 * list object itself is looked for only after another frame.
 */
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/sprite.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "engine/input/key_code.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

struct DropdownScene : UiScene {
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    // Values in the order they were raised; comparing the whole vector catches extra events as
    // well as missing ones.
    std::vector<int> changes;
    DropdownScene() {
        Image* img = AddImage("Filter", {100, 600, 200, 40});
        dropdown = img->gameObject()->AddComponent<Dropdown>();
        caption = AddImage("Label", img->transform(), {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
        // AddImage put an Image on the label object too; disabling it leaves the Text as the only
        // active graphic there.
        caption->gameObject()->GetComponent<Image>()->SetEnabled(false);
        dropdown->captionText = caption;
        dropdown->AddOptions(std::vector<std::string>{"All", "<color=purple>Tickrush</color>", "Wobbler"});
        // Attached after the options are filled, so changes holds only what a test causes itself.
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
    // Callbacks above capture this scene: end the run before its members go.
    ~DropdownScene() { harness.Shutdown(); }
};

TEST(Dropdown, ValueSetByCodeRaisesOnceAndTheSameValueNothing) {
    DropdownScene s;
    EXPECT_EQ(s.caption->text(), "All");
    s.dropdown->SetValue(1);
    EXPECT_EQ(s.changes, (std::vector<int>{1}));
    s.dropdown->SetValue(1);
    EXPECT_EQ(s.changes, (std::vector<int>{1}));
    // The caption keeps the option's markup as written; text() returns the raw string, tags
    // included.
    EXPECT_EQ(s.caption->text(), "<color=purple>Tickrush</color>");
    // Updates value and caption but leaves changes as it was.
    s.dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(s.changes, (std::vector<int>{1}));
    EXPECT_EQ(s.dropdown->value(), 2);
    EXPECT_EQ(s.caption->text(), "Wobbler");
}

TEST(Dropdown, ValuesOutsideTheOptionsAreClamped) {
    DropdownScene s;
    // With three options the valid values are 0 to 2, so 9 becomes 2 and -4 becomes 0. Listeners
    // get the clamped value, not the one asked for.
    s.dropdown->SetValue(9);
    EXPECT_EQ(s.dropdown->value(), 2);
    s.dropdown->SetValue(-4);
    EXPECT_EQ(s.dropdown->value(), 0);
    EXPECT_EQ(s.changes, (std::vector<int>{2, 0}));
}

TEST(Dropdown, ClearAndReplaceOptionsRefreshesTheCaption) {
    DropdownScene s;
    s.dropdown->SetValue(2);
    // The value drops from 2 to 0 with no event, and the caption empties because no option is left
    // to show.
    s.dropdown->ClearOptions();
    EXPECT_EQ(s.dropdown->value(), 0);
    EXPECT_EQ(s.caption->text(), "");
    s.dropdown->AddOptions(std::vector<std::string>{"Uno", "Dos"});
    EXPECT_EQ(s.caption->text(), "Uno");
    // The option is edited through its pointer, not through a Dropdown call, so RefreshShownValue
    // is used to bring the caption up to date.
    s.dropdown->options[0]->text = "One";
    s.dropdown->RefreshShownValue();
    EXPECT_EQ(s.caption->text(), "One");
    EXPECT_EQ(s.changes, (std::vector<int>{2})) << "clearing is not a change event";
}

TEST(Dropdown, OptionSubclassesKeepTheirData) {
    struct UserOption : Dropdown::OptionData {
        UserOption(std::string t, int i) : OptionData(std::move(t)), id(i) {}
        int id;
    };
    DropdownScene s;
    s.dropdown->ClearOptions();
    s.dropdown->AddOptions(std::vector<std::shared_ptr<Dropdown::OptionData>>{
        std::make_shared<UserOption>("Ana", 41), std::make_shared<UserOption>("Luis", 42)});
    s.dropdown->SetValue(1);
    // The cast succeeds only if the dropdown kept the shared object itself; a copy into a plain
    // OptionData would lose id and give null.
    auto* chosen = dynamic_cast<UserOption*>(s.dropdown->options[static_cast<std::size_t>(s.dropdown->value())].get());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->id, 42);
}

TEST(Dropdown, ClickOpensTheListAndPickingAnItemSetsTheValue) {
    DropdownScene s;
    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    ASSERT_TRUE(s.dropdown->IsExpanded());
    GameObject* list = s.dropdown->list();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name, "Dropdown List");
    // Rows are named from the option's index and text, "Item 2: Wobbler" for the third one.
    Transform* item = list->transform()->Find("Content/Item 2: Wobbler");
    ASSERT_NE(item, nullptr);
    // The row of the current value, 0 here, opens with its toggle already on.
    EXPECT_TRUE(list->transform()->Find("Content/Item 0: All")->gameObject()->GetComponent<Toggle>()->isOn());
    s.ui.ClickAt(s.ui.CenterOf(item->gameObject()));
    EXPECT_EQ(s.changes, (std::vector<int>{2}));
    EXPECT_FALSE(s.dropdown->IsExpanded());
    // Picking closes the dropdown right away, but the list and its blocker are checked only after
    // a frame has let them be destroyed.
    s.harness.StepFrame();
    EXPECT_EQ(GameObject::Find("Canvas/Dropdown List"), nullptr) << "the list is gone";
    EXPECT_EQ(GameObject::Find("Canvas/Blocker"), nullptr);
}

TEST(Dropdown, AnOptionsPictureStandsBeforeItsLabelInTheBuiltListAndClickingItPicks) {
    DropdownScene s;
    auto picture = media::Sprite::FromTexture(media::Texture2D::Create(4, 4));
    s.dropdown->ClearOptions();
    s.dropdown->AddOptions(std::vector<std::shared_ptr<Dropdown::OptionData>>{
        std::make_shared<Dropdown::OptionData>("Choose"),
        std::make_shared<Dropdown::OptionData>("Gulpfin", picture)});
    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    Transform* plain = s.dropdown->list()->transform()->Find("Content/Item 0: Choose");
    Transform* pictured = s.dropdown->list()->transform()->Find("Content/Item 1: Gulpfin");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(pictured, nullptr);
    // An option without a sprite gets no image object at all, not an empty one.
    EXPECT_EQ(plain->Find("Item Image"), nullptr);
    Transform* image = pictured->Find("Item Image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->gameObject()->GetComponent<Image>()->sprite(), picture);
    // Square, inside the row, and left of the label's rectangle.
    const Rect row = RectTransform::Cast(pictured)->WorldRect();
    const Rect square = RectTransform::Cast(image)->WorldRect();
    const Rect label = RectTransform::Cast(pictured->Find("Item Label"))->WorldRect();
    EXPECT_FLOAT_EQ(square.width, square.height);
    EXPECT_GE(square.x, row.x);
    EXPECT_LE(square.y + square.height, row.y + row.height);
    EXPECT_LE(square.x + square.width, label.x);
    EXPECT_LE(label.x + label.width, row.x + row.width);
    // The picture covers part of the row, so a click on it must still reach the row and pick
    // option 1.
    s.ui.ClickAt(s.ui.CenterOf(image->gameObject()));
    EXPECT_EQ(s.changes, (std::vector<int>{1}));
}

TEST(Dropdown, ClickOutsideTheOpenListClosesItWithoutAChange) {
    DropdownScene s;
    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    ASSERT_TRUE(s.dropdown->IsExpanded());
    // Well to the right of the dropdown, which spans x 100 to 300, so neither it nor a row is hit.
    s.ui.ClickAt({500, 50});
    EXPECT_FALSE(s.dropdown->IsExpanded());
    EXPECT_TRUE(s.changes.empty());
}

TEST(Dropdown, TheListIsACopyOfTheTemplateWithOneItemPerOption) {
    DropdownScene s;
    RectTransform* tmpl = UiScene::Place("Template", s.dropdown->transform(), {0, -150, 200, 150});
    tmpl->gameObject()->AddComponent<Image>();
    RectTransform* content = UiScene::Place("Content", tmpl, {0, 0, 200, 150});
    // The prototype for the rows: each option gets a copy of it, with the text written into the
    // copy of its Item Label.
    RectTransform* item = UiScene::Place("Item", content, {0, 110, 200, 40});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<Toggle>();
    auto* itemLabel = UiScene::Place("Item Label", item, {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
    s.dropdown->templateRect = tmpl;
    s.dropdown->itemText = itemLabel;
    // Hidden before opening, as a template normally is; the copy must be switched on without
    // touching this one.
    tmpl->gameObject()->SetActive(false);

    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    GameObject* list = s.dropdown->list();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->activeSelf());
    EXPECT_FALSE(tmpl->gameObject()->activeSelf()) << "the template itself stays hidden";
    Transform* copy = list->transform()->Find("Content/Item 2: Wobbler");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Find("Item Label")->gameObject()->GetComponent<Text>()->text(), "Wobbler");
    // The prototype is copied along with the rest of the template, so it sits beside the real rows
    // and has to be inactive there.
    EXPECT_FALSE(list->transform()->Find("Content/Item")->gameObject()->activeSelf()) << "the item prototype is hidden";
    // Turning a row's toggle on from code picks it and closes the list, just as a click does.
    copy->gameObject()->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(s.changes, (std::vector<int>{2}));
    EXPECT_FALSE(s.dropdown->IsExpanded());
}

// Thirty grades, as the resource editor's "Grade and subject" offers.
std::vector<std::string> Grades() {
    std::vector<std::string> names;
    // Names run from "Grade 0" to "Grade 29", so a row's number equals its option index.
    for (int i = 0; i < 30; ++i) names.push_back("Grade " + std::to_string(i));
    return names;
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Half a unit of slack on each edge absorbs float rounding: an inner x of 99.6 still counts as
    // inside an outer x of 100.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// Whether the item's centre lies in the list's visible rectangle.
bool Shown(GameObject* list, int index) {
    Transform* content = list->transform()->Find("Content");
    // Rows are found by child position, which matches the option index only in the built-in list;
    // a template copy also holds its prototype under Content. An index past the last row counts as
    // not shown.
    if (content == nullptr || index >= content->childCount()) return false;
    const Rect view = RectTransform::Cast(list->transform())->WorldRect();
    const Rect row = RectTransform::Cast(content->GetChild(index))->WorldRect();
    const float centre = row.y + row.height / 2;
    return centre > view.y && centre < view.y + view.height;
}

TEST(Dropdown, AListTallerThanTheCanvasStaysOnItAndScrollsByWheelAndDrag) {
    struct Case {
        const char* name;
        Rect at;
    };
    // Canvas units from the bottom-left.
    for (const Case& c : {Case{"in the middle", {100, 440, 300, 56}}, Case{"near the top", {100, 860, 300, 56}},
                          Case{"near the bottom", {100, 40, 300, 56}}}) {
        SCOPED_TRACE(c.name);
        DropdownScene s;
        // Only the position is copied from the Spot helper below, so the size has to be set to
        // match it first.
        RectTransform::Cast(s.dropdown->transform())->SetSizeDelta({c.at.width, c.at.height});
        s.dropdown->ClearOptions();
        s.dropdown->AddOptions(Grades());
        // Set silently, so that changes stays empty until a row is really picked at the end.
        s.dropdown->SetValueWithoutNotify(25);
        auto* own = RectTransform::Cast(s.dropdown->transform());
        s.Place("Spot", c.at);
        own->SetPosition(RectTransform::Cast(GameObject::Find("Canvas/Spot")->transform())->position());
        s.harness.StepFrame();
        ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
        GameObject* list = s.dropdown->list();
        ASSERT_NE(list, nullptr);
        const Rect canvas = s.canvasRect()->WorldRect();
        const Rect shown = RectTransform::Cast(list->transform())->WorldRect();
        EXPECT_TRUE(Inside(shown, canvas)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
        EXPECT_GE(shown.height, s.dropdown->DefaultItemHeight());
        // The chosen grade is in view at opening.
        EXPECT_TRUE(Shown(list, 25));
        auto* scroll = list->GetComponent<ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        auto* content = scroll->content.Get();
        // One wheel step up shows one row more of the top.
        const float before = content->anchoredPosition().y;
        s.ui.Scroll(s.ui.CenterOf(list), {0, 1});
        // Scrolling towards the top lowers the content's anchored y, by exactly one row height per
        // wheel step.
        EXPECT_NEAR(content->anchoredPosition().y, before - s.dropdown->DefaultItemHeight(), 0.5f);
        // Forty steps of one row each are more than thirty rows need, so this also runs into the
        // top end, where the content must stop.
        for (int i = 0; i < 40; ++i) s.ui.Scroll(s.ui.CenterOf(list), {0, 1});
        EXPECT_TRUE(Shown(list, 0));
        // A drag upwards brings later rows into view; the list stays open.
        const Vector2 middle = s.ui.CenterOf(list);
        // The content starts from the top, with y near 0, so any clear rise afterwards comes from
        // the drag. It must not be taken for a click on a row, which would pick and close.
        s.ui.Drag(middle, middle + Vector2(0, shown.height / 3), 6);
        EXPECT_GT(content->anchoredPosition().y, 1.0f);
        EXPECT_TRUE(s.dropdown->IsExpanded());
        EXPECT_TRUE(s.changes.empty());
        // The last grade can be reached and picked.
        for (int i = 0; i < 40; ++i) s.ui.Scroll(s.ui.CenterOf(list), {0, -1});
        // Stops the test here if the row is out of view, since a click at its centre would then
        // miss it.
        ASSERT_TRUE(Shown(list, 29));
        s.ui.ClickAt(s.ui.CenterOf(list->transform()->Find("Content")->GetChild(29)->gameObject()));
        EXPECT_EQ(s.changes, (std::vector<int>{29}));
    }
}

TEST(Dropdown, AShortListOpensBelowWhenItFitsAndAboveWhenItDoesNot) {
    DropdownScene s;
    const Rect own = RectTransform::Cast(s.dropdown->transform())->WorldRect();
    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    Rect list = RectTransform::Cast(s.dropdown->list()->transform())->WorldRect();
    // With y pointing up, the list's top edge is y + height; meeting the dropdown's lower edge
    // means it hangs directly below.
    EXPECT_NEAR(list.y + list.height, own.y, 0.5f) << "right below the dropdown";
    EXPECT_EQ(s.dropdown->list()->GetComponent<ScrollRect>(), nullptr) << "a list that fits does not scroll";
    s.dropdown->Hide();
    // Same size as the dropdown, so copying its position moves the whole rectangle here. Only 20
    // units remain underneath, too few for three rows.
    s.Place("Low", {100, 20, 200, 40});  // near the bottom: the canvas is y-up
    RectTransform::Cast(s.dropdown->transform())
        ->SetPosition(RectTransform::Cast(GameObject::Find("Canvas/Low")->transform())->position());
    s.harness.StepFrame();
    const Rect low = RectTransform::Cast(s.dropdown->transform())->WorldRect();
    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    list = RectTransform::Cast(s.dropdown->list()->transform())->WorldRect();
    // The list now stands on the dropdown's top edge, about y 60 (20 + 40).
    EXPECT_NEAR(list.y, low.y + low.height, 0.5f) << "right above the dropdown";
    EXPECT_TRUE(Inside(list, s.canvasRect()->WorldRect()));
}

TEST(Dropdown, ArrowsMoveTheHighlightIntoViewReturnPicksAndEscapeCloses) {
    DropdownScene s;
    s.dropdown->ClearOptions();
    s.dropdown->AddOptions(Grades());
    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    GameObject* list = s.dropdown->list();
    ASSERT_NE(list, nullptr);
    // The highlight starts on the current value, which ClearOptions had put back to 0.
    EXPECT_EQ(s.dropdown->highlighted(), 0);
    s.ui.PressKey(input::KeyCode::UpArrow);
    EXPECT_EQ(s.dropdown->highlighted(), 0) << "nothing above the first";
    // One row per press: twenty presses from 0 reach 20, and the list scrolls along, pushing row 0
    // out of view.
    for (int i = 0; i < 20; ++i) s.ui.PressKey(input::KeyCode::DownArrow);
    EXPECT_EQ(s.dropdown->highlighted(), 20);
    EXPECT_TRUE(Shown(list, 20));
    EXPECT_FALSE(Shown(list, 0));
    Transform* content = list->transform()->Find("Content");
    // The highlight is only a colour on the row's Image; rows that lost it go back to white.
    EXPECT_EQ(content->GetChild(20)->gameObject()->GetComponent<Image>()->color(), Dropdown::kHighlight);
    EXPECT_EQ(content->GetChild(0)->gameObject()->GetComponent<Image>()->color(), Color::White());
    EXPECT_TRUE(s.changes.empty()) << "moving the highlight chooses nothing";
    s.ui.PressKey(input::KeyCode::Return);
    EXPECT_EQ(s.changes, (std::vector<int>{20}));
    EXPECT_FALSE(s.dropdown->IsExpanded());
    // The extra frame gives a leftover Return the chance to act on the closed dropdown, which it
    // must not.
    s.harness.StepFrame();
    EXPECT_FALSE(s.dropdown->IsExpanded()) << "the Return that picked does not open it again";
    // Escape closes the list and keeps the value.
    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    EXPECT_EQ(s.dropdown->highlighted(), 20);
    // Moves the highlight to 21; Escape then drops it, so the value stays 20.
    s.ui.PressKey(input::KeyCode::DownArrow);
    s.ui.PressKey(input::KeyCode::Escape);
    EXPECT_FALSE(s.dropdown->IsExpanded());
    EXPECT_EQ(s.dropdown->value(), 20);
}

}  // namespace
}  // namespace engine::ui
