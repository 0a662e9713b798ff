/*
 * Fills one resource card from its record and answers its buttons. The owner hands over the
 * services, then the record, and last the search filter, which triggers the drawing; that drawing
 * starts from a default layout and then narrows it by user, assignment, tab and available popups.
 * Button handlers read the same record and service pointers, and those that change the record
 * redraw just the parts affected. Work that finishes later, such as server replies and popup
 * callbacks, reaches the card through a weak-style reference that is tested before use.
 */
#include "src/resources/resource_card.h"

#include "src/resources/approval_popup.h"
#include "src/resources/submit_for_approval_popup.h"

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "engine/text/date_time_format.h"
#include "engine/media/sprite.h"
#include "src/core/audio_manager.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/shell/reflections_popup.h"
#include "src/core/search_filter.h"
#include "src/storage/local_storage.h"
#include "src/storage/resource_loader.h"
#include "src/storage/resource_service.h"
#include "src/storage/web_utils.h"
#include "src/ui/i_assign_popup.h"
#include "src/ui/loading_widget.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_window_services.h"
#include "src/resources/search_controller.h"
#include "src/ui/popup_manager.h"
#include "src/core/ui_database.h"
#include "src/ui/resource_editor.h"
#include "src/ui/window_manager.h"
#include "src/core/deep_link_manager.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "src/data/shown_date.h"

