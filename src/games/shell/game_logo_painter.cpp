#include "src/games/shell/game_logo_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/math/color32.h"
#include "src/games/shell/painted_textures.h"

namespace ZeltorKorvo::UI {

namespace {

using engine::Color;

// A shape in unit coordinates (0..1 across, 0 at the top): the test of a point, and a box
// that holds the whole shape with room to spare, so that points outside it skip the test.
struct Shape {
    std::function<bool(float, float)> inside;
    float x0 = -1.0f, y0 = -1.0f, x1 = 2.0f, y1 = 2.0f;

    bool Holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1 && inside(x, y); }
};

// A shape filled with one colour.
struct Layer {
    Shape shape;
    Color colour;
};

// Far more than rounding can move an edge, and less than the picture's size.
constexpr float kSpare = 0.02f;

Shape Around(std::function<bool(float, float)> inside, float x0, float y0, float x1, float y1) {
    return {std::move(inside), x0 - kSpare, y0 - kSpare, x1 + kSpare, y1 + kSpare};
}

Shape Disc(float cx, float cy, float r) {
    return Around([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, cx - r, cy - r,
                  cx + r, cy + r);
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    return Around([=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    }, cx - rx, cy - ry, cx + rx, cy + ry);
}

Shape Box(float x0, float y0, float x1, float y1) {
    return Around([=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, x0, y0, x1, y1);
}

// A stroke of half width `w` from (ax, ay) to (bx, by) with round ends.
Shape Line(float ax, float ay, float bx, float by, float w) {
    return Around([=](float x, float y) {
        const float ux = bx - ax, uy = by - ay;
        const float t = std::clamp(((x - ax) * ux + (y - ay) * uy) / (ux * ux + uy * uy), 0.0f, 1.0f);
        const float dx = x - (ax + ux * t), dy = y - (ay + uy * t);
        return dx * dx + dy * dy <= w * w;
    }, std::min(ax, bx) - w, std::min(ay, by) - w, std::max(ax, bx) + w, std::max(ay, by) + w);
}

Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return Around([=](float x, float y) {
        const auto side = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
        const float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    }, std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}));
}

// A ring between radius r - w and r + w.
Shape Ring(float cx, float cy, float r, float w) {
    return Around([=](float x, float y) {
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return std::fabs(d - r) <= w;
    }, cx - r - w, cy - r - w, cx + r + w, cy + r + w);
}

// The rounding of the square's corners.
constexpr float kCorner = 0.12f;

const Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
const Color kWhite = Color::White();
const Color kYellow{1.0f, 0.84f, 0.2f, 1.0f};
const Color kGrey{0.55f, 0.57f, 0.62f, 1.0f};
const Color kRed{0.9f, 0.2f, 0.18f, 1.0f};

