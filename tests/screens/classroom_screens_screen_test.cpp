// The screen UI's class-room screens and popups as a teacher sees them on the 540x960
// portrait screen, drawn offscreen by the SDL renderer, in each offered language: every
// named control on screen and apart from the others, every text fitting and legible.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/media/image_codec.h"
#include "engine/net/player_hooks.h"
#include "engine/net/request_pump.h"
#include "engine/testing/fake_platform.h"
#include "engine/text/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/app/boot_scene.h"
#include "src/app/start_scene.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/ui/confirmation_popup.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/question_card_view.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/classroom/screens/student_item.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/core/localization_manger.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/ui/screen_manager.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/app_test_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using namespace ZeltorKorvoGames::UI::Screens;
using ZeltorKorvoGames::Core::Models::AssignedItemData;
using ZeltorKorvoGames::Core::Models::AssignedStudentData;
using Name = ClassroomScreenName;

ZeltorKorvo::Models::KidData Kid(const std::string& first, int level, int id) {
    ZeltorKorvo::Models::KidData kid;
    kid.firstname = first;
    kid.lastname = "Okafor";
    kid.student_levels.student = level;
    kid.id = id;
    return kid;
}

// A picture file of a framed coloured square, as the screens load one by address.
std::string WritePicture(const std::string& folder, const std::string& name, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b) {
    constexpr int kSide = 32;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool frame = x < 3 || y < 3 || x >= kSide - 3 || y >= kSide - 3;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
            p[0] = frame ? 20 : r;
            p[1] = frame ? 20 : g;
            p[2] = frame ? 20 : b;
            p[3] = 255;
        }
    }
    const auto png = engine::media::ImageCodec::EncodePng(rgba, kSide, kSide);
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                               static_cast<std::streamsize>(png.size()));
    return "file://" + path;
}

// A short quiet tone as a WAV file.
std::string WriteSound(const std::string& folder, const std::string& name) {
    constexpr std::uint32_t kRate = 8000;
    constexpr std::uint32_t kSamples = 800;
    std::vector<std::uint8_t> bytes;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + kSamples * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(kSamples * 2);
    for (std::uint32_t i = 0; i < kSamples; ++i) u16(static_cast<std::uint16_t>((i / 10) % 2 == 0 ? 2000 : -2000));
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
    return "file://" + path;
}

class ClassroomScreensScreen : public ::testing::TestWithParam<const char*> {
protected:
    // Local files are read from the data folder only.
    static std::string Media() {
        const std::string folder = engine::Application::persistentDataPath() + "/pictures";
        std::filesystem::create_directories(folder);
        return folder;
    }

    void SetUp() override {
        // Pictures and sounds are read from files of this test's data folder.
        engine::net::AttachToRun();
        engine::net::RequestPump::Current().settings.localFileRoot = engine::Application::persistentDataPath();
        ZeltorKorvo::BootScene::RegisterScenes(zeltor_test::OfflineSettings(), ZeltorKorvo::UI::NewStartScene::kName);
        ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
        ASSERT_TRUE(screen.RunUntil([] { return engine::SceneManager::activeSceneName() == "NewStart"; }));
        manager = engine::Object::FindObjectOfType<ScreenManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(screen.RunUntil([this] { return manager->GetCurrentScreen() != nullptr; }));
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        screen.StepFrames(2);
    }

    // Shows the screen's object alone, without its opening (which needs the service).
    engine::GameObject* Reveal(const std::string& name) {
        if (ZeltorScreen* current = manager->GetCurrentScreen()) current->gameObject()->SetActive(false);
        engine::GameObject* root = manager->GetScreenByName(name)->gameObject();
        root->SetActive(true);
        screen.StepFrames(10);
        return root;
    }

    engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t != nullptr ? t->gameObject() : nullptr;
    }

    // Captures, then checks the named controls and every shown text under the root.
    void ExpectReadable(engine::GameObject* root, const std::string& shot, const std::vector<std::string>& controls) {
        ASSERT_EQ(engine::Screen::width(), 540);
        ASSERT_EQ(engine::Screen::height(), 960);
        ASSERT_TRUE(screen.Capture("classroom_" + shot + "_" + GetParam() + ".png"));
        std::vector<engine::GameObject*> list;
        for (const std::string& path : controls) {
            engine::GameObject* control = Child(root, path);
            if (control == nullptr) continue;
            SCOPED_TRACE(path);
            EXPECT_TRUE(control->activeInHierarchy());
            EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(control)));
            list.push_back(control);
        }
        ScreenPlayer::ExpectLaidOut(list);
        ScreenPlayer::Legibility rules;
        rules.minInk = 10;
        rules.minPixels = 18.0f;
        rules.checkBehind = false;
        int shown = 0;
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty() || !text->isActiveAndEnabled()) continue;
            ++shown;
            SCOPED_TRACE(text->gameObject()->name + " \"" + text->text() + "\"");
            screen.ExpectLegible(text, rules);
        }
        EXPECT_GE(shown, static_cast<int>(controls.size()) / 2);
        screen.ExpectTidy(root);
    }

    bool Spanish() const { return std::string(GetParam()) == "es"; }

    ScreenPlayer screen;
    engine::testing::FakePlatform platform;
    ScreenManager* manager = nullptr;
};

TEST_P(ClassroomScreensScreen, Dashboard) {
    auto* root = Reveal(Name::TeacherDashboard);
    auto* dashboard = manager->GetScreen<TeacherDashboard>();
    auto first = std::make_shared<ClassInfo>();
    first->className = "Room 4 Readers";
    first->students = {Kid("Mika", 40, 1), Kid("Leo", 0, 2)};
    first->sparks = "12";
    first->assignments = "7";
    first->imageURL = WritePicture(Media(), "class.png", 240, 170, 40);
    auto second = std::make_shared<ClassInfo>();
    second->className = "Exploradores de matemáticas";
    dashboard->RefreshList({first, second});
    dashboard->createResourceButton->SetActive(true);
    screen.StepFrames(10);
    auto* picture = Child(root, "ClassList/Content/ClassroomItem0")->GetComponent<RemotePicture>();
    ASSERT_TRUE(screen.RunUntil([&] { return picture->loaded(); }));
    screen.StepFrames(2);
    ExpectReadable(root, "dashboard",
                   {"TopBar", "ClassList", "CreateClassroomButton", "AssignResourceButton", "CreateResourceButton"});
    // The picture beside the name and counts, none of them covered.
    ScreenPlayer::ExpectLaidOut({Child(root, "ClassList/Content/ClassroomItem0/ClassImage"),
                                 Child(root, "ClassList/Content/ClassroomItem0/ClassName"),
                                 Child(root, "ClassList/Content/ClassroomItem0/StudentsCount"),
                                 Child(root, "ClassList/Content/ClassroomItem0/AssignmentsCount")});
    // A class room without a picture shows none.
    EXPECT_FALSE(Child(root, "ClassList/Content/ClassroomItem1/ClassImage")->activeSelf());
    // Counts the list does not carry stay blank while they load, never a made-up zero.
    EXPECT_EQ(Child(root, "ClassList/Content/ClassroomItem1/SparksCount")->GetComponent<engine::ui::Text>()->text(), "");
    EXPECT_EQ(Child(root, "ClassList/Content/ClassroomItem0/SparksCount")->GetComponent<engine::ui::Text>()->text(), "12");
    EXPECT_EQ(Child(root, "ClassList/Content/ClassroomItem1/StudentsCount")->GetComponent<engine::ui::Text>()->text(), "0");
}

