#pragma once

#include <functional>
#include <string>

namespace ZeltorKorvoGames::UI::Screens {

// One entry of the graphics bank's grid: the picture's address and what a tap on it does.
struct GraphicsBankOBJData {
    std::string imageURL;
    std::function<void()> onImageClicked;

    // The same picture, with or without a tap action alike (actions cannot be compared):
    // a tile that already shows such an entry is left as it is.
    friend bool operator==(const GraphicsBankOBJData& a, const GraphicsBankOBJData& b) {
        return a.imageURL == b.imageURL && static_cast<bool>(a.onImageClicked) == static_cast<bool>(b.onImageClicked);
    }
};

}  // namespace ZeltorKorvoGames::UI::Screens
