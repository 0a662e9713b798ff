/*
 * Draws the game's pictures in code. Each drawing method opens a PixelPainter with a fixed pixel
 * size, lays shapes on it and returns the finished sprite, through Sprite for the world and
 * UiSprite for icons. Positions are fractions of the canvas, with y growing upwards. Later shapes
 * cover earlier ones, so the order of the calls is the layering and must be kept when a picture is
 * changed.
 */
#include "src/games/wobbler/wobbler_art.h"

#include <cmath>

#include "src/games/wobbler/pixel_painter.h"

namespace ZeltorKorvo::Wobbler {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.08f, 0.08f, 0.1f, 1.0f};
constexpr Color kGold{1.0f, 0.8f, 0.15f, 1.0f};

// Scales the three colour channels and leaves alpha alone, so a translucent colour stays as
// translucent: 0.5 at a factor of 0.7 becomes 0.35.
Color Darker(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

// The pupil has half the radius and sits a quarter of it to the right, so eyes look right. It
// reaches 0.75 r from the centre and stays inside the white.
void Eye(PixelPainter& p, float x, float y, float r) {
    p.Circle(x, y, r, kWhite);
    p.Circle(x + r * 0.25f, y, r * 0.5f, kBlack);
}

}  // namespace

engine::Color WobblerArt::SuitColour(int character) {
    static const Color kSuits[8] = {{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.55f, 1.0f}, {0.6f, 1.0f, 0.6f, 1.0f},
                                    {1.0f, 0.9f, 0.4f, 1.0f}, {0.8f, 0.6f, 1.0f, 1.0f},  {0.5f, 1.0f, 1.0f, 1.0f},
                                    {1.0f, 0.7f, 0.3f, 1.0f}, {0.7f, 0.7f, 0.7f, 1.0f}};
    // Characters count from 1; a number outside 1 to 8 gets the white of character 1 instead of
    // reading past the table.
    if (character < 1 || character > 8) return kSuits[0];
    return kSuits[character - 1];
}

// The pack reaches x 0.32 and the suit begins at 0.25, so drawing the pack first tucks it behind
// the body. The suit is the same blue for every character; SuitColour is not consulted here.
WobblerArt::SpritePtr WobblerArt::Player() {
    PixelPainter p(64, 77);
    // Jet pack on the back, with its nozzle.
    p.RoundRect(0.02f, 0.25f, 0.32f, 0.7f, 0.06f, Color(0.55f, 0.58f, 0.62f, 1.0f));
    p.Rect(0.08f, 0.16f, 0.26f, 0.26f, Color(0.35f, 0.36f, 0.4f, 1.0f));
    // Suit, legs, head and helmet visor.
    p.RoundRect(0.25f, 0.18f, 0.8f, 0.62f, 0.12f, Color(0.15f, 0.45f, 0.9f, 1.0f));
    p.Rect(0.32f, 0.02f, 0.46f, 0.22f, Color(0.1f, 0.3f, 0.7f, 1.0f));
    p.Rect(0.58f, 0.02f, 0.72f, 0.22f, Color(0.1f, 0.3f, 0.7f, 1.0f));
    p.Circle(0.55f, 0.77f, 0.24f, Color(0.95f, 0.95f, 0.98f, 1.0f));
    // Set to the right of the helmet's centre, which leaves the wider rim behind the head and
    // makes the figure face right.
    p.Circle(0.6f, 0.77f, 0.17f, Color(1.0f, 0.82f, 0.65f, 1.0f));
    Eye(p, 0.66f, 0.8f, 0.05f);
    p.Line(Vector2(0.56f, 0.71f), Vector2(0.68f, 0.71f), 0.03f, Color(0.7f, 0.2f, 0.2f, 1.0f));
    p.Rect(0.4f, 0.38f, 0.7f, 0.44f, kGold);
    return p.Sprite(1.0f);
}

WobblerArt::SpritePtr WobblerArt::Gun() {
    PixelPainter p(40, 20);
    p.RoundRect(0.0f, 0.25f, 0.85f, 0.75f, 0.1f, Color(0.3f, 0.3f, 0.35f, 1.0f));
    // Starts exactly where the body ends, at 0.85, so the muzzle points right like the player.
    p.Rect(0.85f, 0.3f, 1.0f, 0.7f, Color(1.0f, 0.35f, 0.2f, 1.0f));
    p.Rect(0.1f, 0.0f, 0.3f, 0.3f, Color(0.25f, 0.25f, 0.3f, 1.0f));
    return p.Sprite(0.6f);
}

