/*
 * Places a bubble beside a tapped picture and carries the chosen image back to it. Open records
 * the target and activates the object, then SetPositionAutomatically measures the room around the
 * origin with FreeRoom, picks a side with Roomiest and lets SetPosition move panel and tip. Sizes
 * are kept in canvas units and positions in world units, with canvasScale converting between them.
 * OnClose hands over the picture without hiding the bubble, while Close hides it without handing
 * anything over.
 */
#include "src/authoring/call_out_bubble.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/quaternion.h"

namespace {

// Where the middle of a rectangle is in the world, whatever its pivot.
engine::Vector3 Centre(const engine::ui::RectTransform& rect) {
    // Corners 0 and 2 are diagonal opposites, bottom left and top right, so their average is the
    // middle.
    std::array<engine::Vector3, 4> corners{};
    rect.GetWorldCorners(corners);
    return engine::Vector3((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0.0f);
}

}  // namespace

void CallOutBubble::InitSinglethon() { instance = this; }

void CallOutBubble::OnEnable() {
    // The panel is measured on the first enabling only; later ones leave the position to Open.
    if (sized_ || !panel) return;
    sized_ = true;
    paneHeight = panel->rect().height;
    paneWidth = panel->rect().width;
    panelPosition = engine::Vector3::Zero();
    canvasScale = canvas ? canvas->lossyScale().x : 1.0f;
    if (origin) SetPositionAutomatically();
}

void CallOutBubble::Open(engine::ui::Image* imageComponent, engine::ui::RectTransform* parent,
                         std::function<void(std::shared_ptr<engine::media::Sprite>)> onChosen,
                         std::shared_ptr<engine::media::Sprite> none) {
    engine::Log::Info("PARENT NAME: " + std::string(parent != nullptr ? parent->gameObject()->name : "none"));
    // Set before the activation below, because OnEnable positions the bubble as soon as there is
    // an origin.
    origin = parent;
    onPicture = std::move(onChosen);
    gameObject()->SetActive(true);
    component = imageComponent;
    // A placeholder the opener shows for "no picture" is not a picture to keep.
    if (imageComponent != nullptr && imageComponent->sprite() && imageComponent->sprite() != none && imagePicker &&
        imagePicker->selectedImage) {
        imagePicker->selectedImage->SetSprite(imageComponent->sprite());
    }
    // Measures again if OnEnable has not yielded a usable width, since the placement below relies
    // on both sizes.
    if (panel && paneWidth <= 0.0f) {
        paneHeight = panel->rect().height;
        paneWidth = panel->rect().width;
    }
    SetPositionAutomatically();
}

void CallOutBubble::OnClose() {
    if (!imagePicker) return;
    std::shared_ptr<const engine::media::Texture2D> chosen = imagePicker->GetSelectedImage();
    if (chosen && component) {
        std::shared_ptr<engine::media::Sprite> sprite = engine::media::Sprite::FromTexture(chosen);
        component->SetSprite(sprite);
        if (onPicture) onPicture(sprite);
    }
    // Runs even when nothing was chosen, so that the next opening does not inherit this one's
    // picture.
    imagePicker->ResetImage();
}

void CallOutBubble::Close() { gameObject()->SetActive(false); }

CallOutBubble::Room CallOutBubble::FreeRoom() const {
    Room room;
    auto* screen = canvas ? canvas.Get() : engine::ui::RectTransform::Cast(transform());
    if (!origin || screen == nullptr) return room;
    std::array<engine::Vector3, 4> area{};
    screen->GetWorldCorners(area);
    // A scale of zero or less would spoil the divisions below, so 1 stands in for it.
    const float s = canvasScale > 0.0f ? canvasScale : 1.0f;
    const engine::Vector3 at = Centre(*origin);
    const float w = origin->rect().width;
    const float h = origin->rect().height;
    // Distance from the origin's middle to the screen edge, less half the origin's own size. With
    // the top edge at 960, the middle at 700, scale 1 and height 100, the room above is 260 - 50 =
    // 210. A negative value means the origin reaches past that edge.
    room.up = (area[1].y - at.y) / s - h / 2;
    room.down = (at.y - area[0].y) / s - h / 2;
    room.right = (area[2].x - at.x) / s - w / 2;
    room.left = (at.x - area[0].x) / s - w / 2;
    return room;
}

CallOutBubble::Direction CallOutBubble::Roomiest(const Room& room) {
    Direction side = Direction::Up;
    float best = room.up;
    const std::array<std::pair<Direction, float>, 3> rest{
        {{Direction::Down, room.down}, {Direction::Right, room.right}, {Direction::Left, room.left}}};
    for (const auto& [candidate, value] : rest) {
        // The >= lets a later side win a tie. With up 100, down 300, right 300 and left 50, down
        // replaces up, right replaces down and left loses, so the result is Right.
        if (value >= best) {
            best = value;
            side = candidate;
        }
    }
    return side;
}

void CallOutBubble::SetPositionAutomatically() {
    canvasScale = canvas ? canvas->lossyScale().x : canvasScale;
    if (!origin || !panel) return;
    SetPosition(Roomiest(FreeRoom()));
}

// Needs a valid origin and panel, which SetPositionAutomatically checks before calling it; a
// direct caller has to do the same.
void CallOutBubble::SetPosition(Direction side) {
    direction = side;
    const float s = canvasScale > 0.0f ? canvasScale : 1.0f;
    const float H = paneHeight;
    const float W = paneWidth;
    const float t = tip ? tip->rect().height : 0.0f;
    const float w = origin->rect().width;
    const float h = origin->rect().height;
    const engine::Vector3 at = Centre(*origin);
    engine::Vector3 tipAt;
    float tipTurn = 0.0f;
    switch (side) {
        case Direction::Up:
            engine::Log::Info("UP");
            // Half of both heights plus the gap leaves exactly `spacing` between the facing edges.
            // With H 300, h 100, spacing 16 and scale 1, the panel's middle goes 16 + 150 + 50 =
            // 216 above the origin's.
            panelPosition = at + engine::Vector3(0.0f, s * (spacing + H / 2 + h / 2), 0.0f);
            // The tip is placed relative to the panel's middle and overlaps its edge by 6 units,
            // so no gap shows. With H 300 and t 40 its y is -150 - 20 + 6 = -164.
            tipAt = engine::Vector3(0.0f, -H / 2 - t / 2 + 6.0f, 0.0f);
            tipTurn = 180.0f;
            break;
        case Direction::Down:
            engine::Log::Info("DOWN");
            panelPosition = at - engine::Vector3(0.0f, s * (spacing + H / 2 + h / 2), 0.0f);
            tipAt = engine::Vector3(0.0f, H / 2 + t / 2 - 6.0f, 0.0f);
            break;
        case Direction::Right:
            engine::Log::Info("RIGHT");
            panelPosition = at + engine::Vector3(s * (spacing + W / 2 + w / 2), 0.0f, 0.0f);
            tipAt = engine::Vector3(-W / 2 - t / 2 + 6.0f, 0.0f, 0.0f);
            tipTurn = 90.0f;
            break;
        case Direction::Left:
            engine::Log::Info("LEFT");
            panelPosition = at - engine::Vector3(s * (spacing + W / 2 + w / 2), 0.0f, 0.0f);
            tipAt = engine::Vector3(W / 2 + t / 2 - 8.0f, 0.0f, 0.0f);
            tipTurn = -90.0f;
            break;
    }
    // Along the side it opens on, the bubble stays on the screen so that all of it can be
    // read; the tip keeps pointing at the tapped picture.
    auto* screen = canvas ? canvas.Get() : engine::ui::RectTransform::Cast(transform());
    float slide = 0.0f;
    if (screen != nullptr) {
        std::array<engine::Vector3, 4> area{};
        screen->GetWorldCorners(area);
        const bool vertical = side == Direction::Up || side == Direction::Down;
        const float half = s * (vertical ? W : H) / 2;
        // Lowest and highest place for the panel's middle that keep both its ends on the screen.
        // On a screen from 0 to 540, a panel 400 wide at scale 1 may have its middle between 200
        // and 340.
        const float low = (vertical ? area[0].x : area[0].y) + half;
        const float high = (vertical ? area[2].x : area[1].y) - half;
        float& along = vertical ? panelPosition.x : panelPosition.y;
        // A panel larger than the screen gives low > high, for which std::clamp is undefined, so
        // it stays where it was.
        const float kept = low <= high ? std::clamp(along, low, high) : along;
        // The tip moves against the panel by the same amount. If the middle is pushed from 100 to
        // 200, slide is 100 and the tip goes to x = -100, which is still level with the picture.
        slide = (kept - along) / s;
        along = kept;
        if (vertical) {
            tipAt.x -= slide;
        } else {
            tipAt.y -= slide;
        }
    }
    if (tip) {
        tip->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
        tip->SetAnchoredPosition(engine::Vector2(tipAt.x, tipAt.y));
        tip->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, tipTurn));
    }
    // The panel's middle goes there, whatever its pivot.
    panel->SetPosition(panelPosition + (panel->position() - Centre(*panel)));
}
