#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/ui/profile_picture_importer_panel.h"
#include "src/ui/record_audio.h"
#include "src/ui/resource_editor.h"
#include "src/ui/window.h"
#include "src/web/game_data.h"

namespace ZeltorKorvo {
class OfflineResourceCreation;
class Persistence;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::Panels {

class CoCreationService;
class CreateQuestionWindow;

// The header of a resource being authored: title, description, language, one grade and
// subject, and a picture. Its add-questions action hands the header to the save service
// (and, offline, to the offline store) and opens the question window, which saves it all
// and then closes this window. The same window edits an existing resource.
class CreateGameWindow : public Window, public UI::ResourceEditor {
public:
    engine::Ref<engine::ui::InputField> title;
    engine::Ref<engine::ui::InputField> description;
    engine::Ref<engine::ui::Text> errorText;
    engine::Ref<engine::ui::Dropdown> languageDropdown;
    engine::Ref<engine::ui::Dropdown> subjectDropdown;
    // The picture; it shows `defaultPicture` until one is chosen or loaded.
    engine::Ref<engine::ui::Image> targetImage;
    std::shared_ptr<engine::media::Sprite> defaultPicture;
    // The panel around the picture, with its graphics bank button.
    engine::Ref<ProfilePictureImporterPanel> profilePictureImporter;
    // The resource's sound.
    engine::Ref<RecordAudio> audioRecorder;
    // Shown while no grade and subject is loaded, when the add-questions action is off.
    engine::Ref<engine::ui::Text> noSubjectsText;
    // The spark task this resource answers; 0 for none. Set by the spark cards.
    int sparkID = 0;
    engine::Ref<engine::ui::Button> backButton;
    engine::Signal<> onBackButtonClick;
    std::string backButtonNotificationMesssage = "create_game_leave";
    engine::Ref<engine::ui::Button> addQuestionsButton;
    engine::Signal<> onAddQuestionsButton;
    std::optional<std::string> prevLanguage;
    std::vector<int> gradeIDs;
    std::vector<int> subjectIDs;
    std::optional<Models::Resource> resource;
    // --- Set by the builder from the hub; empty for a window made without it ---
    Web::WebService* webService = nullptr;
    // Whether the app is offline; without it the window counts as offline.
    Web::WebAPI* webAPI = nullptr;
    CoCreationService* coCreation = nullptr;
    OfflineResourceCreation* offlineResourceCreation = nullptr;
    // The language chosen, which the language field starts on.
    Persistence* store = nullptr;
    // The game the header is for.
    const Web::AppSettings* appSettings = nullptr;
    engine::Ref<CreateQuestionWindow> createQuestionPanel;

    void Start() override;
    void Initialize() override;
    void AddEventListeners() override;

    void ResetUI() override;
    void SetResource(const Models::Resource& edited) override;
    void OnSaveAndAddQuestions();
    void OnBackButtonClick();
    void Close();

    // The header as the add-questions action hands it over; nullopt while no grade and
    // subject is loaded.
    std::optional<Web::GameData> BuildGameData() const;
    // The picture as a request value: none while the default picture (or none) shows.
    std::string GetBase64Texture() const;
    void ResetDropdowns();
    // Gives the offline store the header and the shown picture as a texture of its own.
    void HandOverOffline(OfflineResourceCreation& offline, const Web::GameData& data) const;

private:
    bool Offline() const;
    std::string PersistedLanguage() const;
    void SetSubjectDropdown();
    // The two language options in the current language; the choice stays.
    void FillLanguageOptions();
    void UpdateAddQuestionsButton();
    bool ShowsDefaultPicture() const;
    void ShowPicture(std::shared_ptr<engine::media::Sprite> sprite);
};

}  // namespace ZeltorKorvo::Panels