// The base is at the top and the tip at the bottom, so the flame points down. Length changes only
// the number given to Sprite, 1.0 for a length of 2; the pixels stay the same.
WobblerArt::SpritePtr WobblerArt::Flame(float length) {
    PixelPainter p(24, 48);
    p.Triangle(Vector2(0.1f, 1.0f), Vector2(0.9f, 1.0f), Vector2(0.5f, 0.0f), Color(1.0f, 0.45f, 0.05f, 1.0f));
    p.Triangle(Vector2(0.3f, 1.0f), Vector2(0.7f, 1.0f), Vector2(0.5f, 0.35f), Color(1.0f, 0.9f, 0.3f, 1.0f));
    return p.Sprite(0.5f * length);
}

WobblerArt::SpritePtr WobblerArt::Stars() {
    PixelPainter p(64, 64);
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is about a fifth of a full turn in radians, which spreads the five stars evenly
        // round the ring: the second sits at 72 degrees, near (0.62, 0.86).
        const float a = static_cast<float>(i) * 1.2566f;
        const float cx = 0.5f + 0.38f * std::cos(a), cy = 0.5f + 0.38f * std::sin(a);
        // Each star is two overlapping triangles, this one pointing up and the next one down.
        p.Triangle(Vector2(cx - 0.08f, cy - 0.05f), Vector2(cx + 0.08f, cy - 0.05f), Vector2(cx, cy + 0.1f), kGold);
        p.Triangle(Vector2(cx - 0.08f, cy + 0.04f), Vector2(cx + 0.08f, cy + 0.04f), Vector2(cx, cy - 0.11f), kGold);
    }
    return p.Sprite(1.8f);
}

// The horns come before the body so that it hides their roots. The legs are a darker shade of the
// given skin, so they suit whatever colour is passed in.
WobblerArt::SpritePtr WobblerArt::Imp(const Color& skin) {
    PixelPainter p(56, 61);
    p.Triangle(Vector2(0.2f, 0.7f), Vector2(0.35f, 0.75f), Vector2(0.18f, 1.0f), kWhite);
    p.Triangle(Vector2(0.8f, 0.7f), Vector2(0.65f, 0.75f), Vector2(0.82f, 1.0f), kWhite);
    p.Ellipse(0.5f, 0.5f, 0.4f, 0.38f, skin);
    p.Rect(0.25f, 0.0f, 0.38f, 0.2f, Darker(skin, 0.6f));
    p.Rect(0.62f, 0.0f, 0.75f, 0.2f, Darker(skin, 0.6f));
    Eye(p, 0.36f, 0.58f, 0.09f);
    Eye(p, 0.6f, 0.58f, 0.09f);
    p.Triangle(Vector2(0.35f, 0.35f), Vector2(0.65f, 0.35f), Vector2(0.5f, 0.25f), kBlack);
    return p.Sprite(1.1f);
}

// The dome and its pilot come first, because the hull then covers the dome's lower part: the dome
// reaches down to y 0.32 and the hull up to 0.58.
WobblerArt::SpritePtr WobblerArt::Ship(const Color& hull) {
    PixelPainter p(90, 58);
    p.Ellipse(0.5f, 0.62f, 0.24f, 0.3f, Color(0.6f, 0.9f, 1.0f, 0.9f));
    Eye(p, 0.45f, 0.65f, 0.06f);
    p.Ellipse(0.5f, 0.38f, 0.48f, 0.2f, hull);
    p.Ellipse(0.5f, 0.3f, 0.3f, 0.08f, Darker(hull, 0.6f));
    // Places the lights at x 0.2, 0.4, 0.6 and 0.8, evenly about the middle.
    for (int i = 0; i < 4; ++i) p.Circle(0.2f + 0.2f * static_cast<float>(i), 0.42f, 0.04f, kGold);
    p.Triangle(Vector2(0.4f, 0.2f), Vector2(0.6f, 0.2f), Vector2(0.5f, 0.0f), Color(0.6f, 1.0f, 0.6f, 0.6f));
    return p.Sprite(1.4f);
}

