/*
 * Runs the reflections popup inside a booted app that talks to an in-process service, then checks
 * the rows, header, placeholder and request counts that result. Tests that open the popup do so by
 * the leaderboard's button or through Open, which adds it to the popup manager and then gives it a
 * resource. The list arrives later by request, so rows are waited for before they are compared.
 * The layout test at the end needs no service: it builds the popup alone on two canvas sizes and
 * measures it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/games/shell/reflection_item.h"
#include "src/games/shell/reflections_popup.h"
#include "src/games/shell/reflections_popup_builder.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/games/end_game_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Panels::ReflectionsPopup;
using ZeltorKorvo::UI::ReflectionItem;
using zeltor_test::EndGameApp;

// Object paths by which the UI driver finds the controls. They must match the names the popup's
// builder gives, which the layout test below also looks up under Card.
constexpr const char* kInput = "Canvas/ReflectionsPopup/Card/ReflectionInput";
constexpr const char* kSubmit = "Canvas/ReflectionsPopup/Card/SubmitButton";

// The two texts of one shown row, copied out so that whole lists can be compared by value.
struct Row {
    std::string title;
    std::string message;
    bool operator==(const Row&) const = default;
};

// Reads the rows as displayed, in child order, rather than any data behind them. Relies on each
// child of content carrying a ReflectionItem.
std::vector<Row> Rows(ReflectionsPopup* popup) {
    std::vector<Row> rows;
    for (int i = 0; i < popup->content->childCount(); ++i) {
        auto* item = popup->content->GetChild(i)->gameObject()->GetComponent<ReflectionItem>();
        rows.push_back({item->titleText->text(), item->messageText->text()});
    }
    return rows;
}

// Finds the popup through the UI database without opening it, so it works before, during and after
// display.
ReflectionsPopup* Popup(EndGameApp& app) { return app.db().ReflectionPopup->GetComponent<ReflectionsPopup>(); }

// Opens the popup the way the leaderboard does.
ReflectionsPopup* Open(EndGameApp& app, const ZeltorKorvo::Models::Resource& resource) {
    // The popup is added first and told its resource second. Later calls get the same database
    // object again, so state left from an earlier opening is visible to the tests.
    auto* popup = dynamic_cast<ReflectionsPopup*>(ZeltorLibUI::Popups->AddPopup(app.db().ReflectionPopup.Get()));
    popup->SetResource(resource);
    return popup;
}

// The popup puts its "no message" notice in the input's placeholder, so this is how the tests see
// a refusal.
std::string Placeholder(ReflectionsPopup* popup) {
    return dynamic_cast<engine::ui::Text*>(popup->reflectionText->placeholder.Get())->text();
}

TEST(ReflectionsPopup, TheLeaderboardsButtonListsTheResourcesReflectionsUnderItsTitle) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    const int quiz = static_cast<int>(app.server.seeded().resourcesByGame.at(3).at(0));
    ASSERT_TRUE(app.Play(false, quiz));
    // The stored record is marked unassigned before the leaderboard is asked for, so the outcome
    // does not hang on what the seed data assigned to the student.
    ZeltorLib::Store().resource.assigned = false;
    GeneralScore score;
    score.score = 10;
    ZeltorLib::Instance().ShowLeaderboard(score, [] {}, [] {});
    auto& ui = app.ui;
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReflectionButton"));
    auto* popup = Popup(app);
    ASSERT_TRUE(app.db().ReflectionPopup->activeSelf());
    // The header is checked right after the click, with no wait: it needs the stored title, not
    // the service's reply.
    EXPECT_EQ(popup->headerText->text(),
              EndGameApp::Localized("reflections_for") + " " + ZeltorLib::Store().resource.title);
    ASSERT_TRUE(app.WaitFor([&] { return !Rows(popup).empty(); }));
    const auto& student = app.server.config().seedAccounts.at("student");
    // A row's title is the user name, a space, the localized "says" and a colon. Comparing the
    // whole list also catches an extra or doubled row.
    EXPECT_EQ(Rows(popup), (std::vector<Row>{{student.username + " " + EndGameApp::Localized("says") + ":",
                                               "I liked the addition questions."}}));
}

TEST(ReflectionsPopup, PostingReachesTheServiceRunsTheSuccessActionAndHidesThePopup) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    const int resource = static_cast<int>(app.server.seeded().resourcesByGame.at(3).at(1));
    ASSERT_TRUE(app.Play(false, resource));
    int successes = 0;
    auto* popup = Open(app, ZeltorLib::Store().resource);
    popup->AddSuccessCallback([&] { ++successes; });
    auto& ui = app.ui;
    // Opening fetches the list once; it may still be on its way when the post is answered.
    ASSERT_TRUE(app.WaitFor([&] { return app.Requests("GET /api/reflections/") == 1; }));

    // An empty reflection is refused without a request.
    ASSERT_TRUE(ui.Click(kSubmit));
    // The refusal shows in the placeholder and leaves the popup open. That nothing was sent is
    // proved further down, where two submits have made one POST.
    EXPECT_EQ(Placeholder(popup), EndGameApp::Localized("no_message"));
    EXPECT_TRUE(app.db().ReflectionPopup->activeSelf());

    const std::string text = "The pictures helped me.";
    ASSERT_TRUE(ui.Type(kInput, text));
    ASSERT_TRUE(ui.Click(kSubmit));
    // The popup hides once the post has been answered, so this wait spans the whole round trip and
    // the checks after it need none of their own.
    ASSERT_TRUE(app.WaitFor([&] { return !app.db().ReflectionPopup->activeSelf(); }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(app.Requests("POST /api/new_reflections/"), 1);
    // The count is tied to resource, student and text together: a post stored under another user
    // would give 0, a doubled one 2.
    EXPECT_EQ(app.Query("SELECT count(*) FROM reflections WHERE resource_id = ? AND user_id = ? AND comment = '" + text +
                            "'",
                        resource, app.server.seeded().studentId),
              1);
    // The list is not fetched again after a post.
    app.Settle();
    // The pattern stops before the resource id, so it counts list fetches for any resource.
    // Settling first gives a stray fetch time to be counted.
    EXPECT_EQ(app.Requests("GET /api/reflections/"), 1);

    // Opening again starts with an empty input and the usual placeholder after cancel.
    popup = Open(app, ZeltorLib::Store().resource);
    // The input object is the one that held the posted text, so an empty value here means the text
    // was cleared in between.
    EXPECT_EQ(popup->reflectionText->text(), "");
    ASSERT_TRUE(ui.Type(kInput, "half a thought"));
    ASSERT_TRUE(ui.Click("Canvas/ReflectionsPopup/Card/CancelButton"));
    EXPECT_FALSE(app.db().ReflectionPopup->activeSelf());
    EXPECT_EQ(popup->reflectionText->text(), "");
    // Cancelling must drop both the half-written text and any earlier notice, leaving the ordinary
    // prompt.
    EXPECT_EQ(Placeholder(popup), EndGameApp::Localized("reflections_input"));
    EXPECT_EQ(app.Requests("POST /api/new_reflections/"), 1);
}

TEST(ReflectionsPopup, AGuestIsShownTheNoticeAndNothingIsSent) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    const int quiz = static_cast<int>(app.server.seeded().resourcesByGame.at(3).at(0));
    // The first argument chooses guest play; the other tests pass false and play as the student.
    ASSERT_TRUE(app.Play(true, quiz));
    Open(app, ZeltorLib::Store().resource);
    auto& ui = app.ui;
    ASSERT_TRUE(ui.Type(kInput, "guest words"));
    ASSERT_TRUE(ui.Click(kSubmit));
    // Both popups are checked straight after the click, so the swap has to happen while the click
    // is handled, not on a reply.
    EXPECT_FALSE(app.db().ReflectionPopup->activeSelf());
    EXPECT_TRUE(app.db().GuestPopup->activeSelf());
    // A few frames are run first, so a request started late would still be counted.
    app.h.StepFrames(5);
    EXPECT_EQ(app.Requests("POST /api/new_reflections/"), 0);
}

TEST(ReflectionsPopup, ReopeningEmptiesTheOldRowsAndALateReplyOfTheFormerResourceIsDropped) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    const int quiz = static_cast<int>(app.server.seeded().resourcesByGame.at(3).at(0));
    const int noosle = static_cast<int>(app.server.seeded().resourcesByGame.at(2).at(0));
    ASSERT_TRUE(app.Play(false, quiz));
    // A copy, so the later openings use the same record whatever happens to the store.
    const auto quizRecord = ZeltorLib::Store().resource;
    auto* popup = Open(app, quizRecord);
    ASSERT_TRUE(app.WaitFor([&] { return Rows(popup).size() == 1; }));

    // The quiz's list is asked again but held; meanwhile the popup moves to another resource.
    zeltor::service::FaultRule hold;
    hold.path = "api/reflections/" + std::to_string(quiz) + "/";
    hold.hold = true;
    // The rule must be in place before the popup is reopened, or the second request would be
    // answered at once and there would be no late reply to test.
    app.server.faults().Add(hold);
    Open(app, quizRecord);
    ASSERT_TRUE(app.WaitFor([&] { return app.server.faults().HeldCount(hold.path) == 1; }));
    // With the reply held, an empty list shows that the old rows go at reopening and not when new
    // ones arrive.
    EXPECT_TRUE(Rows(popup).empty());
    // Only id and title differ from the quiz's record; the id decides which list the service
    // returns.
    ZeltorKorvo::Models::Resource other = quizRecord;
    other.id = noosle;
    other.title = "Another one";
    Open(app, other);
    ASSERT_TRUE(app.WaitFor([&] { return Rows(popup).size() == 1; }));
    EXPECT_EQ(Rows(popup)[0].message, "Me gustaron las palabras.");
    EXPECT_EQ(app.server.faults().Release(hold.path), 1);
    // Two requests for the quiz: the one answered at the first opening and the one just released.
    ASSERT_TRUE(app.WaitFor([&] { return app.Requests("GET /api/reflections/" + std::to_string(quiz) + "/") == 2; }));
    app.Settle(30);
    // Had the late reply been added to the list there would be two rows, one from each resource.
    EXPECT_EQ(Rows(popup).size(), 1u);
    EXPECT_EQ(popup->headerText->text(), EndGameApp::Localized("reflections_for") + " Another one");
}

TEST(ReflectionsPopup, ARowWithoutAPictureShowsNeitherSpinnerNorPicture) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn(false));
    ASSERT_TRUE(app.EnterGame());
    auto* popup = Popup(app);
    auto* row = engine::Object::Instantiate(popup->reflectionItemPrefab.Get(), popup->content.Get());
    // The row is cloned straight from the prefab and switched on by hand; the popup around it is
    // never opened.
    row->SetActive(true);
    auto* item = row->GetComponent<ReflectionItem>();
    ZeltorKorvo::Models::Reflection reflection;
    reflection.username = "ann";
    reflection.comment = "Nice";
    item->SetReflection(reflection);
    app.h.StepFrames(3);
    // activeSelf looks at the object's own flag, so these checks mean something even while the
    // parent popup is hidden.
    EXPECT_FALSE(item->spinner->activeSelf());
    EXPECT_FALSE(item->image->gameObject()->activeSelf());
    EXPECT_EQ(item->messageText->text(), "Nice");
}

// Every control of the popup lies inside its card, and the card inside the canvas, in the
// game scenes' landscape and the menu scene's portrait sizes.
TEST(ReflectionsPopupBuilder, FitsLandscapeAndPortraitCanvases) {
    for (auto [w, h] : {std::array<float, 2>{960.0f, 540.0f}, std::array<float, 2>{540.0f, 960.0f}}) {
        SCOPED_TRACE(w);
        engine::testing::Harness harness;
        // Set before the scene loads, so that the canvas is built for the right screen shape: 960
        // by 540 is landscape, 540 by 960 portrait.
        engine::Screen::SetOrientation(w > h ? engine::ScreenOrientation::LandscapeRight
                                             : engine::ScreenOrientation::Portrait);
        engine::GameObject* popupObject = nullptr;
        harness.LoadScene("ReflectionsLayout", [&](engine::Scene&) {
            auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
            auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
            canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
            canvas->referenceResolution = engine::Vector2(w, h);
            canvas->matchWidthOrHeight = 0.5f;
            popupObject = ZeltorKorvo::Panels::ReflectionsPopupBuilder::Build(canvasObject->transform(), w, h);
        });
        // The popup is shown and one frame run before measuring, so the corners are read from a
        // laid-out popup.
        popupObject->SetActive(true);
        harness.StepFrame();
        // Of the four corners the checks use 0 as bottom left, 1 as top left and 2 as top right.
        auto corners = [](engine::Transform* t) {
            std::array<engine::Vector3, 4> c;
            dynamic_cast<engine::ui::RectTransform*>(t)->GetWorldCorners(c);
            return c;
        };
        // Comparing two opposite corners is enough for upright rectangles. The half unit absorbs
        // rounding: with the outer left edge at 100, an inner edge at 99.6 passes and 99.4 fails.
        auto inside = [&](engine::Transform* inner, engine::Transform* outer) {
            auto a = corners(inner);
            auto b = corners(outer);
            const float eps = 0.5f;
            return a[0].x >= b[0].x - eps && a[0].y >= b[0].y - eps && a[2].x <= b[2].x + eps && a[2].y <= b[2].y + eps;
        };
        auto* card = popupObject->transform()->Find("Card");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(inside(card, popupObject->transform()));
        for (const char* name : {"Header", "List", "ReflectionInput", "CancelButton", "SubmitButton"}) {
            SCOPED_TRACE(name);
            auto* control = card->Find(name);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(inside(control, card));
        }
        // The controls do not overlap: each starts below the one before.
        const float headerBottom = corners(card->Find("Header"))[0].y;
        const float listTop = corners(card->Find("List"))[1].y;
        const float listBottom = corners(card->Find("List"))[0].y;
        const float inputTop = corners(card->Find("ReflectionInput"))[1].y;
        const float inputBottom = corners(card->Find("ReflectionInput"))[0].y;
        const float buttonsTop = corners(card->Find("SubmitButton"))[1].y;
        // World y grows upward, so "below" means a smaller or equal y; touching edges are allowed.
        // Of the two buttons, SubmitButton is the one measured here.
        EXPECT_LE(listTop, headerBottom);
        EXPECT_LE(inputTop, listBottom);
        EXPECT_LE(buttonsTop, inputBottom);
        // Room for at least two rows, in canvas units.
        const auto screen = corners(popupObject->transform());
        // World units per canvas unit, taking the popup to be as tall as the canvas. If it
        // measures 1080 on a canvas of 540, the unit is 2 and a list 450 high counts as 225.
        const float unit = (screen[1].y - screen[0].y) / h;
        EXPECT_GT((listTop - listBottom) / unit, 200.0f);
    }
}

}  // namespace
