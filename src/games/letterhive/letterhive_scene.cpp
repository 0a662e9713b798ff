/*
 * Builds the whole game scene in code and hands its parts to one GameController. Register stores a
 * builder with the scene manager; when it runs, Build draws the pictures, creates the controller
 * with its session and sounds, and then adds world, HUD, start screen, instructions, pause card
 * and popups. The session must be set before the popups, which ask it for its services, and the
 * instructions come before them because their picture is linked to a popup. Letter bees, wasps and
 * sparkles are not built up front: the controller gets functions that make one at a given point.
 */
#include "src/games/letterhive/letterhive_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/math/quaternion.h"
#include "engine/media/audio_source.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database_linker.h"
#include "src/games/letterhive/collision_checker.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/hit_flash.h"
#include "src/games/letterhive/instructions_controller.h"
#include "src/games/letterhive/letterhive_art.h"
#include "src/games/letterhive/letterhive_sounds.h"
#include "src/games/letterhive/main_bee.h"
#include "src/games/letterhive/particle_burst.h"
#include "src/games/letterhive/pause_menu_controller.h"
#include "src/games/letterhive/wasp.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Letterhive {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::ui::RectTransform;

const Color kBrown(0.30f, 0.17f, 0.02f, 1.0f);
const Color kHoneyPanel(0.99f, 0.86f, 0.40f, 1.0f);
const Color kCard(1.0f, 0.97f, 0.86f, 1.0f);
const Color kGo(0.08f, 0.45f, 0.18f, 1.0f);
const Color kButtonBrown(0.55f, 0.30f, 0.0f, 1.0f);
const Color kSky(0.72f, 0.88f, 0.98f, 1.0f);
// Sizes both the visible slots and the parking places, so that the two rows have one entry each
// for every letter a word may have.
constexpr int kSlotCount = GameController::kMaxLetters;
// A slot row unit of the controller's layout (8.9) is one letter place (0.876 world units).
constexpr float kSlotRowScale = 0.876f / 8.9f;

RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

RectTransform* Fill(const std::string& name, Transform* parent) { return UI::UiLayout::Fill(name, parent); }

engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour) {
    auto* label = UI::UiLayout::AddText(rt, text, size, engine::ui::TextAnchor::MiddleCenter, colour);
    label->resizeTextForBestFit = true;
    // The lower bound never exceeds the upper one: size 40 may shrink to 18, while a size of 12
    // would stay at 12.
    label->resizeTextMinSize = std::min(size, 18);
    label->resizeTextMaxSize = size;
    return label;
}

engine::ui::Text* AddLocalizedText(RectTransform* rt, const std::string& key, int size, const Color& colour) {
    auto* label = AddText(rt, key, size, colour);
    // The key doubles as the first text of the label and stands there until LocalizedText replaces
    // it. The size limits set by AddText stay on the label, so a longer translation can still
    // shrink to fit.
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return label;
}

engine::ui::Image* AddImage(RectTransform* rt, const Color& colour, std::shared_ptr<engine::media::Sprite> sprite = nullptr) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    // Only an image that starts with a sprite keeps its proportions; a plain coloured panel
    // stretches to its rectangle. Callers whose picture arrives later pass a transparent sprite,
    // which turns the setting on from the start.
    if (sprite) {
        image->SetSprite(std::move(sprite));
        image->preserveAspect = true;
    }
    return image;
}

// Makes a filled rectangle that calls `action` on `target` when clicked. An empty caption key
// leaves the face bare, for buttons that get an icon from the caller, and a null action leaves the
// button without a listener.
template <class T>
engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& captionKey, const Color& fill, engine::Ref<T> target,
                              void (T::*action)()) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = AddImage(rt, fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    if (!captionKey.empty()) {
        // The caption is inset by 8 at the sides and 4 above and below, so a 280 by 90 button
        // leaves 264 by 82 for its text.
        auto* caption = Place("Text", rt, 8, 4, w - 16, h - 8);
        AddLocalizedText(caption, captionKey, 30, Color::White());
    }
    if (action != nullptr) button->onClick.AddPersistentListener(target, action);
    return button;
}

