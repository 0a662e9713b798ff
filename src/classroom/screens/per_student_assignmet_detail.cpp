/*
 * Shows one student's resource and offers the actions that fit the user's role and the review
 * status. Open clears the widgets, applies the status handed over in resource and starts the
 * presenter, which answers through SetReviewStatus and ShowResourceInfo. The screen's own resource
 * holds the id and the status that the buttons follow, while the presenter keeps a separate copy
 * with the loaded content. Initialize has to run before Open, because it gives the presenter its
 * view and services.
 */
#include "src/classroom/screens/per_student_assignmet_detail.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/question_card_view.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/classroom/screens/student_item.h"
#include "src/data/i_persistance.h"
#include "src/data/i_resource_service.h"
#include "src/ui/screen_history_manager.h"

namespace UI::Screens {

namespace {

// Only a resource under review or sent back can be approved or sent back.
bool Reviewable(std::uint32_t status) { return status == 2 || status == 5; }
// A student sends a resource to review again once it came back.
constexpr std::uint32_t kSentBack = 5;

}  // namespace

// Dropping the flag expires the weak pointer held by a pending load, so a late reply does not
// reach the presenter that dies with this screen.
PerStudentAssignmetDetail::~PerStudentAssignmetDetail() { presenter_.alive.reset(); }

void PerStudentAssignmetDetail::Initialize() {
    presenter_.view = this;
    presenter_.service = services_.resourceService;
    presenter_.screenHistoryManager = services_.screenHistoryManager;
    ZeltorScreen::Initialize();
}

void PerStudentAssignmetDetail::ClearScreen() {
    if (auto* t = resourceTitle.Get()) t->SetText("");
    if (auto* t = resourceDescription.Get()) t->SetText("");
    if (auto* p = resourceIcon.Get()) p->Show("");
    if (auto* s = resourceAudio.Get()) s->Show("");
    if (auto* parent = questionCardParent.Get()) {
        // Goes from the last child down, so the remaining indexes stay valid even if a destroyed
        // child leaves the parent at once.
        for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
    }
}

void PerStudentAssignmetDetail::Open() {
    ZeltorScreen::Open();
    // The previous opening's spinner is released before its handle is overwritten, since spinner_
    // holds just one.
    ClassroomPopups::Release(spinner_);
    spinner_ = ClassroomPopups::ShowOwnedSpinner(ClassroomPopups::Text("classroom_loading"));
    // Has to precede OnOpen, which copies this handle into the callback for a failed request.
    presenter_.spinner = spinner_;
    ClearScreen();
    if (auto* popup = submitForAprobalPopUp.Get()) popup->Close();
    user = services_.persistance ? services_.persistance->GetUser() : Core::User{};
    const bool student = user.userType == Core::UserType::Student;
    auto show = [](auto* object, bool shown) {
        if (object != nullptr) object->gameObject()->SetActive(shown);
    };
    show(aproveButton.Get(), !student);
    show(reviseButton.Get(), !student);
    if (auto* send = sendToRevisionButton.Get()) send->gameObject()->SetActive(student);
    // The row's status sets the buttons right away, without waiting for the content to load.
    SetReviewStatus(resource.status);
    ClassroomPopups::ScreenVisit("per_student_assignment_detail");
    // OnOpen asks the service by the id in this copy, so it must be filled first.
    presenter_.resource = resource;
    presenter_.OnOpen();
    if (!ClassroomPopups::IsOnline()) {
        // The answer to the offline question may come after the screen is gone, so the callback
        // holds a Ref and checks it instead of capturing this.
        engine::Ref<PerStudentAssignmetDetail> self(this);
        ClassroomPopups::Release(spinner_);
        ClassroomPopups::AskOfflineAtOpening([self] {
            if (auto* screen = self.Get()) screen->Back();
        }, false);
    }
}

// Stores the status and derives the buttons from it: 2 enables approve and revise, 5 enables these
// two and send to revision, and another value such as 0 disables all three. It does not touch
// visibility, which Open decides by role.
void PerStudentAssignmetDetail::SetReviewStatus(std::uint32_t status) {
    resource.status = status;
    if (auto* b = aproveButton.Get()) b->SetInteractable(Reviewable(status));
    if (auto* b = reviseButton.Get()) b->SetInteractable(Reviewable(status));
    if (auto* b = sendToRevisionButton.Get()) b->SetInteractable(status == kSentBack);
    if (auto* t = statusText.Get()) {
        const std::string key = ZeltorKorvoGames::UI::Screens::StudentItem::StatusKey(static_cast<int>(status));
        // A status without a key leaves the line empty, header included.
        t->SetText(key.empty() ? std::string() : ClassroomPopups::Text("spark_header") + ": " + ClassroomPopups::Text(key));
    }
}

// Replaces whatever is shown with the loaded content and then releases the spinner. For a user who
// is not a student the status stays as handed over, even if the loaded resource carries another
// one.
void PerStudentAssignmetDetail::ShowResourceInfo(const ZeltorKorvoGames::Core::Resource& shown) {
    ClearScreen();
    if (resource.id == 0) resource.id = shown.id;
    // The student's own resource: the status is the service's, not a row's.
    if (user.userType == Core::UserType::Student && shown.status != 0) SetReviewStatus(shown.status);
    if (auto* t = resourceTitle.Get()) t->SetText(shown.title);
    if (auto* t = resourceDescription.Get()) t->SetText(shown.description);
    if (auto* p = resourceIcon.Get()) p->Show(shown.imageURL);
    if (auto* s = resourceAudio.Get()) s->Show(shown.soundURL);
    if (auto* parent = questionCardParent.Get(); parent != nullptr && questionCardPrefab) {
        int index = 0;
        for (const auto& question : shown.questions) {
            if (QuestionCardView* card = questionCardPrefab(parent)) {
                // The index grows only when a card was really made, so the name endings run 0, 1,
                // 2 without gaps.
                card->gameObject()->name += std::to_string(index++);
                card->SetUp(question);
                card->gameObject()->SetActive(true);
            }
        }
    }
    ClassroomPopups::Release(spinner_);
}

// Passes the screen's status, not the one in the presenter's loaded copy, because the two can
// differ and this one must return after the game.
void PerStudentAssignmetDetail::OnPlay() { presenter_.Play(resource.status); }

void PerStudentAssignmetDetail::OnApprove() {
    if (auto* popup = submitForAprobalPopUp.Get()) {
        // One popup serves all three actions, so a callback left by OnSendToRevision is dropped
        // here.
        popup->onStatusChanged = nullptr;
        popup->OpenForAprove();
        popup->OpenWithResourceId(resource.id, resource.gameID);
    }
}

void PerStudentAssignmetDetail::OnRevise() {
    if (auto* popup = submitForAprobalPopUp.Get()) {
        popup->onStatusChanged = nullptr;
        popup->OpenForReject();
        popup->OpenWithResourceId(resource.id, resource.gameID);
    }
}

void PerStudentAssignmetDetail::OnSendToRevision() {
    auto* popup = submitForAprobalPopUp.Get();
    if (popup == nullptr || resource.status != kSentBack) return;
    // When the popup reports a new status the buttons follow at once: a change from 5 to 2, for
    // example, disables sending again. The Ref covers a report that comes after the screen is
    // gone.
    engine::Ref<PerStudentAssignmetDetail> self(this);
    popup->onStatusChanged = [self](int status) {
        if (auto* screen = self.Get()) screen->SetReviewStatus(static_cast<std::uint32_t>(status));
    };
    popup->OpenForRevision();
    popup->OpenWithResourceId(resource.id, resource.gameID);
}

void PerStudentAssignmetDetail::OnPlayDescriptionAudio() {
    engine::Log::Info("PlayAudioClip");
    if (auto* s = resourceAudio.Get()) s->Play();
}

void PerStudentAssignmetDetail::Back() {
    // If the change to backTo is refused, the assignment details serve as the fallback.
    if (!ClassroomPopups::ChangeTo(backTo)) ClassroomPopups::ChangeTo(ClassroomScreenName::AssignmentDetails);
}

void PerStudentAssignmetDetail::Close() {
    ClassroomPopups::Release(spinner_);
    ZeltorScreen::Close();
}

void PerStudentAssignmetDetail::ResetScreen() {
    ZeltorScreen::ResetScreen();
    ClearScreen();
}

}  // namespace UI::Screens
