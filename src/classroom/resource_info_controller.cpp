/*
 * Loads one resource into the teacher's details panel, lists its questions, and passes an approval
 * or rejection back to whoever opened it. Init clears the earlier questions and sends the request;
 * Show fills the panel from the reply and stores the id that playing and deciding use. A
 * generation counter ties each reply to the latest Init, so a late one can't overwrite newer
 * content. The chosen status waits in a member until the approval popup calls back.
 */
#include "src/classroom/resource_info_controller.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"
#include "src/classroom/question_object.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/storage/resource_service.h"
#include "src/storage/web_utils.h"
#include "src/ui/i_approval_popup.h"
#include "src/ui/popup.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_service.h"

using ZeltorKorvo::ZeltorLibUI;

namespace {

// kUnderReview, kApproved and kRejected are resource statuses, while kApproveOnly and kRejectOnly
// are modes of the approval popup; the two constants equal to 2 are unrelated.
constexpr int kUnderReview = 2;
constexpr int kApproveOnly = 1;
constexpr int kRejectOnly = 2;
constexpr int kApproved = 6;
constexpr int kRejected = 5;

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void ResourceInfoController::Init(int resourceID, int resourceStatus, StatusChangeCallback callback) {
    // Question cards open their pictures through this static viewer, so it must be set before
    // their buttons can be used.
    pictureViewer = pictureViewerReference;
    OnResourceStatuschange = std::move(callback);
    gameObject()->SetActive(true);
    if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) {
        loading->Show(LocalizationManger::Localize("loading_game"), false);
    }
    if (questionsParent) {
        std::vector<engine::GameObject*> shown;
        for (int i = 0; i < questionsParent->childCount(); ++i) {
            engine::GameObject* child = questionsParent->GetChild(i)->gameObject();
            if (child->activeSelf()) shown.push_back(child);
        }
        for (engine::GameObject* child : shown) {
            // Hidden as well as destroyed, because Questions() skips inactive children and so
            // won't report an old row even if it outlives this call.
            child->SetActive(false);
            engine::Object::Destroy(child);
        }
    }
    // Nothing is offered until the resource is there.
    SetInteractable(playButton, false);
    SetInteractable(approveButton, false);
    SetInteractable(rejectButton, false);
    // Replies compare themselves with this number: if request 4 answers after request 5 has begun,
    // it finds 5 and returns, leaving alone the loading widget that request 5 is using.
    const int generation = ++generation_;
    // With no service there will be no reply to hide the loading widget, so it is hidden here and
    // the buttons stay disabled.
    if (webService == nullptr) {
        if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Hide();
        return;
    }
    engine::Ref<ResourceInfoController> self(this);
    webService->GetResource(
        resourceID,
        [self, generation, resourceStatus](const ZeltorKorvo::Models::Resource& reply) {
            ResourceInfoController* panel = self.Get();
            if (panel == nullptr || panel->generation_ != generation) return;
            panel->Show(reply, resourceStatus);
        },
        [self, generation](engine::net::WebRequest&) {
            ResourceInfoController* panel = self.Get();
            if (panel == nullptr || panel->generation_ != generation) return;
            if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Hide();
        });
}

void ResourceInfoController::Show(const ZeltorKorvo::Models::Resource& reply, int resourceStatus) {
    resource = reply;
    currentResourceID = reply.id;
    if (Title) Title->SetText(reply.title);
    if (Description) Description->SetText(reply.description);
    // Removes the last resource's picture, which would otherwise remain when this one has none.
    if (icon) icon->SetSprite(nullptr);
    // The picture address is a whole one.
    if (!reply.resource_image.empty() && gameObject()->activeInHierarchy()) StartRoutine(LoadIcon(reply.resource_image));
    for (const auto& question : reply.questions) {
        if (!questionItem || !questionsParent) break;
        auto* row = engine::Object::Instantiate(questionItem.Get(), questionsParent.Get());
        // Init goes before activation, because QuestionObject's OnEnable starts its downloads from
        // the addresses that Init stores.
        row->Init(question);
        row->gameObject()->SetActive(true);
    }
    engine::Log::Info("Resource status: " + std::to_string(resourceStatus));
    SetInteractable(playButton, true);
    // Just a resource under review can be decided; with status 6, for example, it can be played
    // but both decision buttons stay disabled.
    SetInteractable(approveButton, resourceStatus == kUnderReview);
    SetInteractable(rejectButton, resourceStatus == kUnderReview);
    if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Hide();
}

