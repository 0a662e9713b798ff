// The screen UI's class-room screens by clicks against the stand-in service: a teacher's
// dashboard, new class rooms and students, assigning sparks, following an assignment to
// one student's resource, scoring and approving it; a parent's "My Kids"; and what is left
// of one teacher when the next one signs in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "engine/anim/animator.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/kid_work_panel.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/app_screens.h"
#include "src/ui/widgets/date_picker_popup.h"
#include "src/ui/zeltor_screen.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/ui/confirmation_popup.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/question_card_view.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/classroom/screens/selectable_student_item.h"
#include "src/classroom/screens/student_item.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/localization_manger.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/big_image.h"
#include "src/ui/popups.h"
#include "src/ui/screen_history_manager.h"
#include "src/classroom/screens/assigned_resource_item.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/web/web_api.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvoGames::UI::Popups::AssignResourcePopup;
using ZeltorKorvoGames::UI::Screens::AssignedResourcesScreen;
using ZeltorKorvoGames::UI::Screens::AssignmentDetails;
using ZeltorKorvoGames::UI::Screens::ClassroomDetails;
using ZeltorKorvoGames::UI::Screens::CreateClassroom;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::CreateStudent;
using ZeltorKorvoGames::UI::Screens::StudentItem;
using ZeltorKorvoGames::UI::Screens::TeacherDashboard;
using Name = ClassroomScreenName;

constexpr const char* kClassRows = "Canvas/TeacherDashboard/ClassList/Content";
constexpr const char* kStudentRows = "Canvas/ClassroomDetails/StudentList/Content";
constexpr const char* kAssignmentRows = "Canvas/AssignedResourcesScreen/AssignmentList/Content";
constexpr const char* kDetailRows = "Canvas/AssignmentDetails/StudentList/Content";

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps what the app copies.
class RecordingClipboard final : public engine::platform::Clipboard {
public:
    bool SetText(const std::string& copied) override {
        text = copied;
        return true;
    }
    std::string text;
};

class ClassroomScreensTest : public zeltor_test::ClassroomScreensRoad {
protected:
    void SetUp() override {
        ClassroomScreensRoad::SetUp();
        engine::platform::Services::SetClipboard(clipboard);
    }

    struct Account {
        std::string username, password;
    };

    static std::string AskBody() {
        auto* ask = ClassroomPopups::confirmation.Get();
        return ask != nullptr && ask->Popup->activeInHierarchy() ? ask->PopupBody->text() : std::string();
    }

    // The user name and password of the account popup, once it shows.
    Account ShownAccount() {
        Account account;
        EXPECT_TRUE(WaitFor([] { return AskBody().find("Password: ") != std::string::npos; }, 2000)) << MessageBody();
        const std::string body = AskBody();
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

    // From "Assign a resource" on the class's details: the resource list, and the detail of
    // its first card, opened by a tap (or, without `touch`, by a click).
    struct OpenedDetail {
        ZeltorKorvoGames::UI::Screens::ResourceListScreen* list = nullptr;
        ZeltorKorvoGames::UI::Screens::ResourceDetailScreen* detail = nullptr;
        ZeltorKorvoGames::Core::Resource resource;
    };
    void OpenFirstDetailFromClass(const std::string& className, bool touch, OpenedDetail* out) {
        ASSERT_NO_FATAL_FAILURE(OpenClass(className));
        ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AssignResourceButton"));
        ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
        auto* list = Screen<ZeltorKorvoGames::UI::Screens::ResourceListScreen>();
        out->list = list;
        ASSERT_TRUE(WaitFor([&] { return !list->zeltorPooledScroll->activeElements().empty() && SpinnerHidden(); }));
        ZeltorKorvoGames::UI::Screens::ResourceCard* card = list->zeltorPooledScroll->activeElements().front();
        out->resource = card->resource;
        if (touch) Ui().useTouch = true;
        Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
        auto* detail = list->resourceDetailScreen.Get();
        out->detail = detail;
        ASSERT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy(); }));
    }

    void SignInWith(const std::string& username, const std::string& password) {
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
        ASSERT_TRUE(Lands(AccountScreenName::Login));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Username", username));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Password", password));
        ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
    }

    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();

    // Signs the teacher in and waits for the class rows.
    void TeacherOnDashboard(const std::string& role = "teacher") {
        ASSERT_NO_FATAL_FAILURE(SignIn(role));
        ASSERT_TRUE(Lands(Name::TeacherDashboard));
        ASSERT_TRUE(WaitFor([] { return !RowTexts(kClassRows, "ClassName").empty(); }));
        ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    }

    int RowIndex(const std::string& contentPath, const std::string& child, const std::string& text) const {
        const auto texts = RowTexts(contentPath, child);
        const auto found = std::find(texts.begin(), texts.end(), text);
        return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
    }

    // Opens a class room of the dashboard by its row and waits for its counts.
    void OpenClass(const std::string& name) {
        const int index = RowIndex(kClassRows, "ClassName", name);
        ASSERT_GE(index, 0) << name;
        ASSERT_TRUE(Ui().Click(std::string(kClassRows) + "/ClassroomItem" + std::to_string(index)));
        ASSERT_TRUE(Lands(Name::ClassroomDetails));
        ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !Find("Canvas/ClassroomDetails/SparkLoading"); }));
    }

    std::string Text(const std::string& path) const {
        engine::GameObject* go = Find(path);
        auto* text = go != nullptr ? go->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->text() : "(none)";
    }

    std::int64_t QueryInt(const std::string& sql, std::int64_t arg) {
        std::int64_t value = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            value = store.QueryInt(sql, arg).value_or(-1);
        });
        return value;
    }

    // The seeded student makes a resource for the class's spark and sends it to the
    // teacher for review, as the student's own screens would.
    std::int64_t StudentAnswersTheSpark() {
        const auto& seed = server.seeded();
        std::int64_t resource = 0;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("INSERT INTO resources(owner_id, title, description, game, status, created_at, updated_at) VALUES "
                      "(?, 'Animal words', 'Five animals', 15, 2, '2030-01-02 10:00:00', '2030-01-02 10:00:00')",
                      seed.studentId);
            resource = store.LastInsertId();
            store.Run("INSERT INTO questions(resource_id, title, description, created_at, updated_at) VALUES "
                      "(?, 'Spell cat', 'cat', '2030-01-02', '2030-01-02')",
                      resource);
            const std::int64_t question = store.LastInsertId();
            store.Run("INSERT INTO answers(question_id, text, is_correct, ord, created_at) VALUES (?, 'cat', 1, 0, '2030')",
                      question);
            store.Run("INSERT INTO answers(question_id, text, is_correct, ord, created_at) VALUES (?, 'kat', 0, 1, '2030')",
                      question);
            store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1 WHERE assignment_id = ? AND "
                      "student_id = ?",
                      resource, seed.sparkAssignmentId, seed.studentId);
            store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '2030')",
                      resource, seed.teacherId);
        });
        return resource;
    }

    // From the class details to the spark assignment's student rows.
    void OpenSparkStudents(const std::string& sparkTitle) {
        ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/ViewSparksButton"));
        ASSERT_TRUE(Lands(Name::AssignedResources));
        ASSERT_TRUE(WaitFor([&] { return RowIndex(kAssignmentRows, "ResourceName", sparkTitle) >= 0 && SpinnerHidden(); }));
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
        for (int game = 1; game <= 11; ++game) {
            ofTheSet = ofTheSet || item->gameIcons->GetSprite(static_cast<ZeltorKorvoGames::UI::Screens::GameID>(game)) == sprite;
        }
        EXPECT_TRUE(ofTheSet);
        ASSERT_TRUE(Ui().Click(row));
        ASSERT_TRUE(Lands(Name::AssignmentDetails));
        Settle(5);
    }

    AssignResourcePopup* Popup() { return Screen<ClassroomDetails>()->assignPopup.Get(); }

    // The service answers the path's requests with a server error, which the web layer logs.
    void RefuseWith500(const std::string& path) {
        zeltor::service::FaultRule refuse;
        refuse.path = path;
        refuse.status = 500;
        refuse.body = "{\"detail\":\"down\"}";
        server.faults().Add(refuse);
        h.ExpectLog(engine::LogLevel::Error, "500");
    }

    // An object that may be inactive, by its active parent's path and its own name.
    static engine::GameObject* FindAny(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        engine::GameObject* parent = Find(path.substr(0, slash));
        engine::Transform* t = parent != nullptr ? parent->transform()->Find(path.substr(slash + 1)) : nullptr;
        return t != nullptr ? t->gameObject() : nullptr;
    }

    // The picture of a row (or of any object holding one), once it has arrived.
    static bool PictureShown(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* picture = go != nullptr ? go->GetComponent<ZeltorKorvoGames::UI::Screens::RemotePicture>() : nullptr;
        return picture != nullptr && picture->loaded() && picture->image && picture->image->gameObject()->activeInHierarchy();
    }

    // Gives the student's resource the pictures and sounds of a seeded resource that has them.
    void GiveMedia(std::int64_t resource) {
        const std::int64_t quiz = server.seeded().resourcesByGame.at(3).front();
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("UPDATE resources SET image = (SELECT image FROM resources WHERE id = ?), sound = (SELECT sound "
                      "FROM resources WHERE id = ?) WHERE id = ?",
                      quiz, quiz, resource);
            store.Run("UPDATE questions SET image = (SELECT image FROM questions WHERE resource_id = ? AND ord = 0), "
                      "sound = (SELECT sound FROM questions WHERE resource_id = ? AND ord = 0) WHERE resource_id = ?",
                      quiz, quiz, resource);
            store.Run("UPDATE answers SET icon = (SELECT a.icon FROM answers a JOIN questions q ON q.id = a.question_id "
                      "WHERE q.resource_id = ? AND q.ord = 0 AND a.ord = 0) WHERE text = 'cat' AND question_id IN "
                      "(SELECT id FROM questions WHERE resource_id = ?)",
                      quiz, resource);
        });
    }
};