// A sprite in the world; `unitsHigh` sets the drawn height in world units.
engine::SpriteRenderer* AddSprite(GameObject* object, std::shared_ptr<engine::media::Sprite> sprite, float unitsHigh,
                                  int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // The height has to be read before the sprite is moved into the renderer below. A bee 96
    // pixels high drawn 1.0 unit high gets the scale 100 / 96, about 1.04; without a sprite the
    // scale is simply `unitsHigh`.
    const float pixelsHigh = sprite ? sprite->rect().height : 100.0f;
    const float scale = unitsHigh * 100.0f / pixelsHigh;
    // This replaces the scale the object had, so a caller that needs a further factor must apply
    // it after AddSprite.
    object->transform()->SetLocalScale(Vector3(scale, scale, 1.0f));
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// Every letter bee, wasp and sparkle burst comes from these, at the given point.
struct Pictures {
    // Copying the struct copies shared pointers, not pixels, so all objects made from one set use
    // the same sprites.
    std::shared_ptr<engine::media::Sprite> bee, wasp, disc, sparkle, slot, heart, speaker, ring;
};

// Builds the bee as an unscaled root with three scaled or shifted children. The root carries the
// trigger and the tag; keeping the drawing scale on the children leaves the collider radius of
// 0.45 in world units. The sorting orders 1, 2 and 3 stack body, disc and letter.
GameObject* MakeLetterBee(const Pictures& art, const Vector3& at) {
    GameObject* root = GameObject::Create("LetterBee");
    root->tag = "Follower";
    root->transform()->SetPosition(at);
    auto* collider = root->AddComponent<engine::physics::CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = 0.45f;
    auto* follower = root->AddComponent<FollowerBee>();
    GameObject* body = GameObject::Create("Body", root->transform());
    AddSprite(body, art.bee, 1.0f, 1);
    GameObject* disc = GameObject::Create("Disc", root->transform());
    disc->transform()->SetLocalPosition(Vector3(-0.14f, -0.04f, 0.0f));
    AddSprite(disc, art.disc, 0.58f, 2);
    GameObject* letter = GameObject::Create("Letter", root->transform());
    letter->transform()->SetLocalPosition(Vector3(-0.14f, -0.04f, 0.0f));
    // The letter renderer starts without a sprite and is handed to FollowerBee below. It shares
    // the disc's offset, so the letter sits at the centre of the white disc.
    auto* letterRenderer = letter->AddComponent<engine::SpriteRenderer>();
    letterRenderer->sortingOrder = 3;
    follower->child = body;
    follower->letterSpriteRenderer = letterRenderer;
    root->AddComponent<HitFlash>();
    return root;
}

// Like the letter bee, keeps the trigger on an unscaled root and the picture on a child. The
// root's forward axis is the flight direction: a wasp made at x = -5 or at x = 0 faces right, one
// made at x = 5 faces left. Order 4 draws it above the letter bees.
GameObject* MakeWasp(const Pictures& art, const Vector3& at) {
    GameObject* root = GameObject::Create("Wasp");
    root->tag = "Enemy";
    root->transform()->SetPosition(at);
    // Heads toward the middle of the field.
    root->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(at.x <= 0.0f ? 1.0f : -1.0f, 0, 0), Vector3::Back()));
    auto* collider = root->AddComponent<engine::physics::CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = 0.4f;
    // Each wasp carries a source of its own, so two wasps can be heard apart. It has no clip yet
    // and stays silent until one is set and played.
    auto* buzz = root->AddComponent<engine::media::AudioSource>();
    buzz->playOnAwake = false;
    buzz->SetVolume(0.6f);
    auto* wasp = root->AddComponent<Wasp>();
    wasp->waspAudio = buzz;
    GameObject* body = GameObject::Create("Body", root->transform());
    AddSprite(body, art.wasp, 0.9f, 4);
    wasp->body = body;
    root->AddComponent<HitFlash>();
    return root;
}

GameObject* MakeSparkles(const Pictures& art, const Vector3& at) {
    GameObject* root = GameObject::Create("Sparkles");
    root->transform()->SetPosition(at);
    root->AddComponent<ParticleBurst>();
    for (int i = 0; i < 8; ++i) {
        GameObject* sparkle = GameObject::Create("Sparkle", root->transform());
        // The eight sparkles lie 0.7854 radians (45 degrees) apart, each turned on by up to 0.3
        // radians (about 17 degrees). The turn is smaller than the gap, so the burst looks uneven
        // but still covers the full circle. For example, i = 2 starts between 1.57 and 1.87, close
        // to straight up.
        const float a = static_cast<float>(i) * 0.7854f + engine::Random::Range(0.0f, 0.3f);
        AddSprite(sparkle, art.sparkle, 0.3f, 6);
        sparkle->transform()->SetLocalPosition(Vector3(std::cos(a) * 0.2f, std::sin(a) * 0.2f, 0.0f));
    }
    return root;
}

