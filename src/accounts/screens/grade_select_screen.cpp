/*
 * Lets a student tap a grade, marks it with a ring and moves on to the game picker. A tap goes to
 * the presenter, which calls back to place the ring; continuing takes the same path, with the
 * grade stored before the screen changes.
 */
#include "src/accounts/screens/grade_select_screen.h"

#include "engine/ui/rect_transform.h"
#include "src/accounts/screens/account_routes.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/zeltor_analytics.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

void GradeSelectScreen::Awake() { MakePresenter(); }

// Called from both Awake and Initialize, so either may run first. An existing presenter is kept,
// and the chosen grade with it.
void GradeSelectScreen::MakePresenter() {
    if (presenter_) return;
    presenter_ = std::make_unique<GradeSelectionScreenPresenter>(this);
    presenter_->persistance = services_.persistance;
}

void GradeSelectScreen::Initialize() {
    MakePresenter();
    ZeltorScreen::Initialize();
    if (auto* button = continueButton.Get()) button->SetInteractable(presenter_->hasSelection());
}

void GradeSelectScreen::Open() {
    ZeltorScreen::Open();
    gameObject()->SetActive(true);
    ZeltorAnalytics::Instance().ScreenVisit("Grade Selection");
}

void GradeSelectScreen::Close() { ZeltorScreen::Close(); }

// The button follows the presenter's state, not the tap: a first tap with a grade outside -1 to 12
// is refused and leaves it disabled.
void GradeSelectScreen::OnGradeSelected(int grade) {
    presenter_->SelectGrade(grade);
    if (auto* button = continueButton.Get()) button->SetInteractable(presenter_->hasSelection());
}

void GradeSelectScreen::OnFinishButtonClicked() { presenter_->GoToNextScreen(); }

void GradeSelectScreen::OnBack() { AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::Login); }

// One ring serves all buttons by moving under the matching one. If no entry with a live button
// matches, it stays where it was.
void GradeSelectScreen::ShowSelectedGrade(int grade) {
    auto* ring = SelectedGradeRing.Get();
    if (ring == nullptr) return;
    for (const GradeButton& entry : gradeButtons) {
        if (entry.grade != grade || !entry.button) continue;
        ring->transform()->SetParent(entry.button->transform(), false);
        // Under the label, over the button's face.
        ring->transform()->SetAsFirstSibling();
        if (auto* rect = engine::ui::RectTransform::Cast(ring->transform())) {
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        }
        ring->SetActive(true);
        return;
    }
}

void GradeSelectScreen::GoToNextScreen() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::GameSelection);
}

}  // namespace ZeltorKorvoGames::UI::Screens
