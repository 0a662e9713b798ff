/*
 * Edits the questions of a resource as a list of rows and saves them together with the header.
 * SetResource fills the rows, and OnSaveAndFinish validates them and starts CreateGame, which
 * writes to the offline store or sends the header, then the spark task if there is one, then the
 * questions. Both ways end in Finish, which empties the window, or in Fail, which keeps the rows
 * for another try. Replies can arrive late, so the callbacks compare a round number (loadRound_
 * for filling rows, saveRound_ for saving) and drop out when it has moved on.
 */
#include "src/authoring/create_question_window.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/authoring/create_game_window.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/offline_resource_creation.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Panels {

namespace {

constexpr float kRowGap = 16.0f;

// Without a loading widget this does nothing, so saving and loading do not depend on one being
// present.
void ShowLoading(const std::string& key) {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Show(LocalizationManger::Localize(key), false);
}

void HideLoading() {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
}

}  // namespace

// A window without a web API counts as offline, so its questions go to the offline store.
bool CreateQuestionWindow::Offline() const { return webAPI == nullptr || webAPI->isOffline; }

void CreateQuestionWindow::Initialize() {
    Window::Initialize();
    // This is a copy, so later changes to createQuestionConfigurations do not reach an initialized
    // window. It has to come before ConfigureWindow and ResetAddItemButton, which both read it.
    currentGameConfiguration = createQuestionConfigurations.GetWindowGameConfiguration(appSettings);
    ConfigureWindow();
    ResetAddItemButton();
}

bool CreateQuestionWindow::ButtonNavigation() const {
    return currentGameConfiguration.windowConfiguration.IsButtonNavigation();
}

// Applies the game's navigation type: which controls show, how tall the list is and which function
// makes new rows. It can run again without harm, as each value is set afresh.
void CreateQuestionWindow::ConfigureWindow() {
    const bool buttons = ButtonNavigation();
    for (const auto* control : {static_cast<engine::Component*>(previousButton.Get()),
                                static_cast<engine::Component*>(nextButton.Get()),
                                static_cast<engine::Component*>(questionCounter.Get())}) {
        if (control != nullptr) control->gameObject()->SetActive(buttons);
    }
    if (navigationBar) navigationBar->SetActive(buttons);
    // The list gives up the strip at its foot to the paging bar.
    if (scrollRect && scrollRect->viewport && listHeight > 0.0f) {
        // The height is worked out from listHeight and not from the present size, so repeated
        // calls do not shrink the list further. With a list of 900 and a bar of 80, paging leaves
        // 820.
        const engine::Vector2 size = scrollRect->viewport->sizeDelta();
        scrollRect->viewport->SetSizeDelta(engine::Vector2(size.x, buttons ? listHeight - navigationBarHeight : listHeight));
    }
    engine::Ref<CreateQuestionWindow> self(this);
    if (buttons) {
        CreateItemCallback = [self]() -> QuestionItem* { return self ? self->CreateEmptyItemButtonNav() : nullptr; };
    } else {
        CreateItemCallback = [self]() -> QuestionItem* { return self ? self->CreateEmptyItem() : nullptr; };
    }
    if (addItemLabel) {
        addItemLabel->key = currentGameConfiguration.windowConfiguration.addItemLocalizationKey;
        addItemLabel->UpdateString();
    }
}

QuestionItem* CreateQuestionWindow::CreateItem() {
    // Covers a call made before Initialize. ConfigureWindow sets the callback in both branches, so
    // the call below does not meet an empty function.
    if (!CreateItemCallback) ConfigureWindow();
    return CreateItemCallback();
}

QuestionItem* CreateQuestionWindow::CreateEmptyItemButtonNav() {
    QuestionItem* row = CreateEmptyItem();
    if (row == nullptr) return nullptr;
    // CreateEmptyItem appends the row, so the last index is the new one and the window turns to
    // it.
    currentQuestionItemIndex = static_cast<int>(questionItems.size()) - 1;
    ChangeCurrentQuestionItem();
    return row;
}