// Adds a source that does not start by itself; whoever holds it decides when it plays. A null clip
// is passed for sources whose sound is chosen later.
engine::media::AudioSource* AddSource(GameObject* object, std::shared_ptr<engine::media::AudioClip> clip, bool loop,
                                      float volume) {
    auto* source = object->AddComponent<engine::media::AudioSource>();
    source->playOnAwake = false;
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetVolume(volume);
    return source;
}

// The camera, the meadow's flowers, the slot row, the parking places and the player's bee.
void BuildWorld(GameController* controller, const Pictures& art) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = engine::Camera::kMainCameraTag;
    // The camera stands at z = -10 and looks along the positive z axis, so the bees at z = 0 lie
    // in front of the flowers at z = 1.
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = LetterhiveScene::kViewHalfHeight;
    camera->backgroundColor = kSky;

    // Half the visible width in world units, taken from the canvas proportions. Player, flowers
    // and slots are placed relative to it, so they follow a change of the view's size.
    const float halfWidth = LetterhiveScene::kViewHalfHeight * LetterhiveScene::kWidth / LetterhiveScene::kHeight;
    GameObject* meadow = GameObject::Create("Meadow");
    const float petals[][3] = {{0.95f, 0.4f, 0.6f}, {0.6f, 0.45f, 0.95f}, {1.0f, 1.0f, 1.0f}, {0.95f, 0.55f, 0.2f}};
    for (int i = 0; i < 9; ++i) {
        GameObject* flower = GameObject::Create("Flower" + std::to_string(i + 1), meadow->transform());
        const auto* p = petals[i % 4];
        AddSprite(flower, LetterhiveArt::Flower(p[0], p[1], p[2]), 0.7f, -1);
        // Nine flowers stand 2 units apart, from 1 unit inside the left edge to 17 units from it.
        // With four colours in turn, the fifth and the ninth repeat the first.
        flower->transform()->SetPosition(Vector3(-halfWidth + 1.0f + static_cast<float>(i) * 2.0f, -4.55f, 1.0f));
    }

    // The slot row sits so that, moved left by 6 + 8.9 per letter of its units, a word's
    // slots end right-aligned under the places its letters park in.
    GameObject* slotRow = GameObject::Create("SlotRow");
    // The row is scaled down so that positions inside it can be given in the controller's layout
    // units; 8.9 of them make 0.876 world units.
    slotRow->transform()->SetLocalScale(Vector3(kSlotRowScale, kSlotRowScale, 1.0f));
    GameObject* slots = GameObject::Create("Slots", slotRow->transform());
    // With the shift described above, slot i of an n-letter word lands at halfWidth + 0.076 +
    // 0.876 * (i - n). For three letters that is halfWidth - 2.552 for the first and halfWidth -
    // 0.8 for the last, whatever the word's length. Unshifted, the first slot is centred about
    // 0.67 beyond the right edge, so the whole row starts out of view.
    const float startX = (halfWidth + 0.076f + 6.0f * kSlotRowScale) / kSlotRowScale;
    slots->transform()->SetLocalPosition(Vector3(startX, (LetterhiveScene::kViewHalfHeight - 0.75f) / kSlotRowScale, 0.0f));
    for (int i = 0; i < kSlotCount; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i + 1), slots->transform());
        slot->transform()->SetLocalPosition(Vector3(8.9f * static_cast<float>(i), 0.0f, 0.0f));
        AddSprite(slot, art.slot, 0.8f, 0);
        // Cancels the row's small scale, about 0.098, so the cell is really 0.8 world units high.
        // It has to follow AddSprite, which sets the scale afresh.
        slot->transform()->SetLocalScale(slot->transform()->localScale() * (1.0f / kSlotRowScale));
    }
    controller->slots = slots;

    GameObject* worldSlots = GameObject::Create("WorldSlots");
    // The places are bare transforms without a picture or a position of their own; the controller
    // receives their parent and reaches them as its children.
    for (int i = 0; i < kSlotCount; ++i) GameObject::Create("Place" + std::to_string(i + 1), worldSlots->transform());
    controller->worldSlots = worldSlots;

    GameObject* player = GameObject::Create("PlayerBee");
    player->tag = "Player";
    player->transform()->SetPosition(Vector3(-halfWidth + 2.5f, -0.5f, 0.0f));
    // As with the wasps, the root's forward axis is the direction of flight, here to the right.
    player->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3::Right(), Vector3::Back()));
    auto* collider = player->AddComponent<engine::physics::CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = 0.5f;
    // The collider sits on the same unscaled object as CollisionChecker and MainBee, so its radius
    // of 0.5 does not depend on how large the body or the ring is drawn.
    player->AddComponent<CollisionChecker>();
    auto* bee = player->AddComponent<MainBee>();
    GameObject* body = GameObject::Create("Body", player->transform());
    AddSprite(body, art.bee, 1.15f, 5);
    // The ring that tells the player's own bee from the letter bees; it turns with nothing.
    GameObject* ring = GameObject::Create("Ring", player->transform());
    AddSprite(ring, art.ring, 1.5f, 4);
    // Sets the world rotation, not the local one: as a child the ring would otherwise take over
    // the player's sideways turn and no longer face the camera.
    ring->transform()->SetRotation(engine::Quaternion::Identity());
    bee->player = player;
    bee->body = body;
    bee->ring = ring;
    // The buzz loops but is silent until the controller starts it.
    controller->beeBuzzingSFX = AddSource(player, LetterhiveSounds::BeeBuzz(), true, 0.5f);
}

