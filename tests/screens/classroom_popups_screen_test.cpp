// The assignment wizard and the class-room popup as a signed-in teacher sees them on the
// 540x960 portrait screen, drawn offscreen by the SDL renderer, in each offered language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/classroom/assign_popup.h"
#include "src/classroom/class_room_list.h"
#include "src/classroom/assing_spark_card.h"
#include "src/classroom/kid_item.h"
#include "src/classroom/post_resource_score.h"
#include "src/classroom/question_object.h"
#include "src/classroom/resource_info_controller.h"
#include "src/classroom/resource_list_user_object.h"
#include "src/classroom/teacher_manager_card.h"
#include "src/classroom/teacher_spark_list_controller.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "service/database.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_service.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

class ClassroomPopupsScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(path); }

    void SignInTeacher() { SignIn("teacher"); }

    void SignIn(const std::string& account) {
        engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(zeltor_test::BootServed(screen, server));
        ASSERT_TRUE(WaitFor([] { return ZeltorKorvo::ZeltorLib::UIDatabase() != nullptr && Active(Db().Start.Get()); }));
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
        std::string username, password;
        ASSERT_TRUE(zeltor_test::SeededAccount(account, &username, &password));
        bool done = false;
        ZeltorKorvo::ZeltorLib::Service().Login(username, password, [&done] { done = true; });
        ASSERT_TRUE(WaitFor([&done] { return done && ZeltorKorvo::ZeltorLib::User().HasData(); }));
        ASSERT_TRUE(WaitFor([] { return Active(Db().GameSelectionWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    }

    AssignPopup* OpenWizard() {
        ZeltorKorvo::ZeltorLibUI::Popups->AddPopup(Db().AssignPopup.Get());
        auto* w = Db().AssignPopup->GetComponent<AssignPopup>();
        w->SetSparkMode(false);
        w->SetTitleText("Sea animals");
        EXPECT_TRUE(WaitFor([w] { return w->classesLoaded && !w->Rows().empty(); }));
        screen.StepFrames(3);
        return w;
    }

    static void ExpectReachable(engine::GameObject* root) {
        for (auto* control : root->GetComponentsInChildren<engine::ui::Selectable>()) {
            SCOPED_TRACE(control->gameObject()->name);
            const engine::Rect r = ScreenPlayer::ScreenRect(control->gameObject());
            EXPECT_GE(std::min(r.width, r.height), 40.0f);
        }
    }

    // Each shown text is legible and stands out from what lies right behind it.
    void ExpectReadable(engine::GameObject* root, int atLeast) const {
        ScreenPlayer::Legibility rules;
        rules.minInk = 10;
        rules.checkBehind = false;
        int texts = 0;
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty() || !text->enabled()) continue;
            ++texts;
            screen.ExpectLegible(text, rules);
            const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
            const engine::Color32 behind = screen.At(static_cast<int>(r.x + 1), static_cast<int>(r.y + 1));
            const double needed = text->fontSize() >= 24 ? 3.0 : 4.5;
            EXPECT_GE(ScreenPlayer::Contrast(engine::Color32(text->color()), behind), needed)
                << text->gameObject()->name << " \"" << text->text() << "\" on " << behind;
        }
        EXPECT_GE(texts, atLeast);
    }

    std::string Shot(const std::string& name) const { return name + "_" + GetParam() + ".png"; }
};

TEST_P(ClassroomPopupsScreen, AssignmentWizardTabsAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignInTeacher());
    AssignPopup* w = OpenWizard();
    auto* card = At("Canvas/AssignPopup/Card");
    ASSERT_TRUE(Active(card));
    ASSERT_TRUE(screen.Capture(Shot("assign_popup_date")));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    const bool es = std::string(GetParam()) == "es";
    EXPECT_EQ(w->title->text(), es ? "Asignando: Sea animals" : "Assigning: Sea animals");
    ScreenPlayer::ExpectLaidOut({At("Canvas/AssignPopup/Card/Title"), At("Canvas/AssignPopup/Card/Tabs"),
                                 At("Canvas/AssignPopup/Card/DatePanel"), At("Canvas/AssignPopup/Card/NextButton"),
                                 At("Canvas/AssignPopup/Card/CloseButton"),
                                 At("Canvas/AssignPopup/Card/CreateNewButton")});
    ExpectReachable(card);
    ExpectReadable(At("Canvas/AssignPopup/Card/DatePanel"), 2);
    ExpectReadable(At("Canvas/AssignPopup/Card/Tabs"), 3);

    w->NextTab();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("assign_popup_recipients")));
    EXPECT_EQ(w->recipientsTabText->text(), es ? "Estudiantes" : "Students");
    ExpectReadable(At("Canvas/AssignPopup/Card/RecipientsPanel"), 4);

    w->NextTab();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("assign_popup_message")));
    ExpectReadable(At("Canvas/AssignPopup/Card/MessagePanel"), 1);
    ExpectReadable(At("Canvas/AssignPopup/Card/AssignButton"), 1);
}