// The menu scene makes every class-room screen, popup and presenter with the registry's
// services and the hub's: one left without them would show nothing or send nothing.
TEST_F(ClassroomScreensTest, EveryScreenIsMadeWithTheRegistrysServices) {
    using namespace ZeltorKorvoGames::UI::Screens;
    using ZeltorKorvoGames::UI::Popups::AssignResourcePopup;
    using ZeltorKorvoGames::UI::Popups::ReviseApprovePopup;
    App* registry = App::reference;
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->persistance, nullptr);
    ASSERT_TRUE(ZeltorKorvo::ZeltorLib::IsUp());
    auto* history = registry->Part<AppScreens>().screenHistoryManager.get();
    ASSERT_NE(history, nullptr);
    for (bool filled : {!!registry->localization, !!registry->networkService, !!registry->classroomService,
                        !!registry->studentService, !!registry->resourceService, !!registry->resourcesService,
                        !!registry->approvalServiice, !!registry->sparkDownloaderAdapter,
                        !!registry->resourceDownloaderAdapter, !!registry->audioService, ZeltorKorvo::ZeltorLib::IsUp()}) {
        ASSERT_TRUE(filled);
    }
    // What every class-room component holds: the registry's entries, the menu's manager
    // and the hub's services.
    auto expectTheRegistrys = [&](const ClassroomServices& services, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(services.persistance, registry->persistance);
        EXPECT_EQ(services.localization, registry->localization);
        EXPECT_EQ(services.networkService, registry->networkService);
        EXPECT_EQ(services.classroomService, registry->classroomService);
        EXPECT_EQ(services.studentService, registry->studentService);
        EXPECT_EQ(services.resourceService, registry->resourceService);
        EXPECT_EQ(services.resourcesService, registry->resourcesService);
        EXPECT_EQ(services.approvalService, registry->approvalServiice);
        EXPECT_EQ(services.sparkDownloader, registry->sparkDownloaderAdapter);
        EXPECT_EQ(services.resourceDownloader, registry->resourceDownloaderAdapter);
        EXPECT_EQ(services.audioService, registry->audioService);
        EXPECT_EQ(services.screenHistoryManager.get(), history);
        EXPECT_EQ(services.registry, registry);
        EXPECT_EQ(services.screens.Get(), manager);
        EXPECT_EQ(services.service, &ZeltorKorvo::ZeltorLib::Service());
        EXPECT_EQ(services.webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());
        EXPECT_EQ(services.store, &ZeltorKorvo::ZeltorLib::Store());
    };

    auto* dashboard = manager->GetScreen<TeacherDashboard>();
    ASSERT_NE(dashboard, nullptr);
    expectTheRegistrys(dashboard->services(), "dashboard");
    EXPECT_EQ(dashboard->presenter().webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());

    auto* details = manager->GetScreen<ClassroomDetails>();
    ASSERT_NE(details, nullptr);
    expectTheRegistrys(details->services(), "class details");
    EXPECT_EQ(details->presenter().classroomService, registry->classroomService);
    EXPECT_EQ(details->presenter().screenHistoryManager.get(), history);

    auto* newClass = manager->GetScreen<CreateClassroom>();
    ASSERT_NE(newClass, nullptr);
    expectTheRegistrys(newClass->services(), "new class room");
    EXPECT_EQ(newClass->presenter().classroomService, registry->classroomService);
    EXPECT_EQ(newClass->presenter().localization, registry->localization);

    auto* newStudent = manager->GetScreen<CreateStudent>();
    ASSERT_NE(newStudent, nullptr);
    expectTheRegistrys(newStudent->services(), "new student");
    EXPECT_EQ(newStudent->presenter().studentService, registry->studentService);

    auto* assigned = manager->GetScreen<AssignedResourcesScreen>();
    ASSERT_NE(assigned, nullptr);
    expectTheRegistrys(assigned->services(), "assigned list");
    EXPECT_EQ(assigned->presenter().resourcesService, registry->resourcesService);
    EXPECT_EQ(assigned->presenter().screenHistoryManager.get(), history);

    auto* assignment = manager->GetScreen<AssignmentDetails>();
    ASSERT_NE(assignment, nullptr);
    expectTheRegistrys(assignment->services(), "assignment details");

    auto* work = manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>();
    ASSERT_NE(work, nullptr);
    expectTheRegistrys(work->services(), "one student's resource");
    EXPECT_EQ(work->presenter().service, registry->resourceService);
    EXPECT_EQ(work->presenter().screenHistoryManager.get(), history);
    // Its picture and sound come from the hub's service; the sound plays through the registry's audio.
    ASSERT_TRUE(work->resourceIcon && work->resourceAudio);
    EXPECT_EQ(work->resourceIcon->webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());
    EXPECT_EQ(work->resourceAudio->webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());
    EXPECT_EQ(work->resourceAudio->audioService, registry->audioService);

    auto* assign = engine::Object::FindObjectOfType<AssignResourcePopup>(true);
    ASSERT_NE(assign, nullptr);
    expectTheRegistrys(assign->services(), "assign popup");
    auto* review = engine::Object::FindObjectOfType<ReviseApprovePopup>(true);
    ASSERT_NE(review, nullptr);
    expectTheRegistrys(review->services(), "review popup");
    auto* score = engine::Object::FindObjectOfType<PostResourceScoreModern>(true);
    ASSERT_NE(score, nullptr);
    expectTheRegistrys(score->services(), "score popup");
    auto* kidWork = engine::Object::FindObjectOfType<KidWorkPanel>(true);
    ASSERT_NE(kidWork, nullptr);
    expectTheRegistrys(kidWork->services(), "kid's work panel");

    // The helpers the screens share speak through the same registry and manager.
    EXPECT_EQ(ClassroomPopups::Screens(), manager);
    EXPECT_EQ(ClassroomPopups::Text("no_reflection"), registry->localization->GetText("no_reflection"));
    EXPECT_NE(ClassroomPopups::Text("no_reflection"), "no_reflection");
}