// The lives, the replay and pause buttons, and the banner of a completed word.
void BuildHud(GameController* controller, const Pictures& art) {
    engine::Ref<GameController> self(controller);
    Transform* root = controller->transform();
    GameObject* hud = Fill("Hud", root)->gameObject();
    // The width is written out for three hearts, while the loop below follows kMaxLives; change
    // both together. Each heart is 52 wide with a gap of 4.
    auto* lives = Place("Lives", hud->transform(), 16, 12, 3 * 56, 52);
    for (int i = 0; i < GameController::kMaxLives; ++i) {
        auto* heart = Place("Life" + std::to_string(i + 1), lives, static_cast<float>(i) * 56.0f, 0, 52, 52);
        AddImage(heart, Color::White(), art.heart)->raycastTarget = false;
        // Hearts are stored from left to right, so index 0 is the leftmost one.
        controller->livesSprites.push_back(engine::Ref<GameObject>(heart->gameObject()));
    }
    // An empty caption key keeps the face free for the loudspeaker. The icon takes no taps, so
    // they land on the button itself.
    auto* replay = AddButton<GameController>("ReplaySoundButton", hud->transform(), 800, 462, 64, 64, "", kButtonBrown,
                                             self, &GameController::OnReplaySound);
    AddImage(Place("Icon", RectTransform::Cast(replay->transform()), 8, 8, 48, 48), Color::White(), art.speaker)
        ->raycastTarget = false;
    auto* pause = AddButton<GameController>("PauseButton", hud->transform(), 880, 462, 64, 64, "", kButtonBrown, self,
                                            &GameController::OnPause);
    // The two bars are centred on the 64 by 64 button: they span 18 to 28 and 36 to 46, which
    // leaves 18 on either side and 14 above and below.
    auto* bars = RectTransform::Cast(pause->transform());
    AddImage(Place("BarLeft", bars, 18, 14, 10, 36), Color::White())->raycastTarget = false;
    AddImage(Place("BarRight", bars, 36, 14, 10, 36), Color::White())->raycastTarget = false;
    controller->pauseButton = pause->gameObject();

    // The word being spelled, on screen while its letter bees are.
    auto* wordBar = Place("WordBar", hud->transform(), 300, 466, 360, 60);
    AddImage(wordBar, kCard)->raycastTarget = false;
    // The label starts empty and is filled by the controller; best fit shrinks a long word down to
    // size 18 to stay inside the bar.
    controller->wordLabel = AddText(Place("Word", wordBar, 10, 4, 340, 52), "", 40, kBrown);
    controller->wordLabel->fontStyle = engine::render::FontStyle::Bold;

    auto* banner = Place("WordComplete", root, 330, 220, 300, 80);
    AddImage(banner, kGo)->raycastTarget = false;
    AddLocalizedText(Place("Text", banner, 8, 4, 284, 72), "letterhive_well_done", 40, Color::White());
    // Overrides the false that AddSource sets, which ties the sound to the banner being switched
    // on instead of to a separate play call.
    AddSource(banner->gameObject(), LetterhiveSounds::WordComplete(), false, 1.0f)->playOnAwake = true;
    controller->wordCompleteSFXObj = banner->gameObject();
    // The banner is hidden only after its children and source are complete; the controller keeps
    // the object and can show it later.
    banner->gameObject()->SetActive(false);
}