engine::Routine ResourceInfoController::LoadIcon(std::string address) {
    std::shared_ptr<engine::media::Texture2D> texture;
    co_await ZeltorKorvo::WebUtils::GetTextureFromURL(std::move(address),
                                                      [&texture](std::shared_ptr<engine::media::Texture2D> t) {
                                                          texture = std::move(t);
                                                      });
    if (texture && icon) icon->SetSprite(engine::media::Sprite::FromTexture(texture));
}

std::vector<QuestionObject*> ResourceInfoController::Questions() const {
    std::vector<QuestionObject*> rows;
    if (!questionsParent) return rows;
    for (int i = 0; i < questionsParent->childCount(); ++i) {
        engine::GameObject* child = questionsParent->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* q = child->GetComponent<QuestionObject>()) rows.push_back(q);
    }
    return rows;
}

void ResourceInfoController::OnPlay() {
    if (currentResourceID == 0) return;
    if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Show("", false);
    if (eventManager != nullptr) eventManager->BroadcastOnResourceSelected(currentResourceID);
    if (resourceService != nullptr) resourceService->SelectResource(currentResourceID);
}

// Opens the approval popup in the given mode and keeps `status` for its callback. RejectResource
// passes mode 2 and status 5, so 5 is what Approvecallback hands to the opener. Nothing opens
// before a resource has been loaded, as the id is still 0.
void ResourceInfoController::OpenApproval(int mode, int status) {
    ZeltorKorvo::UI::UIDatabase* db = uiDatabase;
    if (ZeltorLibUI::Popups == nullptr || db == nullptr || currentResourceID == 0) return;
    auto* popup = dynamic_cast<ZeltorKorvo::IApprovalPopup*>(ZeltorLibUI::Popups->AddPopup(db->ApprovalPopup.Get()));
    if (popup == nullptr) return;
    popup->Initialize(mode);
    popup->SetResourceID(currentResourceID);
    engine::Ref<ResourceInfoController> self(this);
    // The popup calls back through the reference, so a panel destroyed in the meantime is skipped.
    popup->SetOnAnyButtonSelected([self] {
        if (ResourceInfoController* panel = self.Get()) panel->Approvecallback();
    });
    newresourceStatus = status;
}

void ResourceInfoController::ApproveResource() { OpenApproval(kApproveOnly, kApproved); }

void ResourceInfoController::RejectResource() { OpenApproval(kRejectOnly, kRejected); }

void ResourceInfoController::Approvecallback() {
    // The opener learns the new status before AproveEvent fires, so the event's listeners run
    // after it has been passed on.
    RefreshUsersResources(newresourceStatus);
    // Decided: no longer under review.
    SetInteractable(approveButton, false);
    SetInteractable(rejectButton, false);
    AproveEvent.Invoke();
}

void ResourceInfoController::RefreshUsersResources(int newStatus) {
    if (OnResourceStatuschange) OnResourceStatuschange(newStatus);
}

void ResourceInfoController::OpenResourceContent() {
    engine::Log::Info("Reloading the resource details");
    // Status 0 is not under review, so the reloaded panel offers play without a decision; the
    // opener's callback is kept.
    Init(currentResourceID, 0, OnResourceStatuschange);
}

void ResourceInfoController::Close() {
    // Outdates a request still under way, so its reply doesn't fill the closed panel.
    ++generation_;
    if (pictureViewerReference) pictureViewerReference->OnClose();
    gameObject()->SetActive(false);
}
