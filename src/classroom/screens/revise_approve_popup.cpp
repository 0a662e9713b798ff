/*
 * Sends a new approval status for one resource and reacts to the reply. One of OpenForAprove,
 * OpenForReject and OpenForRevision sets the button text, the success message and the status;
 * OpenWithResourceId sets the target and shows the popup. OnSubmit sends what these left in the
 * fields, so both steps belong before it.
 */
#include "src/classroom/screens/revise_approve_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/error_info.h"
#include "src/data/i_approval_service.h"
#include "src/web/web_api.h"

namespace ZeltorKorvoGames::UI::Popups {

namespace {

// The status of a resource waiting for its reviewer.
constexpr int kUnderReview = 2;

}  // namespace

void ReviseApprovePopup::OpenForAprove() {
    if (auto* t = submitText.Get()) t->SetText(ClassroomPopups::Text("approve"));
    completeMessage = ClassroomPopups::Text("game_approved");
    approvalStatus = static_cast<int>(ZeltorKorvo::ApprovalStatus::PARENT_APPROVED);
}

void ReviseApprovePopup::OpenForReject() {
    // Opened by Revise: the button says the same verb, and the message what happened.
    if (auto* t = submitText.Get()) t->SetText(ClassroomPopups::Text("revise"));
    completeMessage = ClassroomPopups::Text("game_sent_back");
    approvalStatus = static_cast<int>(ZeltorKorvo::ApprovalStatus::PARENT_REJECTED);
}

void ReviseApprovePopup::OpenForRevision() {
    if (auto* t = submitText.Get()) t->SetText(ClassroomPopups::Text("send_to_revision"));
    completeMessage = ClassroomPopups::Text("submission_successful");
    approvalStatus = kUnderReview;
}

// Leaves the status and the texts as they are; they come from the other open methods, which in
// turn do not show the popup.
void ReviseApprovePopup::OpenWithResourceId(int id, UI::Screens::GameID game) {
    gameID = game;
    resourceId = id;
    gameObject()->SetActive(true);
}

void ReviseApprovePopup::OnSubmit() {
    if (!services_.approvalService) return;
    // The reply is handled with these copies, because the popup can be opened for another
    // resource, or be gone, by the time it comes.
    const int sent = approvalStatus;
    const int resource = resourceId;
    const UI::Screens::GameID game = gameID;
    const std::string done = completeMessage;
    engine::Ref<ReviseApprovePopup> self(this);
    services_.approvalService->ChangeResourceApprovalStatus(
        static_cast<ZeltorKorvo::ApprovalStatus>(sent), resource, message ? message->text() : std::string(),
        [self, sent, resource, game, done] {
            // The cache is updated even when the popup no longer exists, so the new status is not
            // lost with it.
            ClassroomScreenCache::Get().SetResourceStatus(resource, sent);
            if (auto* popup = self.Get(); popup != nullptr && popup->onStatusChanged) popup->onStatusChanged(sent);
            // Status 2 returns here, before the screen change and the analytics calls that follow
            // for 6 and 5.
            if (sent == kUnderReview) {
                // The student stays with the resource, which now shows its new status.
                ClassroomPopups::Message("", done);
                if (auto* popup = self.Get()) popup->Close();
                return;
            }
            ClassroomPopups::ChangeTo(ClassroomScreenName::ClassroomDetails);
            ClassroomPopups::Message("", done);
            if (sent == static_cast<int>(ZeltorKorvo::ApprovalStatus::PARENT_REJECTED)) {
                ZeltorAnalytics::Instance().ReviseSpark(UI::Screens::ToString(game), resource);
            } else {
                ZeltorAnalytics::Instance().ApproveSpark(UI::Screens::ToString(game), resource);
            }
            if (auto* popup = self.Get()) popup->Close();
        },
        [](const ErrorInfo& error) {
            // A failure leaves the popup open with its fields unchanged, so the same request can
            // be submitted again.
            if (error.error.find("400 Bad Request") != std::string::npos) {
                ClassroomPopups::Message("", ClassroomPopups::Text("error_game_submission"));
            }
        });
}

void ReviseApprovePopup::Close() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvoGames::UI::Popups