WobblerArt::SpritePtr WobblerArt::BossSlime() {
    PixelPainter p(128, 128);
    const Color slime(0.3f, 0.75f, 0.25f, 1.0f);
    p.Ellipse(0.5f, 0.42f, 0.46f, 0.4f, slime);
    p.Circle(0.3f, 0.08f, 0.1f, slime);
    p.Circle(0.7f, 0.08f, 0.1f, slime);
    Eye(p, 0.45f, 0.55f, 0.2f);
    p.Rect(0.25f, 0.18f, 0.7f, 0.24f, kBlack);
    for (int i = 0; i < 4; ++i) {
        // Teeth start at 0.28, 0.39, 0.50 and 0.61, each 0.08 wide, so the last ends at 0.69, just
        // inside the mouth's 0.70. They stand on the mouth's upper edge.
        const float x = 0.28f + 0.11f * static_cast<float>(i);
        p.Triangle(Vector2(x, 0.24f), Vector2(x + 0.08f, 0.24f), Vector2(x + 0.04f, 0.32f), kWhite);
    }
    return p.Sprite(3.0f);
}

WobblerArt::SpritePtr WobblerArt::BossBrute() {
    PixelPainter p(128, 128);
    const Color fur(0.55f, 0.32f, 0.15f, 1.0f);
    p.Triangle(Vector2(0.15f, 0.75f), Vector2(0.32f, 0.8f), Vector2(0.1f, 1.0f), kWhite);
    p.Triangle(Vector2(0.85f, 0.75f), Vector2(0.68f, 0.8f), Vector2(0.9f, 1.0f), kWhite);
    p.RoundRect(0.1f, 0.05f, 0.9f, 0.85f, 0.15f, fur);
    p.RoundRect(0.25f, 0.1f, 0.75f, 0.45f, 0.1f, Color(0.8f, 0.6f, 0.4f, 1.0f));
    Eye(p, 0.32f, 0.62f, 0.1f);
    Eye(p, 0.62f, 0.62f, 0.1f);
    // Both brows fall from 0.78 outside to 0.70 inside, which gives the frown; they come after the
    // eyes to lie over them.
    p.Line(Vector2(0.2f, 0.78f), Vector2(0.42f, 0.7f), 0.05f, kBlack);
    p.Line(Vector2(0.8f, 0.78f), Vector2(0.58f, 0.7f), 0.05f, kBlack);
    p.Rect(0.35f, 0.22f, 0.65f, 0.28f, kBlack);
    return p.Sprite(3.0f);
}

WobblerArt::SpritePtr WobblerArt::BossBat() {
    PixelPainter p(128, 128);
    const Color wing(0.45f, 0.2f, 0.6f, 1.0f);
    // The wings come first, so the body covers their inner tips. Left and right shapes mirror each
    // other about x 0.5, so a change to one side needs its counterpart: 0.4 pairs with 0.6.
    p.Triangle(Vector2(0.0f, 0.9f), Vector2(0.4f, 0.6f), Vector2(0.15f, 0.3f), wing);
    p.Triangle(Vector2(1.0f, 0.9f), Vector2(0.6f, 0.6f), Vector2(0.85f, 0.3f), wing);
    p.Ellipse(0.5f, 0.5f, 0.3f, 0.36f, Color(0.6f, 0.3f, 0.75f, 1.0f));
    // Ears share the wing colour but come after the body, so they stay visible where they overlap
    // it.
    p.Triangle(Vector2(0.3f, 0.75f), Vector2(0.42f, 0.8f), Vector2(0.32f, 0.98f), wing);
    p.Triangle(Vector2(0.7f, 0.75f), Vector2(0.58f, 0.8f), Vector2(0.68f, 0.98f), wing);
    Eye(p, 0.4f, 0.6f, 0.08f);
    Eye(p, 0.58f, 0.6f, 0.08f);
    p.Triangle(Vector2(0.4f, 0.35f), Vector2(0.46f, 0.35f), Vector2(0.43f, 0.26f), kWhite);
    p.Triangle(Vector2(0.54f, 0.35f), Vector2(0.6f, 0.35f), Vector2(0.57f, 0.26f), kWhite);
    return p.Sprite(3.0f);
}

