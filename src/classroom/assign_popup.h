#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/data/classroom_records.h"
#include "src/ui/i_assign_popup.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {
class DatePickerPopup;
class PopupManager;
class User;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web
class KidItem;

namespace ZeltorKorvo::UI {
struct UIDatabase;
}

// The window UI's assignment wizard: a due date, the recipients and a message, in tabs,
// for a resource or (spark mode) a make-a-game task. A teacher picks a class and its
// students, a parent their children, anyone else assigns to themselves only.
class AssignPopup : public ZeltorKorvo::Popup, public ZeltorKorvo::IAssignPopup {
public:
    static constexpr const char* dateTabString = "date";
    static constexpr const char* recipientsTabString = "recipients";
    static constexpr const char* messageTabString = "message";

    // --- Set in the scene ---
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Button> nextButton, assignButton, createNewButton, datePickerButton;
    engine::Ref<engine::ui::Text> datePickerText;
    engine::Ref<ZeltorKorvo::DatePickerPopup> datePickerPopup;
    engine::Ref<engine::GameObject> dateObject, recipientsObject, messageObject;
    engine::Ref<engine::ui::Toggle> dateTab, recipientsTab, messageTab;
    engine::Ref<engine::ui::Text> recipientsTabText;
    engine::Ref<engine::ui::Toggle> assignSelf;
    engine::Ref<engine::GameObject> classPickerObject;
    engine::Ref<engine::ui::Text> classNameText;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> noStudentsObject, userAssignment;
    // Kept inactive; each student row is a copy of it.
    engine::Ref<KidItem> studentTemplate;
    engine::Ref<engine::ui::Image> GameIcon;
    engine::Ref<engine::ui::Toggle> selectAllToggle;
    engine::Ref<engine::ui::InputField> messageField, titleField;

    // --- State ---
    std::vector<std::string> assignTabs;
    int assignTabIndex = 0;
    bool isAssignSparkPopup = false;
    std::function<void(const std::string&, const engine::text::DateTime&)> OnAssignedToMyself;
    engine::text::DateTime assignmentDate;
    // The teacher's classes; empty until the reply, and when the teacher has none.
    std::vector<ZeltorKorvo::Models::ClassData> classes;
    bool classesLoaded = false;
    int classesCurrentIndex = 0;
    int resourceID = 0;
    int gameID = 0;
    ZeltorKorvo::PopupManager* popupManager = nullptr;

    // --- Set by the builder (empty without the hub) ---
    // Resource assignments, the teacher's classes and the parent's children.
    ZeltorKorvo::Web::WebService* webService = nullptr;
    // Spark assignments.
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
    // The scene's windows, whose game picker has the games' logos.
    const ZeltorKorvo::UI::UIDatabase* uiDatabase = nullptr;
    // Whose recipients the wizard offers.
    ZeltorKorvo::User* user = nullptr;
    // The app's game, whose spark assignment type is sent.
    ZeltorKorvo::Web::AppSettings* appSettings = nullptr;

    void Initialize() override;

    // --- IAssignPopup ---
    // Also applies the mode to the title input and the rows.
    void SetSparkMode(bool spark) override;
    // Also shows that game's logo in the header.
    void SetGameID(int id) override;
    void SetGameIcon(std::shared_ptr<engine::media::Sprite> sprite) override;
    void SetTitleText(const std::string& text) override;
    void SetResourceID(int id) override { resourceID = id; }
    void SetOnAssignedToMyself(
        std::function<void(const std::string&, const engine::text::DateTime&)> callback) override {
        OnAssignedToMyself = std::move(callback);
    }

    // --- The scene's controls ---
    void NextTab();
    void ChangeUITabTo(const std::string& tabName);
    void Assign();
    void NextClass();
    void PreviousClass();
    void UserSelectionToggle(bool enabled);
    void DatePicker();
    void AllSelectOnly_Checker();
    void RefreshList();
    void OpenCreationWindows();
    void Close();

    // The rows under `content`, in order.
    std::vector<KidItem*> Rows() const;
    // The ids of the chosen students, then the user's own when assigning to oneself,
    // joined by commas.
    std::string GetKidsIDs() const;
    // The class shown by the picker for a teacher; 0 for anyone else or without classes.
    int GetClassID() const;
    // The localization key of the first reason the current inputs cannot be sent, or "".
    std::string ValidationError(const std::string& recipients) const;

private:
    // The chosen game's logo, taken from the game picker's list.
    void ShowGameLogo();
    void ResetInputs();
    void LoadClasses();
    void LoadKids();
    void UpdateClassPicker();
    void SetStudentList(const std::vector<ZeltorKorvo::Models::KidData>& kids);
    void ShowDate();
    void Notify(const std::string& key);
    bool UserIs(std::string_view group) const;
};
