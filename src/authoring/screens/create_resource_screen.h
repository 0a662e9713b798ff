#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/authoring/screens/create_resource_screen_presenter.h"
#include "src/authoring/screens/create_resource_services.h"
#include "src/authoring/screens/i_create_resource_screen_view.h"
#include "src/data/game_id.h"
#include "src/data/screen_search_filter.h"
#include "src/ui/resource_editor_screen.h"
#include "src/ui/zeltor_screen.h"

namespace engine {
class GameObject;
}
namespace engine::media {
class Sprite;
}

namespace engine::ui {
class Button;
class Dropdown;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

class AddQuestionPanel;
namespace ZeltorKorvoGames::UI::Popups {
class ConfirmationPopup;
}

namespace ZeltorKorvoGames::UI::Screens {

// The screen UI's editor of a resource's header (title, description, game, language,
// grade and subject, picture, sound) for a new resource or the one the persistence
// service holds for editing; continue opens the question panel, whose finish saves.
class CreateResourceScreen : public ZeltorScreen,
                             public ICreateResourceScreenView,
                             public ZeltorKorvo::UI::ResourceEditorScreen {
public:
    static constexpr const char* kName = "CreateResource";
    static constexpr float kSubmitQuestionDelay = 1.0f;

    engine::Ref<AddQuestionPanel> questionsPopup;
    engine::Ref<engine::ui::Text> screenTitle;
    engine::Ref<engine::ui::InputField> resourceTitle;
    engine::Ref<engine::ui::InputField> resourceDescription;
    engine::Ref<engine::ui::Dropdown> gamesDropdown;
    engine::Ref<engine::ui::Dropdown> languageDropdown;
    engine::Ref<engine::ui::Dropdown> gradeDropdown;
    // The cover picture; showing defaultImage means none.
    engine::Ref<engine::ui::Image> imageImporter;
    std::shared_ptr<engine::media::Sprite> defaultImage;
    GameID startingGameID = GameID::noGame;
    int sparkId = 0;
    // The resource's sound; the mark shows while there is one.
    std::shared_ptr<engine::media::AudioClip> mainAudio;
    engine::Ref<engine::GameObject> mainAudioMark;
    engine::Ref<ZeltorScreen> comingFrom;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<Popups::ConfirmationPopup> confirmationPopup;
    // Opens the submit-for-approval popup on a resource id; set where the scene is put
    // together (empty: no offer).
    std::function<void(int)> submitForApproval;
    // Gives the resource list the query to show when the editor returns to it; set where
    // the scene is put together.
    std::function<void(const SearchFilter&)> applyListFilter;
    std::vector<GameID> gameIDs{GameID::Kartlane, GameID::Gulpfin,    GameID::peekaroo,  GameID::noosle,
                                GameID::quizmore, GameID::burstly,    GameID::wobbler,   GameID::letterhive,
                                GameID::scribblet, GameID::dashlo};

    explicit CreateResourceScreen(CreateResourceServices services) : services_(std::move(services)) {}

    void Initialize() override;
    void Open() override;

    void SetComingFrom(ZeltorScreen* screen) override { comingFrom = screen; }
    void SetSparkId(int value) override { sparkId = value; }

    void ShowError(const std::string& error) override;
    void ShowCreateQuestions(std::shared_ptr<ResourceData> data) override;
    void ShowMessage(const std::string& title, const std::string& message) override;
    void SetResourceData(const ResourceData& resourceData) override;
    void ShowSpinner() override;
    void HideSpinner() override;
    void SetSubjects(const ZeltorKorvo::Models::GradeSubjectsList& gradeSubjects) override;
    void CloseQuestionsPopup() override;
    void BackToPrevScreen() override;
    void SetEditMode() override;
    void SetCreateMode() override;
    void OpenSubmitForAproval(int resourceID) override;
    void SetActionsEnabled(bool enabled) override;

    void OnContinue();
    void OnGamesDropdownChanges(int index);
    void Cancel();
    void OnSaveAndFinish();
    // The picture button: a picture from the registry's image importer.
    void OnPickImage();
    bool GoBack() override;

    CreateResourceScreenPresenter* presenter() { return presenter_.get(); }
    // The games the dropdown offers, in its order.
    const std::vector<GameID>& offeredGames() const { return offered_; }

private:
    void AskToSubmit(int resourceID);
    std::string Localized(const std::string& key) const;

    CreateResourceServices services_;
    std::unique_ptr<CreateResourceScreenPresenter> presenter_;
    std::vector<GameID> offered_;
    // Set while the dropdowns are filled by code, so their change events do not act.
    bool filling_ = false;
};

}  // namespace ZeltorKorvoGames::UI::Screens