WobblerArt::SpritePtr WobblerArt::PlayerBullet() {
    PixelPainter p(32, 16);
    p.Ellipse(0.5f, 0.5f, 0.48f, 0.45f, Color(1.0f, 0.75f, 0.1f, 1.0f));
    // Off centre to the right, which gives the shot a bright front end.
    p.Ellipse(0.6f, 0.5f, 0.25f, 0.2f, kWhite);
    return p.Sprite(0.45f);
}

WobblerArt::SpritePtr WobblerArt::EnemyBullet() {
    PixelPainter p(24, 24);
    p.Circle(0.5f, 0.5f, 0.48f, Color(0.95f, 0.15f, 0.45f, 1.0f));
    // A highlight up and to the left makes the flat disc look like a ball.
    p.Circle(0.4f, 0.6f, 0.18f, Color(1.0f, 0.7f, 0.85f, 1.0f));
    return p.Sprite(0.4f);
}

// CoinIcon repeats this design with slightly smaller circles for the interface; change both to
// keep them alike.
WobblerArt::SpritePtr WobblerArt::Coin() {
    PixelPainter p(32, 32);
    p.Circle(0.5f, 0.5f, 0.48f, Color(0.85f, 0.6f, 0.05f, 1.0f));
    p.Circle(0.5f, 0.5f, 0.36f, kGold);
    p.Rect(0.44f, 0.25f, 0.56f, 0.75f, Color(0.85f, 0.6f, 0.05f, 1.0f));
    return p.Sprite(0.7f);
}

WobblerArt::SpritePtr WobblerArt::Explosion(const Color& outer) {
    PixelPainter p(64, 64);
    for (int i = 0; i < 8; ++i) {
        // 0.785 is about an eighth of a turn in radians, so the spikes stand 45 degrees apart; the
        // third, at 1.57, points straight up to (0.5, 0.98).
        const float a = static_cast<float>(i) * 0.785f;
        const Vector2 tip(0.5f + 0.48f * std::cos(a), 0.5f + 0.48f * std::sin(a));
        // The base corners lie 0.5 radians, about 29 degrees, to each side of the tip. That is
        // more than half the 45 degree spacing, so neighbouring spikes overlap and leave no gaps.
        const Vector2 l(0.5f + 0.2f * std::cos(a + 0.5f), 0.5f + 0.2f * std::sin(a + 0.5f));
        const Vector2 r(0.5f + 0.2f * std::cos(a - 0.5f), 0.5f + 0.2f * std::sin(a - 0.5f));
        p.Triangle(tip, l, r, outer);
    }
    p.Circle(0.5f, 0.5f, 0.25f, Color(1.0f, 0.85f, 0.2f, 1.0f));
    p.Circle(0.5f, 0.5f, 0.12f, kWhite);
    return p.Sprite(1.2f);
}

WobblerArt::SpritePtr WobblerArt::IceCube() {
    PixelPainter p(48, 48);
    // An alpha of 0.65 lets whatever is behind the cube show through.
    p.RoundRect(0.02f, 0.02f, 0.98f, 0.98f, 0.12f, Color(0.6f, 0.85f, 1.0f, 0.65f));
    p.Line(Vector2(0.2f, 0.8f), Vector2(0.45f, 0.8f), 0.06f, Color(1.0f, 1.0f, 1.0f, 0.9f));
    p.Line(Vector2(0.2f, 0.8f), Vector2(0.2f, 0.55f), 0.06f, Color(1.0f, 1.0f, 1.0f, 0.9f));
    return p.Sprite(1.3f);
}

WobblerArt::SpritePtr WobblerArt::Bubble() {
    PixelPainter p(132, 60);
    p.RoundRect(0.0f, 0.0f, 1.0f, 1.0f, 0.12f, Color(0.2f, 0.25f, 0.45f, 1.0f));
    // The border is what this inset leaves uncovered. The fractions differ because the canvas is
    // wide: 0.02 of 132 and 0.05 of 60 are both about 3 pixels.
    p.RoundRect(0.02f, 0.05f, 0.98f, 0.95f, 0.11f, kWhite);
    return p.Sprite(2.2f);
}

