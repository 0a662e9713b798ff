/*
 * Paints the race's small pictures in code: eyes, trophies, pause buttons and a checkered flag.
 * Each picture is a list of shapes laid on a Canvas, later ones covering earlier ones, which is
 * then copied into a texture. Kept joins this to the shared texture store: it files the texture
 * under its name and hands over the painting as a function to be run later. A name therefore has
 * to stand for one size and one set of colours.
 */
#include "src/games/kartlane/kartlane_pictures.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/media/texture2d.h"
#include "src/games/shell/painted_textures.h"

namespace ZeltorKorvo::Kartlane {

namespace {

using engine::Color;

// A transparent picture painted shape by shape; x to the right, y upwards, in pixels.
class Canvas {
public:
    // Every pixel starts fully transparent, and row 0 of the store is the bottom row.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), Color(0, 0, 0, 0)) {}

    template <class Inside>
    void Fill(const Inside& inside, const Color& c) {
        // Every shape tests the whole canvas at pixel centres, so parts beyond the edge are simply
        // cut off. The colour replaces what was there instead of blending with it, which is why
        // filling with a clear colour works as an eraser.
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                if (inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) {
                    px_[static_cast<std::size_t>(y * w_ + x)] = c;
                }
            }
        }
    }
    void Ellipse(float cx, float cy, float rx, float ry, const Color& c) {
        // Both radii must be above zero, as they are divided by.
        Fill([=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1.0f; }, c);
    }
    void Rect(float x0, float y0, float x1, float y1, const Color& c) {
        Fill([=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, c);
    }
    // A thick segment from (ax, ay) to (bx, by).
    void Line(float ax, float ay, float bx, float by, float width, const Color& c) {
        Fill([=](float x, float y) {
            const float dx = bx - ax, dy = by - ay;
            const float len2 = dx * dx + dy * dy;
            // t is how far along the segment the nearest point lies, 0 at a and 1 at b. A segment
            // without length keeps t = 0 and is drawn as a round dot.
            float t = len2 > 0.0f ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0.0f;
            // Holding t between 0 and 1 measures pixels past an end from that end, which gives the
            // line round caps reaching half its width further.
            t = std::fmax(0.0f, std::fmin(1.0f, t));
            const float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
            return ex * ex + ey * ey <= width * width / 4.0f;
        }, c);
    }
    // Into a texture of the canvas's size.
    void CopyTo(engine::media::Texture2D& texture) const {
        // The texture's rows run from the top down; the canvas's y runs upwards.
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) texture.SetPixel(x, h_ - 1 - y, px_[static_cast<std::size_t>(y * w_ + x)]);
        }
    }

private:
    int w_, h_;
    std::vector<Color> px_;
};

// The w x h picture called `name`, painted by `paint` once per run, when it is first drawn
// or read; `paint` keeps copies of what it paints from.
std::shared_ptr<engine::media::Sprite> Kept(const std::string& name, int w, int h, std::function<void(Canvas&)> paint) {
    // The outer function borrows its variables and is meant for use during this call only. The
    // inner one runs later, when they are gone, so it owns the sizes and the painter.
    auto sprite = engine::media::Sprite::FromTexture(UI::PaintedTextures::Get("kartlane/" + name, [&] {
        return engine::media::Texture2D::Painted(w, h, [w, h, paint = std::move(paint)](engine::media::Texture2D& texture) {
            Canvas p(w, h);
            paint(p);
            p.CopyTo(texture);
        });
    }));
    sprite->name = name;
    return sprite;
}