// The picture of each game, drawn over the coloured disc.
std::vector<Layer> Picture(APIGameIDs game) {
    switch (game) {
        case APIGameIDs::kartlane:  // a kart seen from the side with its driver
            return {{Box(0.22f, 0.5f, 0.78f, 0.64f), kRed},
                    {Triangle(0.62f, 0.5f, 0.78f, 0.5f, 0.78f, 0.4f), kRed},
                    {Disc(0.45f, 0.42f, 0.08f), kYellow},
                    {Disc(0.32f, 0.68f, 0.09f), kWhite},
                    {Disc(0.68f, 0.68f, 0.09f), kWhite},
                    {Disc(0.32f, 0.68f, 0.04f), kInk},
                    {Disc(0.68f, 0.68f, 0.04f), kInk}};
        case APIGameIDs::gulpfin:  // a fish swimming right
            return {{Ellipse(0.52f, 0.5f, 0.24f, 0.15f), kYellow},
                    {Triangle(0.3f, 0.5f, 0.16f, 0.34f, 0.16f, 0.66f), kYellow},
                    {Disc(0.64f, 0.46f, 0.035f), kInk},
                    {Line(0.7f, 0.56f, 0.75f, 0.54f, 0.015f), kInk}};
        case APIGameIDs::peekaroo:  // two big eyes peeking over a wall
            return {{Ellipse(0.37f, 0.45f, 0.12f, 0.15f), kWhite},
                    {Ellipse(0.63f, 0.45f, 0.12f, 0.15f), kWhite},
                    {Disc(0.4f, 0.48f, 0.055f), kInk},
                    {Disc(0.66f, 0.48f, 0.055f), kInk},
                    {Box(0.16f, 0.56f, 0.84f, 0.8f), kGrey}};
        case APIGameIDs::noosle:  // the gallows of the word game with its stick figure
            return {{Line(0.25f, 0.8f, 0.55f, 0.8f, 0.025f), kWhite},
                    {Line(0.32f, 0.8f, 0.32f, 0.2f, 0.025f), kWhite},
                    {Line(0.32f, 0.2f, 0.62f, 0.2f, 0.025f), kWhite},
                    {Line(0.62f, 0.2f, 0.62f, 0.3f, 0.018f), kWhite},
                    {Ring(0.62f, 0.37f, 0.065f, 0.018f), kWhite},
                    {Line(0.62f, 0.44f, 0.62f, 0.62f, 0.018f), kWhite},
                    {Line(0.62f, 0.5f, 0.52f, 0.56f, 0.016f), kWhite},
                    {Line(0.62f, 0.5f, 0.72f, 0.56f, 0.016f), kWhite},
                    {Line(0.62f, 0.62f, 0.54f, 0.74f, 0.016f), kWhite},
                    {Line(0.62f, 0.62f, 0.7f, 0.74f, 0.016f), kWhite}};
        case APIGameIDs::tickrush: {  // a spiky germ
            std::vector<Layer> germ;
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 0.785398f;
                germ.push_back({Line(0.5f, 0.5f, 0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a), 0.025f), kYellow});
                germ.push_back({Disc(0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a), 0.04f), kYellow});
            }
            germ.push_back({Disc(0.5f, 0.5f, 0.18f), kYellow});
            germ.push_back({Disc(0.44f, 0.46f, 0.035f), kInk});
            germ.push_back({Disc(0.56f, 0.46f, 0.035f), kInk});
            germ.push_back({Line(0.44f, 0.57f, 0.56f, 0.57f, 0.018f), kInk});
            return germ;
        }
        case APIGameIDs::quizmore: {  // the money ladder
            std::vector<Layer> ladder{{Line(0.36f, 0.18f, 0.36f, 0.82f, 0.03f), kYellow},
                                      {Line(0.64f, 0.18f, 0.64f, 0.82f, 0.03f), kYellow}};
            for (int i = 0; i < 5; ++i) {
                const float y = 0.26f + 0.12f * static_cast<float>(i);
                ladder.push_back({Line(0.36f, y, 0.64f, y, 0.022f), kYellow});
            }
            return ladder;
        }
        case APIGameIDs::burstly:  // a balloon on its string
            return {{Line(0.5f, 0.62f, 0.46f, 0.86f, 0.012f), kWhite},
                    {Ellipse(0.5f, 0.4f, 0.18f, 0.22f), kRed},
                    {Triangle(0.5f, 0.6f, 0.46f, 0.66f, 0.54f, 0.66f), kRed},
                    {Ellipse(0.43f, 0.32f, 0.04f, 0.06f), kWhite}};
        case APIGameIDs::wobbler:  // a jet pack: two tall tanks on a strap, long flames below
            return {{Triangle(0.27f, 0.56f, 0.45f, 0.56f, 0.36f, 0.92f), kYellow},
                    {Triangle(0.55f, 0.56f, 0.73f, 0.56f, 0.64f, 0.92f), kYellow},
                    {Triangle(0.31f, 0.56f, 0.41f, 0.56f, 0.36f, 0.76f), kRed},
                    {Triangle(0.59f, 0.56f, 0.69f, 0.56f, 0.64f, 0.76f), kRed},
                    {Box(0.27f, 0.2f, 0.45f, 0.56f), kGrey},
                    {Box(0.55f, 0.2f, 0.73f, 0.56f), kGrey},
                    {Disc(0.36f, 0.2f, 0.09f), kGrey},
                    {Disc(0.64f, 0.2f, 0.09f), kGrey},
                    {Box(0.45f, 0.3f, 0.55f, 0.38f), kWhite}};
        case APIGameIDs::letterhive:  // a striped bee with wings
            return {{Ellipse(0.42f, 0.3f, 0.12f, 0.1f), kWhite},
                    {Ellipse(0.58f, 0.3f, 0.12f, 0.1f), kWhite},
                    {Ellipse(0.5f, 0.55f, 0.24f, 0.16f), kYellow},
                    {Box(0.42f, 0.38f, 0.48f, 0.72f), kInk},
                    {Box(0.56f, 0.38f, 0.62f, 0.72f), kInk},
                    {Disc(0.73f, 0.52f, 0.03f), kInk},
                    {Triangle(0.27f, 0.5f, 0.27f, 0.6f, 0.16f, 0.55f), kWhite}};
        case APIGameIDs::dashlo:  // a tube seen down its length, with the ball inside
            return {{Ring(0.5f, 0.5f, 0.3f, 0.05f), kWhite},
                    {Ring(0.5f, 0.5f, 0.17f, 0.03f), kWhite},
                    {Line(0.29f, 0.29f, 0.38f, 0.38f, 0.02f), kWhite},
                    {Line(0.71f, 0.29f, 0.62f, 0.38f, 0.02f), kWhite},
                    {Line(0.29f, 0.71f, 0.38f, 0.62f, 0.02f), kWhite},
                    {Line(0.71f, 0.71f, 0.62f, 0.62f, 0.02f), kWhite},
                    {Disc(0.5f, 0.6f, 0.07f), kRed}};
        case APIGameIDs::scriblet:  // a pencil writing the letter "a"
            return {{Ring(0.36f, 0.56f, 0.12f, 0.03f), kWhite},
                    {Line(0.48f, 0.44f, 0.48f, 0.7f, 0.03f), kWhite},
                    {Line(0.58f, 0.66f, 0.8f, 0.2f, 0.05f), kYellow},
                    {Triangle(0.535f, 0.64f, 0.625f, 0.68f, 0.55f, 0.78f), kWhite},
                    {Disc(0.555f, 0.74f, 0.02f), kInk},
                    {Line(0.77f, 0.26f, 0.82f, 0.16f, 0.05f), kRed}};
        default: {  // a five-pointed star
            std::vector<Layer> star;
            for (int i = 0; i < 5; ++i) {
                const float a = -1.5708f + static_cast<float>(i) * 1.2566f;
                const float b = a + 2.5133f;
                star.push_back({Triangle(0.5f, 0.52f, 0.5f + 0.3f * std::cos(a), 0.52f + 0.3f * std::sin(a),
                                         0.5f + 0.3f * std::cos(b), 0.52f + 0.3f * std::sin(b)),
                                kWhite});
            }
            return star;
        }
    }
}

}  // namespace