WobblerArt::SpritePtr WobblerArt::Banner() {
    PixelPainter p(264, 40);
    p.RoundRect(0.0f, 0.0f, 1.0f, 1.0f, 0.04f, Color(0.35f, 0.2f, 0.08f, 1.0f));
    // Inset like the bubble: 0.012 of 264 and 0.08 of 40 both come to about 3.2 pixels of frame.
    p.RoundRect(0.012f, 0.08f, 0.988f, 0.92f, 0.035f, Color(0.45f, 0.26f, 0.1f, 1.0f));
    for (float x : {0.035f, 0.965f}) p.Circle(x, 0.5f, 0.012f, kGold);
    return p.Sprite(6.6f);
}

WobblerArt::SpritePtr WobblerArt::Rock() {
    PixelPainter p(48, 60);
    const Color stone(0.5f, 0.5f, 0.55f, 1.0f);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.15f + 0.25f * static_cast<float>(i);
        // The spikes start at x 0.15, 0.40 and 0.65. Their bases at y 0.55 lie below the stone's
        // top at 0.62, so the stone drawn next hides them.
        p.Triangle(Vector2(x, 0.55f), Vector2(x + 0.22f, 0.55f), Vector2(x + 0.11f, 1.0f), kWhite);
    }
    p.RoundRect(0.02f, 0.0f, 0.98f, 0.62f, 0.15f, stone);
    p.Circle(0.35f, 0.35f, 0.08f, Darker(stone, 0.7f));
    return p.Sprite(1.2f);
}

WobblerArt::SpritePtr WobblerArt::Cactus() {
    PixelPainter p(36, 64);
    const Color green(0.2f, 0.6f, 0.25f, 1.0f);
    p.RoundRect(0.35f, 0.0f, 0.65f, 1.0f, 0.15f, green);
    p.RoundRect(0.0f, 0.45f, 0.3f, 0.75f, 0.12f, green);
    // Bridges the gap between the arm, which ends at 0.3, and the trunk, which begins at 0.35; the
    // right arm has its own bridge.
    p.Rect(0.1f, 0.45f, 0.4f, 0.55f, green);
    p.RoundRect(0.7f, 0.3f, 1.0f, 0.65f, 0.12f, green);
    p.Rect(0.6f, 0.3f, 0.9f, 0.4f, green);
    for (float y : {0.2f, 0.4f, 0.6f, 0.8f}) p.Line(Vector2(0.5f, y), Vector2(0.58f, y + 0.04f), 0.04f, kWhite);
    return p.Sprite(0.9f);
}

WobblerArt::SpritePtr WobblerArt::Ground() {
    PixelPainter p(400, 60);
    p.Rect(0.0f, 0.0f, 1.0f, 0.82f, Color(0.55f, 0.35f, 0.18f, 1.0f));
    // Begins below the soil's top at 0.82, so no seam can open between the two.
    p.Rect(0.0f, 0.78f, 1.0f, 1.0f, Color(0.3f, 0.7f, 0.2f, 1.0f));
    for (int i = 0; i < 20; ++i) {
        const float x = 0.025f + 0.05f * static_cast<float>(i);
        // Pebbles stand 0.05 apart from x 0.025 to 0.975, while i % 3 cycles their height through
        // 0.4, 0.25 and 0.1.
        p.Circle(x, 0.4f - 0.15f * static_cast<float>(i % 3), 0.008f, Color(0.45f, 0.28f, 0.14f, 1.0f));
    }
    return p.Sprite(20.0f);
}

WobblerArt::SpritePtr WobblerArt::Hills() {
    PixelPainter p(720, 144);
    // The hills are centred on the lower edge, so only their upper halves show. The last two have
    // centres outside the canvas and are cut by its sides.
    p.Ellipse(0.2f, 0.0f, 0.3f, 0.9f, Color(0.45f, 0.75f, 0.45f, 1.0f));
    p.Ellipse(0.7f, 0.0f, 0.35f, 0.7f, Color(0.4f, 0.7f, 0.4f, 1.0f));
    p.Ellipse(1.05f, 0.0f, 0.2f, 0.5f, Color(0.45f, 0.75f, 0.45f, 1.0f));
    p.Ellipse(-0.05f, 0.0f, 0.2f, 0.5f, Color(0.45f, 0.75f, 0.45f, 1.0f));
    return p.Sprite(20.0f);
}