Color Darker(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

std::shared_ptr<engine::media::Sprite> Cup(const Color& metal, const std::string& name) {
    return Kept(name, 100, 128, [=](Canvas& p) {
        // The order matters: the handles come before their holes, and the bowl comes after both,
        // closing the side of each hole that reaches under it.
        const Color shade = Darker(metal, 0.7f);
        p.Rect(22, 4, 78, 20, Color(0.4f, 0.26f, 0.12f, 1));        // the plinth
        p.Rect(30, 20, 70, 28, shade);                               // its top
        p.Rect(44, 28, 56, 56, metal);                               // the stem
        p.Ellipse(50, 56, 16, 6, shade);
        p.Ellipse(14, 94, 13, 18, metal);                            // the handles
        p.Ellipse(86, 94, 13, 18, metal);
        p.Ellipse(14, 94, 6, 11, Color(0, 0, 0, 0));
        p.Ellipse(86, 94, 6, 11, Color(0, 0, 0, 0));
        p.Fill([](float x, float y) {                                // the bowl
            if (y < 60 || y > 122) return false;
            // The bowl widens with the square root of the height: half its width is 6 at y = 60,
            // matching the stem's 12, about 31 at y = 94, and 40 at the top. fmax keeps the root's
            // argument from going negative.
            const float half = 34.0f * std::sqrt(std::fmax(0.0f, (y - 60.0f) / 62.0f)) + 6.0f;
            return std::fabs(x - 50.0f) <= half;
        }, metal);
        p.Rect(18, 116, 82, 122, shade);                             // the rim
        p.Line(36, 108, 40, 76, 5, Color(1, 1, 1, 0.75f));            // a shine
    });
}

std::shared_ptr<engine::media::Sprite> Medal(const std::string& name) {
    return Kept(name, 100, 128, [=](Canvas& p) {
        const Color ribbon(0.15f, 0.4f, 0.85f, 1), ribbonDark(0.1f, 0.25f, 0.6f, 1);
        // Both ribbons run to (50, 60), which lies inside the disc, so the disc painted next hides
        // where they meet.
        p.Line(30, 124, 50, 60, 22, ribbon);
        p.Line(70, 124, 50, 60, 22, ribbonDark);
        p.Ellipse(50, 44, 34, 34, Color(0.55f, 0.6f, 0.68f, 1));
        p.Ellipse(50, 44, 25, 25, Color(0.75f, 0.8f, 0.88f, 1));
        p.Fill([](float x, float y) {                                // a star on the disc
            const float dx = x - 50.0f, dy = y - 44.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            // The edge swings between 17 at the points and 3 in the notches, five times around.
            // Subtracting 1.5708, a quarter turn, makes one point face straight up.
            const float edge = 10.0f + 7.0f * std::cos(5.0f * (a - 1.5708f));
            return r <= edge;
        }, Color(0.35f, 0.45f, 0.6f, 1));
    });
}

// Two eyes drawn with what makes the type: lids, brows, lashes and pupils.
std::shared_ptr<engine::media::Sprite> EyePair(int type) {
    // The order of the names matches the type numbers tested below, and type is used as an index
    // unchecked, so callers must pass 0 to 9.
    static const char* kNames[] = {"Alert", "Angry", "Brow", "Confident", "Intense",
                                   "Interested", "Plain", "SideLashes", "TopLashes", "Worried"};
    const std::string name = std::string("Eyes") + kNames[type];
    return Kept(name, 128, 64, [=](Canvas& p) {
        const Color white(1, 1, 1, 1), pupil(0.06f, 0.06f, 0.12f, 1), line(0.08f, 0.06f, 0.05f, 1);
        const float cx[2] = {36.0f, 92.0f};
        for (int side = 0; side < 2; ++side) {
            const float x = cx[side];
            const float out = side == 0 ? -1.0f : 1.0f;  // towards the picture's edge
            const float ry = type == 4 ? 11.0f : (type == 0 ? 19.0f : 16.0f);
            // The dark ellipse is 2 larger in both radii than the white one, which leaves an
            // outline of 2 pixels.
            p.Ellipse(x, 28, 20, ry + 2, line);
            p.Ellipse(x, 28, 18, ry, white);
            const float pr = type == 4 ? 9.0f : (type == 0 ? 5.0f : 7.0f);
            // Taking out times 2 away moves both pupils towards the middle: the left one to x =
            // 38, the right one to x = 90. The shine is placed at +2 on both eyes, as if lit from
            // one side.
            p.Ellipse(x - out * 2.0f, 27, pr, pr, pupil);
            p.Ellipse(x - out * 2.0f + 2, 30, 2, 2, white);
            switch (type) {
                case 1:  // angry: brows slanting down to the middle
                    // out mirrors the brow. On the left eye it runs from (18, 56) at the outside
                    // down to (50, 46) near the middle.
                    p.Line(x + out * 18, 56, x - out * 14, 46, 6, line);
                    break;
                case 2:  // brow: straight brows
                    p.Line(x - 16, 52, x + 16, 52, 6, line);
                    break;
                case 3:  // confident: half-closed upper lids
                    // Erases everything from y = 31 up, including the top of the pupil, and so
                    // must follow the eye itself. The outline ends at y = 46, so 50 clears all of
                    // it; the lid line then closes the cut.
                    p.Rect(x - 20, 31, x + 20, 50, Color(0, 0, 0, 0));
                    p.Line(x - 19, 31, x + 19, 31, 4, line);
                    break;
                case 5:  // interested: one brow raised
                    if (side == 1) p.Line(x - 16, 56, x + 16, 60, 5, line);
                    else p.Line(x - 16, 50, x + 16, 50, 5, line);
                    break;
                case 7:  // side lashes
                    for (int k = 0; k < 3; ++k) {
                        const float y = 22.0f + 8.0f * static_cast<float>(k);
                        // Three lashes start at y = 22, 30 and 38 and reach 27 from the eye's
                        // centre, to x = 9 and x = 119, which stays inside the picture.
                        p.Line(x + out * 18, y, x + out * 27, y + 4, 3, line);
                    }
                    break;
                case 8:  // top lashes
                    for (int k = -1; k <= 1; ++k) {
                        const float lx = x + 9.0f * static_cast<float>(k);
                        // The outer lashes lean 3 pixels away from the middle one, which is
                        // upright.
                        p.Line(lx, 44, lx + 3.0f * static_cast<float>(k), 54, 3, line);
                    }
                    break;
                case 9:  // worried: brows rising to the middle
                    p.Line(x + out * 16, 48, x - out * 14, 56, 5, line);
                    break;
                default:  // alert, intense, plain: the eyes alone
                    break;
            }
        }
    });
}

std::shared_ptr<engine::media::Sprite> PauseFace(const Color& disc, const Color& bars, const std::string& name) {
    return Kept(name, 64, 64, [=](Canvas& p) {
        // The dark disc shows as a rim 3 pixels wide around the coloured one.
        p.Ellipse(32, 32, 31, 31, Color(0.05f, 0.05f, 0.1f, 1));
        p.Ellipse(32, 32, 28, 28, disc);
        // The bars are 8 wide with a gap of 8 and lie evenly about the centre at 32.
        p.Rect(20, 18, 28, 46, bars);
        p.Rect(36, 18, 44, 46, bars);
    });
}

}  // namespace