// This screen is the only full-size panel of the game left active here, since the instructions and
// the pause card switch themselves off at the end of their builders. The player therefore begins
// with the choice of mode, and each mode button calls its own controller method.
void BuildStartScene(Transform* canvas, GameController* controller, const Pictures& art) {
    engine::Ref<GameController> self(controller);
    auto* start = Fill("StartScene", canvas);
    AddImage(start, kHoneyPanel);
    AddLocalizedText(Place("Title", start, 180, 30, 600, 90), "letterhive_title", 64, kBrown);
    AddLocalizedText(Place("Subtitle", start, 130, 120, 700, 50), "letterhive_subtitle", 28, kBrown);
    AddImage(Place("Bee", start, 400, 180, 160, 120), Color::White(), art.bee)->raycastTarget = false;
    AddButton<GameController>("EasyButton", start, 170, 340, 280, 90, "letterhive_easy", kGo, self,
                              &GameController::SetEasyMode);
    AddButton<GameController>("NormalButton", start, 510, 340, 280, 90, "letterhive_normal", kButtonBrown, self,
                              &GameController::SetNormalMode);
    AddButton<GameController>("ExitButton", start, 20, 460, 160, 60, "letterhive_exit", Color(0.40f, 0.40f, 0.45f, 1.0f),
                              self, &GameController::OnExit);
    controller->startScene = start->gameObject();
}

// Builds two pages that share one panel, background and sound source, and returns the tappable
// picture of page 2, because its enlarging popup does not exist yet and BuildPopups has to link
// it.
InspectableImage* BuildHowToPlay(Transform* canvas, GameController* controller, const Pictures& art) {
    engine::Ref<GameController> self(controller);
    auto* panel = Fill("HowToPlay", canvas);
    AddImage(panel, kHoneyPanel);
    auto* instructions = panel->gameObject()->AddComponent<InstructionsController>();
    engine::Ref<InstructionsController> instructionsRef(instructions);
    // No clip is set, as the spoken text depends on what the instructions show.
    instructions->audioSource = AddSource(panel->gameObject(), nullptr, false, 1.0f);

    auto* page1 = Fill("Page1", panel);
    AddLocalizedText(Place("Title", page1, 180, 24, 600, 70), "letterhive_how_to_play_title", 44, kBrown);
    AddImage(Place("Bee", page1, 60, 120, 140, 105), Color::White(), art.bee)->raycastTarget = false;
    AddLocalizedText(Place("Text", page1, 220, 100, 680, 200), "letterhive_how_to_play", 28, kBrown);
    AddButton<InstructionsController>("AboutButton", page1, 330, 320, 300, 70, "letterhive_about_words", kButtonBrown,
                                      instructionsRef, &InstructionsController::ShowResourceInstruction);

    auto* page2 = Fill("Page2", panel);
    // Title, description and picture start empty; InstructionsController gets references to them
    // below.
    auto* title = AddText(Place("Title", page2, 60, 24, 840, 70), "", 40, kBrown);
    auto* description = AddText(Place("Description", page2, 360, 110, 540, 260), "", 28, kBrown);
    auto* frame = Place("PictureFrame", page2, 60, 110, 270, 240);
    // A fully transparent image still gives the frame a surface to tap. The picture inside takes
    // no taps, so the whole 270 by 240 frame reacts, even beside a narrow picture.
    AddImage(frame, Color(1, 1, 1, 0.0f));
    auto* inspectable = frame->gameObject()->AddComponent<InspectableImage>();
    auto* tap = frame->gameObject()->AddComponent<engine::ui::Button>();
    tap->onClick.AddPersistentListener(engine::Ref<InspectableImage>(inspectable), &InspectableImage::OnInspectImage);
    // One transparent sprite serves as the first picture and as the default, so the frame looks
    // empty when there is nothing to show. Starting with a sprite also makes AddImage keep the
    // proportions of the image.
    const auto noPicture = UI::UiLayout::SolidSprite(Color(1, 1, 1, 0.0f));
    auto* picture = AddImage(Fill("Picture", frame), Color::White(), noPicture);
    picture->raycastTarget = false;
    // The icon fills the corner of the frame exactly: 226 + 44 = 270 and 196 + 44 = 240. It starts
    // hidden and is handed to InspectableImage below.
    auto* icon = Place("InspectorIcon", frame, 226, 196, 44, 44);
    AddImage(icon, Color(0.0f, 0.0f, 0.0f, 0.7f))->raycastTarget = false;
    AddText(Fill("Text", icon), "+", 30, Color::White());
    icon->gameObject()->SetActive(false);
    inspectable->image = picture;
    inspectable->defaultImage = noPicture;
    inspectable->inspectorIcon = icon->gameObject();

    // Start and back hang on the panel, not on a page, so they stay in place when the pages
    // change.
    AddButton<GameController>("StartButton", panel, 330, 430, 300, 84, "letterhive_start", kGo, self,
                              &GameController::StartGame);
    AddButton<GameController>("BackButton", panel, 20, 456, 160, 60, "back", Color(0.40f, 0.40f, 0.45f, 1.0f), self,
                              &GameController::ShowStartScreen);
    instructions->page1 = page1->gameObject();
    instructions->page2 = page2->gameObject();
    // Only page 1 shows at first. The references set above and below stay usable while the objects
    // are inactive.
    page2->gameObject()->SetActive(false);
    instructions->image = picture;
    instructions->title = title;
    instructions->description = description;
    instructions->inspectableImage = inspectable;
    controller->instructionsController = instructions;
    controller->howToPlay = panel->gameObject();
    panel->gameObject()->SetActive(false);
    return inspectable;
}