// Shows the row at currentQuestionItemIndex and hides the one shown before. Callers set the index
// first; it is clamped here, so an index past the end lands on the last row. The counter is
// one-based: index 2 of 5 rows reads "3/5".
void CreateQuestionWindow::ChangeCurrentQuestionItem() {
    const int rows = static_cast<int>(questionItems.size());
    if (rows == 0) {
        currentQuestionItem = nullptr;
        if (questionCounter) questionCounter->SetText("");
        return;
    }
    currentQuestionItemIndex = std::clamp(currentQuestionItemIndex, 0, rows - 1);
    if (questionCounter) {
        questionCounter->SetText(std::to_string(currentQuestionItemIndex + 1) + "/" + std::to_string(rows));
    }
    // While a resource loads, only the index and counter follow; FinishLoadingRows chooses the row
    // to show once all are filled.
    if (loadingRows_) return;
    if (currentQuestionItem) currentQuestionItem->gameObject()->SetActive(false);
    currentQuestionItem = questionItems[static_cast<std::size_t>(currentQuestionItemIndex)];
    if (currentQuestionItem) currentQuestionItem->gameObject()->SetActive(true);
    // Has to follow the switch above, because in button navigation Relayout takes the content
    // height from the active row.
    Relayout();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void CreateQuestionWindow::OnPreviousQuestionitem() {
    const int rows = static_cast<int>(questionItems.size());
    if (rows == 0) return;
    // Paging wraps around: from index 0 of 3 rows it goes to 2, and the next button goes from 2
    // back to 0.
    currentQuestionItemIndex = currentQuestionItemIndex <= 0 ? rows - 1 : currentQuestionItemIndex - 1;
    ChangeCurrentQuestionItem();
}

void CreateQuestionWindow::OnNextQuestionItem() {
    const int rows = static_cast<int>(questionItems.size());
    if (rows == 0) return;
    currentQuestionItemIndex = (currentQuestionItemIndex + 1) % rows;
    ChangeCurrentQuestionItem();
}

void CreateQuestionWindow::AddEventListeners() {
    engine::Ref<CreateQuestionWindow> self(this);
    auto bind = [self](const engine::Ref<engine::ui::Button>& button, void (CreateQuestionWindow::*action)()) {
        if (!button) return;
        // Clearing first keeps a repeated call from running an action twice per click. It also
        // removes listeners that other code put on these buttons.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] {
            if (CreateQuestionWindow* w = self.Get()) (w->*action)();
        });
    };
    bind(AddItemButton, &CreateQuestionWindow::OnAddItem);
    bind(SaveAndFinishButton, &CreateQuestionWindow::OnSaveAndFinish);
    bind(BackButton, &CreateQuestionWindow::OnBackButtonClicked);
    bind(previousButton, &CreateQuestionWindow::OnPreviousQuestionitem);
    bind(nextButton, &CreateQuestionWindow::OnNextQuestionItem);
}

// Ends a save that takes too long. The clock starts once in CreateGame, so the limit covers
// header, spark task and questions together and not each request. Fail also moves the round on, so
// a reply after the timeout is ignored.
void CreateQuestionWindow::Update() {
    if (!saving_) return;
    if (engine::Time::unscaledTime() - saveStarted_ < saveTimeoutSeconds) return;
    engine::Log::Warning("Saving the questions timed out");
    Fail("save_timed_out");
}

// Makes a row, hands it the window's services and the game's limits, and appends it. Gives nullptr
// when there is no row factory or no content to put the row in, and callers have to expect that.
QuestionItem* CreateQuestionWindow::CreateEmptyItem() {
    if (!makeQuestionRow || !scrollViewContent) return nullptr;
    QuestionItem* row = makeQuestionRow(scrollViewContent.Get());
    if (row == nullptr) return nullptr;
    // Before the row's first frame, which adds its first answers.
    row->webAPI = webAPI;
    row->audioManager = audioManager;
    row->appSettings = appSettings;
    row->imageImporterPopup = imageImporterPopup;
    row->ConfigureItem(currentGameConfiguration.questionItemConfiguration,
                       currentGameConfiguration.answerItemConfiguration);
    engine::Ref<CreateQuestionWindow> self(this);
    row->OnDeleteQuestion = [self](QuestionItem* gone) {
        if (CreateQuestionWindow* w = self.Get()) w->AddQuestionToDelete(gone);
    };
    row->OnLayoutChanged = [self] {
        if (CreateQuestionWindow* w = self.Get()) w->Relayout();
    };
    // The row joins the list before the two calls below, since one counts the rows and the other
    // places them.
    questionItems.emplace_back(row);
    ResetAddItemButton();
    Relayout();
    return row;
}

