#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/data/classroom_records.h"
#include "src/data/created_student.h"
#include "src/ui/popup.h"

namespace engine::media {
class Sprite;
}
namespace ZeltorKorvo {
class Persistence;
class PopupManager;
class User;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class WebService;
class WebAPI;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::UI {
struct UIDatabase;
}

// A teacher's class rooms in one popup: step through them, add a student to one, or
// create a new one. Other users get no data.
class ClassRoomList : public ZeltorKorvo::Popup {
public:
    // --- Set in the scene ---
    engine::Ref<engine::ui::Image> gameIcon;
    engine::Ref<engine::ui::Text> classroomName;
    engine::Ref<engine::GameObject> recipientObject, userAssignment;
    engine::Ref<engine::ui::Dropdown> classDropDown, gradeDropDown;
    engine::Ref<engine::ui::InputField> studentFirstname, studentLastName;
    engine::Ref<engine::GameObject> panelCreateStudents;
    engine::Ref<engine::ui::Dropdown> classesTypesDropdown;
    engine::Ref<engine::ui::InputField> createClassroomName, classRoomDescription;
    engine::Ref<engine::GameObject> panelCreateClassroom;
    // Set by the scene that puts a school choice in front of the class-room form: the
    // form's open button runs it instead, and the choice opens the form (the layer that
    // holds panelCreateClassroom) once the teacher has a school. Unset: the form opens.
    std::function<void()> openClassroomForm;

    // --- State ---
    std::vector<ZeltorKorvo::Models::ClassData> classes;
    int classesCurrentIndex = 0;
    ZeltorKorvo::PopupManager* popupManager = nullptr;
    int gameID = 0;

    // --- Set by the builder (empty without the hub) ---
    ZeltorKorvo::Web::WebService* webService = nullptr;
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
    // The scene's windows, whose game picker has the games' logos.
    const ZeltorKorvo::UI::UIDatabase* uiDatabase = nullptr;
    // Only a teacher's popup loads and creates anything.
    ZeltorKorvo::User* user = nullptr;
    // The language of the grade names and the school a new class room joins.
    ZeltorKorvo::Persistence* store = nullptr;
    // The app's game, whose logo the popup shows.
    ZeltorKorvo::Web::AppSettings* appSettings = nullptr;
    // The id of each dropdown entry, index for index.
    std::vector<int> gradeIDs, ClassesID, ClassesTypesIDs;
    // After each successful creation (of a student or a class room).
    engine::Signal<> OnStudentCreated;

    void Start() override;

    void RefreshInfo();
    void NextClass();
    void PreviousClass();
    void CreateStudent();
    void CreateClassroom();
    void SetGameIcon(std::shared_ptr<engine::media::Sprite> sprite);
    // The panels' open and close buttons.
    void ShowCreateStudent();
    void ShowCreateClassroom();
    // The "create class room" button: the school choice when the scene set one, else the form.
    void OnAddClassroom();
    void HidePanels();
    void Close();

    // Text without the white space around it.
    static std::string Trimmed(const std::string& text);

private:
    void LoadClasses();
    void UpdatePicker();
    // The add-a-student form's class room: the one the picker shows, once both lists are in.
    void SelectPickedClass();
    // The hub's popups and the app's game.
    void TakePopups();
    std::string Language() const;
    void Notify(const std::string& key);
    void HideLoading();
    // The new account, once, with the question whether to copy it.
    void ShowAccount(const ZeltorKorvo::Models::CreatedStudent& account);
    // The id at a dropdown's selected entry, or -1 when it has none.
    static int SelectedId(const engine::Ref<engine::ui::Dropdown>& dropdown, const std::vector<int>& ids);
    static void Fill(engine::ui::Dropdown* dropdown, const std::vector<std::string>& names);
};
