/*
 * Fills an overlay with one resource and carries out the actions pressed on it. SetResource keeps
 * a copy of the resource and picks the visible controls from the search filter and the user, so
 * SetFilter and Open, which loads the user, have to run before it. Actions go out to the services,
 * and their callbacks hold a Ref to the screen, which they check before touching it, since it may
 * be gone when the answer comes. Close tells the owner at once but hides the object only after the
 * outro; OnDisable covers the case where something else hides it.
 */
#include "src/resources/screens/resource_detail_screen.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/text/date_time.h"
#include "engine/ui/text.h"
#include "src/core/i_localization.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/assign_resource_data.h"
#include "src/data/error_info.h"
#include "src/data/i_assignment_service.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/data/game_type_converter.h"
#include "src/data/i_resource_service.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/submit_for_approval_popup.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/popups.h"
#include "src/ui/loading_popup.h"
#include "src/ui/resource_editor_screen.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/games/shell/widgets/game_icon_widget.h"
#include "src/data/shown_date.h"
#include "src/storage/loader_utils.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

// These helpers skip a reference that is not set, so a layout may leave out a control without
// every caller checking for it.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void Interactable(const engine::Ref<engine::ui::Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Settled means past approval: Approved (3) or Public (4). Draft, both review states and Rejected
// are not, and their owner still gets the editing controls.
bool Settled(std::uint32_t status) {
    return status == static_cast<std::uint32_t>(ResourceDetailScreen::ResourceStatus::Approved) ||
           status == static_cast<std::uint32_t>(ResourceDetailScreen::ResourceStatus::Public);
}

// The text of `key` in the user's language; `english` without a localization service.
std::string Said(const std::shared_ptr<ILocalization>& localization, const char* key, const char* english) {
    // The English text stands in only for an absent service; with a service, whatever GetText
    // returns for the key is used.
    return localization ? localization->GetText(key) : english;
}

}  // namespace

void ResourceDetailScreen::Open() {
    ZeltorAnalytics::Instance().ScreenVisit("resource_detail");
    // A Close less than kHideSeconds ago still has its Deactivate pending, which would hide the
    // overlay just after it was opened again.
    CancelInvoke(&ResourceDetailScreen::Deactivate);
    gameObject()->SetActive(true);
    if (auto* a = animator.Get(); a != nullptr && a->HasState(kShownState)) a->Play(kShownState, 0);
    // Read afresh on each opening, because SetResource and the actions decide by this copy.
    // Without the persistance service the former user stays.
    if (services_.persistance) user = services_.persistance->GetUser();
}

