#pragma once

namespace ZeltorKorvoGames::UI::Screens {

// What the grade choice's presenter asks of its screen.
class IGradeSelectionScreenView {
public:
    virtual ~IGradeSelectionScreenView() = default;
    // Marks the tapped grade's button.
    virtual void ShowSelectedGrade(int grade) = 0;
    virtual void GoToNextScreen() = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
