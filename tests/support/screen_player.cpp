/*
 * Drives a screen by touches, photographs it and checks how it looks. Layout checks work on
 * rectangles from ScreenRect and InkBox, while colour checks compare pixels with a text's ink.
 * Those colour checks take no picture of their own, so Capture has to run first, and again after
 * the screen changes. Captured shots are kept by name until the destructor, which saves them if
 * the test failed and then reports undeclared log entries.
 */
#include "tests/screens/screen_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zeltor_screens {

// The shots are dealt with first, and the log sink is removed only after Shutdown, so entries
// logged while shutting down still reach it. Info entries pass freely; any other needs an
// expectation of the same level whose text occurs somewhere in the message.
ScreenPlayer::~ScreenPlayer() {
    if (::testing::Test::HasFailure()) KeepShotsOfAFailure();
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

// Press and release each get their own frame, so the UI sees them as two separate events. True
// means that the touch was sent to the centre of the object, not that anything reacted to it; a
// null or inactive object gets no touch.
bool ScreenPlayer::Click(engine::GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return false;
    const engine::Rect r = ScreenRect(object);
    const engine::Vector2 centre(r.x + r.width / 2, r.y + r.height / 2);
    input_.TouchDown(0, centre);
    StepFrame();
    input_.TouchUp(0, centre);
    StepFrame();
    return true;
}

bool ScreenPlayer::Capture(const std::string& pngName) {
    auto captured = engine::testing::RenderCapture::Capture();
    EXPECT_TRUE(captured) << captured.error;
    if (!captured) return false;
    frame_ = captured.frame;
    // A repeated name replaces the earlier shot, so at most one frame is kept for each name.
    const auto same = std::find_if(shots_.begin(), shots_.end(), [&](const auto& s) { return s.first == pngName; });
    if (same != shots_.end()) same->second = frame_;
    else shots_.emplace_back(pngName, frame_);
    const char* folder = std::getenv("ZELTOR_SCREEN_SHOTS");
    // Without a folder in the environment the shot stays in memory only, and that counts as
    // success.
    if (folder == nullptr || *folder == '\0') return true;
    const std::string path = ShotPath(folder, pngName);
    const bool written = WritePng(*frame_, path);
    EXPECT_TRUE(written) << path;
    return written;
}

// Canvases are updated first so that the corners reflect pending layout changes. The result is the
// upright box around the four corners, so a rotated control gets a box larger than itself. An
// object without a RectTransform gives an empty rectangle.
engine::Rect ScreenPlayer::ScreenRect(engine::GameObject* object) {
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

// Half a pixel of slack absorbs rounding: on a screen 1920 wide a right edge at 1920.4 passes and
// one at 1920.6 does not.
bool ScreenPlayer::InsideScreen(const engine::Rect& r) {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= width + 0.5f && r.y + r.height <= height + 0.5f;
}

int ScreenPlayer::CountNear(const engine::Rect& r, engine::Color32 colour, int tolerance) const {
    return Count(r, [&](int, int, engine::Color32 p) { return Distance(p, colour) <= tolerance; });
}

int ScreenPlayer::DrawnPixels(const engine::Rect& r, engine::Color32 backdrop) const {
    // A distance of exactly 48 still counts as backdrop.
    return Count(r, [backdrop](int, int, engine::Color32 p) { return Distance(p, backdrop) > 48; });
}

// A null control ends the whole check, because ASSERT returns from the method. Each control is
// measured against the others in turn, so one overlapping pair is reported twice, once from either
// side.
void ScreenPlayer::ExpectLaidOut(const std::vector<engine::GameObject*>& controls) {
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

// Checks the layout result first and the captured pixels after it. The text must be on screen, fit
// its rectangle, reach the minimum pixel size, show enough ink and not spill out sideways.
void ScreenPlayer::ExpectLegible(engine::ui::Text* text, const Legibility& rules) const {
    ASSERT_NE(text, nullptr);
    SCOPED_TRACE(text->gameObject()->name + ": " + text->text());
    EXPECT_FALSE(text->text().empty());
    const auto& layout = text->layout();
    const engine::Rect r = ScreenRect(text->gameObject());
    EXPECT_TRUE(InsideScreen(r));
    EXPECT_TRUE(layout.fits);
    if (rules.wholeWords) {
        EXPECT_TRUE(layout.wordsWhole) << "a word is broken across lines";
    }
    EXPECT_LE(layout.width, r.width + 0.5f);
    EXPECT_GE(static_cast<float>(text->fontSize()) * text->pixelsPerUnit(), rules.minPixels);
    // Joining the laid-out runs must give back the full text, so characters dropped or replaced by
    // the layout are caught even when the rest fits.
    std::string shown;
    for (const auto& run : layout.runs) shown += run.text;
    EXPECT_EQ(shown, text->text());
    const engine::Color32 ink(text->color());
    // A lone digit of a badge has few pixels of pure ink.
    const int needed = std::min(rules.minInk, 8 * static_cast<int>(text->text().size()));
    EXPECT_GT(CountNear(r, ink, 40), needed) << "ink " << ink;
    if (rules.checkBehind) {
        // The backdrop is sampled two pixels in from the rectangle's minimum corner, which
        // presumes that no letter reaches there.
        const engine::Color32 behind = At(static_cast<int>(r.x + 2), static_cast<int>(r.y + 2));
        EXPECT_GT(Distance(ink, behind), 150) << "ink " << ink << " on " << behind;
    }
    // Letters that overflow leave ink in a strip of this width on either side of the rectangle.
    // The middle of each strip is sampled first, and if either sample is close to the ink, both
    // sides are left unchecked.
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

// Gives the screen box of the laid-out letters, which can be much smaller than the text's
// rectangle. Characters without width are ignored, and text without lines or visible width gives
// an empty box.
engine::Rect ScreenPlayer::InkBox(engine::ui::Text* text) {
    engine::ui::UiSystem::UpdateCanvases();
    auto* rt = engine::ui::RectTransform::Cast(text->transform());
    const auto& layout = text->layout();
    if (rt == nullptr || layout.lines.empty()) return {};
    float x0 = 1e9f, x1 = -1e9f;
    for (const auto& c : layout.characters) {
        if (c.charWidth <= 0.0f) continue;
        x0 = std::min(x0, c.cursorPos.x);
        x1 = std::max(x1, c.cursorPos.x + c.charWidth);
    }
    if (x1 < x0) return {};
    const float yTop = layout.lines.front().topY;
    const float yBottom = layout.lines.back().topY - layout.lines.back().height;
    const engine::Rect local = rt->rect();
    const engine::Rect onScreen = ScreenRect(text->gameObject());
    // One scale, taken from the widths, serves both axes, so the result holds for upright, evenly
    // scaled text. With a local rectangle from -100 and 200 wide, shown from 300 and 400 wide, the
    // scale is 2 and a letter at -50 lands at 300 + 50 * 2 = 400.
    const float scale = local.width > 0.0f ? onScreen.width / local.width : 1.0f;
    return engine::Rect(onScreen.x + (x0 - local.x) * scale, onScreen.y + (yBottom - local.y) * scale,
                        (x1 - x0) * scale, (yTop - yBottom) * scale);
}

// The WCAG relative luminance, from 0 for black to 1 for white; alpha is ignored.
double ScreenPlayer::Luminance(engine::Color32 c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the colours does not matter. Equal colours give 1, and black on white gives 1.05 /
// 0.05 = 21.
double ScreenPlayer::Contrast(engine::Color32 a, engine::Color32 b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Estimates the colour a text stands on. The box is widened by three pixels so that it takes in
// some backdrop around the letters.
engine::Color32 ScreenPlayer::Behind(engine::ui::Text* text) const {
    const engine::Color32 ink(text->color());
    engine::Rect box = InkBox(text);
    box = engine::Rect(box.x - 3, box.y - 3, box.width + 6, box.height + 6);
    int near = 0;
    // The callback accepts each pixel, so Count returns how many were read while near counts those
    // close to the ink.
    const int all = Count(box, [&](int, int, engine::Color32 p) {
        if (Distance(p, ink) <= 90) ++near;
        return true;
    });
    // Above eight tenths the area has practically no colour but the ink's, and returning the ink
    // tells ExpectContrast so. Of 1000 pixels, 801 near ones take this way out and 800 do not.
    if (all > 0 && near * 10 > all * 8) return ink;
    // The pixels by colour cut to five bits a channel; the commonest such colour wins (the
    // lowest of equal ones), shown by the last of its pixels read.
    constexpr std::size_t kColours = 1u << 15;
    std::vector<int> counts(kColours, 0);
    std::vector<engine::Color32> last(kColours);
    std::vector<int> keys;  // the colours met, each once
    // Count serves only to visit the pixels here, and its result is dropped. Skipping those within
    // 90 of the ink keeps the letters and the nearer shades of their edges out of the vote.
    Count(box, [&](int, int, engine::Color32 p) {
        if (Distance(p, ink) <= 90) return false;
        // For example (255, 128, 8) is cut to 31, 16 and 1, giving the key 31744 + 512 + 1 =
        // 32257. The key stays below 32768, the size of the tables.
        const int key = (p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3);
        if (counts[static_cast<std::size_t>(key)]++ == 0) keys.push_back(key);
        last[static_cast<std::size_t>(key)] = p;
        return false;
    });
    std::sort(keys.begin(), keys.end());
    std::pair<int, engine::Color32> best{0, engine::Color32(0, 0, 0, 0)};
    for (const int key : keys) {
        const auto k = static_cast<std::size_t>(key);
        if (counts[k] > best.first) best = {counts[k], last[k]};
    }
    // This is still the transparent black start value if no pixel was read, as with a box wholly
    // off the screen.
    return best.second;
}

// The nearest Selectable at or above the text decides alone; those further up are not asked.
bool ScreenPlayer::OnDisabledControl(engine::ui::Text* text) {
    for (engine::Transform* t = text->transform(); t != nullptr; t = t->parent()) {
        if (auto* control = t->gameObject()->GetComponent<engine::ui::Selectable>()) return !control->IsInteractable();
    }
    return false;
}

// Checks the active, non-empty texts under root, leaving out labels of disabled controls. Large
// text needs a ratio of 3, other text 4.5: at 20 pixels bold counts as large and regular does not.
void ScreenPlayer::ExpectContrast(engine::GameObject* root) const {
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty() || !text->isActiveAndEnabled() || OnDisabledControl(text)) continue;
        SCOPED_TRACE(text->gameObject()->name + ": " + text->text());
        // The size the layout settled on is preferred, since it can differ from the requested one;
        // without it the requested size is used.
        const float used = text->layout().fontSizeUsed > 0.0f ? text->layout().fontSizeUsed
                                                              : static_cast<float>(text->fontSize());
        const float pixels = used * text->pixelsPerUnit();
        const bool bold = text->fontStyle == engine::render::FontStyle::Bold;
        const bool large = pixels >= 24.0f || (bold && pixels >= 18.66f);
        const engine::Color32 ink(text->color());
        const engine::Color32 behind = Behind(text);
        // A text under an open popup or list is not seen at all: nothing to read there.
        if (behind == ink && Covered(text)) continue;
        EXPECT_GE(Contrast(ink, behind), large ? 3.0 : 4.5) << "ink " << ink << " on " << behind;
    }
}

// Tells whether an opaque image hides the whole ink box. The search starts from the topmost
// ancestor because a popup may sit in another branch, and the order of the graphics is taken as
// the drawing order, so only images after the text count.
bool ScreenPlayer::Covered(engine::ui::Text* text) {
    engine::Transform* top = text->transform();
    while (top->parent() != nullptr) top = top->parent();
    const auto graphics = top->gameObject()->GetComponentsInChildren<engine::ui::Graphic>();
    const engine::Rect ink = InkBox(text);
    bool after = false;
    for (auto* graphic : graphics) {
        if (graphic == text) {
            after = true;
            continue;
        }
        auto* panel = dynamic_cast<engine::ui::Image*>(graphic);
        if (after && panel != nullptr && panel->isActiveAndEnabled() && panel->color().a >= 0.99f &&
            Within(ink, ScreenRect(panel->gameObject()))) {
            return true;
        }
    }
    return false;
}

// The minimum of 44 is meant for a shorter screen side of 540 and grows with it: at 1080 the scale
// is 2, so the smaller side of a control needs at least 87.5 pixels after the slack.
void ScreenPlayer::ExpectReachable(engine::GameObject* root) {
    const float scale = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height())) / 540.0f;
    for (auto* control : root->GetComponentsInChildren<engine::ui::Selectable>()) {
        if (!control->isActiveAndEnabled() || !control->IsInteractable()) continue;
        SCOPED_TRACE(control->gameObject()->name);
        const engine::Rect r = ScreenRect(control->gameObject());
        EXPECT_GE(std::min(r.width, r.height), 44.0f * scale - 0.5f);
    }
}

// Finds labels that stick out of their control, then texts drawn over each other. Ink boxes are
// used instead of rectangles, so empty margins may overlap freely.
void ScreenPlayer::ExpectNoStrayText(engine::GameObject* root) {
    const auto graphics = root->GetComponentsInChildren<engine::ui::Graphic>();
    std::vector<std::size_t> texts;
    std::vector<engine::Rect> inks;  // of each text, as laid out
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        auto* text = dynamic_cast<engine::ui::Text*>(graphics[i]);
        if (text == nullptr || text->text().empty() || !text->isActiveAndEnabled()) continue;
        texts.push_back(i);
        const engine::Rect ink = InkBox(text);
        inks.push_back(ink);
        // Climbs from the text's parent up to and including root, and stops at the first
        // Selectable, the control the label belongs to.
        for (engine::Transform* t = text->transform()->parent(); t != nullptr && t != root->transform()->parent();
             t = t->parent()) {
            if (auto* control = t->gameObject()->GetComponent<engine::ui::Selectable>()) {
                EXPECT_TRUE(Within(ink, ScreenRect(control->gameObject())))
                    << "the label \"" << text->text() << "\" lies outside " << control->gameObject()->name;
                break;
            }
        }
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            auto* below = static_cast<engine::ui::Text*>(graphics[texts[a]]);
            auto* above = static_cast<engine::ui::Text*>(graphics[texts[b]]);
            const engine::Rect& r1 = inks[a];
            const engine::Rect& r2 = inks[b];
            if (!Overlap(r1, r2)) continue;
            // The shared area runs from the larger of the starts to the smaller of the ends: spans
            // 10 to 50 and 30 to 80 share 30 to 50.
            const float x0 = std::max(r1.x, r2.x), y0 = std::max(r1.y, r2.y);
            const engine::Rect both(x0, y0, std::min(r1.x + r1.width, r2.x + r2.width) - x0,
                                    std::min(r1.y + r1.height, r2.y + r2.height) - y0);
            bool hidden = false;
            // An overlap is allowed only if a single opaque image drawn between the two texts
            // covers all of it. An image with a sprite does not count, as its picture may have
            // see-through parts.
            for (std::size_t k = texts[a] + 1; k < texts[b] && !hidden; ++k) {
                auto* panel = dynamic_cast<engine::ui::Image*>(graphics[k]);
                hidden = panel != nullptr && panel->isActiveAndEnabled() && panel->color().a >= 0.99f &&
                         panel->sprite() == nullptr && Within(both, ScreenRect(panel->gameObject()));
            }
            EXPECT_TRUE(hidden) << "\"" << above->text() << "\" is drawn over \"" << below->text() << "\"";
        }
    }
}

