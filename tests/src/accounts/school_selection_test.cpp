// The school choices of both menus against the stand-in service: search, rows, the
// select button and what is stored.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "service/database.h"
#include "src/accounts/panel_select_school.h"
#include "src/accounts/school_item.h"
#include "src/accounts/select_school_popup.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "tests/src/core/served_app.h"

namespace {

using engine::GameObject;

// Creates the object with a RectTransform under the parent and hands it back, so that a component
// can be added in the same expression.
GameObject* Child(GameObject* parent, const std::string& name) {
    auto* object = GameObject::Create<engine::ui::RectTransform>(name, parent->transform());
    return object;
}

// The parts both choices are made of: a row template, the list, the group, the field and
// the select button.
struct SchoolParts {
    // These are plain pointers to scene objects. The struct does not destroy them, so they must
    // not be used once the objects are gone.
    GameObject* root = nullptr;
    GameObject* prefab = nullptr;
    GameObject* content = nullptr;
    GameObject* search = nullptr;
    GameObject* create = nullptr;
    engine::ui::ToggleGroup* group = nullptr;
    engine::ui::InputField* keywords = nullptr;
    engine::ui::Button* select = nullptr;

    explicit SchoolParts(const std::string& name) {
        root = GameObject::Create<engine::ui::RectTransform>(name);
        prefab = Child(root, "SchoolItem");
        prefab->AddComponent<engine::ui::Toggle>();
        auto* item = prefab->AddComponent<ZeltorKorvo::SchoolItem>();
        item->schoolNameText = Child(prefab, "Name")->AddComponent<engine::ui::Text>();
        item->schoolCityText = Child(prefab, "City")->AddComponent<engine::ui::Text>();
        item->schoolCountryText = Child(prefab, "Country")->AddComponent<engine::ui::Text>();
        // The template is switched off and sits under the root, not under the content, so Rows
        // never counts it as a found school.
        prefab->SetActive(false);
        search = Child(root, "PanelSearchSchools");
        content = Child(search, "Content");
        group = content->AddComponent<engine::ui::ToggleGroup>();
        // Lets the group stand with no row on. The tests need that state: rows are listed, nothing
        // is chosen and Select is off.
        group->allowSwitchOff = true;
        keywords = Child(search, "Keywords")->AddComponent<engine::ui::InputField>();
        select = Child(search, "Select")->AddComponent<engine::ui::Button>();
        create = Child(root, "PanelCreateClassRoom");
        // Starts hidden, so that finding it active later proves that a school was selected.
        create->SetActive(false);
    }

    // Takes every child that has a SchoolItem, including one that is only waiting to be destroyed.
    // A check for an emptied list therefore has to settle first.
    std::vector<ZeltorKorvo::SchoolItem*> Rows() const {
        std::vector<ZeltorKorvo::SchoolItem*> rows;
        for (auto* child : content->transform()->children()) {
            if (auto* item = child->GetComponent<ZeltorKorvo::SchoolItem>()) rows.push_back(item);
        }
        return rows;
    }
};

class SchoolSelectionTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        // Boot comes before SignIn, since there is no app to sign in to without it. A fatal
        // failure here keeps the test body from running.
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("teacher"));
    }
};

TEST_F(SchoolSelectionTest, TheWindowChoiceSelectsOnlyAToggledRow) {
    SchoolParts parts("PanelSelectSchool");
    auto* panel = parts.root->AddComponent<ZeltorKorvo::PanelSelectSchool>();
    // The parts are wired by hand, and all of it happens before Settle runs the first frames, so
    // the panel's start-up finds its fields set.
    panel->itemPrefab = parts.prefab;
    panel->keywords = parts.keywords;
    panel->panelSearchSchools = parts.search;
    panel->panelCreateClassRoom = parts.create;
    panel->searchBarContent = parts.content;
    panel->toggleGroup = parts.group;
    panel->SelectSchool = parts.select;
    panel->webApi = &ZeltorKorvo::ZeltorLib::WebAPI();
    panel->user = &ZeltorKorvo::ZeltorLib::User();
    panel->store = &ZeltorKorvo::ZeltorLib::Store();
    Settle(2);

    parts.keywords->SetText("Colegio");
    panel->FillSchoolsItems();
    ASSERT_TRUE(WaitFor([&] { return !parts.Rows().empty(); }));
    const auto rows = parts.Rows();
    // The wait above ends at the first row; this check also refuses a second one before rows[0] is
    // read.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->schoolID, 2);
    EXPECT_EQ(rows[0]->schoolNameText->text(), "Colegio Río Claro");
    // Rows alone do not make a choice: Select waits for a toggled row.
    EXPECT_FALSE(parts.select->interactable());
    // The teacher may already have a school, so the press is checked against the value stored
    // before it and not against 0.
    const int before = ZeltorKorvo::ZeltorLib::Store().GetSchoolID();
    // Calling the handler directly goes around the switched-off button. It shows that the handler
    // itself refuses to act without a toggled row.
    panel->ButtonSelectSchool();
    EXPECT_FALSE(parts.create->activeSelf());
    EXPECT_EQ(ZeltorKorvo::ZeltorLib::Store().GetSchoolID(), before);

    Settle(1);  // the rows listen to their toggles from their first frame on
    rows[0]->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(parts.select->interactable());
    panel->ButtonSelectSchool();
    EXPECT_EQ(ZeltorKorvo::ZeltorLib::Store().GetSchoolID(), 2);
    // A real choice swaps the panels: the form comes on and the search goes off, after the id of
    // the toggled row has been stored.
    EXPECT_TRUE(parts.create->activeSelf());
    EXPECT_FALSE(parts.search->activeSelf());
}

