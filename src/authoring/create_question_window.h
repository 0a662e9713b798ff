#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/authoring/create_question_game_configuration.h"
#include "src/authoring/question_item.h"
#include "src/data/resource.h"
#include "src/ui/window.h"
#include "src/web/question_data.h"

class LocalizedText;

namespace ZeltorKorvo {
class AudioManager;
class OfflineResourceCreation;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class WebAPI;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::Panels {

class CoCreationService;
class QuestionImageImporterPopup;

// The questions of the resource whose header the create game window handed over: rows
// to add, fill and delete within the game's limits, checked and then saved with the
// header, online through the save service or offline into the offline store.
class CreateQuestionWindow : public Window {
public:
    engine::Ref<engine::ui::RectTransform> scrollViewContent;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    // Shown only for games that page through their rows one at a time.
    engine::Ref<engine::ui::Text> questionCounter;
    engine::Ref<engine::ui::Button> previousButton;
    engine::Ref<engine::ui::Button> nextButton;
    // The bar that holds the three, and how much of the list's height it takes when shown.
    engine::Ref<engine::GameObject> navigationBar;
    float listHeight = 0.0f;
    float navigationBarHeight = 0.0f;
    engine::Ref<engine::ui::Button> AddItemButton;
    engine::Ref<LocalizedText> addItemLabel;
    engine::Ref<engine::ui::Button> SaveAndFinishButton;
    engine::Ref<engine::ui::Button> BackButton;
    int sparkID = 0;
    std::string backButtonNotificationMessage = "create_questions_leave";
    std::function<void()> OnCompleteCreateGame;
    std::optional<Models::Resource> resource;
    // --- Set by the builder from the hub; empty for a window made without it ---
    CoCreationService* coCreation = nullptr;
    // Tells whether the app is offline (it counts as offline without one) and sends the
    // spark task's completion.
    Web::WebAPI* webAPI = nullptr;
    // Handed to every row: its answers' click sounds.
    AudioManager* audioManager = nullptr;
    // The game whose limits the rows follow.
    const Web::AppSettings* appSettings = nullptr;
    // The picture popup of the rows (set by the builder).
    engine::Ref<QuestionImageImporterPopup> imageImporterPopup;
    CreateQuestionGameConfiguration createQuestionConfigurations = CreateQuestionGameConfiguration::Standard();
    CreateGameConfiguration currentGameConfiguration;
    std::vector<engine::Ref<QuestionItem>> questionItems;
    std::vector<Web::QuestionData> questionsToSave;
    std::vector<int> questionsToDelete;
    // The row shown in button navigation, and its index in `questionItems`.
    engine::Ref<QuestionItem> currentQuestionItem;
    int currentQuestionItemIndex = 0;
    // The row factory of the current navigation type.
    std::function<QuestionItem*()> CreateItemCallback;
    std::map<std::string, std::string> errorsKeyDictionary = {{"409 Conflict", "duplicated_resource"},
                                                              {"", "error_saving_game"}};
    OfflineResourceCreation* offlineCreation = nullptr;
    // Makes an empty question row under the given parent (set by the builder).
    std::function<QuestionItem*(engine::Transform* parent)> makeQuestionRow;
    // A save that has not ended after this long is given up and reported.
    float saveTimeoutSeconds = 60.0f;

    void Initialize() override;
    void AddEventListeners() override;
    void Update() override;

    void SetResource(const std::optional<Models::Resource>& edited, int sparkId);
    void OnAddItem();
    void OnPreviousQuestionitem();
    void OnNextQuestionItem();
    void OnSaveAndFinish();
    void CreateGame();
    void AddQuestionToDelete(QuestionItem* question);
    void OnBackButtonClicked();
    void ResetUI();
    bool IsSaving() const { return saving_; }

private:
    bool Offline() const;
    QuestionItem* CreateEmptyItem();
    QuestionItem* CreateEmptyItemButtonNav();
    QuestionItem* CreateItem();
    void ConfigureWindow();
    void ChangeCurrentQuestionItem();
    void FinishLoadingRows();
    bool ButtonNavigation() const;
    void ResetAddItemButton();
    void Relayout();
    void SaveHeaderThenQuestions();
    void OnHeaderSaved(int resourceId);
    void SaveQuestions();
    void Finish();
    void Fail(const std::string& key);
    void ShowError(const std::string& key);
    bool saving_ = false;
    // While an edited resource's rows fill, every row stays shown so that its loads run.
    bool loadingRows_ = false;
    // Bumped by every reset, so that the fill callbacks of rows from an earlier opening are dropped.
    int loadRound_ = 0;
    float saveStarted_ = 0.0f;
    // Bumped by every save and reset, so that a late reply of an abandoned save is dropped.
    int saveRound_ = 0;
};

}  // namespace ZeltorKorvo::Panels