// The order of the steps matters: general rules come first and narrower ones override them, so a
// later Show or Interactable wins over an earlier one. The main picture is not touched here; the
// caller has to give it through SetImageSprite, or the previous one stays.
void ResourceDetailScreen::SetResource(const Core::Resource& shown) {
    resource = shown;
    SetText(titleText, shown.title);
    SetText(descriptionText, shown.description);
    Show(ribbon, !shown.dueDate.empty());
    std::string due = Said(services_.localization, "due_date_line", "Due Date: {0}");
    // Replaces the three characters of the placeholder with the date: in "Due Date: {0}" it is
    // found at 10. A translation without a placeholder is shown as it stands.
    if (const std::size_t at = due.find("{0}"); at != std::string::npos) due.replace(at, 3, ShownDate::Of(shown.dueDate));
    SetText(dueDateText, due);
    SetText(gameText, GameTypeConverter::GetGameNameByGameID(shown.gameID));
    if (auto* icon = gameIcon.Get()) icon->SetIcon(shown.gameID);
    SetText(authorText, shown.creatorUsername);
    ShowAuthorPicture(shown.creatorAvatar);
    SetText(viewsText, std::to_string(shown.views));
    RefreshCounts();
    Show(shareGroup, user.userType != "student");
    // Has to come before the category rules below, which take back part of what it shows; after
    // them it would bring the assign button back for an offline resource.
    SetAssignButtonState();

    const SearchFilterBy by = searchFilter.searchBy();
    const bool mine = by == SearchFilterBy::searchMyResources;
    const bool offline = by == SearchFilterBy::searchOfflineResources;
    // In lists other than the user's own and the offline ones, the controls for changing a
    // resource are all put away.
    if (!mine && !offline) {
        Show(moreMenu, false);
        Show(editButton, false);
        Show(approvalButton, false);
        Show(deleteButton, false);
        Show(moreButton, false);
        Interactable(assignButton, true);
    } else {
        if (Settled(shown.status)) {
            Show(moreButton, false);
            Show(moreMenu, false);
            Interactable(assignButton, true);
            // SetAssignButtonState hides this group for the user's own resources, so an approved
            // one needs it shown again here. For example, an own resource with status 3 ends with
            // the group visible, and one with status 1 with it hidden.
            Show(assignGroup, true);
        } else {
            Interactable(assignButton, false);
            Show(assignGroup, false);
            Show(moreMenu, true);
            Show(editButton, true);
            Show(approvalButton, true);
            Show(deleteButton, true);
            Show(moreButton, true);
        }
        // Runs after both branches above so that it overrides either. A local copy is neither
        // assigned nor sent for approval, and it can be edited only if its creation status is
        // Server.
        if (offline) {
            Show(assignButton, false);
            Show(approvalButton, false);
            Show(editButton, shown.creationStatus == Core::ResourceCreationStatus::Server);
        }
    }
    // Comes after the category rules, so a guest gets no assign button whatever they chose.
    if (user.isGuest) Show(assignButton, false);
    // The states after sending: 2, 5 and 6. A rejected game counts too, as its review can still be
    // opened.
    const bool sent = shown.status == static_cast<std::uint32_t>(ResourceStatus::UnderReview) ||
                      shown.status == static_cast<std::uint32_t>(ResourceStatus::Rejected) ||
                      shown.status == static_cast<std::uint32_t>(ResourceStatus::AdminUnderReview);
    // All the conditions must hold, and one of them is that openReview is set, so that callback
    // has to be in place before SetResource or the button stays hidden.
    Show(reviewButton, mine && sent && openReview && user.userType == ::Core::UserType::Student &&
                           shown.creationStatus == Core::ResourceCreationStatus::Server);
    // Upload and download exclude each other: a resource made on this device and not yet sent
    // offers upload, any other creation status offers download.
    const bool made = shown.creationStatus == Core::ResourceCreationStatus::LocalCreated;
    Show(uploadButton, made);
    Show(downloadButton, !made);
    // A reused overlay starts every resource with a usable upload.
    Interactable(uploadButton, true);
}

// Hides all three controls first, then shows exactly one: the completed mark, the to-do button or
// the assign button. This clears what the previous resource left on the overlay. It reads the
// stored resource, so that must be set beforehand.
void ResourceDetailScreen::SetAssignButtonState() {
    Show(assignButton, false);
    Show(todoButton, false);
    Show(completedMark, false);
    Show(assignGroup, searchFilter.searchBy() != SearchFilterBy::searchMyResources);
    if (resource.isAssignment) {
        if (resource.completed) {
            Show(completedMark, true);
        } else {
            Show(todoButton, true);
            // The to-do button serves as a mark only and cannot be pressed.
            Interactable(todoButton, false);
        }
        // Replaces the plain description that SetResource has just written, so it must run after
        // that.
        SetText(descriptionText, resource.description + "\n\nMessage: " + resource.message);
    } else {
        Show(assignButton, true);
        Interactable(assignButton, true);
    }
}

void ResourceDetailScreen::ShowAuthorPicture(const std::string& address) {
    // Counted even when the address is empty, so a picture still loading for the previous resource
    // is outdated as well. Say A asks as 1 and B as 2: when A's picture arrives late, 1 no longer
    // matches 2 and it is dropped.
    const int request = ++authorRequest_;
    // The default goes in at once, so the previous author's face is not seen next to the new name
    // while loading, nor after a failed load.
    if (authorIcon) authorIcon->SetSprite(defaultSprite);
    if (address.empty()) return;
    engine::Ref<ResourceDetailScreen> self(this);
    LoaderUtils::LoadSpriteFromURL(*this, address, [self, request](std::shared_ptr<engine::media::Sprite> sprite) {
        ResourceDetailScreen* detail = self.Get();
        if (detail == nullptr || !sprite || request != detail->authorRequest_ || !detail->authorIcon) return;
        detail->authorIcon->SetSprite(std::move(sprite));
    });
}

