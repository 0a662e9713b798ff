/*
 * Fills one row of the student list from an AssignmentSparkUserData and keeps its badge and
 * buttons in step with resourceStatus. Init stores the data and paints the texts, while the
 * picture is loaded in OnEnable from the address Init stored. A new status comes back through
 * RefreshStatus, be it from the details panel, the approval popup or a direct service call, and
 * ends in RefreshResourceStatus and RefreshActions. Replies that arrive later hold an engine::Ref
 * to the row and look it up again, so a row that is gone is skipped.
 */
#include "src/classroom/resource_list_user_object.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "src/classroom/kid_item.h"
#include "src/classroom/post_resource_score.h"
#include "src/classroom/resource_info_controller.h"
#include "src/classroom/teacher_spark_list_controller.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/storage/web_utils.h"
#include "src/ui/i_approval_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/text_ellipsis.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

using ZeltorKorvo::ZeltorLibUI;

namespace {

constexpr int kUnderReview = 2;
// These two are modes for the popup's Initialize, not statuses: kRejectOnly and kUnderReview are
// both 2 but must not be swapped.
constexpr int kApproveOnly = 1;
constexpr int kRejectOnly = 2;

}  // namespace

void ResourceListUserObject::Init(const AssignmentSparkUserData& userdata) {
    userData = std::make_shared<AssignmentSparkUserData>(userdata);
    avatarURL = userdata.Avatar;
    ZeltorKorvo::UI::TextEllipsis::Fit(Description.Get(), userdata.userNote);
    if (userName) userName->SetText(userdata.userName);
    // Both ids have to be set before the score, because IsSparkRow reads them: resourceID 7 with
    // classID 0 and a score of 85 shows "85%", while classID 3 shows points.
    classID = userdata.classID;
    resourceID = userdata.resourceID;
    // A spark's score is the teacher's mark out of a hundred; an assigned game's is its points.
    if (ScoreText) ScoreText->SetText(IsSparkRow() ? std::to_string(userdata.userScore) + "%" : ScoreInPoints(userdata.userScore));
    resourceStatus = userdata.resourceStatus;
    isCompleted = userdata.isCompleted;
    // Switched on again first, since an earlier refresh may have hidden the badge for an unknown
    // status.
    if (resourceStatusUI) resourceStatusUI->gameObject()->SetActive(true);
    if (hamburgerButton) hamburgerButton->SetActive(false);
    if (!IsSparkRow()) {
        if (resourceStatusUI) resourceStatusUI->gameObject()->SetActive(false);
        RequestReflections();
    }
    // A status of 3 or more is kept as given; 2 and below pass the draft check first, which can
    // turn them into 1.
    if (resourceStatus > kUnderReview) {
        RefreshResourceStatus();
    } else {
        RefreshAssignList();
    }
}

std::string ResourceListUserObject::ScoreInPoints(int points) {
    std::string text = LocalizationManger::Localize("score_points");
    // The three characters "{0}" give way to the number, so "Points: {0}" with 12 becomes "Points:
    // 12". A text without the placeholder falls back to the bare number.
    const std::size_t at = text.find("{0}");
    if (at == std::string::npos) return std::to_string(points);
    return text.replace(at, 3, std::to_string(points));
}

// The row keeps showing userNote until the reply comes, and afterwards too if no reflection
// matches.
void ResourceListUserObject::RequestReflections() {
    if (webAPI == nullptr || resourceID == 0) return;
    engine::Ref<ResourceListUserObject> self(this);
    webAPI->GetReflection(
        resourceID, [self](const std::optional<std::vector<ZeltorKorvo::Models::Reflection>>& list) {
            ResourceListUserObject* row = self.Get();
            if (row == nullptr || !list) return;
            engine::Log::Info("Reflections: " + std::to_string(list->size()));
            // A finished student's own words about the game they were given.
            for (const auto& reflection : *list) {
                // The match is on userName2, not on the userName the row shows. Each match
                // overwrites the description, so with several the last in the list stays.
                if (row->userData && reflection.username == row->userData->userName2 && row->isCompleted &&
                    row->Description) {
                    ZeltorKorvo::UI::TextEllipsis::Fit(row->Description.Get(), reflection.comment);
                }
            }
        });
}

// An id absent from the controller's shared cache counts as a draft, so the cache must hold the id
// before the row is refreshed; otherwise the row falls to status 1 and offers no approve or
// reject.
bool ResourceListUserObject::IsDraft(int id) { return TeacherSparkListController::statusCacheList.count(id) == 0; }

void ResourceListUserObject::RefreshAssignList() {
    if (IsDraft(resourceID)) resourceStatus = 1;
    RefreshResourceStatus();
}

// The shared userData takes the status as received, before the draft check. For an id missing from
// the cache, a new status of 2 leaves 2 in userData while the row itself shows 1.
void ResourceListUserObject::RefreshStatus(int newStatus) {
    resourceStatus = newStatus;
    if (userData) userData->resourceStatus = newStatus;
    if (newStatus < 3) {
        RefreshAssignList();
    } else {
        RefreshResourceStatus();
    }
}

void ResourceListUserObject::RefreshResourceStatus() {
    if (resourceStatusUI) {
        const std::string key = TeacherSparkListController::StatusKey(resourceStatus);
        // A status the app does not know has no badge.
        if (key.empty()) {
            resourceStatusUI->gameObject()->SetActive(false);
        } else {
            if (engine::Transform* label = resourceStatusUI->transform()->Find("Text")) {
                if (auto* text = label->gameObject()->GetComponent<engine::ui::Text>()) {
                    text->SetText(LocalizationManger::Localize(key));
                }
            }
            // Status 1 uses color 0 and status 3 color 2. Status 0 would give -1, which turns into
            // a huge unsigned index and fails the bounds check, as does a status beyond the list.
            const std::size_t index = static_cast<std::size_t>(resourceStatus - 1);
            if (index < resourceStatusColor.size()) resourceStatusUI->SetColor(resourceStatusColor[index]);
        }
    }
    RefreshActions();
}

