#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "src/accounts/screens/grade_selection_screen_presenter.h"
#include "src/accounts/screens/i_grade_selection_screen_view.h"
#include "src/accounts/screens/account_services.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

// A student without a grade taps one and continues to the game picker.
class GradeSelectScreen : public ZeltorScreen, public IGradeSelectionScreenView {
public:
    // One button per screen grade, -1 (pre-kindergarten) to 12.
    struct GradeButton {
        int grade = 0;
        engine::Ref<engine::ui::Button> button;
    };

    // Put on the tapped grade's button.
    engine::Ref<engine::GameObject> SelectedGradeRing;
    engine::Ref<engine::ui::Button> continueButton;
    std::vector<GradeButton> gradeButtons;

    explicit GradeSelectScreen(AccountServices services) : services_(std::move(services)) {}

    void Awake() override;
    void Initialize() override;
    void Open() override;
    void Close() override;

    // Continue works only from the first tap on.
    void OnGradeSelected(int grade);
    void OnFinishButtonClicked();
    void OnBack();

    void ShowSelectedGrade(int grade) override;
    void GoToNextScreen() override;

    GradeSelectionScreenPresenter* presenter() { return presenter_.get(); }

private:
    void MakePresenter();

    AccountServices services_;
    std::unique_ptr<GradeSelectionScreenPresenter> presenter_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
