/*
 * Drives the classroom screens by clicks and typing, and reads back what they show. The steps
 * build on each other: TeacherOnDashboard leaves the class rows loaded, OpenClass picks one of
 * them, and OpenFirstDetailFromClass and OpenSparkStudents go on from the class details. Where a
 * test needs a state that is quicker to write than to click together, the helpers run SQL on the
 * store of the running server. Steps that assert return void and merely stop at a failure, so a
 * caller has to wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "tests/src/classroom/classroom_screens_fixture.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "service/fault_controls.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/assigned_resource_item.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/confirmation_popup.h"

namespace classroomtest {

using ZeltorKorvoGames::UI::Screens::ClassroomDetails;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void ClassroomScreensTest::SetUp() {
    ClassroomScreensRoad::SetUp();
    // Set after the base set-up, so the fixture's clipboard is the one in place when the test body
    // starts.
    engine::platform::Services::SetClipboard(clipboard);
}

std::string ClassroomScreensTest::AskBody() {
    auto* ask = ClassroomPopups::confirmation.Get();
    // Empty stands for both a popup that does not exist and one that is hidden; the body of a
    // hidden popup is not reported, as it may be left from an earlier question.
    return ask != nullptr && ask->Popup->activeInHierarchy() ? ask->PopupBody->text() : std::string();
}

ClassroomScreensTest::Account ClassroomScreensTest::ShownAccount() {
    Account account;
    // EXPECT and not ASSERT, because the function returns a value. After a timeout it goes on, and
    // a label that is not found gives an empty field.
    EXPECT_TRUE(WaitFor([] { return AskBody().find("Password: ") != std::string::npos; }, 2000)) << MessageBody();
    const std::string body = AskBody();
    // Returns the rest of the line after a label. In "User name: ann\nPassword: x1" the first
    // label is 11 characters long at 0 and the line ends at 14, so 14 - 0 - 11 = 3 characters are
    // taken, "ann". The last line has no line break and is read to the end of the body.
    auto line = [&](const std::string& label) {
        const auto at = body.find(label);
        if (at == std::string::npos) return std::string();
        const auto end = body.find('\n', at);
        return body.substr(at + label.size(), end == std::string::npos ? std::string::npos : end - at - label.size());
    };
    account.username = line("User name: ");
    account.password = line("Password: ");
    return account;
}

// Fills out step by step, so after a failed assertion the list may be set while the detail is not.
// Read it after checking that the call had no fatal failure.
void ClassroomScreensTest::OpenFirstDetailFromClass(const std::string& className, bool touch, OpenedDetail* out) {
    ASSERT_NO_FATAL_FAILURE(OpenClass(className));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AssignResourceButton"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    auto* list = Screen<ZeltorKorvoGames::UI::Screens::ResourceListScreen>();
    out->list = list;
    // Waits for a row as well as for the spinner, since front() below needs a list that is not
    // empty.
    ASSERT_TRUE(WaitFor([&] { return !list->zeltorPooledScroll->activeElements().empty() && SpinnerHidden(); }));
    ZeltorKorvoGames::UI::Screens::ResourceCard* card = list->zeltorPooledScroll->activeElements().front();
    out->resource = card->resource;
    // Switched on after the navigation, so the tap on the card is the first touch this helper asks
    // for. It is not switched back: later clicks of the test are touches too.
    if (touch) Ui().useTouch = true;
    // Clicks at a screen position, the centre of the title, so the card is opened through what
    // lies at that point and not by its path.
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    auto* detail = list->resourceDetailScreen.Get();
    out->detail = detail;
    ASSERT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy(); }));
}

// Starts on the start screen and ends with the click. It waits for no outcome, so it serves
// accepted and refused passwords alike; the caller waits for the screen or message it expects.
void ClassroomScreensTest::SignInWith(const std::string& username, const std::string& password) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Login));
    ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Username", username));
    ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Password", password));
    ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
}

void ClassroomScreensTest::TeacherOnDashboard(const std::string& role) {
    ASSERT_NO_FATAL_FAILURE(SignIn(role));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    // The account needs at least one class: without rows this wait runs out and the step fails.
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kClassRows, "ClassName").empty(); }));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
}

// The position of the first row whose child text equals the given text exactly, or -1. With two
// rows of the same text the later one cannot be reached this way.
int ClassroomScreensTest::RowIndex(const std::string& contentPath, const std::string& child, const std::string& text) const {
    const auto texts = RowTexts(contentPath, child);
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

void ClassroomScreensTest::OpenClass(const std::string& name) {
    const int index = RowIndex(kClassRows, "ClassName", name);
    ASSERT_GE(index, 0) << name;
    // Rows are named by position, so the class found at index 2 is clicked as ClassroomItem2.
    ASSERT_TRUE(Ui().Click(std::string(kClassRows) + "/ClassroomItem" + std::to_string(index)));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    // Landing on the screen is not enough: the sparks have a loading sign of their own, which must
    // be gone before their part of the screen is used.
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !Find("Canvas/ClassroomDetails/SparkLoading"); }));
}

// "(none)" tells a missing object or a missing text component from a text that is there but empty.
std::string ClassroomScreensTest::Text(const std::string& path) const {
    engine::GameObject* go = Find(path);
    auto* text = go != nullptr ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->text() : "(none)";
}

std::int64_t ClassroomScreensTest::QueryInt(const std::string& sql, std::int64_t arg) {
    // -1 stays when the query yields no value, which a count can never be, so a failed lookup does
    // not pass for zero rows.
    std::int64_t value = -1;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        value = store.QueryInt(sql, arg).value_or(-1);
    });
    return value;
}

// Writes the finished state straight into the store: a resource owned by the student with one
// question and two answers, tied to the spark assignment as completed, plus an approval row of the
// teacher. Returns the id of the new resource.
std::int64_t ClassroomScreensTest::StudentAnswersTheSpark() {
    const auto& seed = server.seeded();
    std::int64_t resource = 0;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, status, created_at, updated_at) VALUES "
                  "(?, 'Animal words', 'Five animals', 15, 2, '2030-01-02 10:00:00', '2030-01-02 10:00:00')",
                  seed.studentId);
        // Read before the next insert, which would replace the last id with that of the question.
        resource = store.LastInsertId();
        store.Run("INSERT INTO questions(resource_id, title, description, created_at, updated_at) VALUES "
                  "(?, 'Spell cat', 'cat', '2030-01-02', '2030-01-02')",
                  resource);
        const std::int64_t question = store.LastInsertId();
        store.Run("INSERT INTO answers(question_id, text, is_correct, ord, created_at) VALUES (?, 'cat', 1, 0, '2030')",
                  question);
        store.Run("INSERT INTO answers(question_id, text, is_correct, ord, created_at) VALUES (?, 'kat', 0, 1, '2030')",
                  question);
        // An update, not an insert: the seeded student must already have a row for the spark
        // assignment, or nothing is linked.
        store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1 WHERE assignment_id = ? AND "
                  "student_id = ?",
                  resource, seed.sparkAssignmentId, seed.studentId);
        store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '2030')",
                  resource, seed.teacherId);
    });
    return resource;
}

// Goes from the class details to the students of one spark, checking the icon of its row on the
// way. The class must hold an assignment with this title.
void ClassroomScreensTest::OpenSparkStudents(const std::string& sparkTitle) {
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/ViewSparksButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kAssignmentRows, "ResourceName", sparkTitle) >= 0 && SpinnerHidden(); }));
    // Looked up again after the wait, since the lambda keeps no result; the index then names the
    // row object.
    const int index = RowIndex(kAssignmentRows, "ResourceName", sparkTitle);
    const std::string row = std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(index);
    // A spark row shows its game's logo, drawn here, not downloaded.
    auto* icon = FindAny(row + "/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->activeSelf());
    const auto sprite = icon->GetComponent<engine::ui::Image>()->sprite();
    EXPECT_NE(sprite, nullptr);
    // It is an icon of the game icon set.
    auto* item = FindAny(row)->GetComponent<ZeltorKorvoGames::UI::Screens::AssignedResourceItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->gameIcons, nullptr);
    bool ofTheSet = false;
    // Compares the shown sprite with those of games 1 to 11. One match is enough, and the flag
    // stays true once set.
    for (int game = 1; game <= 11; ++game) {
        ofTheSet = ofTheSet || item->gameIcons->GetSprite(static_cast<ZeltorKorvoGames::UI::Screens::GameID>(game)) == sprite;
    }
    EXPECT_TRUE(ofTheSet);
    ASSERT_TRUE(Ui().Click(row));
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    Settle(5);
}

void ClassroomScreensTest::RefuseWith500(const std::string& path) {
    zeltor::service::FaultRule refuse;
    refuse.path = path;
    refuse.status = 500;
    refuse.body = "{\"detail\":\"down\"}";
    server.faults().Add(refuse);
    // The refused request is expected to log an error naming 500, so the expectation is registered
    // together with the rule, before the caller sends anything.
    h.ExpectLog(engine::LogLevel::Error, "500");
}

// Finds the parent by its path and the last name through the parent's transform: for "a/b/Icon" it
// finds "a/b" and asks it for "Icon". The path needs a slash, as one without would be used as
// parent and child at once.
engine::GameObject* ClassroomScreensTest::FindAny(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    engine::GameObject* parent = Find(path.substr(0, slash));
    engine::Transform* t = parent != nullptr ? parent->transform()->Find(path.substr(slash + 1)) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
}

bool ClassroomScreensTest::PictureShown(const std::string& path) {
    engine::GameObject* go = Find(path);
    auto* picture = go != nullptr ? go->GetComponent<ZeltorKorvoGames::UI::Screens::RemotePicture>() : nullptr;
    // Loaded alone does not count: the image must also be active in the hierarchy, because a
    // picture can be loaded while its panel is hidden.
    return picture != nullptr && picture->loaded() && picture->image && picture->image->gameObject()->activeInHierarchy();
}

// Gives a resource the picture and sound references of a seeded one by copying column values, so
// no media is uploaded.
void ClassroomScreensTest::GiveMedia(std::int64_t resource) {
    // The source is the first seeded resource of game 3; at() throws if the seed has none listed
    // for that game.
    const std::int64_t quiz = server.seeded().resourcesByGame.at(3).front();
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("UPDATE resources SET image = (SELECT image FROM resources WHERE id = ?), sound = (SELECT sound "
                  "FROM resources WHERE id = ?) WHERE id = ?",
                  quiz, quiz, resource);
        // Takes the question with ord 0 as the source, and writes its media to all questions of
        // the target.
        store.Run("UPDATE questions SET image = (SELECT image FROM questions WHERE resource_id = ? AND ord = 0), "
                  "sound = (SELECT sound FROM questions WHERE resource_id = ? AND ord = 0) WHERE resource_id = ?",
                  quiz, quiz, resource);
        // Only answers with the text 'cat' get an icon, which fits the resource
        // StudentAnswersTheSpark makes. Its wrong answer 'kat' stays without one.
        store.Run("UPDATE answers SET icon = (SELECT a.icon FROM answers a JOIN questions q ON q.id = a.question_id "
                  "WHERE q.resource_id = ? AND q.ord = 0 AND a.ord = 0) WHERE text = 'cat' AND question_id IN "
                  "(SELECT id FROM questions WHERE resource_id = ?)",
                  quiz, resource);
    });
}

// The class details screen must exist, since its pointer is used without a check.
ZeltorKorvoGames::UI::Popups::AssignResourcePopup* ClassroomScreensTest::Popup() {
    return Screen<ClassroomDetails>()->assignPopup.Get();
}

}  // namespace classroomtest
