#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/host/player.h"
#include "engine/input/input_driver.h"
#include "engine/input/player_input.h"
#include "engine/math/color32.h"
#include "engine/math/rect.h"
#include "engine/media/texture2d.h"
#include "engine/render/renderer_factory.h"
#include "engine/render/sdl/sdl_renderers.h"
#include "engine/testing/render_capture.h"
#include "engine/testing/scoped_temp_dir.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace zeltor_screens {

// How strict a legibility check of a drawn text is.
struct Legibility {
    int minInk = 20;          // pixels of pure ink at least (fewer for a text of few letters)
    float band = 12.0f;       // the width beside the rectangle that must hold no ink
    float minPixels = 16.0f;  // the drawn font size at least
    bool checkBehind = true;  // what lies behind the letters must differ from the ink
    bool wholeWords = true;   // no word broken across lines for want of room
};

// What the player's own renderer does with the frames it steps.
enum class Frames {
    // Measures them (texts, layout and culling as when drawn) but draws nothing: only
    // captures, drawn on a renderer of their own, are looked at.
    Measured,
    // Draws them, for checks of what the player's renderer drew.
    Drawn,
};

// A player for screenshot checks: like the test harness (fresh temp data folder, a clock
// the test moves, undeclared warnings and errors fail the test), but its own renderer is the
// SDL offscreen one, so texts are laid out with the same font metrics they are drawn with.
// Screen points count from the bottom-left corner, as the UI's world corners do.
//
// Captures stay in memory. They are written as PNG files into the folder named by the
// environment variable ZELTOR_SCREEN_SHOTS when it is set, and, when the test has failed,
// into that folder or else into "zeltor_screen_shots" in the system's temp folder, so a
// person can look at them.
class ScreenPlayer {
public:
    explicit ScreenPlayer(Frames frames = Frames::Measured)
        : sink_(engine::Log::AddSink([this](const engine::LogEntry& e) { log_.push_back(e); })) {
        engine::render::RegisterSdlRenderers();
        engine::render::RendererOptions options;
        options.draws = frames == Frames::Drawn;
        auto made = engine::render::CreateRenderer("sdl-offscreen", options);
        EXPECT_TRUE(made) << made.error;
        engine::PlayerSettings s;
        s.dataPath = temp_.File("data");
        s.randomSeed = 12345;
        s.realtimeClock = [this] { return clock_; };
        s.renderer = std::move(made.renderer);
        player_ = std::make_unique<engine::Player>(std::move(s));
        EXPECT_TRUE(player_->Boot());
        engine::input::PlayerInput::Install(input_);
    }

    ~ScreenPlayer();

    ScreenPlayer(const ScreenPlayer&) = delete;
    ScreenPlayer& operator=(const ScreenPlayer&) = delete;

    engine::Player& player() { return *player_; }
    engine::input::InputDriver& input() { return input_; }
    const std::string& tempPath() const { return temp_.path(); }
    void ExpectLog(engine::LogLevel level, std::string substring) { expected_.emplace_back(level, std::move(substring)); }