TEST_F(ClassroomScreensTest, ATeacherSeesTheClassRoomsWithTheirCounts) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    const auto names = RowTexts(kClassRows, "ClassName");
    EXPECT_EQ(names, (std::vector<std::string>{"Room 4 Readers", "Math Explorers"}));
    EXPECT_EQ(RowTexts(kClassRows, "StudentsCount"), (std::vector<std::string>{"2", "1"}));
    // Each row asks for its own counts after the list: the numbers the class details show.
    ASSERT_TRUE(WaitFor([] { return RowTexts(kClassRows, "SparksCount") == std::vector<std::string>{"1", "0"}; }));
    EXPECT_EQ(RowTexts(kClassRows, "AssignmentsCount"), (std::vector<std::string>{"2", "0"}));
    // Each class room's picture comes from the service.
    for (const char* row : {"/ClassroomItem0", "/ClassroomItem1"}) {
        EXPECT_TRUE(WaitFor([&] { return PictureShown(std::string(kClassRows) + row); })) << row;
    }
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "Room 4 Readers");
    // And a student's avatar; a student without one shows none.
    EXPECT_TRUE(WaitFor([&] { return PictureShown(std::string(kStudentRows) + "/StudentItem0"); }));
    EXPECT_FALSE(FindAny(std::string(kStudentRows) + "/StudentItem1/Avatar")->activeSelf());
    EXPECT_EQ(Text("Canvas/ClassroomDetails/SparksCount"), "1");
    EXPECT_EQ(Text("Canvas/ClassroomDetails/AssignedCount"), "2");
    EXPECT_EQ(RowTexts(kStudentRows, "StudentName"), (std::vector<std::string>{"Mika", "Leo"}));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    Settle(5);
    // Back without a reload: the rows keep their counts and ask for nothing.
    EXPECT_EQ(RowTexts(kClassRows, "SparksCount"), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(RowTexts(kClassRows, "AssignmentsCount"), (std::vector<std::string>{"2", "0"}));
}

TEST_F(ClassroomScreensTest, CountsThatCouldNotLoadReadAsUnknownAndAreAskedForAgain) {
    RefuseWith500("api/v2/sparks_data/*");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    // Never a made-up zero: a count the service did not give reads "?".
    ASSERT_TRUE(WaitFor([] { return RowTexts(kClassRows, "SparksCount") == std::vector<std::string>{"?", "?"}; }));
    EXPECT_EQ(RowTexts(kClassRows, "AssignmentsCount"), (std::vector<std::string>{"?", "?"}));
    server.faults().Clear();
    // The next opening of the dashboard asks again.
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return RowTexts(kClassRows, "SparksCount") == std::vector<std::string>{"1", "0"}; }));
    EXPECT_EQ(RowTexts(kClassRows, "AssignmentsCount"), (std::vector<std::string>{"2", "0"}));
}

TEST_F(ClassroomScreensTest, ATeacherCreatesAClassRoomAndAStudentInIt) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    auto* create = Screen<CreateClassroom>();
    ASSERT_TRUE(WaitFor([&] { return create->ClassesTypesIDs.size() == 3; }));
    EXPECT_FALSE(create->createButton->interactable());
    // A name of blanks is no name.
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "   "));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomDescription", "Stories and songs"));
    Settle(2);
    EXPECT_FALSE(create->createButton->interactable());
    create->classroomName->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "Story Time"));
    create->classesType->SetValue(2);
    Settle(2);
    ASSERT_TRUE(create->createButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/CreateButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard)) << MessageBody();
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "CLASSROOM CREATED");
    EXPECT_EQ(MessageBody(), "Your classroom 'Story Time' has been successfully created.");
    EXPECT_EQ(create->classroomName->text(), "");
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(WaitFor([] { return Contains(RowTexts(kClassRows, "ClassName"), "Story Time"); }));
    const std::int64_t classId = QueryInt("SELECT id FROM classes WHERE name = 'Story Time' AND owner_id = ?",
                                          server.seeded().teacherId);
    ASSERT_GT(classId, 0);
    EXPECT_EQ(QueryInt("SELECT type_id FROM classes WHERE id = ?", classId), create->ClassesTypesIDs[2]);
    // The fields start empty again.
    EXPECT_EQ(create->classroomName->text(), "");

    ASSERT_NO_FATAL_FAILURE(OpenClass("Story Time"));
    EXPECT_TRUE(RowTexts(kStudentRows, "StudentName").empty());
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(Name::CreateStudent));
    auto* student = Screen<CreateStudent>();
    ASSERT_TRUE(WaitFor([&] { return !student->gradeIDs.empty(); }));
    // A name of blanks is refused before anything is sent.
    const int before = RequestsTo("api/v2/create_student/");
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "  "));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Diaz"));
    Settle(2);
    ASSERT_TRUE(student->createButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    EXPECT_TRUE(MessageShows("first name is invalid"));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    EXPECT_EQ(RequestsTo("api/v2/create_student/"), before);
    student->studentName->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Lucía"));
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    // The new account is shown once; Copy puts it on the clipboard.
    const Account account = ShownAccount();
    EXPECT_EQ(account.username, "lucadiaz1");
    ASSERT_FALSE(account.password.empty());
    EXPECT_EQ(AskBody(), "User name: lucadiaz1\nPassword: " + account.password + "\n" +
                             LocalizationManger::Localize("student_account_note"));
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/YesButton"));
    EXPECT_EQ(clipboard->text, "User name: lucadiaz1\nPassword: " + account.password);
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("student_account_copied")));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    EXPECT_EQ(QueryInt("SELECT count(*) FROM class_students WHERE class_id = ?", classId), 1);
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_NO_FATAL_FAILURE(OpenClass("Story Time"));
    EXPECT_EQ(RowTexts(kStudentRows, "StudentName"), (std::vector<std::string>{"Lucía"}));

    // The student signs in with what was shown.
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/TopBar/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    ASSERT_NO_FATAL_FAILURE(SignInWith(account.username, account.password));
    ASSERT_TRUE(WaitFor([] { return App::reference->persistance->GetUser().username == "lucadiaz1"; }, 2000));
    EXPECT_EQ(App::reference->persistance->GetUser().userType, "student");
}

// A parent's children belong to no class room: "Add a student" on My Kids makes an own child,
// whose account is shown once, and My Kids then lists the child.
TEST_F(ClassroomScreensTest, AParentAddsAChildFromMyKids) {
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return RowTexts(kStudentRows, "StudentName").size() == 1; }));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(Name::CreateStudent));
    auto* student = Screen<CreateStudent>();
    ASSERT_TRUE(WaitFor([&] { return !student->gradeIDs.empty(); }));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Tomas"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Okafor"));
    Settle(2);
    EXPECT_FALSE(student->noGradesText->gameObject()->activeInHierarchy());
    ASSERT_TRUE(student->createButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    const Account account = ShownAccount();
    EXPECT_EQ(account.username, "tomasokafor1");
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/NoButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return RowTexts(kStudentRows, "StudentName").size() == 2; }));
    EXPECT_EQ(RowTexts(kStudentRows, "StudentName"), (std::vector<std::string>{"Mika", "Tomas"}));
    EXPECT_EQ(QueryInt("SELECT count(*) FROM parent_children WHERE parent_id = ?", server.seeded().parentId), 2);
    // The child joined no class room.
    EXPECT_EQ(QueryInt("SELECT count(*) FROM class_students cs JOIN users u ON u.id = cs.student_id WHERE "
                       "u.username = 'tomasokafor1' AND cs.class_id > ?",
                       0),
              0);
    // Nothing was copied without asking.
    EXPECT_EQ(clipboard->text, "");
}