TEST_P(ClassroomScreensScreen, ClassDetails) {
    auto* root = Reveal(Name::ClassroomDetails);
    auto* details = manager->GetScreen<ClassroomDetails>();
    details->classroomName->SetText("Room 4 Readers");
    details->sparksCount->SetText("1");
    details->assignedResourcesCount->SetText("2");
    auto mika = Kid("Mika", 40, 1);
    mika.avatar = WritePicture(Media(), "mika.png", 90, 200, 120);
    details->RefreshStudentslList({mika, Kid("Leonardo", 85, 2)});
    auto* avatar = Child(root, "StudentList/Content/StudentItem0")->GetComponent<RemotePicture>();
    ASSERT_TRUE(screen.RunUntil([&] { return avatar->loaded(); }));
    screen.StepFrames(10);
    ExpectReadable(root, "class_details",
                   {"TopBar", "SparksLabel", "SparksCount", "AssignedLabel", "AssignedCount", "StudentList",
                    "AddStudentButton", "AssignResourceButton", "SparkMenu/AssignSparkButton", "SparkMenu/ViewSparksButton",
                    "ViewAssignedButton"});
    EXPECT_EQ(Child(root, "StudentList/Content/StudentItem1/ScoreButton/Text")->GetComponent<engine::ui::Text>()->text(),
              "85%");
    ScreenPlayer::ExpectLaidOut({Child(root, "StudentList/Content/StudentItem0/Avatar"),
                                 Child(root, "StudentList/Content/StudentItem0/StudentName"),
                                 Child(root, "StudentList/Content/StudentItem0/ScoreButton")});
    EXPECT_FALSE(Child(root, "StudentList/Content/StudentItem1/Avatar")->activeSelf());
    // A score the teacher cannot change here still stands out from its badge as drawn.
    for (const char* row : {"StudentItem0", "StudentItem1"}) {
        SCOPED_TRACE(row);
        auto* badge = Child(root, std::string("StudentList/Content/") + row + "/ScoreButton");
        ASSERT_NE(badge, nullptr);
        const engine::Rect r = ScreenPlayer::ScreenRect(badge);
        const engine::Color32 face = screen.At(static_cast<int>(r.x + 2), static_cast<int>(r.y + 2));
        EXPECT_GE(ScreenPlayer::Contrast(engine::Color32(engine::Color::White()), face), 3.0) << face;
    }
}

TEST_P(ClassroomScreensScreen, CreateClassroomAndStudent) {
    auto* root = Reveal(Name::CreateClassroom);
    auto* create = manager->GetScreen<CreateClassroom>();
    ZeltorKorvo::Models::ClassesTypesList types;
    types.classes.resize(2);
    types.classes[0].id = 1;
    types.classes[0].name = "Classroom";
    types.classes[0].name_es = "Salón de clases";
    types.classes[1].id = 2;
    types.classes[1].name = "Club";
    types.classes[1].name_es = "Club";
    create->AddDropdownClassesTypes(types);
    screen.StepFrames(5);
    ExpectReadable(root, "create_classroom",
                   {"TopBar", "ClassroomName", "ClassroomDescription", "TypeLabel", "ClassType", "CreateButton"});
    EXPECT_FALSE(create->createButton->interactable());

    auto* studentRoot = Reveal(Name::CreateStudent);
    auto* student = manager->GetScreen<CreateStudent>();
    ZeltorKorvo::Models::GradeSubjectsList2 grades;
    grades.GradeSubjectList.resize(1);
    grades.GradeSubjectList[0].id = 7;
    grades.GradeSubjectList[0].name = "Grade 1";
    grades.GradeSubjectList[0].name_es = "1.º";
    student->AddGradesDropdown(grades);
    screen.StepFrames(5);
    ExpectReadable(studentRoot, "create_student",
                   {"TopBar", "FirstName", "LastName", "GradeLabel", "Grade", "NoGradesText", "CreateButton"});
}

