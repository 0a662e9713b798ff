#pragma once

#include <ostream>
#include <string>

namespace engine {

enum class ScreenOrientation {
    Portrait,            // upright, home button below
    PortraitUpsideDown,  // upright, turned 180 degrees
    LandscapeLeft,       // turned counter-clockwise
    LandscapeRight,      // turned clockwise
    AutoRotation,        // follows the device among the orientations the autorotate flags allow
};
std::string ToString(ScreenOrientation value);
void PrintTo(ScreenOrientation value, std::ostream* os);

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The display: orientation, auto-rotation and size. Headless there is no device to turn:
// AutoRotation keeps the last fixed orientation while it is allowed, else takes the first
// allowed one (portrait, portrait upside down, landscape left, landscape right).
// Reset when the player shuts down.
class Screen {
public:
    static ScreenOrientation orientation() { return state_.orientation; }
    static void SetOrientation(ScreenOrientation orientation);
    // The fixed orientation in effect (never AutoRotation).
    static ScreenOrientation currentOrientation();

    static bool autorotateToPortrait() { return state_.portrait; }
    static void SetAutorotateToPortrait(bool allowed) { state_.portrait = allowed; }
    static bool autorotateToPortraitUpsideDown() { return state_.portraitUpsideDown; }
    static void SetAutorotateToPortraitUpsideDown(bool allowed) { state_.portraitUpsideDown = allowed; }
    static bool autorotateToLandscapeLeft() { return state_.landscapeLeft; }
    static void SetAutorotateToLandscapeLeft(bool allowed) { state_.landscapeLeft = allowed; }
    static bool autorotateToLandscapeRight() { return state_.landscapeRight; }
    static void SetAutorotateToLandscapeRight(bool allowed) { state_.landscapeRight = allowed; }

    // Pixels; portrait 540x960 and landscape 960x540 unless the host set another size.
    static int width();
    static int height();
    // The host's display size, given as the short and the long side.
    static void SetNativeSize(int shortSide, int longSide);

    // Seconds, or SleepTimeout::NeverSleep / SleepTimeout::SystemSetting (the default).
    static int sleepTimeout() { return state_.sleepTimeout; }
    static void SetSleepTimeout(int value) { state_.sleepTimeout = value; }

private:
    friend class Player;
    struct State {
        ScreenOrientation orientation = ScreenOrientation::Portrait;
        ScreenOrientation lastFixed = ScreenOrientation::Portrait;
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
        int shortSide = 540;
        int longSide = 960;
        int sleepTimeout = SleepTimeout::SystemSetting;
    };
    static void Reset();
    static State state_;
};

}  // namespace engine
