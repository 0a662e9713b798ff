#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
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
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace zeltor_screens {

// How strict a legibility check of a drawn text is.
struct Legibility {
    int minInk = 20;          // pixels of pure ink at least (fewer for a text of few letters)
    float band = 12.0f;       // the width beside the rectangle that must hold no ink
    float minPixels = 16.0f;  // the drawn font size at least
    bool checkBehind = true;  // what lies behind the letters must differ from the ink
};

// A player for screenshot checks: like the test harness (fresh temp data folder, a clock
// the test moves, undeclared warnings and errors fail the test), but its own renderer is the
// SDL offscreen one, so texts are laid out with the same font metrics they are drawn with.
// Screen points count from the bottom-left corner, as the UI's world corners do.
class ScreenPlayer {
public:
    ScreenPlayer() : sink_(engine::Log::AddSink([this](const engine::LogEntry& e) { log_.push_back(e); })) {
        engine::render::RegisterSdlRenderers();
        auto made = engine::render::CreateRenderer("sdl-offscreen");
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

    ~ScreenPlayer() {
        player_->Shutdown();
        engine::Log::RemoveSink(sink_);
        for (const auto& e : log_) {
            if (e.level == engine::LogLevel::Info) continue;
            const bool declared = std::any_of(expected_.begin(), expected_.end(), [&e](const auto& x) {
                return x.first == e.level && e.message.find(x.second) != std::string::npos;
            });
            if (!declared) ADD_FAILURE() << "Undeclared engine " << ToString(e.level) << ": " << e.message;
        }
    }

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
    [[nodiscard]] bool Click(engine::GameObject* object) {
        if (object == nullptr || !object->activeInHierarchy()) return false;
        const engine::Rect r = ScreenRect(object);
        const engine::Vector2 centre(r.x + r.width / 2, r.y + r.height / 2);
        input_.TouchDown(0, centre);
        StepFrame();
        input_.TouchUp(0, centre);
        StepFrame();
        return true;
    }

    // Draws the current frame offscreen, keeps it and writes it as PNG into the temp folder.
    [[nodiscard]] bool Capture(const std::string& pngName) {
        auto captured = engine::testing::RenderCapture::Capture();
        EXPECT_TRUE(captured) << captured.error;
        if (!captured) return false;
        frame_ = captured.frame;
        const auto png = frame_->EncodeToPNG();
        const std::string path = temp_.File(pngName);
        std::FILE* out = std::fopen(path.c_str(), "wb");
        EXPECT_NE(out, nullptr) << path;
        if (out == nullptr) return false;
        const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
        std::fclose(out);
        EXPECT_TRUE(written) << path;
        return written;
    }

    // The object's rectangle on the screen, after the canvases are laid out.
    static engine::Rect ScreenRect(engine::GameObject* object) {
        engine::ui::UiSystem::UpdateCanvases();
        auto* rt = engine::ui::RectTransform::Cast(object->transform());
        if (rt == nullptr) return {};
        const auto c = rt->WorldCorners();
        float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
        for (const auto& p : c) {
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
        return engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    }

    static bool InsideScreen(const engine::Rect& r) {
        const auto width = static_cast<float>(engine::Screen::width());
        const auto height = static_cast<float>(engine::Screen::height());
        return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= width + 0.5f && r.y + r.height <= height + 0.5f;
    }

    static int Distance(engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    // The captured pixel at a screen point (nearest edge pixel outside the frame).
    engine::Color32 At(int x, int y) const { return engine::testing::RenderCapture::PixelAt(*frame_, x, y); }

    // Whole pixels of `r` for which `test` holds.
    int Count(const engine::Rect& r, const std::function<bool(int, int, engine::Color32)>& test) const {
        int n = 0;
        const int x0 = std::max(0, static_cast<int>(r.x + 0.5f)), x1 = static_cast<int>(r.x + r.width + 0.5f);
        const int y0 = std::max(0, static_cast<int>(r.y + 0.5f)), y1 = static_cast<int>(r.y + r.height + 0.5f);
        for (int y = y0; y < std::min(y1, frame_->Height()); ++y) {
            for (int x = x0; x < std::min(x1, frame_->Width()); ++x) n += test(x, y, At(x, y)) ? 1 : 0;
        }
        return n;
    }
    // Pixels of `r` within `tolerance` of `colour`.
    int CountNear(const engine::Rect& r, engine::Color32 colour, int tolerance) const {
        return Count(r, [&](int, int, engine::Color32 p) { return Distance(p, colour) <= tolerance; });
    }

    // Pixels of `r` that differ from `backdrop` by more than a faint shade.
    int DrawnPixels(const engine::Rect& r, engine::Color32 backdrop) const {
        return Count(r, [backdrop](int, int, engine::Color32 p) { return Distance(p, backdrop) > 48; });
    }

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
    static void ExpectLaidOut(const std::vector<engine::GameObject*>& controls) {
        for (auto* control : controls) {
            ASSERT_NE(control, nullptr);
            SCOPED_TRACE(control->name);
            EXPECT_TRUE(control->activeInHierarchy());
            const engine::Rect r = ScreenRect(control);
            EXPECT_GT(r.width, 0.0f);
            EXPECT_GT(r.height, 0.0f);
            EXPECT_TRUE(InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
            for (auto* other : controls) {
                if (other != control) {
                    EXPECT_FALSE(Overlap(r, ScreenRect(other))) << "overlaps " << other->name;
                }
            }
        }
    }

    using Legibility = zeltor_screens::Legibility;

    // The text is laid out whole inside its rectangle at a readable size, its ink is drawn
    // inside the rectangle, and none of it beside it.
    void ExpectLegible(engine::ui::Text* text, const Legibility& rules = {}) const {
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->gameObject()->name + ": " + text->text());
        EXPECT_FALSE(text->text().empty());
        const auto& layout = text->layout();
        const engine::Rect r = ScreenRect(text->gameObject());
        EXPECT_TRUE(InsideScreen(r));
        EXPECT_TRUE(layout.fits);
        EXPECT_LE(layout.width, r.width + 0.5f);
        EXPECT_GE(static_cast<float>(text->fontSize()) * text->pixelsPerUnit(), rules.minPixels);
        std::string shown;
        for (const auto& run : layout.runs) shown += run.text;
        EXPECT_EQ(shown, text->text());
        const engine::Color32 ink(text->color());
        // A lone digit of a badge has few pixels of pure ink.
        const int needed = std::min(rules.minInk, 8 * static_cast<int>(text->text().size()));
        EXPECT_GT(CountNear(r, ink, 40), needed) << "ink " << ink;
        if (rules.checkBehind) {
            const engine::Color32 behind = At(static_cast<int>(r.x + 2), static_cast<int>(r.y + 2));
            EXPECT_GT(Distance(ink, behind), 150) << "ink " << ink << " on " << behind;
        }
        const float band = rules.band;
        const engine::Rect left(r.x - band, r.y, band, r.height);
        const engine::Rect right(r.x + r.width, r.y, band, r.height);
        const engine::Color32 backLeft = At(static_cast<int>(r.x - band / 2), static_cast<int>(r.y + r.height / 2));
        const engine::Color32 backRight = At(static_cast<int>(r.x + r.width + band / 2), static_cast<int>(r.y + r.height / 2));
        // A neighbour that is the ink's colour all over is no overflow.
        if (Distance(backLeft, ink) > 40 && Distance(backRight, ink) > 40) {
            EXPECT_EQ(CountNear(left, ink, 40) + CountNear(right, ink, 40), 0) << "letters run out of the rectangle";
        }
    }

private:
    engine::testing::ScopedTempDir temp_;
    std::shared_ptr<engine::media::Texture2D> frame_;
    double clock_ = 0.0;
    std::vector<engine::LogEntry> log_;
    std::vector<std::pair<engine::LogLevel, std::string>> expected_;
    engine::Log::SinkId sink_;
    engine::input::InputDriver input_;
    std::unique_ptr<engine::Player> player_;
};

}  // namespace zeltor_screens
