/*
 * Fills a student's card from one assignment record and carries out its buttons. SetSearchFilter
 * is the call that draws the card, through Initialize, so the record, the review opener and the
 * service pointers must be in place before it. Pictures arrive later through LoadPicture, which
 * keeps each texture in a field for DisposeTexture to release; ReloadTexture asks for them again.
 * The actions on the student's own game start from StudentResourceId and stop when it is 0.
 */
#include "src/classroom/assing_spark_card.h"

#include <utility>

#include "engine/media/texture2d.h"
#include "engine/net/web_request.h"
#include "engine/media/sprite.h"
#include "src/classroom/kid_item.h"
#include "src/core/audio_manager.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/games/shell/game_selection_window.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/resource_service.h"
#include "src/storage/web_utils.h"
#include "src/ui/i_assign_popup.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "src/data/shown_date.h"

namespace ZeltorKorvo {

namespace {

// This and the next two helpers skip empty references, so a card template may leave out a text, an
// object or a button.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Shown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Offered(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

std::string AssingSparkCard::BaseUrl() const { return webAPI != nullptr ? webAPI->baseUrl : std::string(); }

// A card without a web API counts as online, and BaseUrl then gives an empty address.
bool AssingSparkCard::Offline() const { return webAPI != nullptr && webAPI->isOffline; }

void AssingSparkCard::Awake() { TakePopupManager(); }

void AssingSparkCard::TakePopupManager() { popupManager = ZeltorLibUI::Popups; }

void AssingSparkCard::SetSearchFilter(SearchFilter* searchFilter) {
    filter = searchFilter;
    Initialize();
}

// Zero and negative ids both mean that no game has been made, so callers need to test for 0 only.
int AssingSparkCard::StudentResourceId() const { return resource.resource_id > 0 ? resource.resource_id : 0; }

void AssingSparkCard::Initialize() {
    // The card can be filled before Awake has run, or Awake may have run before the popup manager
    // was set.
    if (popupManager == nullptr) TakePopupManager();
    SetText(title, resource.assignment_title);
    SetText(user, resource.assigned_by_user.username);
    SetText(fromAssignerText, resource.assigned_by_user.username);
    SetText(content, resource.message);
    SetText(dueDateText, ShownDate::Of(resource.date));
    LoadCoverImage(resource.assignment_type.icon);
    LoadAvatarImage(resource.assigned_by_user.avatar);
    // What works on the student's own resource waits until there is one.
    const bool made = StudentResourceId() > 0;
    Offered(playButton, made);
    // The opener is read here only: one set later does not enable the button until Initialize runs
    // again.
    Offered(reviewButton, made && reviewOpener != nullptr);
    Offered(deleteButton, made);
    const UI::UIDatabase* db = uiDatabase;
    Offered(assignButton, made && db != nullptr && db->AssignPopup);
    // Making the game needs the create-game window: where the scene has none, it is not offered.
    if (createSparkButton) createSparkButton->gameObject()->SetActive(db != nullptr && db->CreateGameWindow);
    if (audioManager != nullptr) audioManager->AddAudioListeners(gameObject());
}

// Offline, the cover is the logo of the local game whose title equals the assignment type's name;
// with no match the image stays as it is. Online, the picture is fetched from `url`.
void AssingSparkCard::LoadCoverImage(const std::string& url) {
    if (Offline()) {
        const UI::UIDatabase* db = uiDatabase;
        auto* games = db != nullptr && db->GameSelectionWindow
                          ? db->GameSelectionWindow->GetComponent<UI::GameSelectionWindow>()
                          : nullptr;
        if (games == nullptr || !coverImage) return;
        for (const auto& game : games->gameDataList) {
            if (game.gameTitle == resource.assignment_type.name && game.gameLogoSprite) {
                coverImage->SetSprite(game.gameLogoSprite);
            }
        }
        return;
    }
    // Nothing is fetched for a card that is hidden at this moment, so its pictures have to be
    // asked for again once it is shown.
    if (url.empty() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(LoadPicture(KidItem::PictureUrl(url, BaseUrl()), Target::Cover));
}

void AssingSparkCard::LoadAvatarImage(const std::string& url) {
    if (Offline()) {
        // The assigner's picture has no local substitute, so there is nothing to wait for.
        Shown(spinner, false);
        return;
    }
    if (url.empty() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(LoadPicture(KidItem::PictureUrl(url, BaseUrl()), Target::Avatar));
}

// Takes the url by value: the routine goes on after its caller has returned, when a reference to
// the caller's string would dangle.
engine::Routine AssingSparkCard::LoadPicture(std::string url, Target target) {
    Shown(spinner, true);
    Shown(playImage, false);
    std::shared_ptr<engine::media::Texture2D> texture;
    // Capturing the local by reference works because the routine's frame stays alive while it
    // waits here.
    co_await WebUtils::GetTextureFromURL(url, [&texture](std::shared_ptr<engine::media::Texture2D> t) {
        texture = std::move(t);
    });
    if (texture) {
        Shown(spinner, false);
        Shown(playImage, true);
        auto sprite = engine::media::Sprite::FromTexture(texture);
        if (target == Target::Cover) {
            // Kept so that DisposeTexture can tell whether the image still shows this very
            // texture.
            coverTexture = texture;
            if (coverImage) coverImage->SetSprite(sprite);
        } else {
            avatarTexture = texture;
            if (avatarImage) avatarImage->SetSprite(sprite);
        }
    }
    // Set even when the download gave no texture, so a missing cover does not hold up whoever
    // waits for IsImageLoaded. The avatar does not count.
    if (target == Target::Cover) isImageLoaded = true;
}

// An image is emptied only if its sprite still uses the texture loaded here; a sprite from
// elsewhere, such as an offline game logo, stays. The images let go first, then the card drops its
// own hold on the textures.
void AssingSparkCard::DisposeTexture() {
    if (coverImage && coverTexture && coverImage->sprite() && coverImage->sprite()->texture() == coverTexture) {
        coverImage->SetSprite(nullptr);
    }
    if (avatarImage && avatarTexture && avatarImage->sprite() && avatarImage->sprite()->texture() == avatarTexture) {
        avatarImage->SetSprite(nullptr);
    }
    coverTexture.reset();
    avatarTexture.reset();
}

void AssingSparkCard::ReloadTexture() {
    LoadCoverImage(resource.assignment_type.icon);
    LoadAvatarImage(resource.assigned_by_user.avatar);
}

void AssingSparkCard::Notify(const std::string& key) {
    if (popupManager != nullptr) popupManager->ShowNotificationMessage(LocalizationManger::Localize(key));
}

void AssingSparkCard::OnCreateSpark() {
    const UI::UIDatabase* db = uiDatabase;
    // These checks come before the spark id is set, so without a window to open no id is left
    // behind in coCreation.
    if (db == nullptr || !db->CreateGameWindow || ZeltorLibUI::WindowManager == nullptr) return;
    ZeltorLibUI::WindowManager->ChangeTo(db->CreateGameWindow.Get());
    // The game saved from there completes this spark assignment.
    if (coCreation != nullptr) coCreation->sparkID = resource.id;
}

void AssingSparkCard::OnPlay() {
    const int id = StudentResourceId();
    if (id == 0) return;
    // The loading widget goes up before the selection is announced, and this method does not take
    // it down.
    if (auto* widget = UI::LoadingWidget::Instance()) widget->Show("", false);
    if (eventManager != nullptr) eventManager->BroadcastOnResourceSelected(id);
    if (resourceService != nullptr) resourceService->SelectResource(id);
}

void AssingSparkCard::OnAssign() {
    const int id = StudentResourceId();
    const UI::UIDatabase* db = uiDatabase;
    if (id == 0 || popupManager == nullptr || db == nullptr || !db->AssignPopup) return;
    // The cast asks whether the popup offers the wizard interface. It gives null for another kind
    // of popup and also when AddPopup returned null.
    auto* wizard = dynamic_cast<IAssignPopup*>(popupManager->AddPopup(db->AssignPopup.Get()));
    if (wizard == nullptr) return;
    // The student's own game is assigned as a resource.
    wizard->SetSparkMode(false);
    wizard->SetTitleText(resource.assignment_title);
    wizard->SetResourceID(id);
}

void AssingSparkCard::OnReviewButtonSelected() {
    const int id = StudentResourceId();
    if (id == 0 || !reviewOpener) return;
    reviewOpener(id);
}

// Runs in three steps: confirmation, request, reply. The id is copied at the click, so the
// resource the student confirmed is the one deleted, even if the card is given other data
// meanwhile.
void AssingSparkCard::OnDelete() {
    const int id = StudentResourceId();
    if (id == 0 || popupManager == nullptr) return;
    engine::Ref<AssingSparkCard> self(this);
    popupManager->ShowConfirmationPopup(LocalizationManger::Localize("are_you_sure_delete_resource"), [self, id] {
        // The answer may come after the card is gone, so the reference is tested here and again in
        // each reply.
        if (!self || self->webService == nullptr) return;
        self->webService->DeleteResource(
            id,
            [self] {
                if (!self) return;
                self->Notify("resource_deleted");
                if (self->eventManager != nullptr) self->eventManager->BroadcastOnResourceDeleted();
                // Removes the object that holds the card, and the card with it, so this comes
                // after the message and the broadcast.
                if (engine::Transform* parent = self->transform()->parent()) {
                    engine::Object::Destroy(parent->gameObject());
                }
            },
            [self](engine::net::WebRequest&) {
                if (self) self->Notify("could_not_delete_resource");
            });
    });
}

}  // namespace ZeltorKorvo
