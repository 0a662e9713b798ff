/*
 * Connects the widgets of the resource editing screen to its presenter, which is told of each step
 * and keeps the values to be saved. Initialize makes the presenter and has to run before Open,
 * which resets the widgets, fills the drop-downs and then starts the presenter. Continuing and
 * saving copy the widgets' values into the presenter before telling it to act. `offered_` ties the
 * positions in the games drop-down to game ids, and `filling_` marks changes the screen makes
 * itself. Callbacks that may run later hold the screen by a Ref and do nothing once it is gone.
 */
#include "src/authoring/screens/create_resource_screen.h"

#include "src/authoring/picture_importers_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/routine/wait.h"
#include "src/authoring/screens/add_question_panel.h"
#include "src/core/i_localization.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/game_type_converter.h"
#include "src/storage/resource_loader.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Screens {

// Without a localization the key itself is shown.
std::string CreateResourceScreen::Localized(const std::string& key) const {
    return services_.localization ? services_.localization->GetText(key) : key;
}

void CreateResourceScreen::Initialize() {
    ZeltorScreen::Initialize();
    presenter_ = std::make_unique<CreateResourceScreenPresenter>(this);
    presenter_->TakeServices(services_);
    if (screenManager) presenter_->mediaLoader = ResourceData::MediaLoader::On(*screenManager.Get());
    presenter_->loadStoredPicture = [](const std::string& address) {
        // Captured by reference below, which holds only because the loader answers within the
        // call; a later answer would write to a variable that no longer exists. It stays null when
        // no picture is given.
        std::shared_ptr<engine::media::Sprite> picture;
        // Answers before it returns.
        ZeltorKorvo::ResourceLoader::LoadSpriteFromDatabase(address, [&picture](std::shared_ptr<engine::media::Sprite> sprite) {
            picture = std::move(sprite);
        });
        return picture;
    };
    if (AddQuestionPanel* panel = questionsPopup.Get()) panel->Close();
}

void CreateResourceScreen::Open() {
    ZeltorScreen::Open();
    // The presenter is missing until Initialize has run.
    if (!presenter_) return;
    // OnGamesDropdownChanges saves the game chosen, so a later opening starts with it.
    startingGameID = services_.persistance ? services_.persistance->GetSavedGame() : GameID::noGame;
    if (imageImporter) imageImporter->SetSprite(defaultImage);
    // Until this is cleared, OnGamesDropdownChanges ignores what it hears, so refilling the list
    // neither saves a game nor restarts the presenter halfway through.
    filling_ = true;
    if (resourceTitle) resourceTitle->SetText("");
    if (resourceDescription) resourceDescription->SetText("");
    mainAudio.reset();
    if (mainAudioMark) mainAudioMark->SetActive(false);
    offered_.clear();
    std::vector<std::string> names;
    for (GameID id : gameIDs) {
        const std::string name = GameTypeConverter::GetGameNameByGameID(id);
        // Skipped before both lists are added to, so that position i in the drop-down remains
        // offered_[i].
        if (name == "Dashlo") continue;
        offered_.push_back(id);
        names.push_back(name);
    }
    if (gamesDropdown) {
        gamesDropdown->ClearOptions();
        gamesDropdown->AddOptions(names);
        // The first game is selected when the starting one is not in the list, for example because
        // it was left out above.
        int selected = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (GameTypeConverter::GetGameIDByName(names[i]) == startingGameID) selected = static_cast<int>(i);
        }
        gamesDropdown->SetValueWithoutNotify(selected);
    }
    if (languageDropdown) {
        languageDropdown->ClearOptions();
        languageDropdown->AddOptions(std::vector<std::string>{Localized("english"), Localized("spanish")});
        languageDropdown->SetValueWithoutNotify(0);
    }
    // Stays empty until SetSubjects fills it.
    if (gradeDropdown) gradeDropdown->ClearOptions();
    filling_ = false;
    // Deletions noted for an earlier record must not be sent with this one.
    if (questionsPopup) questionsPopup->questionsToDeleteIDs.clear();
    // A spark task holds for this opening only.
    presenter_->sparkId = sparkId;
    sparkId = 0;
    // Comes after the resets above, which would otherwise wipe whatever the presenter puts on the
    // screen.
    presenter_->OnOpen();
    ZeltorAnalytics::Instance().ScreenVisit("create_resource");
}

void CreateResourceScreen::ShowError(const std::string& error) {
    if (SimplePopup* popup = SimplePopup::instance.Get()) popup->PopupMessage(Localized("error_title"), error);
}

void CreateResourceScreen::ShowMessage(const std::string& title, const std::string& message) {
    if (SimplePopup* popup = SimplePopup::instance.Get()) popup->PopupMessage(title, message);
}