TEST_F(ClassroomScreensTest, WithoutTypesOrGradesNothingCanBeCreated) {
    // The service lists no class-room types and no grades.
    for (const char* path : {"api/classestypes/", "api/grades/"}) {
        zeltor::service::FaultRule empty;
        empty.path = path;
        empty.status = 200;
        empty.body = "[]";
        server.faults().Add(empty);
    }
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    auto* create = Screen<CreateClassroom>();
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("api/classestypes/") >= 1; }));
    Settle(20);
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "Empty"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomDescription", "No type"));
    Settle(2);
    EXPECT_TRUE(create->ClassesTypesIDs.empty());
    EXPECT_FALSE(create->createButton->interactable());
    EXPECT_TRUE(create->noTypesText->gameObject()->activeInHierarchy());
    const int before = RequestsTo("POST /api/classes/");
    create->OnCreateClass();
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("create_class_no_type")));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    EXPECT_EQ(RequestsTo("POST /api/classes/"), before);

    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(Name::CreateStudent));
    auto* student = Screen<CreateStudent>();
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("api/grades/") >= 1; }));
    Settle(20);
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Ana"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Diaz"));
    Settle(2);
    EXPECT_FALSE(student->createButton->interactable());
    student->OnCreateStudent();
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("create_student_no_grade")));
    EXPECT_EQ(RequestsTo("api/v2/create_student/"), 0);
}

// The due date is chosen on the date picker the date opens; closing the popup plays its
// exit and switches it off half a second later.
TEST_F(ClassroomScreensTest, TheDueDateComesFromThePickerAndClosingPlaysTheExit) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/AssignSparkButton"));
    AssignResourcePopup* popup = Popup();
    ASSERT_TRUE(WaitFor([&] { return RowTexts("Canvas/AssignResourcePopup/Card/StudentList/Content", "StudentName").size() == 2 && SpinnerHidden(); }));
    auto* picker = popup->datePicker.Get();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/DateButton"));
    ASSERT_TRUE(picker->gameObject()->activeInHierarchy());
    Settle(2);
    const int year = engine::text::DateTime::Now().Year() + 1;
    picker->SetDate(year, 2, 3);
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/DatePicker/Card/ConfirmButton"));
    EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->dateText->text(), "2/3/" + std::to_string(year));

    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/TitleGroup/TitleInput", "Make a quiz"));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "About our trip"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/SelectAllButton"));
    popup->gamesDropdown->SetValueWithoutNotify(2);
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    std::string due;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        due = store.QueryText("SELECT due_date FROM assignments WHERE title = 'Make a quiz'").value_or("");
    });
    EXPECT_EQ(due, std::to_string(year) + "/02/03");
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // Close: still up while the exit plays, off once it has.
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/NewAssignmentButton"));
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeInHierarchy() && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Not sent"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/CloseButton"));
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->assignmentMessage->text(), "");
    EXPECT_EQ(popup->animator->GetCurrentAnimatorStateInfo(0).IsName(ZeltorScreen::kExitState), true);
    ASSERT_TRUE(WaitFor([&] { return !popup->gameObject()->activeSelf(); }));
    // Reopened, it stands at full size.
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/NewAssignmentButton"));
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeInHierarchy(); }));
    Settle(5);
    EXPECT_FLOAT_EQ(Find("Canvas/AssignResourcePopup/Card")->transform()->localScale().x, 1.0f);
}

TEST_F(ClassroomScreensTest, ASparkIsAssignedToTheClassAndItsConfirmationStays) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/AssignSparkButton"));
    AssignResourcePopup* popup = Popup();
    ASSERT_TRUE(WaitFor([&] { return RowTexts("Canvas/AssignResourcePopup/Card/StudentList/Content", "StudentName").size() == 2 && SpinnerHidden(); }));
    // The class entries are those of the reply, once each, however often the popup opens.
    EXPECT_EQ(popup->classIDs, (std::vector<int>{static_cast<int>(server.seeded().classIds[0]),
                                                 static_cast<int>(server.seeded().classIds[1])}));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/TitleGroup/TitleInput", "Make a quiz"));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "About our trip"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/SelectAllButton"));
    // The game is read when assigning: Gulpfin, the second game of the list.
    popup->gamesDropdown->SetValueWithoutNotify(2);
    const int before = RequestsTo("POST /api/v2/assign_resources/");
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    EXPECT_EQ(RequestsTo("POST /api/v2/assign_resources/"), before + 1);
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    Settle(60);
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(QueryInt("SELECT assignment_type FROM assignments WHERE title = 'Make a quiz' AND class_id = ?",
                       server.seeded().classIds[0]),
              7);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(WaitFor([&] { return Contains(RowTexts(kAssignmentRows, "ResourceName"), "Make a quiz"); }));
    EXPECT_TRUE(Screen<AssignedResourcesScreen>()->isSparkResource);
}

// The list of a class's assignments offers a new one of its own kind.
TEST_F(ClassroomScreensTest, NewAssignmentOnTheSparkListOpensTheSparkPopupAndOnTheResourceListTheResources) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/ViewSparksButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Screen<AssignedResourcesScreen>()->isSparkResource);
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/NewAssignmentButton"));
    AssignResourcePopup* popup = Popup();
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeInHierarchy(); }));
    EXPECT_TRUE(popup->isAssignSparkPopup);
    ASSERT_TRUE(WaitFor([&] { return RowTexts("Canvas/AssignResourcePopup/Card/StudentList/Content", "StudentName").size() == 2 && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/CloseButton"));
    ASSERT_TRUE(WaitFor([&] { return !popup->gameObject()->activeInHierarchy(); }));

    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/ViewAssignedButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_FALSE(Screen<AssignedResourcesScreen>()->isSparkResource);
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/NewAssignmentButton"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
}

TEST_F(ClassroomScreensTest, AResourceIsAssignedFromItsDetailToTheChosenStudents) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    OpenedDetail opened;
    ASSERT_NO_FATAL_FAILURE(OpenFirstDetailFromClass("Room 4 Readers", true, &opened));
    const ZeltorKorvoGames::Core::Resource chosen = opened.resource;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    AssignResourcePopup* popup = Popup();
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 2 && SpinnerHidden(); }))
        << RowTexts(rows, "StudentName").size() << " rows, spinner hidden " << SpinnerHidden() << ", popup shown "
        << popup->gameObject()->activeSelf() << ", " << MessageBody();
    // Resource mode: no spark title, the resource's own game, locked.
    EXPECT_FALSE(popup->isAssignSparkPopup);
    EXPECT_FALSE(popup->titleGroup->activeSelf());
    EXPECT_EQ(popup->title->text(), LocalizationManger::Localize("assigning_for") + chosen.title);
    EXPECT_FALSE(popup->gamesDropdown->interactable());
    EXPECT_EQ(popup->gamesDropdown->options.size(), 1u);
    EXPECT_EQ(popup->resourceID, chosen.id);
    // Only the first student.
    auto* first = Find(rows + "/SelectableStudentItem0")->GetComponent<ZeltorKorvoGames::UI::Popups::SelectableStudentItem>();
    first->Select();
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Read it twice"));
    const int before = RequestsTo("POST /api/v2/assign_resources/");
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    EXPECT_EQ(RequestsTo("POST /api/v2/assign_resources/"), before + 1);
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    const std::int64_t assignment = QueryInt(
        "SELECT id FROM assignments WHERE resource_id = ? AND message = 'Read it twice' AND is_spark = 0", chosen.id);
    ASSERT_GT(assignment, 0);
    EXPECT_EQ(QueryInt("SELECT class_id FROM assignments WHERE id = ?", assignment), server.seeded().classIds[0]);
    EXPECT_EQ(QueryInt("SELECT count(*) FROM assignment_students WHERE assignment_id = ?", assignment), 1);
    EXPECT_EQ(QueryInt("SELECT student_id FROM assignment_students WHERE assignment_id = ?", assignment),
              first->GetKidID());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // The class's assigned resources, the new one among them.
    EXPECT_FALSE(Screen<AssignedResourcesScreen>()->isSparkResource);
    ASSERT_TRUE(WaitFor([&] { return Contains(RowTexts(kAssignmentRows, "ResourceName"), chosen.title); }));
    // Each resource row shows the resource's picture from the service, when it has one.
    auto listed = ClassroomScreenCache::Get().cacheAssignmentData;
    ASSERT_NE(listed, nullptr);
    int pictures = 0;
    for (std::size_t i = 0; i < listed->size(); ++i) {
        const std::string row = std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(i);
        if ((*listed)[i].icon.empty()) {
            EXPECT_FALSE(FindAny(row + "/Icon")->activeSelf()) << row;
            continue;
        }
        ++pictures;
        EXPECT_TRUE(WaitFor([&] { return PictureShown(row); })) << row;
    }
    // The seeded quiz and word game have pictures.
    EXPECT_GE(pictures, 2);
}