// Places the rows from the top and sizes the content to fit. Stacked rows of 100 and 150 go to 16
// and 132, and the content is 298 tall; with paging and the 150 row shown it is 16 + 150 + 16 =
// 182.
void CreateQuestionWindow::Relayout() {
    if (!scrollViewContent) return;
    // In button navigation the rows share the top place and the content is as tall as the
    // row shown.
    const bool stacked = !ButtonNavigation();
    float y = kRowGap;
    float shown = 0.0f;
    for (const auto& row : questionItems) {
        if (!row) continue;
        auto* rt = engine::ui::RectTransform::Cast(row->transform());
        if (rt == nullptr) continue;
        rt->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
        rt->SetPivot(engine::Vector2(0.0f, 1.0f));
        // The anchor is the top left corner, so moving down means a negative y.
        rt->SetAnchoredPosition(engine::Vector2(20.0f, -y));
        if (stacked) {
            y += row->Height() + kRowGap;
        } else if (row->gameObject()->activeSelf()) {
            shown = std::max(shown, row->Height());
        }
    }
    if (!stacked) y = kRowGap + shown + kRowGap;
    const engine::Vector2 size = scrollViewContent->sizeDelta();
    scrollViewContent->SetSizeDelta(engine::Vector2(size.x, y));
}

void CreateQuestionWindow::ResetAddItemButton() {
    if (!AddItemButton) return;
    // An edited resource may hold more rows than the game allows: the button stays off
    // at or above the maximum.
    const WindowConfiguration& w = currentGameConfiguration.windowConfiguration;
    const int rows = static_cast<int>(questionItems.size());
    // A maximum of 0 is taken as no maximum before CanAddQuestion is asked.
    AddItemButton->SetInteractable(w.maxQuestions == 0 || w.CanAddQuestion(rows));
}

// Starts the window on a resource, or on one empty row if there is none or it has no questions.
// ResetUI leaves sparkID and resource alone, so setting them before it is fine.
void CreateQuestionWindow::SetResource(const std::optional<Models::Resource>& edited, int sparkId) {
    sparkID = sparkId;
    resource = edited;
    ResetUI();
    // The rows start afresh, so what an earlier try kept no longer stands for them.
    if (coCreation != nullptr) coCreation->DropPendingQuestions();
    if (resource && !resource->questions.empty()) {
        ShowLoading("loading_question_data");
        loadingRows_ = true;
        // Counts the rows still to be filled. It starts at the full number and not at 0, so rows
        // that finish at once inside the loop cannot end the loading early.
        auto remaining = std::make_shared<int>(static_cast<int>(resource->questions.size()));
        engine::Ref<CreateQuestionWindow> self(this);
        // Read after ResetUI has raised it, so that this load's own callbacks match. A later
        // ResetUI makes them stale.
        const int round = loadRound_;
        auto ended = std::make_shared<bool>(false);
        auto finished = [self, round, ended] {
            if (*ended) return;
            *ended = true;
            CreateQuestionWindow* w = self.Get();
            if (w == nullptr || w->loadRound_ != round) return;
            HideLoading();
            w->FinishLoadingRows();
        };
        for (const Models::Question& question : resource->questions) {
            QuestionItem* row = CreateItem();
            if (row == nullptr) {
                --*remaining;
                continue;
            }
            row->FillQuestionItem(question, [remaining, finished] {
                if (--*remaining == 0) finished();
            });
        }
        // Needed when the last row could not be made: of 3 questions, two filled at once and one
        // failed leave 0 with no callback to notice it. The `ended` flag keeps this from finishing
        // twice.
        if (*remaining <= 0) finished();
        ResetAddItemButton();
        return;
    }
    CreateItem();
}

// Ends the loading state. Stacked rows all stay visible; with paging every row is hidden first,
// and then the first one is shown.
void CreateQuestionWindow::FinishLoadingRows() {
    if (!loadingRows_) return;
    loadingRows_ = false;
    if (!ButtonNavigation()) return;
    for (const auto& row : questionItems) {
        if (row) row->gameObject()->SetActive(false);
    }
    currentQuestionItem = nullptr;
    currentQuestionItemIndex = 0;
    ChangeCurrentQuestionItem();
}

void CreateQuestionWindow::OnAddItem() {
    // The button's state serves as the limit check, so ResetAddItemButton has to run after every
    // change in the number of rows.
    if (AddItemButton && !AddItemButton->IsInteractable()) return;
    CreateItem();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.0f);
}

// Takes a row out of the list and notes its id for deletion at the next save. A negative id marks
// a question with nothing to delete. The row's object is not destroyed here.
void CreateQuestionWindow::AddQuestionToDelete(QuestionItem* question) {
    if (question == nullptr) return;
    if (question->questionID >= 0) questionsToDelete.push_back(question->questionID);
    questionItems.erase(std::remove_if(questionItems.begin(), questionItems.end(),
                                       [question](const engine::Ref<QuestionItem>& r) { return !r || r.Get() == question; }),
                        questionItems.end());
    ResetAddItemButton();
    if (currentQuestionItem.Get() == question) currentQuestionItem = nullptr;
    if (questionItems.empty()) {
        currentQuestionItemIndex = 0;
        // Deleting the only row brings a new empty one, so the user is not left with an empty
        // list.
        CreateItem();
    } else if (ButtonNavigation()) {
        // Deleting the last of 3 rows leaves index 2 with 2 rows, so it steps back to 1. Otherwise
        // the index stays and the following row moves into view.
        if (currentQuestionItemIndex >= static_cast<int>(questionItems.size())) --currentQuestionItemIndex;
        ChangeCurrentQuestionItem();
    }
    Relayout();
}