TEST_P(ClassroomPopupsScreen, ClassRoomPopupAndItsFormsAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignInTeacher());
    OpenWizard();
    ASSERT_TRUE(screen.Click(At("Canvas/AssignPopup/Card/CreateNewButton")));
    auto* rooms = Db().CreationWindows->GetComponent<ClassRoomList>();
    ASSERT_TRUE(WaitFor([rooms] { return !rooms->classes.empty() && !rooms->gradeIDs.empty(); }));
    screen.StepFrames(3);
    auto* card = At("Canvas/ClassRoomList/Card");
    ASSERT_TRUE(screen.Capture(Shot("class_room_list")));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    ExpectReachable(card);
    ExpectReadable(card, 4);

    rooms->ShowCreateStudent();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("class_room_list_student")));
    ExpectReadable(At("Canvas/ClassRoomList/Card/PanelCreateStudentsLayer"), 5);
    rooms->ShowCreateClassroom();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(Shot("class_room_list_classroom")));
    ExpectReadable(At("Canvas/ClassRoomList/Card/PanelCreateClassroomLayer"), 5);
}

TEST_P(ClassroomPopupsScreen, TeacherSparkListAndAStudentListAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignInTeacher());
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                  "updated_at) VALUES (?, 'Animal spelling', 'Mine', 15, 1, 1, '2', 0, 0)",
                  server.seeded().studentId);
        store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1, score = 80 WHERE "
                  "assignment_id = ? AND student_id = ?",
                  store.LastInsertId(), server.seeded().sparkAssignmentId, server.seeded().studentId);
    });
    ZeltorKorvo::ZeltorLibUI::Popups->ShowTeacherSparkList();
    auto* list = Db().teacherSparkList->GetComponent<TeacherSparkListController>();
    ASSERT_TRUE(WaitFor([list] { return !list->Cards().empty() && !list->FillingCards && !Active(Db().LoadingWidget.Get()); }));
    screen.StepFrames(3);
    auto* card = At("Canvas/TeacherSparkList/Card");
    ASSERT_TRUE(screen.Capture(Shot("teacher_spark_list")));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    ExpectReadable(At("Canvas/TeacherSparkList/Card/SparkListWindows"), 5);
    EXPECT_EQ(list->Cards().front()->completeText->text().substr(0, 4), "1 / ");

    list->Cards().front()->OnClick();
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(Shot("teacher_spark_students")));
    ASSERT_EQ(list->DetailRows().size(), 1u);
    ExpectReadable(At("Canvas/TeacherSparkList/Card/Details"), 4);
    ExpectReachable(At("Canvas/TeacherSparkList/Card/Details"));
}

