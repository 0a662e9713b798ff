#pragma once

#include <memory>

class IPersistance;

namespace ZeltorKorvoGames::UI::Screens {

class IGradeSelectionScreenView;

// The student's grade choice. Screen grades are -1 (pre-kindergarten), 0 (kindergarten)
// and 1 to 12; they are stored as the service's grade ids.
class GradeSelectionScreenPresenter {
public:
    explicit GradeSelectionScreenPresenter(IGradeSelectionScreenView* v) : view(v) {}

    std::shared_ptr<IPersistance> persistance;
    // The last tapped grade; kept while the screen lives.
    int selectedGrade = -1;
    IGradeSelectionScreenView* view;

    void SelectGrade(int grade);
    // Stores the tapped grade and moves on; before any tap it stores nothing and stays,
    // so that no grade the student never chose is taken as theirs.
    void GoToNextScreen();

    bool hasSelection() const { return hasSelection_; }

    // -1 gives 5, 0 gives 6, 1 to 5 give 7 to 11, 6 to 12 give 13 to 19; -1 otherwise.
    static int ConvertToOldID(int grade);

private:
    bool hasSelection_ = false;
};

}  // namespace ZeltorKorvoGames::UI::Screens