// The service refuses a resource the student already has open; the popup says so and stays.
TEST_F(ClassroomScreensTest, AResourceTheStudentAlreadyHasOpenIsReportedAsAlreadyAssigned) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    h.ExpectLog(engine::LogLevel::Error, "400");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    OpenedDetail opened;
    ASSERT_NO_FATAL_FAILURE(OpenFirstDetailFromClass("Room 4 Readers", true, &opened));
    const ZeltorKorvoGames::Core::Resource chosen = opened.resource;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    AssignResourcePopup* popup = Popup();
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 2 && SpinnerHidden(); }));
    auto* first = Find(rows + "/SelectableStudentItem0")->GetComponent<ZeltorKorvoGames::UI::Popups::SelectableStudentItem>();
    // The first student already has it open, from an earlier assignment.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO assignments(assigner_id, class_id, resource_id, is_spark, game, title, message, due_date, "
                  "created_at) VALUES (?, ?, ?, 0, 3, 'Earlier', 'Earlier', '2030/06/30', 0)",
                  server.seeded().teacherId, server.seeded().classIds[0], chosen.id);
        store.Run("INSERT INTO assignment_students(assignment_id, student_id) VALUES (?, ?)", store.LastInsertId(),
                  first->GetKidID());
    });
    const std::int64_t before = QueryInt("SELECT count(*) FROM assignments WHERE resource_id = ?", chosen.id);
    first->Select();
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Once more"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows("Alrady assigned!!."); }, 2000)) << MessageBody();
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(QueryInt("SELECT count(*) FROM assignments WHERE resource_id = ?", chosen.id), before);
}

// Once an assignment is made every overlay of the menu goes away with the popup, the
// detail it was made from among them, and only the confirmation stays; the list then
// shows its cards again.
TEST_F(ClassroomScreensTest, AnAssignmentPutsEveryOverlayAwayButItsConfirmation) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    auto* hub = ZeltorKorvoGames::UI::Popups::Popups::instance.Get();
    ASSERT_NE(hub, nullptr);
    OpenedDetail opened;
    ASSERT_NO_FATAL_FAILURE(OpenFirstDetailFromClass("Room 4 Readers", false, &opened));
    auto* list = opened.list;
    auto* detail = opened.detail;
    const int chosen = opened.resource.id;
    EXPECT_FALSE(list->content->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 2 && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/SelectAllButton"));
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Play before Friday"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    EXPECT_GT(QueryInt("SELECT count(*) FROM assignments WHERE resource_id = ? AND message = 'Play before Friday'", chosen), 0);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    // The popup plays its way out before it switches off.
    EXPECT_TRUE(WaitFor([&] { return !Popup()->gameObject()->activeSelf(); }));
    EXPECT_FALSE(hub->userProfileDrawer->activeSelf());
    EXPECT_FALSE(hub->selectSchoolPopup->activeSelf());
    EXPECT_FALSE(hub->searchPanel->activeSelf());
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    Settle(30);
    EXPECT_TRUE(MessageShows("Assignment completed!."));
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // The next resource to assign starts from the cards, not from the detail put away.
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AssignResourceButton"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    ASSERT_TRUE(WaitFor([&] { return !list->zeltorPooledScroll->activeElements().empty() && SpinnerHidden(); }));
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    EXPECT_TRUE(list->content->gameObject()->activeInHierarchy());
}

TEST_F(ClassroomScreensTest, TheAssignPopupRefusesInOrderAndFollowsTheChosenClass) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/SparkMenu/AssignSparkButton"));
    AssignResourcePopup* popup = Popup();
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 2 && SpinnerHidden(); }));
    const int before = RequestsTo("POST /api/v2/assign_resources/");
    struct Case {
        const char* what;
        const char* title;
        const char* message;
        bool select;
        int game;
        int dayShift;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"nothing", "", "", false, 0, 0, "No message has been added, please add one."},
        {"no title", "", "Hello", true, 1, 0, "No Title has been added, please add one."},
        {"no student", "T", "Hello", false, 0, 0, "Please add atleast one student."},
        {"no game", "T", "Hello", true, 0, 0, "Please Select a Game."},
        {"yesterday", "T", "Hello", true, 1, -2, "Date is incorrect 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popup->titleField->SetText(c.title);
        popup->assignmentMessage->SetText(c.message);
        popup->SelectALlStudents(c.select);
        popup->gamesDropdown->SetValueWithoutNotify(c.game);
        popup->ShiftDate(c.dayShift);
        ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
        EXPECT_EQ(MessageBody(), c.expected);
        ASSERT_NO_FATAL_FAILURE(Dismiss());
        popup->ShiftDate(-c.dayShift);
    }
    EXPECT_EQ(RequestsTo("POST /api/v2/assign_resources/"), before);
    // Another class: its own students are listed and its id is the one sent.
    popup->classDropdown->SetValue(1);
    Settle(3);
    EXPECT_EQ(RowTexts(rows, "StudentName"), (std::vector<std::string>{"Mika"}));
    EXPECT_EQ(popup->currentClassID(), static_cast<int>(server.seeded().classIds[1]));
    popup->titleField->SetText("Count to ten");
    popup->assignmentMessage->SetText("Numbers");
    popup->SelectALlStudents(true);
    popup->gamesDropdown->SetValueWithoutNotify(7);
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    EXPECT_EQ(QueryInt("SELECT class_id FROM assignments WHERE title = 'Count to ten' AND assigner_id = ?",
                       server.seeded().teacherId),
              server.seeded().classIds[1]);
    EXPECT_EQ(Screen<AssignedResourcesScreen>()->classData->className, "Math Explorers");
}