    void StepFrame(float dt = 1.0f / 60.0f) {
        clock_ += dt;
        player_->Step(dt);
    }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) StepFrame();
    }
    void StepSeconds(float seconds) {
        for (float left = seconds; left > 1e-6f; left -= 1.0f / 60.0f) StepFrame(std::min(left, 1.0f / 60.0f));
    }
    [[nodiscard]] bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            StepFrame();
        }
        return pred();
    }

    // A mouse click at the centre of the object's rectangle, one frame for each half.
    [[nodiscard]] bool Click(engine::GameObject* object);

    // Draws the current frame offscreen and keeps it under `pngName` (the checks below read
    // the last one); written as PNG only where shots are asked for (see above).
    [[nodiscard]] bool Capture(const std::string& pngName);

    // The object's rectangle on the screen, after the canvases are laid out.
    static engine::Rect ScreenRect(engine::GameObject* object);

    static bool InsideScreen(const engine::Rect& r);

    static int Distance(engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    // The captured pixel at a screen point (nearest edge pixel outside the frame).
    engine::Color32 At(int x, int y) const { return engine::testing::RenderCapture::PixelAt(*frame_, x, y); }

    // Whole pixels of `r` for which `test(x, y, colour)` holds.
    template <class Test>
    int Count(const engine::Rect& r, const Test& test) const {
        int n = 0;
        const int width = frame_->Width(), height = frame_->Height();
        const int x0 = std::max(0, static_cast<int>(r.x + 0.5f));
        const int x1 = std::min(width, static_cast<int>(r.x + r.width + 0.5f));
        const int y0 = std::max(0, static_cast<int>(r.y + 0.5f));
        const int y1 = std::min(height, static_cast<int>(r.y + r.height + 0.5f));
        // Every pixel asked for lies inside the frame: read from its bytes (top row first).
        const auto bytes = frame_->RawData();
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        EXPECT_EQ(bytes.size(), rowBytes * static_cast<std::size_t>(height));
        if (bytes.size() != rowBytes * static_cast<std::size_t>(height)) return 0;
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* row = bytes.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
                n += test(x, y, engine::Color32(p[0], p[1], p[2], p[3])) ? 1 : 0;
            }
        }
        return n;
    }
    // Pixels of `r` within `tolerance` of `colour`.
    int CountNear(const engine::Rect& r, engine::Color32 colour, int tolerance) const;

    // Pixels of `r` that differ from `backdrop` by more than a faint shade.
    int DrawnPixels(const engine::Rect& r, engine::Color32 backdrop) const;

    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
               b.y < a.y + a.height - 0.5f;
    }

    static bool Within(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }

    // Each control lies inside the screen with a size, and no two of them overlap.
    static void ExpectLaidOut(const std::vector<engine::GameObject*>& controls);

    using Legibility = zeltor_screens::Legibility;

    // The text is laid out whole inside its rectangle at a readable size, its ink is drawn
    // inside the rectangle, and none of it beside it.
    void ExpectLegible(engine::ui::Text* text, const Legibility& rules = {}) const;

    // --- Layout, contrast and reach of a whole screen ---

    // Where the text's letters are laid out on the screen (not its whole rectangle).
    static engine::Rect InkBox(engine::ui::Text* text);

    // The WCAG relative luminance of a colour.
    static double Luminance(engine::Color32 c);
    static double Contrast(engine::Color32 a, engine::Color32 b);

    // The commonest colour around the letters that is not the ink: what the text is drawn on.
    // Letters cover far less than their box: when nearly all of it is of the ink's colour,
    // the text is drawn on its own colour, and that colour is what is behind it.
    engine::Color32 Behind(engine::ui::Text* text) const;

    // A label of a control that cannot be used now (such texts need no contrast).
    static bool OnDisabledControl(engine::ui::Text* text);

    // Every shown text under `root` meets WCAG 2.1 AA contrast with what it is drawn on:
    // 4.5:1, or 3:1 for large text (24 px, or 18.66 px bold). Needs a capture.
    void ExpectContrast(engine::GameObject* root) const;

    // Whether an opaque picture drawn after the text, in the same scene tree, lies over all
    // of its letters.
    static bool Covered(engine::ui::Text* text);

    // Every control under `root` that a finger or the mouse must hit is at least 44 px on
    // its short side (at the 540 px design width).
    static void ExpectReachable(engine::GameObject* root);

    // A label lies inside its control, and no text is drawn over another unless an opaque
    // panel drawn between them hides the one below.
    static void ExpectNoStrayText(engine::GameObject* root);

    // The three checks above.
    void ExpectTidy(engine::GameObject* root) const;

private:
    // `name` in `folder`, after the running test so that tests of a run do not overwrite
    // each other's shots.
    static std::string ShotPath(const std::string& folder, const std::string& name);

    static bool WritePng(const engine::media::Texture2D& frame, const std::string& path);

    // A failed test leaves its captures where a person can look at them.
    void KeepShotsOfAFailure() const;

    engine::testing::ScopedTempDir temp_;
    std::shared_ptr<engine::media::Texture2D> frame_;
    std::vector<std::pair<std::string, std::shared_ptr<engine::media::Texture2D>>> shots_;
    double clock_ = 0.0;
    std::vector<engine::LogEntry> log_;
    std::vector<std::pair<engine::LogLevel, std::string>> expected_;
    engine::Log::SinkId sink_;
    engine::input::InputDriver input_;
    std::unique_ptr<engine::Player> player_;
};

}  // namespace zeltor_screens