Color GameLogoPainter::DiscColour(const Color& gameColour) {
    return Color(gameColour.r * 0.45f, gameColour.g * 0.45f, gameColour.b * 0.45f, 1.0f);
}

std::shared_ptr<engine::media::Sprite> GameLogoPainter::Paint(APIGameIDs game, const Color& colour, int size) {
    size = std::max(8, size);
    // A rounded square in the game's colour, deepened so that light pictures stand out on it.
    const auto tile = [](float x, float y) {
        const float cx = std::clamp(x, kCorner, 1.0f - kCorner);
        const float cy = std::clamp(y, kCorner, 1.0f - kCorner);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kCorner * kCorner;
    };
    const std::string key = PaintedTextures::Key("logo/" + ToString(game), {colour}, {static_cast<float>(size)});
    auto texture = PaintedTextures::Get(key, [&] {
        std::vector<Layer> layers{{Shape{tile}, DiscColour(colour)}};
        for (Layer& layer : Picture(game)) layers.push_back(std::move(layer));
        // Painted when first shown: the game picker and the resource cards make every
        // logo at once, and most of them are never on screen.
        auto painted = engine::media::Texture2D::Painted(size, size, [layers = std::move(layers), size](
                                                                         engine::media::Texture2D& picture) {
            // Four samples per pixel smooth the edges.
            constexpr float kOffsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
            const float scale = 1.0f / static_cast<float>(size);
            for (int py = 0; py < size; ++py) {
                for (int px = 0; px < size; ++px) {
                    Color sum(0.0f, 0.0f, 0.0f, 0.0f);
                    for (const auto& o : kOffsets) {
                        const float x = (static_cast<float>(px) + o[0]) * scale;
                        const float y = (static_cast<float>(py) + o[1]) * scale;
                        // The topmost layer that holds the point gives its colour.
                        Color c(0.0f, 0.0f, 0.0f, 0.0f);
                        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
                            if (layer->shape.Holds(x, y)) {
                                c = layer->colour;
                                break;
                            }
                        }
                        sum = Color(sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a);
                    }
                    // Colours weighted by coverage, so the soft edge keeps the shape's colour.
                    const Color pixel = sum.a > 0.0f ? Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4.0f)
                                                     : Color(0.0f, 0.0f, 0.0f, 0.0f);
                    picture.SetPixel(px, py, pixel);
                }
            }
        });
        painted->name = ToString(game) + "_logo";
        return painted;
    });
    return engine::media::Sprite::FromTexture(std::move(texture));
}

}  // namespace ZeltorKorvo::UI
