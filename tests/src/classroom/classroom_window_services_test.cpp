// The window UI's class-room popups, cards and rows as the menu scene makes them: each is
// given the hub's services and the scene's window database, and the rows copied from a
// template at run time carry them too. One left without them would load, send or play
// nothing.

#include <gtest/gtest.h>

#include "service/database.h"
#include "src/classroom/assign_popup.h"
#include "src/classroom/assing_spark_card.h"
#include "src/classroom/class_room_list.h"
#include "src/classroom/kid_item.h"
#include "src/classroom/post_resource_score.h"
#include "src/classroom/question_object.h"
#include "src/classroom/resource_info_controller.h"
#include "src/classroom/resource_list_user_object.h"
#include "src/classroom/teacher_manager_card.h"
#include "src/classroom/teacher_spark_list_controller.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;

// Signs in and opens windows through GameListTest, and adds the two windows both tests look at.
// Each accessor fetches the component anew from the scene's window database, and the tests check
// the result for null before relying on it where they test the wiring itself.
class ClassroomWindowServicesTest : public GameListTest {
protected:
    TeacherSparkListController* List() { return db().teacherSparkList->GetComponent<TeacherSparkListController>(); }
    AssignPopup* Wizard() { return db().AssignPopup->GetComponent<AssignPopup>(); }
    // The seeded student has made and handed in a game for the seeded spark.
    void HandInTheSpark() {
        // Written straight into the service's database, since playing through the making of a game
        // is not what these tests are about. Both statements run in one go: the new resource
        // first, then the student's assignment that points to it.
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                      "updated_at) VALUES (?, 'Animal spelling', 'Mine', 15, 1, 1, '2', 0, 0)",
                      server.seeded().studentId);
            // Must be read right after the insert, as the next insert would replace it. The update
            // below links the assignment to this very resource, and touches only the row of this
            // assignment and this student.
            const int64_t made = store.LastInsertId();
            store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1, score = 80 WHERE "
                      "assignment_id = ? AND student_id = ?",
                      made, server.seeded().sparkAssignmentId, server.seeded().studentId);
        });
    }
};

TEST_F(ClassroomWindowServicesTest, EveryPopupCardAndRowIsMadeWithTheHubsServices) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    ASSERT_TRUE(ZeltorLib::IsUp());
    // The window database and the app settings come from the hub as pointers, while the services
    // come as references. That is why some comparisons below take an address and others do not.
    auto* scene = ZeltorLib::UIDatabase();
    ASSERT_NE(scene, nullptr);
    auto* service = &ZeltorLib::Service();
    auto* webAPI = &ZeltorLib::WebAPI();

    AssignPopup* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->webService, service);
    EXPECT_EQ(wizard->webAPI, webAPI);
    EXPECT_EQ(wizard->user, &ZeltorLib::User());
    EXPECT_EQ(wizard->appSettings, ZeltorLib::AppSettings());
    EXPECT_EQ(wizard->uiDatabase, scene);
    ASSERT_TRUE(wizard->studentTemplate);
    // The template matters as much as the popup: the student rows are copied from it at run time,
    // so a template without the web API would give rows without it. The next test checks the
    // copies.
    EXPECT_EQ(wizard->studentTemplate->webAPI, webAPI);

    auto* rooms = db().CreationWindows->GetComponent<ClassRoomList>();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->webService, service);
    EXPECT_EQ(rooms->webAPI, webAPI);
    EXPECT_EQ(rooms->user, &ZeltorLib::User());
    EXPECT_EQ(rooms->store, &ZeltorLib::Store());
    EXPECT_EQ(rooms->appSettings, ZeltorLib::AppSettings());
    EXPECT_EQ(rooms->uiDatabase, scene);

    // Each of these components needs a different set of services, so the fields are compared one
    // by one and not through a shared helper.
    auto* card = db().SparkCard->GetComponent<ZeltorKorvo::AssingSparkCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->webService, service);
    EXPECT_EQ(card->webAPI, webAPI);
    EXPECT_EQ(card->eventManager, &ZeltorLib::Events());
    EXPECT_EQ(card->audioManager, &ZeltorLib::AudioManager());
    EXPECT_EQ(card->coCreation, &ZeltorLib::CoCreation());
    EXPECT_EQ(card->uiDatabase, scene);

    TeacherSparkListController* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->webService, service);
    EXPECT_EQ(list->webAPI, webAPI);
    EXPECT_EQ(list->user, &ZeltorLib::User());
    EXPECT_EQ(list->appSettings, ZeltorLib::AppSettings());
    ASSERT_TRUE(list->teacherResourcePrefab);
    // The cards of the list are made from this prefab, so it has to carry the services before the
    // first card exists.
    EXPECT_EQ(list->teacherResourcePrefab->webAPI, webAPI);
    EXPECT_EQ(list->teacherResourcePrefab->uiDatabase, scene);
    ASSERT_TRUE(list->detailsRowTemplate);
    // This template is a game object, not a component, so the row has to be fetched from it before
    // its fields can be read.
    auto* row = list->detailsRowTemplate->GetComponent<ResourceListUserObject>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->webService, service);
    EXPECT_EQ(row->webAPI, webAPI);
    EXPECT_EQ(row->uiDatabase, scene);
    ASSERT_TRUE(list->postScorePopup);
    EXPECT_EQ(list->postScorePopup->webAPI, webAPI);
    // The details window is reached through the list's own reference, which also proves that the
    // list was connected to it.
    ResourceInfoController* details = list->resourceInfoController.Get();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->webService, service);
    EXPECT_EQ(details->eventManager, &ZeltorLib::Events());
    EXPECT_EQ(details->resourceService, &ZeltorLib::ResourceService());
    EXPECT_EQ(details->uiDatabase, scene);
    ASSERT_TRUE(details->questionItem);
    EXPECT_EQ(details->questionItem->audioManager, &ZeltorLib::AudioManager());
}