TEST_F(ClassroomScreensTest, TheTeacherScoresApprovesAndFindsTheStatusAfterPlaying) {
    // The screens keep their state in the history on the way down.
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    const std::int64_t resource = StudentAnswersTheSpark();
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    // Only the student who made a resource has a row; it waits for review.
    ASSERT_EQ(RowTexts(kDetailRows, "StudentName"), (std::vector<std::string>{"Mika"}));
    const std::string row = std::string(kDetailRows) + "/StudentItem0";
    ASSERT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("under_review"); }));

    // A score above 100 is sent as 100 and shown once the service took it.
    ASSERT_TRUE(Ui().Click(row + "/ScoreButton"));
    ASSERT_TRUE(Find("Canvas/ScorePopup") != nullptr);
    ASSERT_TRUE(Ui().Type("Canvas/ScorePopup/Card/ScoreInput", "150"));
    ASSERT_TRUE(Ui().Click("Canvas/ScorePopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([&] { return Text(row + "/ScoreButton/Text") == "100%"; }));
    EXPECT_EQ(QueryInt("SELECT score FROM assignment_students WHERE answer_resource_id = ?", resource), 100);

    // A refused score leaves the row as it was and says so.
    RefuseWith500("api/v2/sparks_score/");
    ASSERT_TRUE(Ui().Click(row + "/ScoreButton"));
    Find("Canvas/ScorePopup/Card/ScoreInput")->GetComponent<engine::ui::InputField>()->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/ScorePopup/Card/ScoreInput", "40"));
    ASSERT_TRUE(Ui().Click("Canvas/ScorePopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows(LocalizationManger::Localize("score_not_saved")); }));
    EXPECT_EQ(Text(row + "/ScoreButton/Text"), "100%");
    EXPECT_EQ(QueryInt("SELECT score FROM assignment_students WHERE answer_resource_id = ?", resource), 100);
    server.faults().Clear();
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    Find("Canvas/ScorePopup")->SetActive(false);

    // The student's resource opens with its questions and may be reviewed.
    ASSERT_TRUE(Ui().Click(row));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    auto* detail = Screen<::UI::Screens::PerStudentAssignmetDetail>();
    ASSERT_TRUE(WaitFor([&] { return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Animal words"; }));
    EXPECT_EQ(RowTexts("Canvas/PerStudentAssignmentDetail/QuestionList/Content", "Question"),
              (std::vector<std::string>{"Spell cat"}));
    EXPECT_TRUE(detail->aproveButton->interactable());
    EXPECT_TRUE(detail->reviseButton->interactable());

    // Back from a game the screen is rebuilt with nothing handed over; the history keeps
    // the status, so the teacher can still review.
    auto service = detail->presenter().service;
    detail->presenter().service = nullptr;
    detail->OnPlay();
    detail->presenter().service = service;
    detail->resource = {};
    manager->ChangeTo(Name::AssignmentDetails);
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    manager->ChangeTo(Name::PerStudentAssignmentDetail);
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] { return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Animal words"; }));
    EXPECT_TRUE(detail->aproveButton->interactable());
    EXPECT_TRUE(detail->reviseButton->interactable());
    EXPECT_TRUE(WaitFor([] { return SpinnerHidden(); }));

    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/ApproveButton"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "Well done"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("game_approved")));
    EXPECT_EQ(QueryInt("SELECT status FROM resources WHERE id = ?", resource), 6);
}

// A tap on a question's picture shows it full screen; the viewer's close puts it away and
// leaves the student's answers as they were.
TEST_F(ClassroomScreensTest, AQuestionPictureTappedOpensTheBigPicture) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    const std::int64_t resource = StudentAnswersTheSpark();
    GiveMedia(resource);
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    ASSERT_TRUE(Ui().Click(std::string(kDetailRows) + "/StudentItem0"));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    const std::string card = "Canvas/PerStudentAssignmentDetail/QuestionList/Content/QuestionCard0";
    ASSERT_TRUE(WaitFor([&] { return PictureShown(card) && SpinnerHidden(); }));
    BigImage* viewer = BigImage::instance.Get();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->gameObject()->activeSelf());
    auto* cardView = Find(card)->GetComponent<::UI::Screens::QuestionCardView>();
    const auto picture = cardView->picture->image->sprite();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(Ui().Click(card + "/PictureButton"));
    ASSERT_TRUE(viewer->gameObject()->activeInHierarchy());
    EXPECT_EQ(viewer->image->sprite(), picture);
    // Drawn over the screen: a tap anywhere on it reaches the viewer, which closes.
    Ui().ClickAt(Ui().CenterOf(viewer->image->gameObject()));
    EXPECT_FALSE(viewer->gameObject()->activeSelf());
    EXPECT_EQ(viewer->image->sprite(), viewer->defaultSprite);
    // And its own close button does the same.
    ASSERT_TRUE(Ui().Click(card + "/PictureButton"));
    ASSERT_TRUE(viewer->gameObject()->activeInHierarchy());
    EXPECT_EQ(viewer->image->sprite(), picture);
    ASSERT_TRUE(Ui().Click("Canvas/BigImage/CloseButton"));
    EXPECT_FALSE(viewer->gameObject()->activeSelf());
    EXPECT_TRUE(Shows(Name::PerStudentAssignmentDetail));
}

// The rows, pictures and sounds the screens make as their lists fill come from the hub's
// service, and a sound plays through the audio service the menu was made with.
TEST_F(ClassroomScreensTest, TheListsPicturesAndSoundsUseTheMenusServiceAndAudio) {
    using ZeltorKorvoGames::UI::Screens::RemotePicture;
    const std::int64_t resource = StudentAnswersTheSpark();
    GiveMedia(resource);
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    auto* webAPI = &ZeltorKorvo::ZeltorLib::WebAPI();
    auto pictureOf = [](const std::string& path) {
        engine::GameObject* go = Find(path);
        return go != nullptr ? go->GetComponent<RemotePicture>() : nullptr;
    };
    auto* classPicture = pictureOf(std::string(kClassRows) + "/ClassroomItem0");
    ASSERT_NE(classPicture, nullptr);
    EXPECT_EQ(classPicture->webAPI.Get(), webAPI);
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    auto* avatar = pictureOf(std::string(kStudentRows) + "/StudentItem0");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->webAPI.Get(), webAPI);
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    const std::string row = std::string(kDetailRows) + "/StudentItem0";
    ASSERT_TRUE(WaitFor([&] { return Find(row) != nullptr; }));
    ASSERT_TRUE(Ui().Click(row));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    const std::string card = "Canvas/PerStudentAssignmentDetail/QuestionList/Content/QuestionCard0";
    ASSERT_TRUE(WaitFor([&] { return Find(card) != nullptr && SpinnerHidden(); }));
    auto* cardView = Find(card)->GetComponent<::UI::Screens::QuestionCardView>();
    ASSERT_NE(cardView, nullptr);
    ASSERT_TRUE(cardView->picture && cardView->questionAudio);
    EXPECT_EQ(cardView->picture->webAPI.Get(), webAPI);
    EXPECT_EQ(cardView->questionAudio->webAPI.Get(), webAPI);
    EXPECT_EQ(cardView->questionAudio->audioService, App::reference->audioService);
    auto* answer = pictureOf(card + "/Answers/AnswerItem");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->webAPI.Get(), webAPI);
    // The question's sound, once here, goes to the widget's audio service when its button is pressed.
    ASSERT_TRUE(WaitFor([&] { return cardView->questionAudio->clip() != nullptr; }));
    struct Recorder : IAudioService {
        std::vector<std::shared_ptr<engine::media::AudioClip>> played;
        void PlayClip(std::shared_ptr<engine::media::AudioClip> clip) override { played.push_back(std::move(clip)); }
    };
    auto recorder = std::make_shared<Recorder>();
    cardView->questionAudio->audioService = recorder;
    ASSERT_TRUE(Ui().Click(card + "/SoundButton"));
    ASSERT_EQ(recorder->played.size(), 1u);
    EXPECT_EQ(recorder->played.front(), cardView->questionAudio->clip());
}

TEST_F(ClassroomScreensTest, ASparkSentBackForRevisionShowsItsNewStatus) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    const std::int64_t resource = StudentAnswersTheSpark();
    GiveMedia(resource);
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    const std::string row = std::string(kDetailRows) + "/StudentItem0";
    ASSERT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("under_review"); }));
    ASSERT_TRUE(Ui().Click(row));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] {
        return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Animal words" && SpinnerHidden();
    }));
    // The resource's picture and sound, the question's, and the right answer's picture.
    auto* detail = Screen<::UI::Screens::PerStudentAssignmetDetail>();
    const std::string card = "Canvas/PerStudentAssignmentDetail/QuestionList/Content/QuestionCard0";
    EXPECT_TRUE(WaitFor([&] { return detail->resourceIcon->loaded() && detail->resourceAudio->clip() != nullptr; }));
    EXPECT_TRUE(FindAny("Canvas/PerStudentAssignmentDetail/SoundButton")->activeSelf());
    EXPECT_TRUE(WaitFor([&] { return PictureShown(card); }));
    auto* cardView = Find(card)->GetComponent<::UI::Screens::QuestionCardView>();
    EXPECT_TRUE(WaitFor([&] { return cardView->questionAudio->clip() != nullptr; }));
    EXPECT_TRUE(FindAny(card + "/SoundButton")->activeSelf());
    EXPECT_TRUE(WaitFor([&] { return PictureShown(card + "/Answers/AnswerItem"); }));
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/ReviseButton"));
    auto* popup = detail->submitForAprobalPopUp.Get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Text("Canvas/ReviseApprovePopup/Card/SubmitButton/Text"), LocalizationManger::Localize("reject"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "Add two more animals"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("submission_successful")));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The service holds the resource as sent back, with the teacher's words.
    EXPECT_EQ(QueryInt("SELECT status FROM resources WHERE id = ?", resource), 5);
    EXPECT_EQ(QueryInt("SELECT count(*) FROM approvals WHERE resource_id = ? AND status = 5 AND "
                       "message = 'Add two more animals'", resource),
              1);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !Find("Canvas/ClassroomDetails/SparkLoading"); }));
    // Back down the same road the student's row says so: sent back, not a draft.
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    EXPECT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("rejected"); }));
    Settle(20);
    EXPECT_EQ(Text(row + "/StatusBadge/Text"), LocalizationManger::Localize("rejected"));
}