TEST_P(ClassroomScreensScreen, AssignedResourcesAndTheirStudents) {
    auto* root = Reveal(Name::AssignedResources);
    auto* assigned = manager->GetScreen<AssignedResourcesScreen>();
    AssignedItemData spark;
    spark.title = "Make a spelling game";
    spark.dueDate = "2030/07/15";
    spark.gameID = GameID::letterhive;
    spark.completedCount = 1;
    spark.totalStudents = "2";
    auto student = std::make_shared<AssignedStudentData>();
    student->user_obj.firstname = "Mika";
    student->resource.id = 40;
    student->resource.created_at = "2030-01-02";
    student->resource.score = 90;
    student->resource.status_obj.id = 3;
    spark.Students.push_back(student);
    AssignedItemData quiz = spark;
    quiz.title = "Animales del bosque";
    quiz.gameID = GameID::quizmore;
    quiz.completedCount = 0;
    // A resource row: its picture from the service instead of a game's logo.
    AssignedItemData reading = quiz;
    reading.title = "Reading";
    reading.gameID = GameID::noGame;
    reading.icon = WritePicture(Media(), "reading.png", 60, 120, 230);
    assigned->SetClassroomType("Room 4 Readers", LocalizationManger::Localize("assigned_sparks"), true);
    assigned->LoadResourcesList({spark, quiz, reading});
    auto* readingPicture = Child(root, "AssignmentList/Content/AssignedResourceItem2")->GetComponent<RemotePicture>();
    ASSERT_TRUE(screen.RunUntil([&] { return readingPicture->loaded(); }));
    screen.StepFrames(10);
    ExpectReadable(root, "assigned", {"TopBar", "AssignmentList", "NewAssignmentButton"});
    for (const char* row : {"AssignedResourceItem0", "AssignedResourceItem1", "AssignedResourceItem2"}) {
        SCOPED_TRACE(row);
        auto* icon = Child(root, std::string("AssignmentList/Content/") + row + "/Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->activeInHierarchy());
        EXPECT_NE(icon->GetComponent<engine::ui::Image>()->sprite(), nullptr);
        ScreenPlayer::ExpectLaidOut({icon, Child(root, std::string("AssignmentList/Content/") + row + "/ResourceName"),
                                     Child(root, std::string("AssignmentList/Content/") + row + "/CompleteRatio")});
    }

    auto* detailsRoot = Reveal(Name::AssignmentDetails);
    auto* details = manager->GetScreen<AssignmentDetails>();
    details->assignment = spark;
    details->isSpark = true;
    details->Open();
    screen.StepFrames(20);
    ExpectReadable(detailsRoot, "assignment_details", {"TopBar", "DueDate", "HeaderGameName", "StudentList"});
    auto* badge = Child(detailsRoot, "StudentList/Content/StudentItem0/StatusBadge/Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetComponent<engine::ui::Text>()->text(), LocalizationManger::Localize("game_approved"));

    // The score popup over the details.
    auto* score = details->scorePopup.Get();
    score->gameObject()->SetActive(true);
    screen.StepFrames(10);
    ExpectReadable(score->gameObject(), "score_popup", {"Card/Title", "Card/ScoreInput", "Card/CloseButton", "Card/SubmitButton"});
}

TEST_P(ClassroomScreensScreen, OneStudentsResourceAndTheReviewPopup) {
    auto* root = Reveal(Name::PerStudentAssignmentDetail);
    auto* detail = manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>();
    ZeltorKorvoGames::Core::Resource shown;
    shown.title = "Animal words";
    shown.description = "Five animals to spell";
    shown.imageURL = WritePicture(Media(), "animals.png", 250, 200, 60);
    shown.soundURL = WriteSound(Media(), "animals.wav");
    ZeltorKorvoGames::Core::Question question;
    question.title = "Spell cat";
    question.questionImageURL = WritePicture(Media(), "cat.png", 230, 140, 60);
    question.questionSoundURL = WriteSound(Media(), "cat.wav");
    question.answers.resize(2);
    question.answers[0].text = "cat";
    question.answers[0].isCorrect = true;
    question.answers[0].iconURL = WritePicture(Media(), "cat_small.png", 240, 240, 240);
    question.answers[1].text = "kat";
    // Without media: no picture and no sound button.
    ZeltorKorvoGames::Core::Question plain;
    plain.title = "Spell dog";
    plain.answers.resize(1);
    plain.answers[0].text = "dog";
    plain.answers[0].isCorrect = true;
    shown.questions = {question, plain};
    detail->SetReviewStatus(2);
    detail->ShowResourceInfo(shown);
    const std::string card = "QuestionList/Content/QuestionCard0";
    auto* cardView = Child(root, card)->GetComponent<::UI::Screens::QuestionCardView>();
    auto* answerPicture = Child(root, card + "/Answers/AnswerItem")->GetComponent<RemotePicture>();
    ASSERT_TRUE(screen.RunUntil([&] {
        return detail->resourceIcon->loaded() && cardView->picture->loaded() && answerPicture->loaded() &&
               detail->resourceAudio->clip() != nullptr && cardView->questionAudio->clip() != nullptr;
    }));
    screen.StepFrames(10);
    ExpectReadable(root, "per_student", {"TopBar", "ResourceIcon", "ResourceDescription", "SoundButton", "StatusText",
                                         "QuestionList", "PlayButton", "ApproveButton", "ReviseButton"});
    ScreenPlayer::ExpectLaidOut({Child(root, card + "/Question"), Child(root, card + "/SoundButton"),
                                 Child(root, card + "/Picture"), Child(root, card + "/Answers")});
    ScreenPlayer::ExpectLaidOut({Child(root, card + "/Answers/AnswerItem/Text"), Child(root, card + "/Answers/AnswerItem/Picture")});
    // The second card has neither.
    EXPECT_FALSE(Child(root, "QuestionList/Content/QuestionCard1/Picture")->activeSelf());
    EXPECT_FALSE(Child(root, "QuestionList/Content/QuestionCard1/SoundButton")->activeSelf());
    auto* popup = detail->submitForAprobalPopUp.Get();
    popup->OpenForReject();
    popup->OpenWithResourceId(40, GameID::noGame);
    screen.StepFrames(10);
    ExpectReadable(popup->gameObject(), "review_popup", {"Card/MessageInput", "Card/CancelButton", "Card/SubmitButton"});
    EXPECT_EQ(popup->submitText->text(), LocalizationManger::Localize("reject"));
}

TEST_P(ClassroomScreensScreen, AStudentsOwnResourceSentBack) {
    auto* root = Reveal(Name::PerStudentAssignmentDetail);
    auto* detail = manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>();
    ZeltorKorvoGames::Core::Resource shown;
    shown.title = "Animal words";
    shown.description = Spanish() ? "Cinco animales para deletrear" : "Five animals to spell";
    ZeltorKorvoGames::Core::Question question;
    question.title = "Spell cat";
    question.answers.resize(1);
    question.answers[0].text = "cat";
    question.answers[0].isCorrect = true;
    shown.questions = {question};
    // The student's view: the own button instead of the teacher's two.
    detail->aproveButton->gameObject()->SetActive(false);
    detail->reviseButton->gameObject()->SetActive(false);
    detail->sendToRevisionButton->gameObject()->SetActive(true);
    detail->SetReviewStatus(5);
    detail->ShowResourceInfo(shown);
    screen.StepFrames(10);
    ExpectReadable(root, "per_student_sent_back",
                   {"TopBar", "ResourceDescription", "StatusText", "QuestionList", "PlayButton", "SendToRevisionButton"});
    EXPECT_TRUE(detail->sendToRevisionButton->interactable());
    EXPECT_EQ(detail->statusText->text(),
              LocalizationManger::Localize("spark_header") + ": " + LocalizationManger::Localize("rejected"));
    auto* popup = detail->submitForAprobalPopUp.Get();
    popup->OpenForRevision();
    popup->OpenWithResourceId(40, GameID::noGame);
    screen.StepFrames(10);
    ExpectReadable(popup->gameObject(), "send_to_revision_popup", {"Card/MessageInput", "Card/CancelButton", "Card/SubmitButton"});
    EXPECT_EQ(popup->submitText->text(), LocalizationManger::Localize("send_to_revision"));
}

TEST_P(ClassroomScreensScreen, AssignPopupInResourceMode) {
    Reveal(Name::ClassroomDetails);
    auto* popup = manager->GetScreen<ClassroomDetails>()->assignPopup.Get();
    ASSERT_NE(popup, nullptr);
    ZeltorKorvoGames::Core::Resource resource;
    resource.id = 77;
    resource.title = Spanish() ? "Animales del bosque" : "Forest animals";
    resource.gameID = GameID::quizmore;
    popup->OpenForResource(resource);
    if (auto* question = ClassroomPopups::confirmation.Get()) question->Popup->SetActive(false);
    ClassInfo room;
    room.classID = 0;
    room.className = "Room 4 Readers";
    auto mika = Kid("Mika", 40, 1);
    mika.avatar = WritePicture(Media(), "mika.png", 90, 200, 120);
    room.students = {mika, Kid("Leonardo", 10, 2)};
    popup->RefreshStudentslList({room});
    auto* avatar = Child(popup->gameObject(), "Card/StudentList/Content/SelectableStudentItem0")->GetComponent<RemotePicture>();
    ASSERT_TRUE(screen.RunUntil([&] { return avatar->loaded(); }));
    screen.StepFrames(10);
    ExpectReadable(popup->gameObject(), "assign_popup_resource",
                   {"Card/Title", "Card/ClassDropdown", "Card/GamesDropdown", "Card/MessageInput", "Card/DueDateLabel",
                    "Card/EarlierDate", "Card/DateButton", "Card/LaterDate", "Card/StudentList", "Card/SelectAllButton",
                    "Card/SelectedCount", "Card/CloseButton", "Card/AssignButton"});
    EXPECT_FALSE(Child(popup->gameObject(), "Card/TitleGroup")->activeSelf());
    EXPECT_EQ(popup->title->text(), LocalizationManger::Localize("assigning_for") + resource.title);
    EXPECT_FALSE(popup->gamesDropdown->interactable());
    ScreenPlayer::ExpectLaidOut({Child(popup->gameObject(), "Card/StudentList/Content/SelectableStudentItem0/Box"),
                                 Child(popup->gameObject(), "Card/StudentList/Content/SelectableStudentItem0/Avatar"),
                                 Child(popup->gameObject(), "Card/StudentList/Content/SelectableStudentItem0/StudentName")});
}

TEST_P(ClassroomScreensScreen, AssignPopupInSparkMode) {
    Reveal(Name::ClassroomDetails);
    auto* popup = manager->GetScreen<ClassroomDetails>()->assignPopup.Get();
    ASSERT_NE(popup, nullptr);
    popup->isAssignSparkPopup = true;
    popup->OpenAssignPopup();
    // The offline question of the opening is not what this shot shows.
    if (auto* question = ClassroomPopups::confirmation.Get()) question->Popup->SetActive(false);
    ClassInfo room;
    room.classID = 0;
    room.className = "Room 4 Readers";
    room.students = {Kid("Mika", 40, 1), Kid("Leonardo", 10, 2)};
    popup->RefreshStudentslList({room});
    popup->SelectALlStudents(true);
    // The widest due date: two-digit month and day.
    popup->assignmentDate = *engine::text::DateTime::FromParts(2026, 12, 28);
    popup->ShiftDate(0);
    screen.StepFrames(10);
    EXPECT_EQ(popup->dateText->text(), "12/28/2026");
    ExpectReadable(popup->gameObject(), "assign_popup",
                   {"Card/Title", "Card/ClassDropdown", "Card/GamesDropdown", "Card/TitleGroup/TitleInput",
                    "Card/MessageInput", "Card/DueDateLabel", "Card/EarlierDate", "Card/DateButton", "Card/LaterDate",
                    "Card/StudentList", "Card/SelectAllButton", "Card/SelectedCount", "Card/CloseButton",
                    "Card/AssignButton"});
    EXPECT_EQ(popup->selectedStudentsCount->text(), "2 " + LocalizationManger::Localize("students"));
    EXPECT_EQ(popup->gamesDropdown->value(), 1);
    // The chosen game shows its icon before its name, and so does each game of the open list.
    auto* icon = popup->gamesDropdown->captionImage.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isActiveAndEnabled());
    EXPECT_EQ(icon->sprite(), popup->gameIcons->GetSprite(GameID::Kartlane));
    EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(icon->gameObject()),
                                       ScreenPlayer::InkBox(popup->gamesDropdown->captionText.Get())));
    popup->gamesDropdown->Show();
    screen.StepFrames(2);
    ASSERT_NE(popup->gamesDropdown->list(), nullptr);
    auto* item = popup->gamesDropdown->list()->transform()->Find("Content/Item 2: Gulpfin");
    ASSERT_NE(item, nullptr);
    auto* picture = item->Find("Item Image");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->gameObject()->GetComponent<engine::ui::Image>()->sprite(),
              popup->gameIcons->GetSprite(GameID::Gulpfin));
    ASSERT_TRUE(screen.Capture(std::string("classroom_assign_popup_games_") + GetParam() + ".png"));
    ScreenPlayer::Legibility rules;
    rules.minInk = 10;
    rules.checkBehind = false;
    auto* label = item->Find("Item Label")->gameObject()->GetComponent<engine::ui::Text>();
    screen.ExpectLegible(label, rules);
    EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(picture->gameObject()), ScreenPlayer::InkBox(label)));
    popup->gamesDropdown->Hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, ClassroomScreensScreen, ::testing::Values("en", "es"));

}  // namespace