void CreateResourceScreen::ShowCreateQuestions(std::shared_ptr<ResourceData> data) {
    AddQuestionPanel* panel = questionsPopup.Get();
    if (panel == nullptr) return;
    engine::Ref<CreateResourceScreen> self(this);
    // The panel keeps this callback, so it is set anew at each opening and holds the screen by a
    // Ref.
    panel->onComplete = [self] {
        if (auto* screen = self.Get()) screen->OnSaveAndFinish();
    };
    panel->Open(std::move(data));
}

void CreateResourceScreen::SetResourceData(const ResourceData& resourceData) {
    if (resourceTitle) resourceTitle->SetText(resourceData.title);
    if (resourceDescription) resourceDescription->SetText(resourceData.description);
    // A record without a picture leaves the cover alone; after Open that is the default picture.
    if (resourceData.image && imageImporter) imageImporter->SetSprite(resourceData.image);
    mainAudio = resourceData.audio;
    if (mainAudioMark) mainAudioMark->SetActive(mainAudio != nullptr);
    filling_ = true;
    // Languages 1 and 2 sit at positions 0 and 1; any other value leaves the choice as it is.
    if (languageDropdown && (resourceData.language == 1 || resourceData.language == 2)) {
        languageDropdown->SetValueWithoutNotify(resourceData.language - 1);
    }
    if (gamesDropdown) {
        for (std::size_t i = 0; i < offered_.size(); ++i) {
            // A game that is not offered matches nothing, and the drop-down keeps its value.
            if (offered_[i] == resourceData.gameId) gamesDropdown->SetValueWithoutNotify(static_cast<int>(i));
        }
    }
    filling_ = false;
}

void CreateResourceScreen::ShowSpinner() {
    if (LoadingPopup* popup = LoadingPopup::instance.Get()) popup->ShowLoadingPopup(Localized("classroom_loading"));
}

void CreateResourceScreen::HideSpinner() {
    if (LoadingPopup* popup = LoadingPopup::instance.Get()) popup->CloseLoadingPopup();
}

void CreateResourceScreen::SetSubjects(const ZeltorKorvo::Models::GradeSubjectsList& gradeSubjects) {
    if (!gradeDropdown) return;
    std::vector<std::string> options;
    // The options keep the order of the list, because OnSaveAndFinish hands the chosen position
    // back as an index.
    for (const auto& pair : gradeSubjects.GradeSubjectList) options.push_back(pair.grade_name + " " + pair.subject_name);
    filling_ = true;
    gradeDropdown->ClearOptions();
    gradeDropdown->AddOptions(options);
    gradeDropdown->SetValueWithoutNotify(0);
    filling_ = false;
}

void CreateResourceScreen::CloseQuestionsPopup() {
    if (AddQuestionPanel* panel = questionsPopup.Get()) panel->Close();
}

void CreateResourceScreen::BackToPrevScreen() {
    HideSpinner();
    engine::Ref<CreateResourceScreen> self(this);
    // Used for both answers of the check, which may come after the screen is gone.
    const auto go = [self](bool online) {
        CreateResourceScreen* screen = self.Get();
        if (screen == nullptr) return;
        SearchFilter filter = online ? SearchFilter::DefaultFilter() : SearchFilter::OfflineFilter();
        if (online) filter.setSearchBy(SearchFilterBy::searchMyResources);
        if (const auto& persistance = screen->services_.persistance) {
            // Set for both filters, so the list opens on the grade and game in use.
            filter.gradeId = persistance->GetSelectedGrade();
            filter.gameID = persistance->GetSavedGame();
        }
        // Applied before the change of screen, so that the list already has its filter when it is
        // shown.
        if (screen->applyListFilter) screen->applyListFilter(filter);
        if (screen->screenManager) screen->screenManager->ChangeTo("ResourceList");
    };
    // Without a network service nothing can be checked, and the app is taken to be online.
    if (!services_.networkService) {
        go(true);
        return;
    }
    services_.networkService->CheckInternet([go] { go(true); }, [go] { go(false); });
}

void CreateResourceScreen::SetEditMode() {
    if (gamesDropdown) gamesDropdown->SetInteractable(false);
}

void CreateResourceScreen::SetCreateMode() {
    // Undoes SetEditMode, as the same screen object serves both modes.
    if (gamesDropdown) gamesDropdown->SetInteractable(true);
}

void CreateResourceScreen::SetActionsEnabled(bool enabled) {
    if (continueButton) continueButton->SetInteractable(enabled);
    if (saveButton) saveButton->SetInteractable(enabled);
}