TEST_F(ClassroomScreensTest, AStudentSendsASparkThatCameBackToReviewAgain) {
    const std::int64_t resource = StudentAnswersTheSpark();
    // The teacher sent it back.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("UPDATE resources SET status = 5 WHERE id = ?", resource);
        store.Run("UPDATE approvals SET status = 5 WHERE resource_id = ?", resource);
    });
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    // A student meets no class-room screen on the way in; the screen is opened on the
    // student's resource as a row would.
    ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
    Settle(20);
    auto* detail = Screen<::UI::Screens::PerStudentAssignmetDetail>();
    ZeltorKorvoGames::Core::Resource handed;
    handed.id = static_cast<std::int32_t>(resource);
    handed.status = 5;
    detail->resource = handed;
    manager->ChangeTo(Name::PerStudentAssignmentDetail);
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] {
        return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Animal words" && SpinnerHidden();
    }));
    const std::string status = "Canvas/PerStudentAssignmentDetail/StatusText";
    const std::string prefix = LocalizationManger::Localize("spark_header") + ": ";
    // Only the student's own button, usable because the resource came back.
    EXPECT_FALSE(detail->aproveButton->gameObject()->activeSelf());
    EXPECT_FALSE(detail->reviseButton->gameObject()->activeSelf());
    ASSERT_TRUE(detail->sendToRevisionButton->gameObject()->activeSelf());
    EXPECT_TRUE(detail->sendToRevisionButton->interactable());
    EXPECT_EQ(Text(status), prefix + LocalizationManger::Localize("rejected"));
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/SendToRevisionButton"));
    EXPECT_EQ(Text("Canvas/ReviseApprovePopup/Card/SubmitButton/Text"), LocalizationManger::Localize("send_to_revision"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "I added two animals"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows(LocalizationManger::Localize("submission_successful")); }));
    // The student stays with the resource, which says it waits for review now.
    EXPECT_TRUE(Shows(Name::PerStudentAssignmentDetail));
    EXPECT_FALSE(detail->submitForAprobalPopUp->gameObject()->activeSelf());
    EXPECT_EQ(Text(status), prefix + LocalizationManger::Localize("under_review"));
    EXPECT_FALSE(detail->sendToRevisionButton->interactable());
    // In the teacher's review list again.
    EXPECT_EQ(QueryInt("SELECT status FROM resources WHERE id = ?", resource), 2);
    EXPECT_EQ(QueryInt("SELECT count(*) FROM approvals WHERE resource_id = ?", resource), 1);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
}

TEST_F(ClassroomScreensTest, ADraftShownByTheReviewRuleStaysUnderReviewOnceListed) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    const std::int64_t resource = StudentAnswersTheSpark();
    // Not yet sent to the teacher: shown as a draft.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("DELETE FROM approvals WHERE resource_id = ?", resource);
    });
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_NO_FATAL_FAILURE(OpenSparkStudents("Make a spelling game"));
    const std::string row = std::string(kDetailRows) + "/StudentItem0";
    ASSERT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("draft"); }));
    // The record the list holds still has the status the service gave.
    auto cached = ClassroomScreenCache::Get().cacheAssignmentData;
    ASSERT_NE(cached, nullptr);
    bool found = false;
    for (const auto& assignment : *cached) {
        for (const auto& student : assignment.GetUsers()) {
            if (student->resource.id == resource) {
                found = true;
                EXPECT_EQ(student->resource.status_obj.id, 2);
            }
        }
    }
    EXPECT_TRUE(found);

    // Sent to the teacher meanwhile: the next showing says under review.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '2030')", resource,
                  server.seeded().teacherId);
    });
    ASSERT_TRUE(Ui().Click("Canvas/AssignmentDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kAssignmentRows, "ResourceName", "Make a spelling game") >= 0 && SpinnerHidden(); }));
    Settle(20);
    const int index = RowIndex(kAssignmentRows, "ResourceName", "Make a spelling game");
    ASSERT_TRUE(Ui().Click(std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(index)));
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    EXPECT_TRUE(WaitFor([&] { return Text(row + "/StatusBadge/Text") == LocalizationManger::Localize("under_review"); }));
}

// The teacher's class work shows what the student sent with the completion: the score the
// service records and the reflection written for this assignment, not an older one.
TEST_F(ClassroomScreensTest, ACompletedAssignmentShowsTheScoreAndReflectionTheStudentSent) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    const auto& seed = server.seeded();
    const std::int64_t quiz = seed.resourcesByGame.at(3).front();
    std::string title;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        title = store.QueryText("SELECT title FROM resources WHERE id = ?", quiz).value_or("");
        // The student's score and completion, as the end of the game sends them.
        store.Run("UPDATE assignment_students SET score = 11, completed = 1, completed_date = '2030-01-03', "
                  "reflection = 'Fast and fun' WHERE student_id = ? AND assignment_id IN (SELECT id FROM assignments "
                  "WHERE resource_id = ?)",
                  seed.studentId, quiz);
    });
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/ViewAssignedButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kAssignmentRows, "ResourceName", title) >= 0 && SpinnerHidden(); }));
    const int index = RowIndex(kAssignmentRows, "ResourceName", title);
    ASSERT_TRUE(Ui().Click(std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(index)));
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    ASSERT_TRUE(WaitFor([] { return Contains(RowTexts(kDetailRows, "StudentName"), "Mika"); }));
    const int mika = RowIndex(kDetailRows, "StudentName", "Mika");
    const std::string row = std::string(kDetailRows) + "/StudentItem" + std::to_string(mika);
    EXPECT_EQ(Text(row + "/ScoreButton/Text"), "11%");
    EXPECT_EQ(Text(row + "/Reflection"), "Fast and fun");
}

TEST_F(ClassroomScreensTest, AClassWithoutAssignmentsSaysSoAndLeavesNoSpinner) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Math Explorers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/ViewAssignedButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    ASSERT_TRUE(WaitFor([] { return MessageShows("no assigned resources found!"); }));
    EXPECT_TRUE(WaitFor([] { return SpinnerHidden(); }, 100));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // Again without a reload and without a class, while nothing is cached: no request,
    // and the spinner does not wait for a reply that never comes.
    auto* assigned = Screen<AssignedResourcesScreen>();
    manager->ChangeTo(Name::ClassroomDetails);
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !Find("Canvas/ClassroomDetails/SparkLoading"); }));
    Settle(20);
    const int before = RequestsTo("api/v2/exercise_data/");
    assigned->classData = nullptr;
    assigned->currentClassroomID = 0;
    assigned->needReload = false;
    manager->ChangeTo(Name::AssignedResources);
    ASSERT_TRUE(Lands(Name::AssignedResources));
    Settle(30);
    EXPECT_TRUE(SpinnerHidden());
    EXPECT_EQ(LoadingPopup::instance->PendingDeadlines(), 0u);
    EXPECT_EQ(RequestsTo("api/v2/exercise_data/"), before);
}

