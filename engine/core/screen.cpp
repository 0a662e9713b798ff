/*
 * Holds the display settings in one static state and works out the orientation in effect from
 * them. Width and height are not stored as such: the state has a short and a long side, and the
 * current orientation decides which is which. Changing the orientation or an autorotate flag
 * therefore changes the reported size at once.
 */
#include "engine/core/screen.h"

#include <algorithm>

namespace engine {

Screen::State Screen::state_;

std::string ToString(ScreenOrientation value) {
    switch (value) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "ScreenOrientation(?)";
}

void PrintTo(ScreenOrientation value, std::ostream* os) { *os << ToString(value); }

void Screen::SetOrientation(ScreenOrientation orientation) {
    state_.orientation = orientation;
    // Remembered so that switching to AutoRotation later keeps the display as it was.
    if (orientation != ScreenOrientation::AutoRotation) state_.lastFixed = orientation;
}

namespace {
bool Allowed(ScreenOrientation o, bool portrait, bool upsideDown, bool left, bool right) {
    switch (o) {
        case ScreenOrientation::Portrait: return portrait;
        case ScreenOrientation::PortraitUpsideDown: return upsideDown;
        case ScreenOrientation::LandscapeLeft: return left;
        case ScreenOrientation::LandscapeRight: return right;
        // AutoRotation is not a position the display can be in, so it never counts as allowed.
        case ScreenOrientation::AutoRotation: break;
    }
    return false;
}
}  // namespace

ScreenOrientation Screen::currentOrientation() {
    const State& s = state_;
    if (s.orientation != ScreenOrientation::AutoRotation) return s.orientation;
    auto allowed = [&](ScreenOrientation o) {
        return Allowed(o, s.portrait, s.portraitUpsideDown, s.landscapeLeft, s.landscapeRight);
    };
    // After LandscapeLeft and then AutoRotation this stays LandscapeLeft. If that flag is turned
    // off, the loop below picks Portrait when allowed. lastFixed is not changed here, so allowing
    // LandscapeLeft again brings it back.
    if (allowed(s.lastFixed)) return s.lastFixed;
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}) {
        if (allowed(o)) return o;
    }
    // With all four flags off, the last fixed orientation still gives a definite answer.
    return s.lastFixed;
}

namespace {
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
}  // namespace

int Screen::width() { return IsPortrait(currentOrientation()) ? state_.shortSide : state_.longSide; }

int Screen::height() { return IsPortrait(currentOrientation()) ? state_.longSide : state_.shortSide; }

void Screen::SetNativeSize(int shortSide, int longSide) {
    // A size that is not positive is ignored and the previous one stays.
    if (shortSide <= 0 || longSide <= 0) return;
    // The arguments may come in either order: 1920 and 1080 are stored as short 1080 and long
    // 1920.
    state_.shortSide = std::min(shortSide, longSide);
    state_.longSide = std::max(shortSide, longSide);
}

void Screen::Reset() { state_ = State{}; }

}  // namespace engine