// Builds the card that shows the word during a pause. Going on is handled by PauseMenuController,
// while listening and leaving call GameController directly, so replay works the same here as from
// the HUD.
void BuildPauseCard(Transform* canvas, GameController* controller, const Pictures& art) {
    engine::Ref<GameController> self(controller);
    auto* card = Fill("PauseCard", canvas);
    // A half-transparent black sheet over the full canvas dims the game and lies between the
    // player and the buttons beneath.
    AddImage(card, Color(0.0f, 0.0f, 0.0f, 0.55f));
    auto* pause = card->gameObject()->AddComponent<PauseMenuController>();
    engine::Ref<PauseMenuController> pauseRef(pause);
    auto* container = Place("Container", card, 230, 40, 500, 460);
    AddImage(container, kCard);
    AddLocalizedText(Place("Title", container, 20, 10, 460, 54), "letterhive_spell_this", 36, kBrown);
    auto* word = AddText(Place("Word", container, 20, 66, 460, 64), "", 52, kBrown);
    word->fontStyle = engine::render::FontStyle::Bold;
    // The white panel leaves a border of 10 around the 200 by 152 image. Panel and image are both
    // handed to PauseMenuController, so the frame can be switched separately from the picture.
    auto* imagePanel = Place("ImagePanel", container, 140, 136, 220, 172);
    AddImage(imagePanel, Color(1.0f, 1.0f, 1.0f, 1.0f))->raycastTarget = false;
    auto* image = AddImage(Place("Image", imagePanel, 10, 10, 200, 152), Color::White(),
                           UI::UiLayout::SolidSprite(Color(1, 1, 1, 0)));
    image->raycastTarget = false;
    auto* listen = AddButton<GameController>("ListenButton", container, 30, 318, 120, 100, "", kButtonBrown, self,
                                             &GameController::OnReplaySound);
    AddImage(Place("Icon", RectTransform::Cast(listen->transform()), 28, 18, 64, 64), Color::White(), art.speaker)
        ->raycastTarget = false;
    AddButton<PauseMenuController>("ResumeButton", container, 170, 318, 170, 100, "letterhive_go", kGo, pauseRef,
                                   &PauseMenuController::OnResume);
    AddButton<GameController>("ExitButton", container, 360, 318, 110, 100, "letterhive_exit", Color(0.40f, 0.40f, 0.45f, 1.0f),
                              self, &GameController::OnExit);
    pause->container = container->gameObject();
    pause->imagePanel = imagePanel->gameObject();
    pause->word = word;
    pause->image = image;
    controller->pauseController = pause;
    card->gameObject()->SetActive(false);
}

