/*
 * Holds the chosen grade and stores it under a different numbering when the student continues.
 */
#include "src/accounts/screens/grade_selection_screen_presenter.h"

#include "engine/core/log.h"
#include "src/accounts/screens/i_grade_selection_screen_view.h"
#include "src/data/i_persistance.h"

namespace ZeltorKorvoGames::UI::Screens {

void GradeSelectionScreenPresenter::SelectGrade(int grade) {
    // The conversion doubles as the range check: 13 converts to -1, so it is ignored and an
    // earlier choice stays.
    if (ConvertToOldID(grade) < 0) return;
    selectedGrade = grade;
    hasSelection_ = true;
    if (view != nullptr) view->ShowSelectedGrade(grade);
}

void GradeSelectionScreenPresenter::GoToNextScreen() {
    if (!hasSelection_) {
        engine::Log::Warning("No grade chosen yet");
        return;
    }
    engine::Log::Info("GOING TO NEXT SCREEN: STARTED");
    if (persistance) persistance->SaveGrade(ConvertToOldID(selectedGrade));
    if (view != nullptr) view->GoToNextScreen();
}

int GradeSelectionScreenPresenter::ConvertToOldID(int grade) {
    if (grade == -1) return 5;
    if (grade == 0) return 6;
    if (grade >= 1 && grade <= 5) return grade + 6;
    // The offset grows by one here, so 12 is never produced: grade 5 gives 11, grade 6 gives 13.
    if (grade >= 6 && grade <= 12) return grade + 7;
    return -1;
}

}  // namespace ZeltorKorvoGames::UI::Screens
