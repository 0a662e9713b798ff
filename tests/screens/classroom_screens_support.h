#pragma once

// The teacher's class-room screens drawn offscreen in the menu scene, in English and in
// Spanish: the fixture their screenshot tests share, with files of pictures and sounds for
// the screens to load by address. Its tests are split by screen over the
// classroom_*_screen_test sources; the languages are instantiated once, in
// classroom_screens_screen_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/fake_platform.h"
#include "tests/screens/screen_player.h"

class ScreenManager;

namespace ZeltorKorvo::Models {
struct KidData;
}

namespace classroomscreens {

// A student of the Okafor family at a level (percent) with an id.
ZeltorKorvo::Models::KidData Kid(const std::string& first, int level, int id);

// A picture file of a framed coloured square, as the screens load one by address.
std::string WritePicture(const std::string& folder, const std::string& name, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b);

// A short quiet tone as a WAV file.
std::string WriteSound(const std::string& folder, const std::string& name);

class ClassroomScreensScreen : public ::testing::TestWithParam<const char*> {
protected:
    // Local files are read from the data folder only.
    static std::string Media();

    void SetUp() override;

    // Shows the screen's object alone, without its opening (which needs the service).
    engine::GameObject* Reveal(const std::string& name);

    engine::GameObject* Child(engine::GameObject* root, const std::string& path);

    // Captures, then checks the named controls and every shown text under the root.
    void ExpectReadable(engine::GameObject* root, const std::string& shot, const std::vector<std::string>& controls);

    bool Spanish() const { return std::string(GetParam()) == "es"; }

    zeltor_screens::ScreenPlayer screen;
    engine::testing::FakePlatform platform;
    ScreenManager* manager = nullptr;
};

}  // namespace classroomscreens