// Redraws the two counts and the hi5 colour from the stored resource; callbacks that change those
// numbers call it afterwards.
void ResourceDetailScreen::RefreshCounts() {
    SetText(hi5Text, std::to_string(resource.hi5Count));
    SetText(reflectionsText, std::to_string(resource.reflectionCount));
    if (hi5Image) hi5Image->SetColor(resource.userHifive ? hi5HighlightColor : hi5NormalColor);
}

void ResourceDetailScreen::SetImageSprite(std::shared_ptr<engine::media::Sprite> sprite) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->preserveAspect = true;
}

void ResourceDetailScreen::Close() {
    // Clears the list's saved data in the history, so that coming back to the list does not open
    // this resource again.
    if (services_.screenHistoryManager) services_.screenHistoryManager->SetScreenData(ResourceListData::kKey, nullptr);
    if (onClose) onClose();
    if (auto* a = animator.Get(); a != nullptr && a->HasState(kOutroState)) a->Play(kOutroState, 0);
    // The object stays active for 0.33 seconds so the outro can be seen. Open cancels this call.
    Invoke(&ResourceDetailScreen::Deactivate, kHideSeconds);
}

void ResourceDetailScreen::Deactivate() { gameObject()->SetActive(false); }

// Deactivate ends here too when a normal close has played out, so onClose can run twice for one
// closing, and its handler must bear being repeated.
void ResourceDetailScreen::OnDisable() {
    // Still active itself: its screen or its scene is going, and the history stays for
    // the way back.
    if (gameObject()->activeSelf()) return;
    if (services_.screenHistoryManager) services_.screenHistoryManager->SetScreenData(ResourceListData::kKey, nullptr);
    if (onClose) onClose();
}

// Without a SimplePopup instance the message is not shown at all; ShowMessage behaves the same
// way.
void ResourceDetailScreen::ShowError(const std::string& message) {
    if (auto* box = SimplePopup::instance.Get()) box->PopupMessage(Said(services_.localization, "error", "Error"), message);
}

void ResourceDetailScreen::ShowMessage(const std::string& message) {
    if (auto* box = SimplePopup::instance.Get()) box->PopupMessage("", message);
}

void ResourceDetailScreen::OnPlay() {
    if (auto* loading = LoadingPopup::instance.Get()) loading->ShowLoadingPopup(Said(services_.localization, "classroom_loading", "LOADING"));
    if (services_.resourceService) services_.resourceService->OnPlay(resource);
}

void ResourceDetailScreen::OnShare() {
    if (services_.resourceService) services_.resourceService->Share(resource);
}

// Gives or takes back the user's hi5. The numbers change only once the service has succeeded, so a
// failed call leaves the display as it was and there is nothing to undo.
void ResourceDetailScreen::OnHi5() {
    if (user.isGuest || !services_.resourceService) return;
    engine::Ref<ResourceDetailScreen> self(this);
    const int id = resource.id;
    services_.resourceService->Hi5(
        id,
        [self, id] {
            ResourceDetailScreen* detail = self.Get();
            // The overlay may show another resource by now.
            if (detail == nullptr || detail->resource.id != id) return;
            Core::Resource& r = detail->resource;
            r.userHifive = !r.userHifive;
            // With a count of 4 and no hi5 from the user, the first press gives 5 and the next
            // gives 4 again. The check on zero keeps an out-of-date count from going negative.
            // Only giving is reported to analytics.
            if (r.userHifive) {
                r.hi5Count += 1;
                ZeltorAnalytics::Instance().Hi5(ToString(r.gameID), r.id);
            } else if (r.hi5Count > 0) {
                r.hi5Count -= 1;
            }
            detail->RefreshCounts();
        },
        [] {});
}

void ResourceDetailScreen::OnDelete() {
    const bool offline = searchFilter.searchBy() == SearchFilterBy::searchOfflineResources;
    // Looked up from the hub when it was not set, then kept in the field for later questions.
    if (!confirmationPopup) {
        if (auto* hub = Popups::Popups::instance.Get()) confirmationPopup = hub->confirmationPopup;
    }
    auto* question = confirmationPopup.Get();
    if (question == nullptr) return;
    engine::Ref<ResourceDetailScreen> self(this);
    // The popup is shared, so both handlers are set each time; a handler left by an earlier
    // question would otherwise answer this one.
    question->onYes = [self] {
        if (auto* detail = self.Get()) detail->DeleteConfirmed();
    };
    question->onNo = nullptr;
    question->Show(Said(services_.localization, "delete_resource_title", "Delete Resource"),
                   offline ? Said(services_.localization, "delete_local_question",
                                  "Are you sure you want to delte your local copy of this resource?")
                           : Said(services_.localization, "delete_resource_question",
                                  "Are you sure you want to delte this resource permanently?"),
                   Said(services_.localization, "yes", "Yes"), Said(services_.localization, "no", "No"));
}

