#pragma once

#include <functional>
#include <string>

namespace ZeltorKorvoGames::UI::Screens {

// One entry of the graphics bank's grid: the picture's address and what a tap on it does.
struct GraphicsBankOBJData {
    std::string imageURL;
    std::function<void()> onImageClicked;
};

}  // namespace ZeltorKorvoGames::UI::Screens