void CreateQuestionWindow::OnSaveAndFinish() {
    // A second press during a save is ignored; Finish and Fail open the way again.
    if (saving_) return;
    ShowLoading("validating_form");
    std::vector<QuestionRowContent> rows;
    for (const auto& row : questionItems) {
        if (row) rows.push_back(row->Content());
    }
    QuestionItemValidation& validation = currentGameConfiguration.validation;
    if (!validation.ValidateQuestionItems(rows)) {
        HideLoading();
        // The validation message is shown as it comes, while ShowError takes a key and localizes
        // it.
        if (popupManager != nullptr) popupManager->ShowErrorPopup(validation.GetValidationError());
        return;
    }
    HideLoading();
    CreateGame();
}

// Chooses between retry, offline save and online save. It needs the header in
// coCreation->gameData, which the header window hands over, and stops before the saving state is
// entered if that is not there.
void CreateQuestionWindow::CreateGame() {
    engine::Log::Info("CreateGame() resource: " + std::string(resource ? std::to_string(resource->id) : "none"));
    if (coCreation == nullptr || !coCreation->gameData) {
        ShowError("error_saving_game");
        return;
    }
    saving_ = true;
    saveStarted_ = engine::Time::unscaledTime();
    ++saveRound_;
    // After a save whose questions did not all arrive, only those are sent again (after
    // the header, which is edited): the rest are on the service already.
    const bool retry = !Offline() && coCreation->HasPendingQuestions();
    // This has to be decided before the lists below are assigned, because that would replace the
    // questions still pending in the service.
    if (retry) {
        SaveHeaderThenQuestions();
        return;
    }
    questionsToSave.clear();
    int order = 0;
    for (const auto& row : questionItems) {
        if (!row) continue;
        Web::QuestionData data = row->GetQuestionData();
        // Counted here and not taken from the list index, so empty references leave no gap in the
        // order.
        data.order = order++;
        questionsToSave.push_back(std::move(data));
    }
    coCreation->questionsToSave = questionsToSave;
    coCreation->questionsToDelete.assign(questionsToDelete.begin(), questionsToDelete.end());
    if (Offline()) {
        if (offlineCreation == nullptr) {
            Fail("error_saving_game");
            return;
        }
        // The header and its picture are handed over here, whether or not the app was
        // offline when the header window passed them on.
        UI::UIDatabase* db = uiDatabase.get();
        CreateGameWindow* header = db != nullptr && db->CreateGameWindow ? db->CreateGameWindow->GetComponent<CreateGameWindow>() : nullptr;
        if (header != nullptr) {
            header->HandOverOffline(*offlineCreation, *coCreation->gameData);
        } else {
            // Without the header window only its data goes over, not the picture as a texture of
            // its own.
            offlineCreation->SetGamedata(*coCreation->gameData);
        }
        offlineCreation->SetQuestions(questionsToSave);
        if (!offlineCreation->Save()) {
            Fail("error_saving_game");
            return;
        }
        Finish();
        return;
    }
    SaveHeaderThenQuestions();
}

// Sends the header and goes on only from its reply. Each callback checks that the window still
// exists, that the round is its own and that a save is running. If round 1 times out, Fail makes
// it 2 and the next try 3, so a late reply to 1 is dropped.
void CreateQuestionWindow::SaveHeaderThenQuestions() {
    engine::Ref<CreateQuestionWindow> self(this);
    const int round = saveRound_;
    coCreation->SaveGame(
        [self, round](const Models::GameReturnData& reply) {
            CreateQuestionWindow* w = self.Get();
            if (w == nullptr || w->saveRound_ != round || !w->saving_) return;
            w->OnHeaderSaved(static_cast<int>(reply.resource_id));
        },
        [self, round](engine::net::WebRequest& request) {
            CreateQuestionWindow* w = self.Get();
            if (w == nullptr || w->saveRound_ != round || !w->saving_) return;
            // An unknown error falls back to the dictionary's "" entry, and without that to the
            // general message.
            auto it = w->errorsKeyDictionary.find(request.Error());
            if (it == w->errorsKeyDictionary.end()) it = w->errorsKeyDictionary.find("");
            w->Fail(it != w->errorsKeyDictionary.end() ? it->second : "error_saving_game");
        });
}