void ResourceDetailScreen::DeleteConfirmed() {
    if (!services_.resourceService) return;
    engine::Ref<ResourceDetailScreen> self(this);
    // The overlay closes before the list is asked to refresh. On failure it stays open, with the
    // resource still in view.
    auto done = [self] {
        if (auto* detail = self.Get()) {
            detail->Close();
            if (detail->onRefresh) detail->onRefresh();
        }
    };
    auto failed = [self](const ErrorInfo&) {
        if (auto* detail = self.Get()) detail->ShowError(Said(detail->services_.localization, "delete_failed", "Can't delete resource"));
    };
    // An offline resource loses only its local copy, and the service gets the whole resource for
    // that; otherwise the id is enough.
    if (searchFilter.searchBy() == SearchFilterBy::searchOfflineResources) {
        services_.resourceService->DeleteLocal(resource, done, failed);
    } else {
        services_.resourceService->Delete(resource.id, done, failed);
    }
}

void ResourceDetailScreen::OnDownload() {
    if (!services_.resourceService) return;
    if (auto* loading = LoadingPopup::instance.Get()) loading->ShowLoadingPopup(Said(services_.localization, "downloading", "Downloading"));
    engine::Ref<ResourceDetailScreen> self(this);
    // Copied so that analytics names the resource that was downloaded, even if the overlay has
    // moved on to another one meanwhile.
    const Core::Resource shown = resource;
    services_.resourceService->DownloadGame(
        resource.id,
        [self, shown] {
            // Done before the check on the screen, so the loading popup goes away even if the
            // screen no longer exists.
            if (auto* loading = LoadingPopup::instance.Get()) loading->CloseLoadingPopup();
            ResourceDetailScreen* detail = self.Get();
            if (detail == nullptr) return;
            detail->ShowMessage(Said(detail->services_.localization, "download_done", "Download Completed"));
            ZeltorAnalytics::Instance().Download(ToString(shown.gameID), shown.id);
            if (detail->onDownloadComplete) detail->onDownloadComplete();
        },
        [self](const ErrorInfo&) {
            if (auto* detail = self.Get()) detail->ShowError(Said(detail->services_.localization, "download_failed", "Could not download the resource"));
        });
}

void ResourceDetailScreen::OnUpload() {
    if (!services_.resourceService || !services_.networkService) return;
    engine::Ref<ResourceDetailScreen> self(this);
    // The upload starts only in the success callback of the connection check; without a connection
    // the user gets an error and the upload button is left as it was.
    services_.networkService->CheckInternet(
        [self, resources = services_.resourceService] {
            ResourceDetailScreen* detail = self.Get();
            if (detail == nullptr) return;
            // Blocks a second upload while this one runs. Both outcomes below enable the button
            // again.
            Interactable(detail->uploadButton, false);
            const Core::Resource shown = detail->resource;
            resources->UploadGame(
                shown,
                [self, shown] {
                    ResourceDetailScreen* d = self.Get();
                    if (d == nullptr) return;
                    Interactable(d->uploadButton, true);
                    d->Close();
                    if (d->onUploadComplete) d->onUploadComplete();
                    ZeltorAnalytics::Instance().Upload(ToString(shown.gameID), shown.id);
                    d->ShowMessage(Said(d->services_.localization, "upload_done", "Resource uploaded successfully"));
                },
                [self](const ErrorInfo&) {
                    ResourceDetailScreen* d = self.Get();
                    if (d == nullptr) return;
                    // The user may try again.
                    Interactable(d->uploadButton, true);
                    d->ShowError(Said(d->services_.localization, "upload_failed", "Could not upload resource"));
                });
        },
        [self, localization = services_.localization] {
            ResourceDetailScreen* detail = self.Get();
            if (detail == nullptr) return;
            // Without localization the key itself is shown, unlike in Said, which takes an English
            // text.
            detail->ShowError(localization ? localization->GetText("error_offline_mode2") : "error_offline_mode2");
        });
}