TEST_P(ClassroomPopupsScreen, AStudentsGameDetailsAndTheScoreBoxAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignInTeacher());
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                  "updated_at) VALUES (?, 'Animal spelling', 'Five animal words', 15, 1, 1, '2', 0, 0)",
                  server.seeded().studentId);
        const int64_t made = store.LastInsertId();
        store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1, score = 80 WHERE "
                  "assignment_id = ? AND student_id = ?",
                  made, server.seeded().sparkAssignmentId, server.seeded().studentId);
        store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '')", made,
                  server.seeded().teacherId);
        store.Run("INSERT INTO questions(resource_id, title, ord, created_at, updated_at) VALUES (?, 'Which animal "
                  "says moo?', 0, '', '')",
                  made);
        const int64_t question = store.LastInsertId();
        int order = 0;
        for (const char* answer : {"Dog", "Cow", "Cat"}) {
            store.Run("INSERT INTO answers(question_id, text, is_correct, ord, created_at) VALUES (?, ?, ?, ?, '')",
                      question, answer, std::string(answer) == "Cow" ? 1 : 0, order++);
        }
        store.Run("INSERT INTO questions(resource_id, title, ord, created_at, updated_at) VALUES (?, 'Spell fox', 1, "
                  "'', '')",
                  made);
    });
    ZeltorKorvo::ZeltorLibUI::Popups->ShowTeacherSparkList();
    auto* list = Db().teacherSparkList->GetComponent<TeacherSparkListController>();
    ASSERT_TRUE(WaitFor([list] { return !list->Cards().empty() && !list->FillingCards && !Active(Db().LoadingWidget.Get()); }));
    list->Cards().front()->OnClick();
    screen.StepFrames(3);
    auto* row = list->DetailRows().front()->GetComponent<ResourceListUserObject>();
    // A game under review offers its approval on the row.
    ASSERT_TRUE(row->approveButton->gameObject()->activeSelf());
    ASSERT_TRUE(screen.Capture(Shot("review_row_under_review")));
    ExpectReadable(row->gameObject(), 6);
    ScreenPlayer::ExpectLaidOut({row->userName->gameObject(), row->ScoreText->gameObject(),
                                 row->resourceStatusUI->gameObject(), row->openButton->gameObject(),
                                 row->approveButton->gameObject(), row->rejectButton->gameObject()});

    ASSERT_TRUE(screen.Click(row->openButton->gameObject()));
    ResourceInfoController* panel = list->resourceInfoController.Get();
    ASSERT_TRUE(WaitFor([panel] { return panel->Questions().size() == 2u && !Active(Db().LoadingWidget.Get()); }));
    QuestionObject* moo = panel->Questions().front();
    ASSERT_TRUE(screen.Click(moo->showAnswerButton->gameObject()));
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(Shot("review_resource_details")));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(panel->gameObject())));
    ExpectReadable(panel->gameObject(), 9);
    ExpectReachable(panel->gameObject());
    ScreenPlayer::ExpectLaidOut({panel->Title->gameObject(), panel->Description->gameObject(),
                                 panel->playButton->gameObject(), panel->approveButton->gameObject(),
                                 panel->rejectButton->gameObject(), moo->questionText->gameObject(),
                                 moo->showAnswerButton->gameObject(), panel->Questions()[1]->questionText->gameObject()});
    ASSERT_TRUE(screen.Click(panel->transform()->Find("BackButton")->gameObject()));
    EXPECT_FALSE(Active(panel->gameObject()));

    ASSERT_TRUE(screen.Click(row->ScoreText->gameObject()));
    PostResourceScore* box = list->postScorePopup.Get();
    ASSERT_TRUE(Active(box->gameObject()));
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(Shot("review_score_box")));
    ExpectReadable(box->transform()->Find("Box")->gameObject(), 4);
    ExpectReachable(box->gameObject());
}

TEST_P(ClassroomPopupsScreen, AStudentsSparkCardIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Letterhive")));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/SearchBar/Tabs/AssignedTab")));
    ZeltorKorvo::AssingSparkCard* card = nullptr;
    ASSERT_TRUE(WaitFor([&card] {
        for (auto* c : Db().GameListWindow->GetComponentsInChildren<ZeltorKorvo::AssingSparkCard>()) card = c;
        return card != nullptr && card->IsImageLoaded() && !Active(Db().LoadingWidget.Get());
    }));
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(Shot("spark_card")));
    const engine::Rect rect = ScreenPlayer::ScreenRect(card->gameObject());
    EXPECT_TRUE(ScreenPlayer::InsideScreen(rect));
    EXPECT_EQ(card->title->text(), "Make a spelling game");
    ScreenPlayer::ExpectLaidOut({card->title->gameObject(), card->user->gameObject(), card->content->gameObject(),
                                 card->dueDateText->gameObject(), card->playButton->gameObject(),
                                 card->deleteButton->gameObject()});
    // The texts (the actions that wait are drawn faded on purpose).
    for (const char* part : {"Title", "User", "FromLabel", "FromAssigner", "DueLabel", "DueDate", "Message"}) {
        SCOPED_TRACE(part);
        engine::Transform* text = card->transform()->Find(part);
        ASSERT_NE(text, nullptr);
        ExpectReadable(text->gameObject(), 1);
    }
    // Without the student's own game its actions wait.
    EXPECT_FALSE(card->playButton->IsInteractable());
    EXPECT_FALSE(card->deleteButton->IsInteractable());
}

INSTANTIATE_TEST_SUITE_P(Languages, ClassroomPopupsScreen, ::testing::Values("en", "es"));

}  // namespace
