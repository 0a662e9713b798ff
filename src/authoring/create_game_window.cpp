/*
 * Runs the form for a resource's header: title, description, language, grade with subject, picture
 * and sound. ResetDropdowns requests the grade and subject list, and until it arrives the button
 * that leads on to the questions stays off. ResetUI empties the form for a new resource, while
 * SetResource loads an existing one into it. OnSaveAndAddQuestions turns the form into game data,
 * leaves it with the co-creation service (and with the offline store when offline) and opens the
 * question window. Close clears both form and stored header, then returns to the game list.
 */
#include "src/authoring/create_game_window.h"

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/media/texture2d.h"
#include "src/authoring/create_question_window.h"
#include "src/authoring/media_payload.h"
#include "src/authoring/sprite_texture.h"
#include "src/core/app_settings.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/data/persistence.h"
#include "src/storage/base64_encoder.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/offline_resource_creation.h"
#include "src/storage/web_utils.h"
#include "src/ui/home_list_request.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::Panels {

namespace {

std::string TextOf(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

void HideLoading() {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
}

}  // namespace

// A window without a web client counts as offline, unlike an answer row, which counts as online
// then.
bool CreateGameWindow::Offline() const { return webAPI == nullptr || webAPI->isOffline; }

std::string CreateGameWindow::PersistedLanguage() const { return store != nullptr ? store->Language() : std::string(); }

void CreateGameWindow::Start() {
    if (errorText) errorText->gameObject()->SetActive(false);
    ResetDropdowns();
}

void CreateGameWindow::Initialize() {
    Window::Initialize();
    if (profilePictureImporter) profilePictureImporter->Initialize();
    if (webAPI != nullptr) (void)webAPI->CheckIsOffline();
    UpdateAddQuestionsButton();
    engine::Log::Info("creation windows initialize");
}

// Clearing each button before adding to it keeps a repeated call from running a handler twice per
// click. The handlers hold a Ref and test it, because the window or recorder may be gone by the
// time of the click.
void CreateGameWindow::AddEventListeners() {
    engine::Ref<CreateGameWindow> self(this);
    if (backButton) {
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener([self] {
            if (self) self->onBackButtonClick.Invoke();
        });
    }
    if (addQuestionsButton) {
        addQuestionsButton->onClick.RemoveAllListeners();
        addQuestionsButton->onClick.AddListener([self] {
            if (self) self->onAddQuestionsButton.Invoke();
        });
    }
    // The window's initialization renews the listeners of every button it holds, the
    // recorder's two among them.
    if (audioRecorder) {
        engine::Ref<RecordAudio> recorder = audioRecorder;
        if (audioRecorder->Record) {
            audioRecorder->Record->onClick.RemoveAllListeners();
            audioRecorder->Record->onClick.AddListener([recorder] {
                if (recorder) recorder->OnRecord();
            });
        }
        if (audioRecorder->Play) {
            audioRecorder->Play->onClick.RemoveAllListeners();
            audioRecorder->Play->onClick.AddListener([recorder] {
                if (recorder) recorder->OnPlay();
            });
        }
    }
}

void CreateGameWindow::FillLanguageOptions() {
    if (!languageDropdown) return;
    // The selection is put back after the refill without notifying, so that new labels alone do
    // not look like a choice by the user.
    const int chosen = languageDropdown->value();
    languageDropdown->ClearOptions();
    // The order is fixed: index 0 is English and 1 is Spanish. ResetUI picks by these indexes, and
    // BuildGameData and SetResource convert them to and from language ids that start at 1.
    languageDropdown->AddOptions(
        std::vector<std::string>{LocalizationManger::Localize("english"), LocalizationManger::Localize("spanish")});
    languageDropdown->SetValueWithoutNotify(chosen);
    languageDropdown->RefreshShownValue();
}

void CreateGameWindow::ResetDropdowns() {
    const std::string language = PersistedLanguage();
    // The entries depend on the language, so they are fetched again only when it changes. Storing
    // the language before the request also keeps a second call in the same language, such as
    // ResetUI after Start, from clearing the lists and asking again.
    if (prevLanguage && *prevLanguage == language) return;
    prevLanguage = language;
    FillLanguageOptions();
    if (subjectDropdown) subjectDropdown->ClearOptions();
    // The old ids go before the new request, which also turns the button off. Nothing can then be
    // saved with an entry from the previous list.
    gradeIDs.clear();
    subjectIDs.clear();
    UpdateAddQuestionsButton();
    if (webService == nullptr) return;
    engine::Ref<CreateGameWindow> self(this);
    webService->GetGradeSubjects([self](const Models::GradeSubjectsList& list) {
        CreateGameWindow* w = self.Get();
        if (w == nullptr) return;
        std::vector<std::string> options;
        w->gradeIDs.clear();
        w->subjectIDs.clear();
        // Dropdown options and both id lists grow together, so one index names the same entry in
        // all three. BuildGameData and SetSubjectDropdown rely on this.
        for (const auto& entry : list.GradeSubjectList) {
            w->subjectIDs.push_back(entry.subject_id);
            w->gradeIDs.push_back(entry.grade_id);
            options.push_back(entry.grade_name + " " + entry.subject_name);
        }
        if (w->subjectDropdown) {
            w->subjectDropdown->ClearOptions();
            w->subjectDropdown->AddOptions(options);
            w->subjectDropdown->SetValueWithoutNotify(0);
            w->subjectDropdown->RefreshShownValue();
        }
        // A resource may have been set before the list came. SetResource makes the same call once
        // its data is loaded, so whichever arrives last finds both and selects the entry.
        w->SetSubjectDropdown();
        w->UpdateAddQuestionsButton();
    });
}

// Grade and subject must both match, since one subject can occur in several grades. With
// subjectIDs {3, 3} and gradeIDs {1, 2}, a resource with subject 3 and grade 2 selects index 1.
// Without a match the selection stays as it is.
void CreateGameWindow::SetSubjectDropdown() {
    if (!resource || !subjectDropdown) return;
    for (std::size_t i = 0; i < subjectIDs.size() && i < gradeIDs.size(); ++i) {
        if (subjectIDs[i] == static_cast<int>(resource->subject.id) && gradeIDs[i] == static_cast<int>(resource->grade.id)) {
            subjectDropdown->SetValue(static_cast<int>(i));
            return;
        }
    }
}

void CreateGameWindow::UpdateAddQuestionsButton() {
    const bool loaded = !gradeIDs.empty();
    if (addQuestionsButton) addQuestionsButton->SetInteractable(loaded);
    if (noSubjectsText) noSubjectsText->gameObject()->SetActive(!loaded);
}

void CreateGameWindow::ResetUI() {
    // The language is selected by index further down, so both options have to exist first.
    if (languageDropdown && languageDropdown->options.size() < 2) FillLanguageOptions();
    if (title) title->SetText("");
    if (description) description->SetText("");
    if (languageDropdown) languageDropdown->SetValue(0);
    if (subjectDropdown) subjectDropdown->SetValue(0);
    // Dropped before ResetDropdowns, so that a list arriving later does not select the grade and
    // subject of the resource edited before.
    resource.reset();
    // A resource started afresh answers no spark task: the spark card sets it again after
    // this reset when the user creates from a spark.
    sparkID = 0;
    if (audioRecorder) audioRecorder->ResetAudio();
    if (profilePictureImporter) {
        profilePictureImporter->ResetImage();
    } else {
        ShowPicture(defaultPicture);
    }
    const std::string language = PersistedLanguage();
    if (languageDropdown) languageDropdown->SetValue(language == "es" ? 1 : 0);
    // Comes last and does nothing if the language is unchanged, in which case the loaded list and
    // its ids stay in use.
    ResetDropdowns();
}

// A real sprite goes through the importer when there is one. An empty one, or a window without an
// importer, sets the image directly.
void CreateGameWindow::ShowPicture(std::shared_ptr<engine::media::Sprite> sprite) {
    if (profilePictureImporter && sprite) {
        profilePictureImporter->OnImageCallback(std::move(sprite));
        return;
    }
    if (targetImage) targetImage->SetSprite(std::move(sprite));
}

bool CreateGameWindow::ShowsDefaultPicture() const {
    // Compares the pointers, not the pixels: only the very sprite held in defaultPicture counts as
    // the default.
    return !targetImage || !targetImage->sprite() || targetImage->sprite() == defaultPicture;
}

std::string CreateGameWindow::GetBase64Texture() const {
    // An empty string stands for no picture. The check also covers a missing image or sprite,
    // which makes the dereference below valid.
    if (ShowsDefaultPicture()) return "";
    return Base64Encoder::EncodeTexture(targetImage->sprite()->texture().get());
}

void CreateGameWindow::SetResource(const Models::Resource& edited) {
    // The copy passed in serves until the full resource arrives and replaces it. A subject list
    // that comes in between can already be matched against its ids.
    resource = edited;
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Show(LocalizationManger::Localize("loading_game"), false);
    if (webService == nullptr) {
        HideLoading();
        return;
    }
    engine::Ref<CreateGameWindow> self(this);
    webService->GetResource(
        edited.id,
        [self](const Models::Resource& loaded) {
            CreateGameWindow* w = self.Get();
            if (w == nullptr) return;
            w->resource = loaded;
            if (w->title) w->title->SetText(loaded.title);
            if (w->description) w->description->SetText(loaded.description);
            // Language ids start at 1 and dropdown indexes at 0, so id 2 selects index 1, Spanish.
            if (w->languageDropdown) w->languageDropdown->SetValue(static_cast<int>(loaded.language) - 1);
            w->SetSubjectDropdown();
            if (!loaded.sound.empty() && w->audioRecorder) {
                engine::Ref<RecordAudio> recorder = w->audioRecorder;
                // The sound loads on its own and does not hold up the loading widget. If it fails,
                // the recorder is left as it was.
                w->StartRoutine(WebUtils::LoadSoundClipFromURL(
                    loaded.sound, [recorder](std::shared_ptr<engine::media::AudioClip> clip) {
                        if (recorder && clip) recorder->SetAudioClip(clip);
                    }));
            }
            // The picture is the last thing the loading widget waits for. Without one it is hidden
            // here, otherwise in the texture callback, also when no texture came.
            if (loaded.resource_image.empty()) {
                HideLoading();
                return;
            }
            w->StartRoutine(WebUtils::GetTextureFromURL(
                loaded.resource_image, [self](std::shared_ptr<engine::media::Texture2D> texture) {
                    CreateGameWindow* again = self.Get();
                    if (again == nullptr) return;
                    if (texture) {
                        auto sprite = engine::media::Sprite::FromTexture(texture);
                        sprite->name = "resource_image";
                        again->ShowPicture(sprite);
                    }
                    HideLoading();
                }));
        },
        [](engine::net::WebRequest&) { HideLoading(); });
}

// Returns nothing unless the dropdown points at a loaded grade and subject, so callers must test
// the result.
std::optional<Web::GameData> CreateGameWindow::BuildGameData() const {
    if (gradeIDs.empty() || subjectIDs.empty() || !subjectDropdown) return std::nullopt;
    // A negative selection turns into a huge unsigned number here, which the range check below
    // rejects along with indexes past the end.
    const auto index = static_cast<std::size_t>(subjectDropdown->value());
    if (index >= gradeIDs.size() || index >= subjectIDs.size()) return std::nullopt;
    const Web::AppSettings* settings = appSettings;
    Web::GameData data;
    // -1 marks a resource that does not exist yet; OnSaveAndAddQuestions tests for a negative id
    // to tell new from edited.
    data.resourceID = resource ? resource->id : -1;
    data.appTypeID = std::to_string(settings != nullptr ? settings->appTypeID : 0);
    data.base64Icon = GetBase64Texture();
    // Real sound data whatever the web client's state; the offline store takes the clip.
    if (audioRecorder && audioRecorder->HasAudioClip()) data.base64Audio = MediaPayload::Sound(audioRecorder->GetAudioClip());
    data.description = TextOf(description);
    data.gameID = settings != nullptr ? settings->appID : 0;
    data.gradeID = gradeIDs[index];
    data.languageID = (languageDropdown ? languageDropdown->value() : 0) + 1;
    data.subjectID = subjectIDs[index];
    data.title = TextOf(title);
    data.sparkID = sparkID;
    return data;
}

// The checks stop at the first failure, so with title and description both empty only the missing
// title is reported. Nothing is stored until both texts and the game data have passed.
void CreateGameWindow::OnSaveAndAddQuestions() {
    if (TextOf(title).empty()) {
        if (popupManager != nullptr) popupManager->ShowErrorPopup(LocalizationManger::Localize("title_missing"));
        return;
    }
    if (TextOf(description).empty()) {
        if (popupManager != nullptr) popupManager->ShowErrorPopup(LocalizationManger::Localize("description_missing"));
        return;
    }
    std::optional<Web::GameData> data = BuildGameData();
    if (!data) {
        // Without a grade and subject the header cannot be saved: the button is off then,
        // and this only guards a click that arrives before the list is cleared.
        UpdateAddQuestionsButton();
        return;
    }
    if (Offline() && offlineResourceCreation != nullptr) HandOverOffline(*offlineResourceCreation, *data);
    if (coCreation != nullptr) {
        // A header the service already created (whose questions did not all arrive) is
        // edited from now on, never created a second time.
        if (data && data->resourceID < 0 && coCreation->gameData && coCreation->gameData->resourceID > 0) {
            data->resourceID = coCreation->gameData->resourceID;
        }
        coCreation->gameData = data;
        coCreation->sparkID = sparkID;
    }
    // The questions are written in the question window, which saves everything.
    UI::UIDatabase* db = uiDatabase.get();
    if (windowManager == nullptr || db == nullptr || !db->CreateQuestionWindow) return;
    windowManager->ChangeToCreateQuestionWindow();
    createQuestionPanel = db->CreateQuestionWindow->GetComponent<CreateQuestionWindow>();
    if (!createQuestionPanel) return;
    createQuestionPanel->SetResource(resource, sparkID);
    engine::Ref<CreateGameWindow> self(this);
    // Runs when the question window reports the game complete. The flag is set before Close,
    // because Close is what switches to the game list. It is set even if this window no longer
    // exists.
    createQuestionPanel->OnCompleteCreateGame = [self] {
        UI::HomeListRequest::openOnMyGames = true;
        if (self) self->Close();
    };
}

void CreateGameWindow::HandOverOffline(OfflineResourceCreation& offline, const Web::GameData& data) const {
    const engine::media::Sprite* shown = targetImage ? targetImage->sprite().get() : nullptr;
    if (auto texture = SpriteTexture::TextureFromSprite(shown)) {
        texture->name = "_" + std::to_string(engine::Random::Range(1000, 9999));
        offline.resourceImage = texture;
    } else {
        // No picture at all: the store must not keep the one of an earlier resource.
        offline.resourceImage.reset();
    }
    // The store writes the sound as a file of its own and names it in the record.
    offline.audioClip = audioRecorder && audioRecorder->HasAudioClip() ? audioRecorder->GetAudioClip() : nullptr;
    Web::GameData header = data;
    // Cleared on the copy only: the caller's data still carries the encoded sound when it goes to
    // the co-creation service.
    header.base64Audio.clear();
    offline.SetGamedata(header);
}

void CreateGameWindow::OnBackButtonClick() {
    const bool filled = (targetImage && targetImage->sprite()) || (audioRecorder && !audioRecorder->isReady()) ||
                        !TextOf(title).empty() || !TextOf(description).empty();
    // Close discards the input, so a filled form asks first and closes only from the confirmation
    // callback. Without a popup manager there is no way to ask, and the window closes directly.
    if (filled && popupManager != nullptr) {
        engine::Ref<CreateGameWindow> self(this);
        popupManager->ShowConfirmationPopup(LocalizationManger::Localize(backButtonNotificationMesssage), [self] {
            if (self) self->Close();
        });
        return;
    }
    Close();
}

// The stored header has to go along with the form. If it stayed, the next new resource, built with
// id -1, would take over the old id in OnSaveAndAddQuestions and be saved as an edit of the
// earlier one.
void CreateGameWindow::Close() {
    ResetUI();
    if (coCreation != nullptr) coCreation->ClearGameData();
    UI::UIDatabase* db = uiDatabase.get();
    if (windowManager != nullptr && db != nullptr) windowManager->ChangeTo(db->GameListWindow.Get());
}

}  // namespace ZeltorKorvo::Panels