WobblerArt::SpritePtr WobblerArt::Clouds() {
    PixelPainter p(720, 108);
    const Color cloud(1.0f, 1.0f, 1.0f, 0.85f);
    for (float x : {0.12f, 0.55f, 0.85f}) {
        p.Ellipse(x, 0.5f, 0.06f, 0.3f, cloud);
        p.Ellipse(x + 0.05f, 0.6f, 0.05f, 0.35f, cloud);
        // The third puff of the last cloud ends at 0.85 + 0.1 + 0.05 = 1.0, right at the edge;
        // starting that cloud further right would cut it off.
        p.Ellipse(x + 0.1f, 0.5f, 0.05f, 0.28f, cloud);
    }
    return p.Sprite(20.0f);
}

WobblerArt::SpritePtr WobblerArt::Heart() {
    PixelPainter p(48, 48);
    const Color red(0.9f, 0.15f, 0.25f, 1.0f);
    p.Circle(0.3f, 0.62f, 0.22f, red);
    p.Circle(0.7f, 0.62f, 0.22f, red);
    // The flat top passes through both circles below their centres, so the three shapes merge into
    // one outline.
    p.Triangle(Vector2(0.1f, 0.55f), Vector2(0.9f, 0.55f), Vector2(0.5f, 0.05f), red);
    p.Circle(0.28f, 0.7f, 0.06f, Color(1.0f, 0.7f, 0.75f, 1.0f));
    return p.UiSprite();
}

WobblerArt::SpritePtr WobblerArt::CoinIcon() {
    PixelPainter p(48, 48);
    p.Circle(0.5f, 0.5f, 0.46f, Color(0.85f, 0.6f, 0.05f, 1.0f));
    p.Circle(0.5f, 0.5f, 0.34f, kGold);
    p.Rect(0.44f, 0.25f, 0.56f, 0.75f, Color(0.85f, 0.6f, 0.05f, 1.0f));
    return p.UiSprite();
}

WobblerArt::SpritePtr WobblerArt::SpeakerOn() {
    PixelPainter p(48, 48);
    // SpeakerOff draws the same box and horn, so swapping the icons changes only the part on the
    // right. Keep the two in step.
    p.Rect(0.1f, 0.35f, 0.3f, 0.65f, kWhite);
    p.Triangle(Vector2(0.25f, 0.5f), Vector2(0.55f, 0.85f), Vector2(0.55f, 0.15f), kWhite);
    p.Line(Vector2(0.68f, 0.35f), Vector2(0.68f, 0.65f), 0.06f, kWhite);
    p.Line(Vector2(0.82f, 0.25f), Vector2(0.82f, 0.75f), 0.06f, kWhite);
    return p.UiSprite();
}

WobblerArt::SpritePtr WobblerArt::SpeakerOff() {
    PixelPainter p(48, 48);
    p.Rect(0.1f, 0.35f, 0.3f, 0.65f, kWhite);
    p.Triangle(Vector2(0.25f, 0.5f), Vector2(0.55f, 0.85f), Vector2(0.55f, 0.15f), kWhite);
    // Two crossed red strokes take the place of the sound waves.
    p.Line(Vector2(0.65f, 0.3f), Vector2(0.9f, 0.7f), 0.07f, Color(1.0f, 0.35f, 0.35f, 1.0f));
    p.Line(Vector2(0.65f, 0.7f), Vector2(0.9f, 0.3f), 0.07f, Color(1.0f, 0.35f, 0.35f, 1.0f));
    return p.UiSprite();
}

WobblerArt::SpritePtr WobblerArt::PauseIcon() {
    PixelPainter p(48, 48);
    // Each bar is 0.2 wide, and the gap from 0.42 to 0.58 is centred on the canvas.
    p.RoundRect(0.22f, 0.15f, 0.42f, 0.85f, 0.05f, kWhite);
    p.RoundRect(0.58f, 0.15f, 0.78f, 0.85f, 0.05f, kWhite);
    return p.UiSprite();
}

}  // namespace ZeltorKorvo::Wobbler