TEST_F(ClassroomScreensTest, AParentSeesMyKidsWithoutTheTeachersActions) {
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty(); }));
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "My Kids");
    EXPECT_EQ(RowTexts(kStudentRows, "StudentName"), (std::vector<std::string>{"Mika"}));
    auto* details = Screen<ClassroomDetails>();
    EXPECT_FALSE(details->backButton->activeSelf());
    EXPECT_FALSE(details->sparkMenu->activeSelf());
    EXPECT_FALSE(details->viewAssignedResourcesButton->interactable());
    // Nothing of a class's assignments to view on My Kids: the button is not offered.
    EXPECT_FALSE(details->viewAssignedResourcesButton->gameObject()->activeSelf());
    EXPECT_EQ(App::reference->persistance->GetSelectedClass(), 0);
    EXPECT_EQ(App::reference->persistance->GetSelectedClassName(), "My Kids");
    EXPECT_EQ(RequestsTo("api/v2/sparks_data/"), 0);
}

// A parent taps a child on My Kids: the child's games waiting for this parent's approval
// are listed (not another child's, not one sent to the teacher); one opens on the
// per-student screen, Back returns to My Kids, and approving it there reaches the service.
TEST_F(ClassroomScreensTest, AParentTapsAChildAndApprovesTheGameTheChildSent) {
    const auto& seed = server.seeded();
    auto sent = [&](std::int64_t owner, const std::string& title, std::int64_t approver) {
        std::int64_t id = 0;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("INSERT INTO resources(owner_id, title, description, game, status, created_at, updated_at) VALUES "
                      "(?, ?, 'Made at home', 3, 2, '2030-01-02 10:00:00', '2030-01-02 10:00:00')",
                      owner, title);
            id = store.LastInsertId();
            store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '2030')", id,
                      approver);
        });
        return id;
    };
    const std::int64_t mine = sent(seed.studentId, "Farm animals quiz", seed.parentId);
    sent(seed.studentId, "For the teacher", seed.teacherId);
    sent(seed.student2Id, "Someone else's", seed.parentId);
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    // The sign-in's loading popup goes once the children are listed.
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty() && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click(std::string(kStudentRows) + "/StudentItem0"));
    const std::string panel = "Canvas/ClassroomDetails/KidWork";
    ASSERT_TRUE(WaitFor([&] { return Find(panel) != nullptr && SpinnerHidden(); }));
    EXPECT_EQ(Text(panel + "/Title"), "Mika: " + LocalizationManger::Localize("kid_waiting_approval"));
    ASSERT_TRUE(WaitFor([&] { return !RowTexts(panel + "/WorkList/Content", "Title").empty(); }));
    EXPECT_EQ(RowTexts(panel + "/WorkList/Content", "Title"), (std::vector<std::string>{"Farm animals quiz"}));
    EXPECT_EQ(RowTexts(panel + "/WorkList/Content", "Game"), (std::vector<std::string>{"Quizmore"}));
    EXPECT_EQ(Find(panel + "/EmptyText"), nullptr);
    EXPECT_GE(RequestsTo("api/search_approval/"), 1);

    ASSERT_TRUE(Ui().Click(panel + "/WorkList/Content/KidWorkItem0"));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] {
        return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Farm animals quiz" && SpinnerHidden();
    }));
    auto* detail = Screen<::UI::Screens::PerStudentAssignmetDetail>();
    EXPECT_TRUE(detail->aproveButton->gameObject()->activeSelf());
    EXPECT_TRUE(detail->aproveButton->interactable());
    // Back leads where the parent came from, the panel put away.
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty() && SpinnerHidden(); }));
    EXPECT_EQ(Find(panel), nullptr);

    ASSERT_TRUE(Ui().Click(std::string(kStudentRows) + "/StudentItem0"));
    ASSERT_TRUE(WaitFor([&] { return !RowTexts(panel + "/WorkList/Content", "Title").empty() && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click(panel + "/WorkList/Content/KidWorkItem0"));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] {
        return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Farm animals quiz" && SpinnerHidden();
    }));
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/ApproveButton"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "Lovely"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("game_approved")));
    EXPECT_EQ(QueryInt("SELECT status FROM resources WHERE id = ?", mine), 6);
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // Nothing waits any more, and the panel says so.
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty() && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click(std::string(kStudentRows) + "/StudentItem0"));
    ASSERT_TRUE(WaitFor([&] { return Find(panel + "/EmptyText") != nullptr && SpinnerHidden(); }));
    EXPECT_TRUE(RowTexts(panel + "/WorkList/Content", "Title").empty());
    ASSERT_TRUE(Ui().Click(panel + "/CloseButton"));
    EXPECT_EQ(Find(panel), nullptr);
    EXPECT_TRUE(Shows(Name::ClassroomDetails));
}

// "My Kids" is a parent's first screen: its own Log out button leads back to the start, and the
// teacher who signs in next neither sees that button nor the parent's children.
TEST_F(ClassroomScreensTest, AParentLogsOutFromMyKidsAndTheNextTeacherSeesNoneOfIt) {
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty(); }));
    auto* details = Screen<ClassroomDetails>();
    ASSERT_TRUE(details->logoutButton->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    EXPECT_EQ(App::reference->persistance->GetUser().username, "");
    EXPECT_EQ(App::reference->persistance->GetUser().userType, "");

    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    EXPECT_FALSE(details->logoutButton->activeSelf());
    EXPECT_TRUE(details->backButton->activeSelf());
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "Room 4 Readers");
}

// The dashboard's Create opens an empty editor that can go on to the questions, whatever
// resource was opened for editing before.
TEST_F(ClassroomScreensTest, CreateOnTheDashboardOpensANewResourceReadyForItsQuestions) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ZeltorKorvoGames::Core::Resource earlier;
    earlier.id = 77;
    App::reference->persistance->SaveEditData(earlier);
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateResourceButton"));
    ASSERT_TRUE(Lands(Name::CreateResource));
    Settle(5);
    EXPECT_EQ(App::reference->persistance->GetEditResourceData(), nullptr);
    auto* editor = manager->GetScreenByName(Name::CreateResource)->GetComponent<CreateResourceScreen>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->continueButton->interactable());
    EXPECT_EQ(RequestsTo("api/resources_info/"), 0);
}

TEST_F(ClassroomScreensTest, TheNextTeacherSeesNothingOfTheLastOne) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/TopBar/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    // Hold the second teacher's class list, so the screen is seen before its reply.
    zeltor::service::FaultRule hold;
    hold.path = "api/classes/";
    hold.method = "GET";
    hold.hold = true;
    server.faults().Add(hold);
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher2"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    Settle(5);
    EXPECT_TRUE(RowTexts(kClassRows, "ClassName").empty());
    server.faults().Release("api/classes/");
    server.faults().Clear();
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kClassRows, "ClassName").empty(); }));
    EXPECT_EQ(RowTexts(kClassRows, "ClassName"), (std::vector<std::string>{"Art Corner"}));
    // Nor does the class details screen keep the last teacher's class room.
    auto* details = Screen<ClassroomDetails>();
    details->classData = nullptr;
    manager->ChangeTo(Name::ClassroomDetails);
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    Settle(5);
    EXPECT_NE(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "Room 4 Readers");
    EXPECT_TRUE(RowTexts(kStudentRows, "StudentName").empty());
}

}  // namespace
