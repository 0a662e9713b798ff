#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/media/sprite.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

struct DropdownScene : UiScene {
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> changes;
    DropdownScene() {
        Image* img = AddImage("Filter", {100, 600, 200, 40});
        dropdown = img->gameObject()->AddComponent<Dropdown>();
        caption = AddImage("Label", img->transform(), {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
        caption->gameObject()->GetComponent<Image>()->SetEnabled(false);
        dropdown->captionText = caption;
        dropdown->AddOptions(std::vector<std::string>{"All", "<color=purple>Tickrush</color>", "Wobbler"});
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
    EXPECT_EQ(s.caption->text(), "<color=purple>Tickrush</color>");
    s.dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(s.changes, (std::vector<int>{1}));
    EXPECT_EQ(s.dropdown->value(), 2);
    EXPECT_EQ(s.caption->text(), "Wobbler");
}

TEST(Dropdown, ValuesOutsideTheOptionsAreClamped) {
    DropdownScene s;
    s.dropdown->SetValue(9);
    EXPECT_EQ(s.dropdown->value(), 2);
    s.dropdown->SetValue(-4);
    EXPECT_EQ(s.dropdown->value(), 0);
    EXPECT_EQ(s.changes, (std::vector<int>{2, 0}));
}

TEST(Dropdown, ClearAndReplaceOptionsRefreshesTheCaption) {
    DropdownScene s;
    s.dropdown->SetValue(2);
    s.dropdown->ClearOptions();
    EXPECT_EQ(s.dropdown->value(), 0);
    EXPECT_EQ(s.caption->text(), "");
    s.dropdown->AddOptions(std::vector<std::string>{"Uno", "Dos"});
    EXPECT_EQ(s.caption->text(), "Uno");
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
    Transform* item = list->transform()->Find("Content/Item 2: Wobbler");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(list->transform()->Find("Content/Item 0: All")->gameObject()->GetComponent<Toggle>()->isOn());
    s.ui.ClickAt(s.ui.CenterOf(item->gameObject()));
    EXPECT_EQ(s.changes, (std::vector<int>{2}));
    EXPECT_FALSE(s.dropdown->IsExpanded());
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
    s.ui.ClickAt(s.ui.CenterOf(image->gameObject()));
    EXPECT_EQ(s.changes, (std::vector<int>{1}));
}

TEST(Dropdown, ClickOutsideTheOpenListClosesItWithoutAChange) {
    DropdownScene s;
    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    ASSERT_TRUE(s.dropdown->IsExpanded());
    s.ui.ClickAt({500, 50});
    EXPECT_FALSE(s.dropdown->IsExpanded());
    EXPECT_TRUE(s.changes.empty());
}

TEST(Dropdown, TheListIsACopyOfTheTemplateWithOneItemPerOption) {
    DropdownScene s;
    RectTransform* tmpl = UiScene::Place("Template", s.dropdown->transform(), {0, -150, 200, 150});
    tmpl->gameObject()->AddComponent<Image>();
    RectTransform* content = UiScene::Place("Content", tmpl, {0, 0, 200, 150});
    RectTransform* item = UiScene::Place("Item", content, {0, 110, 200, 40});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<Toggle>();
    auto* itemLabel = UiScene::Place("Item Label", item, {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
    s.dropdown->templateRect = tmpl;
    s.dropdown->itemText = itemLabel;
    tmpl->gameObject()->SetActive(false);

    ASSERT_TRUE(s.ui.Click("Canvas/Filter"));
    GameObject* list = s.dropdown->list();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->activeSelf());
    EXPECT_FALSE(tmpl->gameObject()->activeSelf()) << "the template itself stays hidden";
    Transform* copy = list->transform()->Find("Content/Item 2: Wobbler");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Find("Item Label")->gameObject()->GetComponent<Text>()->text(), "Wobbler");
    EXPECT_FALSE(list->transform()->Find("Content/Item")->gameObject()->activeSelf()) << "the item prototype is hidden";
    copy->gameObject()->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(s.changes, (std::vector<int>{2}));
    EXPECT_FALSE(s.dropdown->IsExpanded());
}

}  // namespace
}  // namespace engine::ui