void ScreenPlayer::ExpectTidy(engine::GameObject* root) const {
    ExpectContrast(root);
    ExpectReachable(root);
    ExpectNoStrayText(root);
}

// Slashes, which parameterised tests have in their names, would otherwise create folders. Suite
// "All/Menu", test "Opens/0" and name "a.png" give "All_Menu.Opens_0.a.png"; outside a running
// test the prefix is "shot".
std::string ScreenPlayer::ShotPath(const std::string& folder, const std::string& name) {
    std::string test = "shot";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        test = std::string(info->test_suite_name()) + "." + info->name();
    }
    for (char& c : test) {
        if (c == '/' || c == '"' || c == '\\') c = '_';
    }
    return (std::filesystem::path(folder) / (test + "." + name)).string();
}

bool ScreenPlayer::WritePng(const engine::media::Texture2D& frame, const std::string& path) {
    // The error is dropped because a folder that could not be made shows up as a failed fopen.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const auto png = frame.EncodeToPNG();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = !png.empty() && std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // The file is closed whether or not the write succeeded, and a failed close counts as failure
    // because buffered bytes may be lost then.
    return std::fclose(out) == 0 && written;
}

// Saves the shots to the temporary directory, and only if no folder was asked for. It runs from
// the destructor, so problems merely leave shots out and add no new failure.
void ScreenPlayer::KeepShotsOfAFailure() const {
    if (shots_.empty()) return;
    const char* asked = std::getenv("ZELTOR_SCREEN_SHOTS");
    if (asked != nullptr && *asked != '\0') return;  // written as they were taken
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error) / "zeltor_screen_shots";
    if (error) return;
    for (const auto& [name, frame] : shots_) {
        const std::string path = ShotPath(folder.string(), name);
        if (WritePng(*frame, path)) std::printf("[ shot ] %s\n", path.c_str());
    }
}

}  // namespace zeltor_screens