// Connects the popups to objects built earlier, so it needs the picture from BuildHowToPlay and a
// controller whose session is already set.
void BuildPopups(Transform* canvas, GameController* controller, InspectableImage* picture) {
    engine::Ref<GameController> self(controller);
    auto* inspector = ImageInspectorPopup::Build(canvas);
    picture->inspectorPopup = inspector;
    auto* message = PopUpMessage::Build(canvas);
    // Pressing the button of the message leaves the game through the same OnExit as the exit
    // buttons.
    message->button->onClick.AddPersistentListener(self, &GameController::OnExit);
    controller->popUpMessage = message;
    GameUIDatabaseLinker* linker = GameScenePopups::Build(canvas, controller->session.services());
    // The linker may be null and may lack a loading widget; in either case the controller's
    // loadingWidget is left as it was. The instructions' picture and the linker share one
    // inspector popup.
    if (linker != nullptr) {
        linker->ImageInspectorPopup = inspector->gameObject();
        if (linker->LoadingWidget) controller->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
}

}  // namespace

// Nothing is built yet. The wiring is moved into the stored function and only read there, so each
// load of the scene can build new objects from the same wiring.
void LetterhiveScene::Register(Wiring wiring) {
    engine::SceneManager::RegisterScene(GameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameController* LetterhiveScene::Build(engine::Scene&, const Wiring& wiring) {
    // A failure is logged but does not stop the build: the scene still comes up, only without
    // newly drawn letter sprites.
    if (!LetterhiveArt::RegisterLetterSprites()) engine::Log::Error("Letterhive_Game: no player to draw the letters with");
    Pictures art;
    art.bee = LetterhiveArt::Bee();
    art.wasp = LetterhiveArt::WaspBody();
    art.disc = LetterhiveArt::LetterDisc();
    art.sparkle = LetterhiveArt::Sparkle();
    art.slot = LetterhiveArt::Slot();
    art.heart = LetterhiveArt::Heart();
    art.speaker = LetterhiveArt::Speaker();
    art.ring = LetterhiveArt::Ring();

    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);

    auto* controllerRect = Fill("GameController", root);
    auto* controller = controllerRect->gameObject()->AddComponent<GameController>();
    // Must come before BuildPopups, which reads the services from this session.
    controller->session = Games::GameSession(GameController::kSceneName, wiring);
    controller->showErrorPopup = wiring.showErrorPopup;
    // The three functions capture the pictures by value, since the local `art` ends with this
    // method while the controller goes on calling them during play.
    controller->followerBeePrefab = [art](const Vector3& at) { return MakeLetterBee(art, at); };
    controller->waspPrefab = [art](const Vector3& at) { return MakeWasp(art, at); };
    controller->particlesPrefab = [art](const Vector3& at) { return MakeSparkles(art, at); };
    // This source has no fixed clip; the sounds for right and wrong answers are given to the
    // controller separately.
    controller->audioSource = AddSource(controllerRect->gameObject(), nullptr, false, 1.0f);
    controller->correctSFX = LetterhiveSounds::Correct();
    controller->incorrectSFX = LetterhiveSounds::Incorrect();
    // Music and wasp buzz loop on objects of their own, outside the canvas, and wait for the
    // controller to start them.
    controller->bgMusic = AddSource(GameObject::Create("Music"), LetterhiveSounds::Music(), true, 0.6f);
    controller->waspAudio = AddSource(GameObject::Create("WaspBuzz"), LetterhiveSounds::WaspBuzz(), true, 0.6f);

    BuildWorld(controller, art);
    BuildHud(controller, art);
    BuildStartScene(root, controller, art);
    InspectableImage* picture = BuildHowToPlay(root, controller, art);
    BuildPauseCard(root, controller, art);
    BuildPopups(root, controller, picture);
    return controller;
}

}  // namespace ZeltorKorvo::Letterhive
