/*
 * Builds one resource card at a time through the active panel and checks which controls it shows,
 * what texts and pictures it carries, and what its actions do to local files, rows on the service
 * and announced events. A test sets the user first, then the filter, then makes the card, because
 * the expected controls depend on user and filter as well as on the resource. Popups and windows
 * sit in one shared UI database, so a test can change its entries to change what a card may offer.
 * Where an answer comes from the service, the test waits on a condition before it checks the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/text/date_time.h"
#include "service/database.h"
#include "src/games/shell/reflections_popup.h"
#include "src/games/shell/reflections_popup_builder.h"
#include "src/resources/resource_card_container.h"
#include "src/storage/local_storage.h"
#include "src/ui/notification_popup.h"
#include "src/web/web_api.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::ResourceCard;
using ZeltorKorvo::SearchFilter;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Models::ResourceLocalStatus;
using zeltor::service::Database;
using zeltor::service::MediaStore;

// BeUser turns each role into an id, a user name and a group.
enum class Role { Guest, Student, Parent, Teacher };
// The list a card is shown in. Select maps each value to one SearchFilter method.
enum class Tab { All, MyGames, Stored, Review, Assigned, Favourites };

const char* Name(Role r) {
    switch (r) {
        case Role::Guest: return "guest";
        case Role::Student: return "student";
        case Role::Parent: return "parent";
        case Role::Teacher: return "teacher";
    }
    // Reached only for a value outside the enum. The switch has no default, so a compiler that
    // checks enum switches can point out a role that was left out.
    return "";
}

// Puts the filter into the state of one tab. A filter that does not pass through here keeps its
// default state; the context button test relies on that to start from the public set.
void Select(SearchFilter& f, Tab tab) {
    switch (tab) {
        case Tab::All: f.SearchByAllGames(); break;
        case Tab::MyGames: f.SearchByMyGames(); break;
        case Tab::Stored: f.GetOfflineResources(); break;
        case Tab::Review: f.SearchByReview(); break;
        case Tab::Assigned: f.SearchByMyAssignments(); break;
        case Tab::Favourites: f.SearchByFavorites(); break;
    }
}

// Adds to the game list fixture a quick way to set the user, the two windows that unlock buttons,
// and the making of a card under a chosen filter.
class ResourceCardTest : public GameListTest {
protected:
    // Signs in as a made-up user of the role (no request is sent); the guest carries the
    // guest account's id.
    void BeUser(Role role) {
        ZeltorKorvo::Models::UserData data;
        data.id = role == Role::Guest ? ZeltorKorvo::User::GuestUserID : 4242;
        data.username = role == Role::Guest ? "zeltorguest" : "me.myself";
        // Guest and Student both end up in the "student" group, so only the id and the user name
        // set the guest apart.
        data.group = role == Role::Teacher ? "teacher" : role == Role::Parent ? "parent" : "student";
        // Replaces the data of the shared user, so the button table can change roles from row to
        // row without a new sign-in.
        ZeltorLib::User().SetData(data);
    }

    // Stands in for the assign popup and the create-game window, which the Start scene
    // does not hold yet: with them the card offers assigning and editing.
    void OfferAssignAndEdit() {
        // Plain objects with no popup component added: enough for checking which buttons are
        // offered, not for using the windows behind them.
        ZeltorLib::UIDatabase()->AssignPopup = engine::GameObject::Create("AssignPopup");
        ZeltorLib::UIDatabase()->CreateGameWindow = engine::GameObject::Create("CreateGameWindow");
    }

    // The panel gets the filter's address before the card is made, so the caller's filter must
    // stay alive for as long as the panel may read it. A null card is reported but does not end
    // the test: gtest's ASSERT macros need a void function, and this one returns the card. A
    // caller that goes on to use the card can assert on it.
    ResourceCard* MakeCard(const Resource& resource, SearchFilter& filter) {
        auto* panel = ActivePanel();
        panel->currentFilter = &filter;
        ResourceCard* card = panel->CreateCard(resource);
        EXPECT_NE(card, nullptr);
        return card;
    }

    // Reads the object's own active flag and not its parents', so a button inside a hidden group
    // can still count as shown. An empty reference counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        // The object that holds the component decides. A button that is shown but cannot be
        // pressed still counts as shown, so interactable() is checked separately.
        return c && c->gameObject()->activeSelf();
    }
};

// Makes one card for each row and compares ten expected states. The first row, for example, is a
// teacher in the all-games tab with an online resource of status 4 made by someone else: sharing,
// the public set, a usable assign button and download are expected, while the private and approval
// sets, context, upload and delete are not.
TEST_F(ResourceCardTest, ButtonsFollowRoleTabStatusAndLocalCopy) {
    struct Case {
        Role role;
        Tab tab;
        // In the two My games rows, going from 4 to 1 is the only change of input, and it takes
        // away both sharing and a usable assign button.
        std::uint32_t status;
        ResourceLocalStatus local;
        // True makes the current user the creator of the resource.
        bool mine;
        // Expected:
        bool share, pub, priv, approval, context, assignGroup, assignUsable, upload, download, remove;
    };
    using L = ResourceLocalStatus;
    // Rows are filled by position, so a field added in the middle of Case shifts the values after
    // it. The row's index gives the trace text and the resource id, so the ids run from 100 to
    // 113.
    const std::vector<Case> cases = {
        // Sharing: public resources, parents and teachers only.
        {Role::Teacher, Tab::All, 4, L::online, false, true, true, false, false, false, true, true, false, true, false},
        {Role::Parent, Tab::All, 4, L::online, false, true, true, false, false, false, true, true, false, true, false},
        {Role::Student, Tab::All, 4, L::online, false, false, true, false, false, false, true, true, false, true, false},
        {Role::Teacher, Tab::All, 2, L::online, false, false, true, false, false, false, true, true, false, true, false},
        // The guest never assigns and never sees the context button, even on "own" ones.
        {Role::Guest, Tab::All, 4, L::online, true, false, true, false, false, false, false, true, false, true, false},
        // The creator's context button in the all-games, assigned and favourites tabs.
        {Role::Student, Tab::All, 4, L::online, true, false, true, false, false, true, true, true, false, true, false},
        {Role::Student, Tab::Assigned, 4, L::online, true, false, true, false, false, true, true, true, false, true, false},
        {Role::Teacher, Tab::Favourites, 4, L::online, true, true, true, false, false, true, true, true, false, true, false},
        // My games: the private set; a resource that is not public cannot be assigned.
        {Role::Teacher, Tab::MyGames, 4, L::online, true, true, false, true, false, true, true, true, false, true, false},
        {Role::Teacher, Tab::MyGames, 1, L::online, true, false, false, true, false, true, true, false, false, true, false},
        // Review: the approval set.
        {Role::Parent, Tab::Review, 2, L::online, false, false, false, false, true, true, true, true, false, true, false},
        // Stored resources: no assign for a downloaded copy, download kept; one made
        // offline shows upload instead; delete in every case.
        {Role::Student, Tab::Stored, 4, L::downloaded, false, false, true, false, false, false, false, true, false, true, true},
        {Role::Student, Tab::Stored, 1, L::createdOffline, true, false, true, false, false, false, true, true, true, false, true},
        // A downloaded copy listed elsewhere has no assign buttons either.
        {Role::Teacher, Tab::All, 4, L::downloaded, false, true, true, false, false, false, false, true, false, true, false},
    };
    // Has to come before the first card, or the assign buttons would be hidden for want of a
    // popup. Once is enough for the whole table, since no row clears the entries.
    OfferAssignAndEdit();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The rows share the same checks, so the index and role are what tell a failing row apart.
        SCOPED_TRACE(std::string("case ") + std::to_string(i) + " (" + Name(c.role) + ")");
        BeUser(c.role);
        Resource r;
        r.id = 100 + static_cast<int>(i);
        r.title = "Card";
        r.status = c.status;
        r.resourceStatus = c.local;
        // Ownership is a match of user names, so BeUser has to run first. The guest row matches as
        // well and still expects no context button.
        r.creator_username = c.mine ? ZeltorLib::User().Username() : "someone.else";
        SearchFilter filter;
        Select(filter, c.tab);
        ResourceCard* card = MakeCard(r, filter);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Shown(card->shareButton), c.share);
        EXPECT_EQ(Shown(card->publicActionsGroup), c.pub);
        EXPECT_EQ(Shown(card->privateActionsGroup), c.priv);
        EXPECT_EQ(Shown(card->approvalActionsGroup), c.approval);
        EXPECT_EQ(Shown(card->contextButton), c.context);
        EXPECT_EQ(Shown(card->assignButtonGroup), c.assignGroup);
        // The button's own flag stays on in every row, even where the group around it is hidden.
        // Whether the user can see it is therefore told by the group's check above.
        EXPECT_TRUE(Shown(card->assignButton));
        // Being shown and being usable are separate: the My games row with status 1 has a visible
        // group whose button cannot be pressed.
        EXPECT_EQ(card->assignButton->interactable(), c.assignUsable);
        EXPECT_EQ(Shown(card->uploadButton), c.upload);
        EXPECT_EQ(Shown(card->downloadButton), c.download);
        EXPECT_EQ(Shown(card->deleteButton), c.remove);
        // No row marks its resource as assigned, so the controls of the assigned state stay
        // hidden. The next test covers an assigned card.
        EXPECT_FALSE(Shown(card->assignToDoButton));
        EXPECT_FALSE(Shown(card->assignCompleteButton));
        EXPECT_FALSE(Shown(card->assignmentDetails));
        // The card's parent is its slot, and destroying the slot takes the card with it. Stepping
        // a frame lets the removal take effect before the next row adds a card.
        engine::Object::Destroy(card->transform()->parent()->gameObject());
        h.StepFrame();
    }
}

// Each field set here must reach its own text, which is why the counts 12, 3 and 7 all differ: a
// mix-up between them would show. With assigned set, the assign button gives way to a to-do button
// that is visible but disabled.
TEST_F(ResourceCardTest, TextsCountsAndTheAssignedState) {
    BeUser(Role::Student);
    Resource r;
    r.title = "Fractions";
    r.creator_username = "teacher.rivera";
    r.description = "Halves and quarters";
    r.views = 12;
    r.total_comments = 3;
    r.hifive_count = 7;
    r.user_hifive = true;
    r.assigned = true;
    r.assigned_by = "teacher.rivera";
    r.due_date = "2030/06/30";
    r.message = "By Friday";
    SearchFilter filter;
    ResourceCard* card = MakeCard(r, filter);
    EXPECT_EQ(card->title->text(), "Fractions");
    EXPECT_EQ(card->user->text(), "teacher.rivera");
    EXPECT_EQ(card->content->text(), "Halves and quarters");
    EXPECT_EQ(card->views->text(), "12");
    EXPECT_EQ(card->reflections->text(), "3");
    EXPECT_EQ(card->hiFives->text(), "7");
    EXPECT_EQ(card->hiFiveImage->sprite(), card->highFiveTrue);
    EXPECT_FALSE(Shown(card->assignButton));
    ASSERT_TRUE(Shown(card->assignToDoButton));
    EXPECT_FALSE(card->assignToDoButton->enabled());
    EXPECT_TRUE(Shown(card->assignmentDetails));
    EXPECT_EQ(card->fromAssignerText->text(), "teacher.rivera");
    // The resource holds the date year first with zeros, while the card shows month, day and year
    // without them: 2030/06/30 becomes 6/30/2030.
    EXPECT_EQ(card->dueDateText->text(), "6/30/2030");
    EXPECT_EQ(card->messageText->text(), "By Friday");
}

// Calls the handler with a message and a date directly instead of going through the assign popup,
// and checks that the card turns itself to the assigned state.
TEST_F(ResourceCardTest, AssigningToOneselfShowsTheAssignedStateWithAnIsoDate) {
    // The name of the signed-in user is what the card must later show as the assigner.
    SignIn("student.mika", "reading2020");
    Resource r;
    r.id = 5;
    r.status = 4;
    SearchFilter filter;
    OfferAssignAndEdit();
    ResourceCard* card = MakeCard(r, filter);
    ASSERT_TRUE(Shown(card->assignButton));
    // FromParts can yield nothing, hence the check before the result is dereferenced. The time
    // 15:30 leaves no trace: the resource is expected to hold the date alone.
    auto date = engine::text::DateTime::FromParts(2031, 3, 7, 15, 30);
    ASSERT_TRUE(date);
    card->OnAssignedToMyself("Practice", *date);
    EXPECT_TRUE(card->resource.assigned);
    EXPECT_FALSE(Shown(card->assignButton));
    EXPECT_TRUE(Shown(card->assignToDoButton));
    // Kept as the ISO date, shown as the app's short date.
    EXPECT_EQ(card->resource.due_date, "2031-03-07");
    EXPECT_EQ(card->dueDateText->text(), "3/7/2031");
    EXPECT_EQ(card->fromAssignerText->text(), "student.mika");
    EXPECT_EQ(card->messageText->text(), "Practice");
}

// A button whose window the scene does not hold is not shown, so nothing offered does
// nothing: assigning, editing and the game list's create button.
TEST_F(ResourceCardTest, ActionsWhoseWindowsTheSceneLacksAreNotOffered) {
    // A teacher's own resource of status 4 in the My games tab normally gets the private set and a
    // usable assign button, as the button table shows. A button hidden here is therefore hidden by
    // its absent window and not by role, tab or status.
    BeUser(Role::Teacher);
    Resource r;
    r.id = 7;
    r.status = 4;
    r.creator_username = ZeltorLib::User().Username();
    SearchFilter filter;
    Select(filter, Tab::MyGames);
    // Kept so that the entry can be put back for the second half. The assertion makes sure there
    // was a popup to take away; otherwise the hidden submit button would prove nothing.
    const engine::Ref<engine::GameObject> submitPopup = db().SubmitForApprovalPopup;
    ASSERT_TRUE(submitPopup);
    db().SubmitForApprovalPopup = {};
    db().AssignPopup = {};
    // A scene without the create-game window.
    const engine::Ref<engine::GameObject> createWindow = db().CreateGameWindow;
    db().CreateGameWindow = {};
    ResourceCard* card = MakeCard(r, filter);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->privateActionsGroup));
    EXPECT_FALSE(Shown(card->assignButton));
    EXPECT_FALSE(Shown(card->editResourceButton));
    // Looked up by the child's name, so renaming SubmitButton under the private set breaks this
    // check.
    EXPECT_FALSE(card->privateActionsGroup->transform()->Find("SubmitButton")->gameObject()->activeSelf());
    auto* list = db().GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
    // Called by hand here and again below, so that the create button is set according to the
    // windows held at that moment.
    list->AddEventListeners();
    EXPECT_FALSE(Shown(list->createGameButton));

    OfferAssignAndEdit();
    // Replaces the plain object that OfferAssignAndEdit has just put in, so this line has to come
    // after that call. The second half then runs with the window saved above.
    db().CreateGameWindow = createWindow;
    db().SubmitForApprovalPopup = submitPopup;
    // Only this new card is checked. The test does not say whether the first card would pick up
    // the windows that came back.
    ResourceCard* offered = MakeCard(r, filter);
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(Shown(offered->assignButton));
    EXPECT_TRUE(Shown(offered->editResourceButton));
    EXPECT_TRUE(offered->privateActionsGroup->transform()->Find("SubmitButton")->gameObject()->activeSelf());
    list->AddEventListeners();
    EXPECT_TRUE(Shown(list->createGameButton));
}

TEST_F(ResourceCardTest, ContextButtonSwapsThePublicAndPrivateSets) {
    BeUser(Role::Teacher);
    Resource r;
    // Has to match the name BeUser gives to roles other than the guest, so that the card counts as
    // the user's own.
    r.creator_username = "me.myself";
    SearchFilter filter;
    ResourceCard* card = MakeCard(r, filter);
    ASSERT_TRUE(Shown(card->publicActionsGroup));
    card->OnContextMenu();
    EXPECT_TRUE(Shown(card->privateActionsGroup));
    EXPECT_FALSE(Shown(card->publicActionsGroup));
    card->OnContextMenu();
    EXPECT_FALSE(Shown(card->privateActionsGroup));
    EXPECT_TRUE(Shown(card->publicActionsGroup));
}

// Waits on isImageLoaded in all three cases, so the flag means that loading has ended, not that it
// worked. Success is told by coverTexture and by the sprite instead.
TEST_F(ResourceCardTest, PicturesShowWhenTheyArriveAndAFailedLoadKeepsTheDefault) {
    SignIn("student.mika", "reading2020");
    const int64_t withMedia = server.seeded().resourcesByGame.at(3)[0];
    std::string image;
    // Reads the picture's name straight from the service's store, so the expected address does not
    // depend on the client code being tested. Inside the lambda, db is the service's database and
    // hides the fixture's db(). A query without a result gives an empty string, which the
    // assertion below catches.
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        image = db.QueryText("SELECT image FROM resources WHERE id = ?", withMedia).value_or("");
    });
    ASSERT_FALSE(image.empty());
    // A value that starts with "http" is used as it stands. Anything else is taken as a file under
    // media, so "a.png" becomes the base address followed by "media/a.png"; the base address has
    // to end in a slash for this.
    if (image.rfind("http", 0) != 0) image = server.baseUrl() + "media/" + image;

    struct Case {
        const char* name;
        std::string cover;
        ResourceLocalStatus local;
        bool arrives;
    };
    // The .invalid ending is reserved and does not resolve, so the last row cannot receive a
    // picture over the network either.
    const std::vector<Case> cases = {
        {"served picture", image, ResourceLocalStatus::online, true},
        {"missing on the service", server.baseUrl() + "media/no-such-picture.png", ResourceLocalStatus::online, false},
        {"missing on the device", "http://example.invalid/media/gone.png", ResourceLocalStatus::downloaded, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resource r;
        r.resource_image = c.cover;
        r.resourceStatus = c.local;
        SearchFilter filter;
        ResourceCard* card = MakeCard(r, filter);
        ASSERT_TRUE(WaitFor([&] { return card->isImageLoaded; }));
        EXPECT_FALSE(Shown(card->spinner));
        EXPECT_TRUE(Shown(card->playImage));
        if (c.arrives) {
            ASSERT_TRUE(card->coverTexture);
            EXPECT_NE(card->coverImage->sprite(), card->defaultCover);
            // Both references must lead to the same texture, so that DisposeTexture below lets go
            // of the one on display.
            EXPECT_EQ(card->coverImage->sprite()->texture(), card->coverTexture);
            // Freeing the pictures puts the default back.
            card->DisposeTexture();
            EXPECT_FALSE(card->coverTexture);
            EXPECT_EQ(card->coverImage->sprite(), card->defaultCover);
        } else {
            EXPECT_FALSE(card->coverTexture);
            EXPECT_EQ(card->coverImage->sprite(), card->defaultCover);
        }
    }
}

// The card has to be loaded and off screen before its slot switches it off. The test reaches each
// condition in turn: off screen but not loaded, then both, then loaded but back on screen.
TEST_F(ResourceCardTest, TheSlotSwitchesALoadedCardOffOnlyWhileOffScreen) {
    BeUser(Role::Student);
    SearchFilter filter;
    Resource r;  // no cover: never counts as loaded
    ResourceCard* card = MakeCard(r, filter);
    // The slot is the card's parent and stays active itself, so it can switch the card on again
    // after having switched it off.
    auto* slot = card->transform()->parent()->gameObject()->GetComponent<ZeltorKorvo::ResourceCardContainer>();
    ASSERT_NE(slot, nullptr);
    h.StepFrame();
    EXPECT_TRUE(slot->CanStart);
    EXPECT_EQ(slot->resourceCardInstance.Get(), card->gameObject());
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(slot->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(slot->IsOnScreen());
    // Far outside the view. After each move the test steps two frames before it reads the result.
    rect->SetAnchoredPosition(engine::Vector2(5000.0f, 5000.0f));
    h.StepFrame();
    h.StepFrame();
    EXPECT_FALSE(slot->IsOnScreen());
    EXPECT_TRUE(card->gameObject()->activeSelf());

    // Set by hand because this resource has no cover to load. The slot is still off screen, so one
    // frame later the card must be off.
    card->isImageLoaded = true;
    h.StepFrame();
    EXPECT_FALSE(card->gameObject()->activeSelf());
    // Back in view with isImageLoaded still true: the position alone must bring the card back.
    rect->SetAnchoredPosition(engine::Vector2(50.0f, -10.0f));
    h.StepFrame();
    h.StepFrame();
    EXPECT_TRUE(card->gameObject()->activeSelf());
}

// Presses twice and waits for the flag after each press: the count goes from 4 to 5 and back to 4,
// and the sprite changes with it.
TEST_F(ResourceCardTest, HighFiveTwiceReturnsToTheFirstCount) {
    SignIn("student.mika", "reading2020");
    const int64_t id = server.seeded().resourcesByGame.at(6)[0];
    Resource r;
    r.id = static_cast<int>(id);
    r.hifive_count = 4;
    r.user_hifive = false;
    SearchFilter filter;
    ResourceCard* card = MakeCard(r, filter);
    EXPECT_EQ(card->hiFiveImage->sprite(), card->highFiveFalse);
    card->OnHi5();
    ASSERT_TRUE(WaitFor([&] { return card->resource.user_hifive; }));
    EXPECT_EQ(card->hiFives->text(), "5");
    EXPECT_EQ(card->hiFiveImage->sprite(), card->highFiveTrue);
    card->OnHi5();
    ASSERT_TRUE(WaitFor([&] { return !card->resource.user_hifive; }));
    EXPECT_EQ(card->hiFives->text(), "4");
    EXPECT_EQ(card->hiFiveImage->sprite(), card->highFiveFalse);
    // Starting from -1, and falling back to it, keeps a query without a result from passing as a
    // count of zero.
    int64_t stored = -1;
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        stored = db.QueryInt("SELECT count(*) FROM high_fives WHERE resource_id = ?", id).value_or(-1);
    });
    // Zero rows agrees with the 4 on the card, because that 4 was set on the local resource and
    // not read from the service.
    EXPECT_EQ(stored, 0);
}

TEST_F(ResourceCardTest, TheGuestsHighFiveSendsNothing) {
    BeUser(Role::Guest);
    Resource r;
    r.id = 77;
    r.hifive_count = 2;
    SearchFilter filter;
    ResourceCard* card = MakeCard(r, filter);
    // Taken before the press, so that earlier requests do not matter. Settle then gives a wrongly
    // sent request time to appear before the counts are compared.
    const int requests = RequestsTo("api/hifive/");
    card->OnHi5();
    Settle();
    EXPECT_EQ(RequestsTo("api/hifive/"), requests);
    EXPECT_EQ(card->resource.hifive_count, 2u);
}

// Deletes the same resource twice from the same card. The first attempt meets a planted fault and
// must leave the slot and the event count alone; the second reaches the service.
TEST_F(ResourceCardTest, ServerDeleteRemovesTheSlotOnlyOnSuccess) {
    SignIn("teacher.rivera", "lessons2468");
    const int64_t id = server.seeded().resourcesByGame.at(4)[0];
    Resource r;
    r.id = static_cast<int>(id);
    SearchFilter filter;
    filter.SearchByMyGames();
    int deletedEvents = 0;
    auto token = ZeltorLib::Events().OnResourceDeleted.Add([&] { ++deletedEvents; });
    auto popupText = [this] {
        return db().NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    };
    // An ASSERT in here returns from the lambda only, so after a failed check the test itself goes
    // on and fails again at the next wait.
    auto confirm = [this] {
        auto* confirmation = db().ConfirmationPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>();
        ASSERT_TRUE(db().ConfirmationPopup->activeSelf());
        confirmation->OnConfirm();
    };

    // Refused by the service: the card stays and says so.
    ResourceCard* card = MakeCard(r, filter);
    // Turns false once the slot is destroyed, which is what the wait after the second attempt
    // looks for. A raw pointer could not tell.
    engine::Ref<engine::GameObject> slot(card->transform()->parent()->gameObject());
    // Answers one matching delete with status 500 and is then used up, so the second attempt gets
    // through. The star stands for the id at the end of the path.
    zeltor::service::FaultRule rule;
    rule.path = "api/delete_resource/*";
    rule.status = 500;
    rule.times = 1;
    server.faults().Add(rule);
    h.ExpectLog(engine::LogLevel::Error, "500");
    // The search bar lists the current tab again after a deletion.
    h.ExpectLog(engine::LogLevel::Error, "REFRESH CURRENT");
    card->OnDelete();
    confirm();
    ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf(); }));
    EXPECT_EQ(popupText(), "The game could not be deleted.");
    EXPECT_TRUE(slot);
    EXPECT_EQ(deletedEvents, 0);
    // Closed by hand, so that an open popup after the second attempt must come from that attempt.
    db().NotificationPopup->SetActive(false);

    // Accepted: the slot goes, and the deletion is announced.
    card->OnDelete();
    confirm();
    ASSERT_TRUE(WaitFor([&] { return !slot; }));
    EXPECT_EQ(deletedEvents, 1);
    EXPECT_TRUE(db().NotificationPopup->activeSelf());
    EXPECT_EQ(popupText(), "The game was deleted.");
    // Only a stored 1 passes, since both the start value and the fallback are 0. The service keeps
    // the row and marks it as deleted.
    int64_t gone = 0;
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        gone = db.QueryInt("SELECT deleted FROM resources WHERE id = ?", id).value_or(0);
    });
    EXPECT_EQ(gone, 1);
    // The callback holds deletedEvents by reference, so it has to go before that local does.
    ZeltorLib::Events().OnResourceDeleted.Remove(token);
}

TEST_F(ResourceCardTest, DeletingAStoredCopyRemovesItsFiles) {
    BeUser(Role::Student);
    Resource r;
    // The id names the file as well: 880001 is stored as Json/880001.json.
    r.id = 880001;
    r.game = 3;
    r.resourceStatus = ResourceLocalStatus::downloaded;
    ASSERT_TRUE(ZeltorLib::localStorage().SaveResource(r));
    const std::string file = DataPath("Json/880001.json");
    ASSERT_TRUE(std::filesystem::exists(file));
    SearchFilter filter;
    filter.GetOfflineResources();
    ResourceCard* card = MakeCard(r, filter);
    h.ExpectLog(engine::LogLevel::Error, "REFRESH CURRENT");
    card->DeleteLocalResource();
    // Asking to delete must not touch the file yet. It goes when the popup is confirmed, and
    // within that call, as the check after it does not wait.
    EXPECT_TRUE(std::filesystem::exists(file));
    db().ConfirmationPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>()->OnConfirm();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ResourceCardTest, AReflectionPostedFromTheCardCountsOnTheCard) {
    SignIn("student.mika", "reading2020");
    const int64_t id = server.seeded().resourcesByGame.at(6)[0];
    Resource r;
    r.id = static_cast<int>(id);
    r.total_comments = 2;
    SearchFilter filter;
    ResourceCard* card = MakeCard(r, filter);
    // Without a reflections popup in the scene the button opens nothing.
    card->OnReflection();
    EXPECT_EQ(card->reflections->text(), "2");

    // The card finds the popup through this entry, so setting it is enough for the same card's
    // button to start working.
    db().ReflectionPopup =
        ZeltorKorvo::Panels::ReflectionsPopupBuilder::Build(engine::GameObject::Find("Canvas")->transform(), 540, 960);
    card->OnReflection();
    ASSERT_TRUE(db().ReflectionPopup->activeSelf());
    auto* popup = db().ReflectionPopup->GetComponent<ZeltorKorvo::Panels::ReflectionsPopup>();
    EXPECT_EQ(popup->resource.id, r.id);
    popup->reflectionText->SetText("Good questions");
    popup->OnSubmitButtonClicked();
    // The card made before the popup has to follow the post: its count goes from 2 to 3 without
    // the card being made again.
    ASSERT_TRUE(WaitFor([&] { return card->resource.total_comments == 3u; }));
    EXPECT_EQ(card->reflections->text(), "3");
}

TEST_F(ResourceCardTest, DownloadStoresTheResourceForOfflinePlay) {
    SignIn("student.mika", "reading2020");
    SelectGame(3);
    const int64_t id = server.seeded().resourcesByGame.at(3)[1];
    Resource r;
    r.id = static_cast<int>(id);
    SearchFilter filter;
    ResourceCard* card = MakeCard(r, filter);
    int downloaded = 0;
    auto token = ZeltorLib::Events().OnLocalResourceDownloaded.Add([&] { ++downloaded; });
    // The search bar turns to the stored resources when a download completes.
    h.ExpectLog(engine::LogLevel::Error, "GOTO OFLLINE");
    card->DownloadResource();
    // The event is the sign to wait for; the copy is looked up in local storage only after it has
    // been raised.
    ASSERT_TRUE(WaitFor([&] { return downloaded == 1; }));
    auto stored = ZeltorLib::localStorage().GetLocalResource(static_cast<int>(id));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->resourceStatus, ResourceLocalStatus::downloaded);
    // The callback refers to the local counter, so it must not outlive this test.
    ZeltorLib::Events().OnLocalResourceDownloaded.Remove(token);
}

// The upload goes by the reachability probe's answer, not by the offline flag as it
// stood when the button was pressed.
TEST_F(ResourceCardTest, UploadWaitsForTheReachabilityAnswer) {
    SignIn("student.mika", "reading2020");
    SelectGame(3);
    auto& api = ZeltorLib::WebAPI();
    Resource r;
    r.id = 1;
    r.game = 3;
    r.title = "Made offline";
    r.resourceStatus = ResourceLocalStatus::createdOffline;
    SearchFilter filter;
    filter.GetOfflineResources();
    ResourceCard* card = MakeCard(r, filter);
    ASSERT_TRUE(Shown(card->uploadButton));

    // Marked offline a while ago, but the service answers the probe: the upload starts.
    zeltor::service::FaultRule hold;
    // An empty path with GET is what the probe asks for. Holding it back leaves time to look at
    // the card while the answer is still due.
    hold.path = "";
    hold.method = "GET";
    hold.hold = true;
    server.faults().Add(hold);
    // An out-of-date flag: an upload that went by it would open the error popup straight away.
    api.isOffline = true;
    card->UploadResource();
    // The probe must have reached the server before it is released. Settle then gives a start or a
    // refusal that came too early time to show, and neither may happen while the answer is held.
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount("") == 1; }));
    Settle(5);
    EXPECT_TRUE(card->uploadButton->interactable());
    EXPECT_FALSE(db().ErrorPopup->activeSelf());
    server.faults().Release("");
    // The button going dead marks the start of the upload. The test does not wait for its end.
    ASSERT_TRUE(WaitFor([&] { return !card->uploadButton->interactable(); }));
    EXPECT_FALSE(api.isOffline);
    EXPECT_FALSE(db().ErrorPopup->activeSelf());
}

// The reverse of the test above: the flag says online at first, but the probe's connection is
// dropped. The upload must be refused, the flag turned to offline, and the button left usable for
// another try.
TEST_F(ResourceCardTest, UploadRefusedWhenTheProbeFindsNoService) {
    SignIn("student.mika", "reading2020");
    SelectGame(3);
    auto& api = ZeltorLib::WebAPI();
    Resource r;
    r.id = 2;
    r.game = 3;
    r.resourceStatus = ResourceLocalStatus::createdOffline;
    SearchFilter filter;
    filter.GetOfflineResources();
    ResourceCard* card = MakeCard(r, filter);
    zeltor::service::FaultRule drop;
    drop.path = "";
    drop.method = "GET";
    drop.drop = true;
    server.faults().Add(drop);
    ASSERT_FALSE(api.isOffline);
    card->UploadResource();
    ASSERT_TRUE(WaitFor([&] { return db().ErrorPopup->activeSelf(); }));
    EXPECT_TRUE(api.isOffline);
    EXPECT_TRUE(card->uploadButton->interactable());
    EXPECT_EQ(db().ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text(),
              "This needs an internet connection.");
}

}  // namespace