void ResourceListUserObject::RefreshActions() {
    // Only a student's own game waiting for this teacher is approved or sent back here;
    // a resource row's id is the assigned resource, not anything the student made.
    const bool reviewable = IsSparkRow() && resourceStatus == kUnderReview;
    if (approveButton) approveButton->gameObject()->SetActive(reviewable);
    if (rejectButton) rejectButton->gameObject()->SetActive(reviewable);
    if (openButton) openButton->SetInteractable(resourceID != 0);
}

// Without an address nothing is requested; otherwise the picture is requested anew at each
// enabling.
void ResourceListUserObject::OnEnable() {
    if (avatarURL.empty()) return;
    const std::string base = webAPI != nullptr ? webAPI->baseUrl : "";
    StartRoutine(LoadSprite2(KidItem::PictureUrl(avatarURL, base)));
}

engine::Routine ResourceListUserObject::LoadSprite2(std::string imageURL) {
    std::shared_ptr<engine::media::Texture2D> texture;
    // The callback writes into a local by reference; this works because the local lives in the
    // routine's frame, which stays while the download is awaited. A failed download leaves it null
    // and the present sprite stays.
    co_await ZeltorKorvo::WebUtils::GetTextureFromURL(std::move(imageURL),
                                                      [&texture](std::shared_ptr<engine::media::Texture2D> t) {
                                                          texture = std::move(t);
                                                      });
    if (!texture) co_return;
    PlaceholderSPrite = engine::media::Sprite::FromTexture(texture);
    if (Avatar) Avatar->SetSprite(PlaceholderSPrite);
}

void ResourceListUserObject::OpenScore() {
    TeacherSparkListController* list = owner.Get();
    if (list == nullptr || !list->postScorePopup) return;
    list->postScorePopup->Init(resourceID, IsSparkRow(), userData, ScoreText.Get());
    list->postScorePopup->gameObject()->SetActive(true);
    list->postScorePopup->transform()->SetAsLastSibling();
}

void ResourceListUserObject::OpenResourceContent() {
    TeacherSparkListController* list = owner.Get();
    if (list == nullptr || !list->resourceInfoController || resourceID == 0) return;
    engine::Ref<ResourceListUserObject> self(this);
    list->resourceInfoController->gameObject()->SetActive(true);
    // The one panel serves many rows, so the callback carries this row along and the new status
    // lands on the row that opened it.
    list->resourceInfoController->Init(resourceID, resourceStatus, [self](int status) {
        if (ResourceListUserObject* row = self.Get()) row->RefreshStatus(status);
    });
}

// The row's own status stays untouched here; it changes only when the popup calls back, and
// cancelling the popup needs no undo.
void ResourceListUserObject::OpenApproval(int mode, int status) {
    ZeltorKorvo::UI::UIDatabase* db = uiDatabase;
    if (ZeltorLibUI::Popups == nullptr || db == nullptr || !IsSparkRow()) return;
    auto* popup = dynamic_cast<ZeltorKorvo::IApprovalPopup*>(ZeltorLibUI::Popups->AddPopup(db->ApprovalPopup.Get()));
    if (popup == nullptr) return;
    popup->Initialize(mode);
    popup->SetResourceID(resourceID);
    engine::Ref<ResourceListUserObject> self(this);
    popup->SetOnAnyButtonSelected([self, status] {
        if (ResourceListUserObject* row = self.Get()) row->RefreshStatus(status);
    });
}

void ResourceListUserObject::AproveResource() {
    OpenApproval(kApproveOnly, static_cast<int>(ZeltorKorvo::ApprovalStatus::PARENT_APPROVED));
}

void ResourceListUserObject::ReviewResource() {
    OpenApproval(kRejectOnly, static_cast<int>(ZeltorKorvo::ApprovalStatus::PARENT_REJECTED));
}

// Both outcomes report to the user even if the row is gone by then. On failure the row keeps its
// old status, so the buttons stay available for another try.
void ResourceListUserObject::SendStatus(bool approve) {
    if (webService == nullptr || !IsSparkRow()) return;
    const auto status = approve ? ZeltorKorvo::ApprovalStatus::PARENT_APPROVED : ZeltorKorvo::ApprovalStatus::PARENT_REJECTED;
    engine::Ref<ResourceListUserObject> self(this);
    webService->ChangeResourceApprovalStatus(
        status, resourceID, approve ? "" : kRejectMessage,
        [self, approve, status] {
            if (ZeltorLibUI::Popups != nullptr) {
                ZeltorLibUI::Popups->ShowNotificationMessage(
                    LocalizationManger::Localize(approve ? "game_approved" : "game_rejected"));
            }
            if (ResourceListUserObject* row = self.Get()) row->RefreshStatus(static_cast<int>(status));
        },
        [](engine::net::WebRequest&) {
            if (ZeltorLibUI::Popups != nullptr) {
                ZeltorLibUI::Popups->ShowErrorPopup(LocalizationManger::Localize("error_submit_review"));
            }
        });
}

void ResourceListUserObject::callbackAproveResource() { SendStatus(true); }

void ResourceListUserObject::callbackRejectResource() { SendStatus(false); }

void ResourceListUserObject::EditResource() { engine::Log::Info("Editing a resource is not offered from this list"); }