void CreateResourceScreen::OpenSubmitForAproval(int resourceID) {
    // The wait runs on the screen manager: this screen is closing while it runs.
    if (ScreenManager* manager = screenManager.Get()) {
        engine::Ref<CreateResourceScreen> self(this);
        // The screen and the id are passed as parameters and not captured: the lambda is a
        // temporary, and the routine, which goes on after it is destroyed, could no longer read
        // its captures.
        manager->StartRoutine([](engine::Ref<CreateResourceScreen> screen, int id) -> engine::Routine {
            co_await engine::Wait::Seconds(kSubmitQuestionDelay);
            if (CreateResourceScreen* live = screen.Get()) live->AskToSubmit(id);
        }(self, resourceID));
    }
}

void CreateResourceScreen::AskToSubmit(int resourceID) {
    Popups::ConfirmationPopup* popup = confirmationPopup.Get();
    if (popup == nullptr || !submitForApproval) return;
    // Copied out of the screen, so that the answer does not depend on the screen still being
    // there.
    std::function<void(int)> submit = submitForApproval;
    popup->onYes = [submit, resourceID] { submit(resourceID); };
    // Cancel uses the same popup, so both answers are replaced each time; otherwise "no" could run
    // what an earlier question left behind.
    popup->onNo = [] {};
    popup->Show(Localized("want_sbmit_spark"), Localized("submit_spark_question"), Localized("yes"), Localized("no"));
}

void CreateResourceScreen::OnContinue() {
    if (!presenter_) return;
    // Only the texts and the sound are passed on here; the picture, grade and language are read in
    // OnSaveAndFinish.
    presenter_->title = resourceTitle ? resourceTitle->text() : "";
    presenter_->description = resourceDescription ? resourceDescription->text() : "";
    presenter_->audio = mainAudio;
    presenter_->OnSaveAndContinue();
}

void CreateResourceScreen::OnGamesDropdownChanges(int index) {
    if (filling_ || !presenter_ || index < 0 || index >= static_cast<int>(offered_.size())) return;
    // The position is looked up in `offered_`, not in `gameIDs`, because one game may be left out:
    // with A, Dashlo, B the position 1 means B.
    if (services_.persistance) services_.persistance->SaveGame(offered_[static_cast<std::size_t>(index)]);
    if (questionsPopup) questionsPopup->questionsToDeleteIDs.clear();
    presenter_->OnOpen();
}

void CreateResourceScreen::Cancel() {
    Popups::ConfirmationPopup* popup = confirmationPopup.Get();
    engine::Ref<CreateResourceScreen> self(this);
    const auto leave = [self] {
        CreateResourceScreen* screen = self.Get();
        if (screen == nullptr || !screen->screenManager) return;
        // Goes back to the screen it was opened from while that still exists, and otherwise to the
        // resource list.
        if (ZeltorScreen* back = screen->comingFrom.Get()) {
            screen->screenManager->ChangeTo(back);
        } else {
            screen->screenManager->ChangeTo("ResourceList");
        }
    };
    // With no popup to ask through, the screen is left at once.
    if (popup == nullptr) {
        leave();
        return;
    }
    popup->onYes = leave;
    popup->onNo = [] {};
    popup->Show(Localized("cancel_process_title"), Localized("cancel_process_question"), Localized("yes_lower"),
                Localized("no_lower"));
}

bool CreateResourceScreen::GoBack() {
    // An open question panel takes the back step first; only when it is closed does going back
    // mean leaving the resource.
    if (AddQuestionPanel* panel = questionsPopup.Get(); panel != nullptr && panel->gameObject()->activeSelf()) {
        panel->OnBack();
        return true;
    }
    Cancel();
    return true;
}

void CreateResourceScreen::OnSaveAndFinish() {
    if (!presenter_) return;
    presenter_->title = resourceTitle ? resourceTitle->text() : "";
    presenter_->description = resourceDescription ? resourceDescription->text() : "";
    const std::shared_ptr<engine::media::Sprite> shown = imageImporter ? imageImporter->sprite() : nullptr;
    // The default picture only stands for an empty cover. It is turned into null so that it is not
    // saved as the resource's own.
    presenter_->image = shown == defaultImage ? nullptr : shown;
    presenter_->gradeSubjectIndex = gradeDropdown ? gradeDropdown->value() : 0;
    // The reverse of SetResourceData: position 1 is language 2, and anything else, also a missing
    // drop-down, is language 1.
    presenter_->language = languageDropdown && languageDropdown->value() == 1 ? 2 : 1;
    presenter_->questionsToDelete = questionsPopup ? questionsPopup->questionsToDeleteIDs : std::vector<int>{};
    presenter_->OnSaveAndFinish();
}

void CreateResourceScreen::OnPickImage() {
    if (!imageImporter) return;
    // The cover is chosen in the call-out bubble beside it (camera, gallery or bank).
    PictureImportersBuilder::OpenBubble(imageImporter.Get(), engine::ui::RectTransform::Cast(imageImporter->transform()),
                                        defaultImage, {});
}

}  // namespace ZeltorKorvoGames::UI::Screens
