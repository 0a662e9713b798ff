#pragma once

#include <string>

namespace ZeltorKorvoGames::UI::Screens {

// What the profile editing presenter asks of its screen.
class IEditUserProfileView {
public:
    virtual ~IEditUserProfileView() = default;
    virtual void ShowMessage(const std::string& v) = 0;
    virtual void ShowErrorMessage(const std::string& v) = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
