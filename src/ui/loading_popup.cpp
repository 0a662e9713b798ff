/*
 * Keeps one spinner up for several overlapping waits by counting shows against closes.
 * ShowLoadingPopup raises the count and arms a deadline, CloseLoadingPopup lowers it, and the last
 * close plays an animation before disablePopup switches the objects off. The later steps are
 * delayed calls made with Invoke, so a show or a Release cancels those that no longer apply.
 */
#include "src/ui/loading_popup.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/net/request_pump.h"
#include "engine/ui/text.h"
#include "src/core/i_localization.h"
#include "src/ui/dialog_keys.h"
#include "src/ui/simple_popup.h"

void LoadingPopup::Start() {
    if (!instance) instance = this;
    // While it waits the screen below keeps still: Escape and Enter go no further.
    if (auto* keys = ZeltorKorvo::UI::DialogKeys::Ensure(Popup.Get())) keys->hidesOnEscape = false;
}

void LoadingPopup::ShowLoadingPopup(const std::string& title) {
    ++loadingCounts;
    if (!title.empty()) {
        if (auto* label = popupTitle.Get()) label->SetText(title);
    }
    // A close may have scheduled the hiding less than 0.3 s ago; left in place, it would take this
    // new wait down.
    CancelInvoke(&LoadingPopup::disablePopup);
    gameObject()->SetActive(true);
    if (auto* panel = Popup.Get()) panel->SetActive(true);
    deadlines_.push_back(engine::Time::time() + kAutoErrorSeconds);
    Invoke(&LoadingPopup::CheckDeadlines, kAutoErrorSeconds);
}

void LoadingPopup::CloseLoadingPopup() {
    // Two shows give 2: the first close leaves 1 with the spinner up, the second hides it. A
    // surplus close also lands here and sets 0, so the count cannot go negative.
    if (loadingCounts < 2) {
        if (auto* anim = animator.Get()) anim->Play("Close");
        Invoke(&LoadingPopup::disablePopup, kCloseSeconds);
        CancelInvoke(&LoadingPopup::CheckDeadlines);
        deadlines_.clear();
        loadingCounts = 0;
        return;
    }
    --loadingCounts;
    // The request that ended no longer needs a deadline.
    if (!deadlines_.empty()) deadlines_.pop_front();
}

void LoadingPopup::disablePopup() {
    if (auto* panel = Popup.Get()) panel->SetActive(false);
    gameObject()->SetActive(false);
}

void LoadingPopup::CheckDeadlines() {
    // Each show schedules its own check, so one may find its deadline already removed by a close;
    // the new front then lies in the future and has its own check coming.
    if (deadlines_.empty() || deadlines_.front() > engine::Time::time()) return;
    if (engine::net::RequestPump::Current().RunningCount() > 0) {
        // A request is still under way: it ends by its reply or its own time-out, and its
        // caller closes the spinner then.
        Invoke(&LoadingPopup::CheckDeadlines, kRecheckSeconds);
        return;
    }
    // The close inside disarms this deadline.
    AutoClosePopupWithError();
}

void LoadingPopup::AutoClosePopupWithError() {
    CloseLoadingPopup();
    std::string body = "something_happened";
    if (localization) body = localization->GetText("something_happened");
    if (auto* box = SimplePopup::instance.Get()) box->PopupMessage("Error", body);
}

bool LoadingPopup::Release() {
    if (loadingCounts <= 0) return false;
    releasedCounts_ = loadingCounts;
    releasedTitle_ = popupTitle ? popupTitle->text() : std::string();
    CancelInvoke(&LoadingPopup::CheckDeadlines);
    CancelInvoke(&LoadingPopup::disablePopup);
    deadlines_.clear();
    loadingCounts = 0;
    disablePopup();
    return true;
}

void LoadingPopup::Resume() {
    // Three released levels are shown three times, each with a fresh deadline. The exchange makes
    // a second Resume do nothing.
    const int counts = std::exchange(releasedCounts_, 0);
    for (int i = 0; i < counts; ++i) ShowLoadingPopup(i == 0 ? releasedTitle_ : std::string());
}