// A number outside the known types gives the first type's eyes instead of failing.
std::shared_ptr<engine::media::Sprite> KartlanePictures::EyePicture(int type) {
    return EyePair(type >= 0 && type < kEyeTypes ? type : 0);
}

std::array<std::shared_ptr<engine::media::Sprite>, 3> KartlanePictures::PauseFaces() {
    const Color white(1, 1, 1, 1);
    // The three names must differ: the texture store goes by name, so a shared one would show the
    // same face for several button states.
    return {PauseFace(Color(0.3f, 0.3f, 0.4f, 1), white, "PauseNormal"),
            PauseFace(Color(0.45f, 0.45f, 0.6f, 1), white, "PauseHighlighted"),
            PauseFace(Color(0.12f, 0.12f, 0.2f, 1), Color(1.0f, 0.85f, 0.15f, 1), "PausePressed")};
}

std::shared_ptr<engine::media::Sprite> KartlanePictures::CheckeredFlag() {
    return Kept("CheckeredFlag", 160, 32, [=](Canvas& p) {
        p.Rect(0, 0, 160, 32, Color(1, 1, 1, 1));
        // The squares are 8 pixels, 20 across and 4 up. Because 20 is even, a dark square follows
        // a white one where copies are set side by side.
        p.Fill([](float x, float y) { return (static_cast<int>(x / 8.0f) + static_cast<int>(y / 8.0f)) % 2 == 0; },
               Color(0.05f, 0.05f, 0.08f, 1));
    });
}

// First to third place give 0 to 2. Any other number, 0 and negatives included, gives 3, the
// medal, so the result always fits the array from Trophies.
int KartlanePictures::TrophyIndex(int place) { return place >= 1 && place <= 3 ? place - 1 : 3; }

std::array<std::shared_ptr<engine::media::Sprite>, 4> KartlanePictures::Trophies() {
    // This order is what TrophyIndex counts on: gold, silver, bronze, then the medal.
    return {Cup(Color(1.0f, 0.8f, 0.1f, 1), "TrophyGold"), Cup(Color(0.78f, 0.8f, 0.86f, 1), "TrophySilver"),
            Cup(Color(0.8f, 0.5f, 0.25f, 1), "TrophyBronze"), Medal("TrophyMedal")};
}

std::array<std::shared_ptr<engine::media::Sprite>, KartlanePictures::kEyeTypes> KartlanePictures::Eyes() {
    std::array<std::shared_ptr<engine::media::Sprite>, kEyeTypes> eyes;
    // The position in the array is the type number, so eyes[i] shows the same picture as
    // EyePicture(i).
    for (int i = 0; i < kEyeTypes; ++i) eyes[static_cast<std::size_t>(i)] = EyePair(i);
    return eyes;
}

}  // namespace ZeltorKorvo::Kartlane