namespace ZeltorKorvo {

namespace {

using Models::ResourceLocalStatus;
using Models::ResourceStatus;

// A card template may leave out parts, so an unset reference is skipped instead of being
// dereferenced.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Components are shown or hidden through the object that holds them, so everything else on that
// object follows. For a game object reference the plain overload above wins over this template.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A missing user counts as no guest, so callers that need a real account must test the pointer as
// well.
bool IsGuest(const User* user) { return user != nullptr && user->isGuest(); }

}  // namespace

// Must run before SetSearchFilter, because Initialize reads the user, the UI database and the
// audio manager. The pointers are borrowed, so the objects behind them have to outlive the card.
void ResourceCard::SetServices(const ResourceWindowServices& services) {
    webService = services.service;
    resourceService = services.resourceService;
    popupManager = services.popups;
    eventManager = services.events;
    uiDatabase = services.uiDatabase;
    signedInUser = services.user;
    audioManager = services.audioManager;
    deepLink = services.deepLink;
    localStorage = services.localStorage;
    webAPI = services.webAPI;
    store = services.store;
    windowManager = services.windowManager;
}

// Copies the record, so later edits to counts or assignment stay within this card. Nothing is
// redrawn here.
void ResourceCard::SetCardData(const Models::Resource& data) { resource = data; }

// Replaces the resource service that SetServices stored, so the later of the two calls decides
// which one OnPlay uses.
void ResourceCard::SetResourceCard(Web::ResourceService* service) { resourceService = service; }

// The filter is stored first because Initialize picks the button groups from it. The high-five
// picture is set here since Initialize does not touch it.
void ResourceCard::SetSearchFilter(SearchFilter* searchFilter) {
    filter = searchFilter;
    SetHighFiveImage();
    Initialize();
}

// Works by overwriting: later steps win over earlier ones, so their order matters. For example,
// the creator's own card gets its context button from the username check, but on the offline tab
// the filter step afterwards hides it again.
void ResourceCard::Initialize() {
    const User* signedIn = signedInUser;
    const bool parentOrTeacher = signedIn != nullptr && signedIn->isParentOrTeacher();
    // Sharing needs both conditions: a parent or teacher account and a resource that is already
    // public.
    SetShown(shareButton, parentOrTeacher && resource.status == ResourceStatus::Public);

    SetShown(publicActionsGroup, true);
    SetShown(privateActionsGroup, false);
    SetShown(approvalActionsGroup, false);
    SetShown(contextButton, false);
    SetShown(assignmentDetails, false);

    // Hides the whole group, and nothing in this class shows it again. SetAssignState below still
    // switches the single buttons, but it leaves the group as set here.
    if (IsGuest(signedIn) || resource.resourceStatus == ResourceLocalStatus::downloaded) SetShown(assignButtonGroup, false);

    WriteCounts();
    SetText(title, resource.title);
    SetText(user, resource.creator_username);
    SetText(content, resource.description);

    SetAssignState();

    // Ownership is decided by comparing usernames. HasData is tested before Username is read, and
    // guests are excluded even if the names match.
    if (signedIn != nullptr && !signedIn->isGuest() && signedIn->HasData() &&
        resource.creator_username == signedIn->Username()) {
        SetShown(contextButton, true);
    }

    // The tabs are tested in a fixed order, so with several flags set the first match wins:
    // reviews, then own resources, then offline ones. Without a filter, or with no flag set, the
    // public layout from above stays.
    if (filter != nullptr) {
        if (filter->searchMyReviews) {
            SetShown(approvalActionsGroup, true);
            SetShown(publicActionsGroup, false);
            SetShown(privateActionsGroup, false);
            SetShown(contextButton, true);
        } else if (filter->searchMyresources) {
            SetShown(approvalActionsGroup, false);
            SetShown(publicActionsGroup, false);
            SetShown(privateActionsGroup, true);
            SetShown(contextButton, true);
        } else if (filter->getOfflineResources) {
            SetShown(approvalActionsGroup, false);
            SetShown(publicActionsGroup, true);
            SetShown(privateActionsGroup, false);
            SetShown(contextButton, false);
            // A resource made offline offers upload in place of download. For other offline
            // resources these two buttons keep the state they already had.
            if (resource.resourceStatus == ResourceLocalStatus::createdOffline) {
                SetShown(uploadButton, true);
                SetShown(downloadButton, false);
            }
            SetShown(deleteButton, true);
        }
    }

    WriteCounts();
    // Image loading comes after the texts and groups, and does nothing if the card is inactive at
    // this moment; ReloadTexture can start it later.
    LoadCoverImage(resource.resource_image);
    LoadAvatarImage(resource.creator_avatar);
    if (audioManager != nullptr) audioManager->AddAudioListeners(gameObject());

    // On the user's own tab an unpublished resource keeps its assign button in view but not
    // clickable. This follows SetAssignState, which decides whether the button is visible at all.
    if (filter != nullptr && filter->searchMyresources && resource.status != ResourceStatus::Public && assignButton) {
        assignButton->SetInteractable(false);
    }
    // Editing needs the create-game window: where the scene has none, it is not offered.
    const UI::UIDatabase* db = uiDatabase.get();
    if (db == nullptr || !db->CreateGameWindow) SetShown(editResourceButton, false);
    // So does submitting one's own resource for approval, which needs its popup.
    if (privateActionsGroup && (db == nullptr || !db->SubmitForApprovalPopup)) {
        // The button is looked up by its object name, so renaming it in the template would leave
        // it on show without a popup to open.
        if (engine::Transform* submit = privateActionsGroup->transform()->Find("SubmitButton")) {
            submit->gameObject()->SetActive(false);
        }
    }
}

void ResourceCard::WriteCounts() {
    SetText(views, std::to_string(resource.views));
    SetText(reflections, std::to_string(resource.total_comments));
    SetText(hiFives, std::to_string(resource.hifive_count));
}

// Hides all three buttons first, so at most one is visible afterwards. It can be called again
// whenever the assignment fields of the record change.
void ResourceCard::SetAssignState() {
    SetShown(assignButton, false);
    SetShown(assignToDoButton, false);
    SetShown(assignCompleteButton, false);
    if (!resource.assigned) {
        // Assigning needs the assign popup: where the scene has none, it is not offered.
        const UI::UIDatabase* db = uiDatabase.get();
        SetShown(assignButton, db != nullptr && db->AssignPopup);
        return;
    }
    SetShown(assignToDoButton, true);
    if (assignToDoButton) assignToDoButton->SetEnabled(false);
    // The details panel is shown here and hidden in Initialize; the unassigned path above returns
    // without touching it.
    SetShown(assignmentDetails, true);
    SetText(fromAssignerText, resource.assigned_by);
    SetText(dueDateText, ShownDate::Of(resource.due_date));
    SetText(messageText, resource.message);
}

// Reads the record's flag, so user_hifive has to be updated before this is called.
void ResourceCard::SetHighFiveImage() {
    if (hiFiveImage) hiFiveImage->SetSprite(resource.user_hifive ? highFiveTrue : highFiveFalse);
}

void ResourceCard::LoadCoverImage(const std::string& url) {
    // An empty address or an inactive card starts no routine, and isImageLoaded keeps its value.
    if (url.empty() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(LoadPicture(url, Target::Cover));
}

void ResourceCard::LoadAvatarImage(const std::string& url) {
    if (url.empty() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(LoadPicture(url, Target::Avatar));
}

// The address is taken by value because the routine may outlast the string its caller passed by
// reference. Cover and avatar run as separate routines through this same code.
engine::Routine ResourceCard::LoadPicture(std::string url, Target target) {
    SetShown(spinner, true);
    SetShown(playImage, false);
    std::shared_ptr<engine::media::Sprite> arrived;
    // Online resources fetch over the network; downloaded and offline-made ones read from the
    // local database.
    if (resource.resourceStatus == ResourceLocalStatus::online) {
        std::shared_ptr<engine::media::Texture2D> texture;
        // The callback writes into a local of the coroutine, which stays alive while the routine
        // is suspended. A failed fetch leaves it null, and no sprite is made.
        co_await WebUtils::GetTextureFromURL(url, [&texture](std::shared_ptr<engine::media::Texture2D> t) {
            texture = std::move(t);
        });
        if (texture) arrived = engine::media::Sprite::FromTexture(texture);
    } else {
        // Nothing is awaited on this path, so the check further down sees a sprite only if the
        // callback ran before this call returned.
        ResourceLoader::LoadSpriteFromDatabase(url, [&arrived](std::shared_ptr<engine::media::Sprite> s) {
            arrived = std::move(s);
        });
    }
    // A picture that could not be had ends the load too: the spinner goes and the image
    // keeps the template's default picture.
    SetShown(spinner, false);
    SetShown(playImage, true);
    if (arrived) ShowPicture(target, arrived);
    // Set for a failed cover as well, so it means that the attempt is over, not that a picture is
    // showing. The avatar does not affect it.
    if (target == Target::Cover) isImageLoaded = true;
}

void ResourceCard::ShowPicture(Target target, std::shared_ptr<engine::media::Sprite> sprite) {
    if (target == Target::Cover) {
        // The texture must be noted before the sprite is moved into the image, since the pointer
        // is empty after the move. DisposeTexture later compares against it.
        coverTexture = sprite->texture();
        if (coverImage) coverImage->SetSprite(std::move(sprite));
    } else {
        avatarTexture = sprite->texture();
        if (avatarImage) avatarImage->SetSprite(std::move(sprite));
    }
}

// An image is reset only if it still shows the texture this card loaded, so a picture set by other
// code is left alone. The cover returns to its default and the avatar to none; then the card drops
// its own shares of the textures.
void ResourceCard::DisposeTexture() {
    if (coverImage && coverTexture && coverImage->sprite() && coverImage->sprite()->texture() == coverTexture) {
        coverImage->SetSprite(defaultCover);
    }
    if (avatarImage && avatarTexture && avatarImage->sprite() && avatarImage->sprite()->texture() == avatarTexture) {
        avatarImage->SetSprite(nullptr);
    }
    coverTexture.reset();
    avatarTexture.reset();
}

// Counterpart of DisposeTexture: starts both loads again from the addresses in the record.
void ResourceCard::ReloadTexture() {
    LoadCoverImage(resource.resource_image);
    LoadAvatarImage(resource.creator_avatar);
}

void ResourceCard::OnPlay() {
    if (auto* widget = UI::LoadingWidget::Instance()) widget->Show("", false);
    if (eventManager != nullptr) eventManager->BroadcastOnResourceSelected(resource.id);
    // The offline flag is set before the resource is selected, so it is in place when selection
    // begins. Downloaded and offline-made resources give true, online ones false.
    if (store != nullptr) store->SetLoadResourceAsOffline(resource.resourceStatus != ResourceLocalStatus::online);
    if (resourceService != nullptr) resourceService->SelectResource(resource.id);
}

// The card changes only once the server has accepted the request, so a failed one leaves picture
// and count alone.
void ResourceCard::OnHi5() {
    if (IsGuest(signedInUser)) {
        // The guest's sign-up prompt; nothing is sent.
        if (popupManager != nullptr && uiDatabase && uiDatabase->GuestPopup) {
            popupManager->AddPopup(uiDatabase->GuestPopup.Get());
        }
        return;
    }
    if (webService == nullptr) return;
    engine::Ref<ResourceCard> self(this);
    webService->PostHighFive(resource.id, [self] {
        if (!self) return;
        Models::Resource& r = self->resource;
        // The success reply toggles the local flag and moves the count with it: from 5 without a
        // high five to 6, and back to 5 on the next one. A count of 0 is not lowered.
        r.user_hifive = !r.user_hifive;
        if (r.user_hifive) {
            ++r.hifive_count;
        } else if (r.hifive_count > 0) {
            --r.hifive_count;
        }
        SetText(self->hiFives, std::to_string(r.hifive_count));
        self->SetHighFiveImage();
    });
}

void ResourceCard::OnReflection() {
    // Opens nothing while the scene holds no reflections popup.
    if (popupManager == nullptr || !uiDatabase || !uiDatabase->ReflectionPopup) return;
    // The cast yields null if no popup was added or it is of another kind, and then nothing is set
    // up.
    auto* popup = dynamic_cast<Panels::ReflectionsPopup*>(popupManager->AddPopup(uiDatabase->ReflectionPopup.Get()));
    if (popup == nullptr) return;
    popup->SetResource(resource);
    engine::Ref<ResourceCard> self(this);
    popup->AddSuccessCallback([self] {
        if (!self) return;
        // The count is raised locally, so the new reflection shows without reloading the list.
        ++self->resource.total_comments;
        SetText(self->reflections, std::to_string(self->resource.total_comments));
    });
}

void ResourceCard::OnShare() {
    if (deepLink != nullptr) deepLink->GenerateLink(resource);
}

void ResourceCard::OnAssign() {
    if (popupManager == nullptr || !uiDatabase || !uiDatabase->AssignPopup) return;
    // The popup is reached through its interface, so this card does not depend on the concrete
    // class.
    auto* wizard = dynamic_cast<IAssignPopup*>(popupManager->AddPopup(uiDatabase->AssignPopup.Get()));
    if (wizard == nullptr) return;
    wizard->SetSparkMode(false);
    wizard->SetTitleText(resource.title);
    wizard->SetResourceID(resource.id);
    // The icon is optional: the wizard opens without one if the home window, its list or the
    // selected image is missing.
    if (uiDatabase->GameListWindow) {
        if (auto* list = uiDatabase->GameListWindow->GetComponent<Panels::GameListWindow>(); list && list->selectedGameImage) {
            wizard->SetGameIcon(list->selectedGameImage->sprite());
        }
    }
    engine::Ref<ResourceCard> self(this);
    // The wizard can outlast the card, so the callback holds a reference and stops if the card is
    // gone.
    wizard->SetOnAssignedToMyself([self](const std::string& message, const engine::text::DateTime& date) {
        ResourceCard* card = self.Get();
        if (card == nullptr) return;
        card->OnAssignedToMyself(message, date);
        // The home window's count of the user's own assignments grows by this one.
        if (card->uiDatabase && card->uiDatabase->GameListWindow) {
            if (auto* list = card->uiDatabase->GameListWindow->GetComponent<Panels::GameListWindow>();
                list != nullptr && list->searchController) {
                list->searchController->RefreshAssignedCount();
            }
        }
    });
}

// Mirrors the assignment in the local record and then redraws from it, so the card needs no new
// list reply. Without a signed-in user the assigner's name is left empty.
void ResourceCard::OnAssignedToMyself(const std::string& message, const engine::text::DateTime& date) {
    resource.assigned = true;
    resource.assigned_by = signedInUser != nullptr ? signedInUser->Username() : std::string();
    resource.due_date = engine::text::DateTimeFormat::Format(date, "yyyy-MM-dd");
    resource.message = message;
    SetAssignState();
}

void ResourceCard::OnEdit() {
    UI::UIDatabase* db = uiDatabase.get();
    if (db == nullptr || !db->CreateGameWindow || windowManager == nullptr) return;
    auto* editor = db->CreateGameWindow->GetComponent<UI::ResourceEditor>();
    if (editor == nullptr) return;
    // The editor is cleared before the resource is handed over; in the reverse order the reset
    // could wipe what was just filled in.
    editor->ResetUI();
    windowManager->ChangeTo(db->CreateGameWindow.Get());
    editor->SetResource(resource);
}

void ResourceCard::OnDelete() {
    if (popupManager == nullptr) return;
    engine::Ref<ResourceCard> self(this);
    // The card is tested again at each stage, since it may vanish while the user decides or while
    // the request is under way.
    popupManager->ShowConfirmationPopup(LocalizationManger::Localize("are_you_sure_delete_resource"), [self] {
        if (!self || self->webService == nullptr) return;
        const int id = self->resource.id;
        self->webService->DeleteResource(
            id,
            [self] {
                if (!self) return;
                self->Notify("resource_deleted");
                if (self->eventManager != nullptr) self->eventManager->BroadcastOnResourceDeleted();
                // The card sits inside a parent object in the list, and destroying that parent
                // removes the card with it, leaving no empty place.
                if (engine::Transform* parent = self->transform()->parent()) {
                    engine::Object::Destroy(parent->gameObject());
                }
            },
            [self](engine::net::WebRequest&) {
                if (self) self->Notify("could_not_delete_resource");
            });
    });
}

// Works on local storage alone and sends no server request. Unlike OnDelete it does not destroy
// the card's parent; the broadcast tells listeners that the resource is gone.
void ResourceCard::DeleteLocalResource() {
    if (popupManager == nullptr) return;
    engine::Ref<ResourceCard> self(this);
    popupManager->ShowConfirmationPopup(LocalizationManger::Localize("are_you_sure_delete_resource"), [self] {
        if (!self) return;
        if (Storage::LocalStorage* storage = self->localStorage.Get()) storage->DeleteResource(self->resource);
        if (self->eventManager != nullptr) self->eventManager->BroadcastOnResourceDeleted();
    });
}

void ResourceCard::DownloadResource() {
    if (Storage::LocalStorage* storage = localStorage.Get()) (void)storage->Download(resource.id);
}

// Both the connection check and the storage are required, so without either one no routine starts.
void ResourceCard::UploadResource() {
    if (!webAPI || !localStorage) return;
    StartRoutine(Upload());
}

engine::Routine ResourceCard::Upload() {
    // The probe's answer decides: the flag it leaves is read after it has come back, not
    // while it is still under way.
    engine::Ref<Web::WebAPI> api = webAPI;
    co_await api->CheckInternetConnectionCoroutine();
    // The reference is tested again because the object may have been destroyed during the wait;
    // that case is handled like being offline.
    if (!api || api->isOffline) {
        if (popupManager != nullptr) popupManager->ShowErrorPopup(LocalizationManger::Localize("error_offline_mode2"));
        co_return;
    }
    // Disabled before the upload starts, so a second press cannot send the resource twice.
    if (uploadButton) uploadButton->SetInteractable(false);
    if (Storage::LocalStorage* storage = localStorage.Get()) (void)storage->Upload(resource, {}, {});
}

void ResourceCard::OnSubmitForApproval() {
    // In the review tab this button reviews; elsewhere it submits.
    if (filter != nullptr && filter->searchMyReviews) {
        // Passing false opens the approval popup without the completion broadcast, which
        // OnReviewButtonSelected does ask for.
        OpenApprovalPopup(false);
        return;
    }
    if (popupManager == nullptr || !uiDatabase || !uiDatabase->SubmitForApprovalPopup) return;
    auto* popup = dynamic_cast<SubmitForApprovalPopup*>(popupManager->AddPopup(uiDatabase->SubmitForApprovalPopup.Get()));
    if (popup != nullptr) popup->SetResourceID(resource.id);
}

void ResourceCard::OnReviewButtonSelected() { OpenApprovalPopup(true); }

void ResourceCard::OpenApprovalPopup(bool announce) {
    if (popupManager == nullptr || !uiDatabase || !uiDatabase->ApprovalPopup) return;
    auto* popup = dynamic_cast<ApprovalPopup*>(popupManager->AddPopup(uiDatabase->ApprovalPopup.Get()));
    if (popup == nullptr) return;
    popup->Initialize(0);
    popup->SetResourceID(resource.id);
    if (announce) {
        // Captures the event manager instead of the card, so the broadcast still works after the
        // card has been destroyed. The manager must therefore outlive the popup.
        popup->onAnyButtonSelected = [events = eventManager] {
            if (events != nullptr) events->BroadcastOnResourceApprovedOrRejected();
        };
    }
}

// Swaps the two groups: with the private one hidden, a press shows it and hides the public one,
// and the next press reverses that. The old state is read first because the first call changes it.
// The approval group is left as it is.
void ResourceCard::OnContextMenu() {
    const bool privateShown = privateActionsGroup && privateActionsGroup->activeSelf();
    SetShown(privateActionsGroup, !privateShown);
    SetShown(publicActionsGroup, privateShown);
}

void ResourceCard::Notify(const std::string& key) {
    if (popupManager != nullptr) popupManager->ShowNotificationMessage(LocalizationManger::Localize(key));
}

}  // namespace ZeltorKorvo