void CreateQuestionWindow::OnHeaderSaved(int resourceId) {
    Models::Resource saved;
    saved.id = resourceId;
    // Only the id is kept; the earlier resource with its questions is replaced, while the rows are
    // left as they are.
    resource = saved;
    Web::WebAPI* api = webAPI;
    if (sparkID > 0 && api != nullptr && !api->isOffline) {
        engine::Ref<CreateQuestionWindow> self(this);
        const int round = saveRound_;
        const int spark = sparkID;
        auto goOn = [self, round, spark] {
            CreateQuestionWindow* w = self.Get();
            if (w == nullptr || w->saveRound_ != round || !w->saving_) return;
            engine::Log::Info("Complete Assignment V2 - sparkID: " + std::to_string(spark));
            w->SaveQuestions();
        };
        // Success and failure both go on to the questions, so a spark task that cannot be
        // completed does not stop the save.
        api->CompleteAssignemntV2(spark, resourceId, goOn, [goOn](engine::net::WebRequest&) { goOn(); });
        return;
    }
    engine::Log::Info("CREATE QUESTIONS");
    SaveQuestions();
}

// Takes no rows itself: the service already holds the lists that CreateGame gave it, or on a retry
// the ones still pending.
void CreateQuestionWindow::SaveQuestions() {
    engine::Ref<CreateQuestionWindow> self(this);
    const int round = saveRound_;
    coCreation->SaveQuestions(
        [self, round] {
            CreateQuestionWindow* w = self.Get();
            if (w == nullptr || w->saveRound_ != round || !w->saving_) return;
            w->Finish();
        },
        [self, round](const std::string&) {
            CreateQuestionWindow* w = self.Get();
            if (w == nullptr || w->saveRound_ != round || !w->saving_) return;
            // The rows stay for another try, which sends only what did not arrive.
            w->Fail("question_save_failed");
        });
}

void CreateQuestionWindow::Finish() {
    // Cleared first, so any reply that still arrives for this save is ignored.
    saving_ = false;
    HideLoading();
    ResetUI();
    if (coCreation != nullptr) coCreation->ClearGameData();
    // Called last, when the window is already empty, so the listener may safely start it on
    // another resource.
    if (OnCompleteCreateGame) OnCompleteCreateGame();
}

void CreateQuestionWindow::Fail(const std::string& key) {
    saving_ = false;
    // Makes the callbacks of the failed try stale, even after a new try sets saving_ again. Rows
    // and header data are kept for that try.
    ++saveRound_;
    HideLoading();
    ShowError(key);
}

void CreateQuestionWindow::ShowError(const std::string& key) {
    if (popupManager != nullptr) popupManager->ShowErrorPopup(LocalizationManger::Localize(key));
}

void CreateQuestionWindow::OnBackButtonClicked() {
    if (popupManager == nullptr) return;
    engine::Ref<CreateQuestionWindow> self(this);
    // The rows are dropped only once the user confirms; without a popup manager the button does
    // nothing.
    popupManager->ShowConfirmationPopup(LocalizationManger::Localize(backButtonNotificationMessage), [self] {
        CreateQuestionWindow* w = self.Get();
        if (w == nullptr) return;
        w->ResetUI();
        UI::UIDatabase* db = w->uiDatabase.get();
        if (w->windowManager != nullptr && db != nullptr) w->windowManager->ChangeTo(db->CreateGameWindow.Get());
    });
}

// Empties the window: rows, both lists and the paging state. Deletions not yet saved are forgotten
// too.
void CreateQuestionWindow::ResetUI() {
    loadingRows_ = false;
    ++loadRound_;
    currentQuestionItem = nullptr;
    currentQuestionItemIndex = 0;
    if (questionCounter) questionCounter->SetText("");
    questionItems.clear();
    questionsToSave.clear();
    questionsToDelete.clear();
    if (scrollViewContent) {
        // The children are gathered first, so destroying rows cannot disturb the list being
        // walked. Each is hidden before Destroy, so it is out of sight whenever the object goes.
        std::vector<engine::GameObject*> rows;
        for (auto* child : scrollViewContent->children()) rows.push_back(child->gameObject());
        for (auto* row : rows) {
            row->SetActive(false);
            engine::Object::Destroy(row);
        }
    }
    Relayout();
}

}  // namespace ZeltorKorvo::Panels