void ResourceDetailScreen::OnOpenReview() {
    if (!openReview) return;
    // Copied before Close, because Close runs the owner's onClose, which may change this screen's
    // resource.
    const Core::Resource shown = resource;
    Close();
    openReview(shown);
}

void ResourceDetailScreen::OnToggleMore() {
    if (!moreMenu) return;
    // After each press either the menu or the button that opens it is visible, never both.
    const bool shown = !moreMenu->activeSelf();
    moreMenu->SetActive(shown);
    Show(moreButton, !shown);
}

void ResourceDetailScreen::OnEdit() {
    // The editor is not handed the resource directly; it is saved here first, before the change of
    // screen.
    if (services_.persistance) services_.persistance->SaveEditData(resource);
    Close();
    ScreenManager* manager = services_.screens.Get();
    ZeltorScreen* editor = manager != nullptr ? manager->GetScreenByName(ResourceListScreen::kEditorName) : nullptr;
    // The overlay is closed by now even if no editor is found. Past this line the manager cannot
    // be null, since the editor came from it.
    if (editor == nullptr) return;
    // Only an editor of this type is told which screen to return to; any other screen under that
    // name is opened without it.
    if (auto* opener = dynamic_cast<ZeltorKorvo::UI::ResourceEditorScreen*>(editor)) {
        opener->SetComingFrom(manager->GetScreenByName(ResourceListScreen::kName));
    }
    manager->ChangeTo(editor);
}

void ResourceDetailScreen::OnReflect() {
    ReflectionsPopup* popup = reflectionsPopup.Get();
    if (popup == nullptr) return;
    popup->Open();
    popup->SetResource(resource);
    engine::Ref<ResourceDetailScreen> self(this);
    const int id = resource.id;
    // Replaces the handler of the previous resource. The id check keeps a reflection sent for one
    // resource from raising the count of another that is shown by then.
    popup->onComplete = [self, id] {
        ResourceDetailScreen* detail = self.Get();
        if (detail == nullptr || detail->resource.id != id) return;
        detail->resource.reflectionCount += 1;
        detail->RefreshCounts();
        ZeltorAnalytics::Instance().Reflect(ToString(detail->resource.gameID), id);
    };
}

// Users other than students choose the receivers in the class-room popup. A student can only
// assign to himself, and does so after a yes; without the confirmation popup nothing happens.
void ResourceDetailScreen::OnAssign() {
    if (user.userType != ::Core::UserType::Student) {
        if (openAssignPopup) openAssignPopup(resource);
        return;
    }
    auto* question = confirmationPopup.Get();
    if (question == nullptr) return;
    engine::Ref<ResourceDetailScreen> self(this);
    question->onYes = [self] {
        if (auto* detail = self.Get()) detail->AssignToMyself();
    };
    question->onNo = nullptr;
    question->Show("", Said(services_.localization, "assign_myself_question", "Assign to myself?"),
                   Said(services_.localization, "yes", "Yes"), Said(services_.localization, "no", "No"));
}

void ResourceDetailScreen::AssignToMyself() {
    if (!services_.assignmentService) return;
    AssignResourceData data;
    // The field takes ids as text, so a student with the id 42 is sent as "42".
    data.kidsIDs = std::to_string(user.userID);
    data.resourceID = resource.id;
    data.date = engine::text::DateTime::Now();
    data.classID = 0;
    data.message = "Assigned to myself";
    engine::Ref<ResourceDetailScreen> self(this);
    services_.assignmentService->AssignResource(
        data,
        [self] {
            if (auto* detail = self.Get()) detail->ShowMessage(Said(detail->services_.localization, "assigned_to_myself", "The resource has been assigned to yourself."));
        },
        [self](const ErrorInfo&) {
            if (auto* detail = self.Get()) detail->ShowError(Said(detail->services_.localization, "error_try_again", "An error occurred, please try again later"));
        });
}

void ResourceDetailScreen::OnSubmitForApproval() {
    if (auto* popup = submitForApprovalPopup.Get()) popup->OpenWithResourceId(resource.id);
}

}  // namespace ZeltorKorvoGames::UI::Screens