TEST_F(ClassroomWindowServicesTest, TheRowsMadeAtRunTimeCarryTheServicesOfTheirTemplates) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    // Done before the list is opened, so that its first load already finds the student's finished
    // work.
    HandInTheSpark();
    auto* webAPI = &ZeltorLib::WebAPI();
    // The wizard's students of the teacher's first class.
    ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get());
    AssignPopup* wizard = Wizard();
    // Rows are demanded as well as loaded classes: the loop below would pass without checking
    // anything if there were none.
    ASSERT_TRUE(WaitFor([&] { return wizard->classesLoaded && !wizard->Rows().empty(); }));
    for (KidItem* kid : wizard->Rows()) {
        SCOPED_TRACE(kid->GetKidData().username);
        EXPECT_EQ(kid->webAPI, webAPI);
    }
    // The wizard is closed before the follow-up opens, so the two popups are not up together.
    wizard->Close();
    // The follow-up's spark card and the card's students.
    ZeltorLibUI::Popups->ShowTeacherSparkList();
    TeacherSparkListController* list = List();
    // Cards appear while the list is still being filled, so one card is not enough: the filling
    // and the loading sign must both be over, or the loop would see only some of them.
    ASSERT_TRUE(WaitFor([&] { return !list->Cards().empty() && !list->FillingCards && !LoadingShown(); }));
    for (TeacherManagerCard* shown : list->Cards()) EXPECT_EQ(shown->webAPI, webAPI);
    // The rows are read straight after the click without a wait, so this relies on OnClick
    // building them before it returns.
    list->Cards().front()->OnClick();
    const auto rows = list->DetailRows();
    // Guards the loop below against passing on an empty list; the work handed in above gives the
    // card a student to show.
    ASSERT_FALSE(rows.empty());
    for (engine::GameObject* shown : rows) {
        auto* student = shown->GetComponent<ResourceListUserObject>();
        ASSERT_NE(student, nullptr);
        EXPECT_EQ(student->webService, &ZeltorLib::Service());
        EXPECT_EQ(student->webAPI, webAPI);
        EXPECT_EQ(student->uiDatabase, ZeltorLib::UIDatabase());
    }
}

}  // namespace