TEST_F(SchoolSelectionTest, ANewSearchReplacesTheRowsAndAnEmptyOneSendsNothing) {
    SchoolParts parts("SelectSchoolPopup");
    auto* popup = parts.root->AddComponent<ZeltorKorvo::SelectSchoolPopup>();
    popup->itemPrefab = parts.prefab;
    popup->keywords = parts.keywords;
    popup->panelSearchSchools = parts.search;
    popup->searchBarContent = parts.content;
    popup->toggleGroup = parts.group;
    popup->selectSchool = parts.select;
    popup->webApi = &ZeltorKorvo::ZeltorLib::WebAPI();
    popup->store = &ZeltorKorvo::ZeltorLib::Store();
    Settle(2);
    // The popup registers itself as the shared instance during its first frames, hence the Settle
    // before this check.
    EXPECT_EQ(ZeltorKorvo::SelectSchoolPopup::instance.Get(), popup);

    parts.keywords->SetText("Maple");
    popup->FillSchoolsItems();
    ASSERT_TRUE(WaitFor([&] { return parts.Rows().size() == 1; }));
    EXPECT_EQ(parts.Rows()[0]->schoolID, 1);
    EXPECT_FALSE(parts.select->interactable());
    Settle(1);
    // A row is turned on here so that the empty search below has a choice to take away, not just
    // rows.
    parts.Rows()[0]->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(parts.select->interactable());

    const int requests = RequestsTo("api/schools/");
    parts.keywords->SetText("");
    popup->FillSchoolsItems();
    // Serves two checks: the cleared rows get time to leave the content, and a request sent by
    // mistake gets time to be counted.
    Settle(5);
    EXPECT_TRUE(parts.Rows().empty());
    EXPECT_EQ(RequestsTo("api/schools/"), requests);
    // The choice goes with its row. If Select stayed on, it would offer a school that is no longer
    // listed.
    EXPECT_FALSE(parts.select->interactable());

    parts.keywords->SetText("Colegio");
    popup->FillSchoolsItems();
    // Waits for the id as well as the count, so a leftover Maple row with id 1 cannot end the
    // wait. The size is tested first because element 0 does not exist in an empty list.
    ASSERT_TRUE(WaitFor([&] { return parts.Rows().size() == 1 && parts.Rows()[0]->schoolID == 2; }));
    parts.Rows()[0]->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    popup->ButtonSelectSchool();
    EXPECT_EQ(ZeltorKorvo::ZeltorLib::Store().GetSchoolID(), 2);
    EXPECT_TRUE(ZeltorKorvo::SelectSchoolPopup::IsUserInSchool(ZeltorKorvo::ZeltorLib::Store()));
    // This popup closes its whole root after a choice, whereas the window panel hides only its
    // search part.
    EXPECT_FALSE(parts.root->activeSelf());
}

TEST_F(SchoolSelectionTest, OnlyTheFirstTenFoundSchoolsAreListed) {
    // Adds 25 schools named 101 to 125. The numbers all have three digits, so sorting by name and
    // sorting by number give the same order. With ten rows listed, the first is 101 and the last
    // is 110.
    zeltor_test::WithServiceStore(server, [](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        for (int i = 1; i <= 25; ++i) {
            store.Run("INSERT INTO schools(name, city, state, country) VALUES (?, 'Lakeside', 'WA', 'United States')",
                      "Oakwood School " + std::to_string(100 + i));
        }
    });
    SchoolParts parts("SelectSchoolPopup");
    auto* popup = parts.root->AddComponent<ZeltorKorvo::SelectSchoolPopup>();
    popup->itemPrefab = parts.prefab;
    popup->keywords = parts.keywords;
    popup->panelSearchSchools = parts.search;
    popup->searchBarContent = parts.content;
    popup->toggleGroup = parts.group;
    popup->selectSchool = parts.select;
    popup->webApi = &ZeltorKorvo::ZeltorLib::WebAPI();
    popup->store = &ZeltorKorvo::ZeltorLib::Store();
    Settle(2);
    parts.keywords->SetText("Oakwood");
    popup->FillSchoolsItems();
    ASSERT_TRUE(WaitFor([&] { return !parts.Rows().empty(); }));
    // The wait ends with the first row seen. Settling lets further rows arrive, so that an
    // eleventh would be noticed by the count.
    Settle(5);
    const auto rows = parts.Rows();
    ASSERT_EQ(rows.size(), 10u);
    // The service's first page, in its order.
    EXPECT_EQ(rows.front()->schoolNameText->text(), "Oakwood School 101");
    EXPECT_EQ(rows.back()->schoolNameText->text(), "Oakwood School 110");
}

}  // namespace
