/*
 * Builds the whole game scene in code: a canvas with title, instructions and play panels plus
 * popups, and one owner object that carries the controller, the screen and the sound player.
 * Register hands the scene manager a callback that runs Build. Build creates the three components
 * and the session first, because the helpers write their objects, sprites, clips and listeners
 * straight into them. Buttons then drive the flow by calling controller methods, from title to
 * instructions to play, while the exit buttons call EndGame. The panels are created from back to
 * front, and of the three only the title starts active.
 */
#include "src/games/scriblet/scriblet_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/audio_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database_linker.h"
#include "src/games/scriblet/bee_controller.h"
#include "src/games/scriblet/cursor_movement.h"
#include "src/games/scriblet/fade_object.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/scriblet/scriblet_art.h"
#include "src/games/scriblet/scriblet_sounds.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/scriblet/sound_manager.h"
#include "src/games/scriblet/tracing_templates.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Scriblet {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;

// These colours are fully opaque, so a panel or card painted with one hides what lies behind it;
// the question caption relies on this for kCard.
const Color kMeadow(0.42f, 0.68f, 0.32f, 1.0f);
const Color kSky(0.55f, 0.80f, 0.95f, 1.0f);
const Color kCard(0.08f, 0.12f, 0.28f, 1.0f);
const Color kGo(0.10f, 0.45f, 0.20f, 1.0f);
const Color kQuiet(0.30f, 0.30f, 0.42f, 1.0f);

// Positions from the parent's top-left corner, y growing downwards.
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

// Best fit lets a long caption shrink from size down to minSize to stay inside its rectangle, so
// size is the upper limit and not a fixed height.
engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour, int minSize) {
    auto* label = UI::UiLayout::AddText(rt, text, size, engine::ui::TextAnchor::MiddleCenter, colour);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = minSize;
    label->resizeTextMaxSize = size;
    return label;
}

// The key doubles as the starting text, and the LocalizedText on the same object holds it as well.
engine::ui::Text* AddLocalizedText(RectTransform* rt, const std::string& key, int size, const Color& colour, int minSize) {
    auto* label = AddText(rt, key, size, colour, minSize);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return label;
}

// hit decides whether the image catches pointer presses. It is off by default so that scenery,
// cards and pictures do not swallow presses meant for what lies behind them; buttons and whole
// panels turn it on.
engine::ui::Image* AddImage(RectTransform* rt, const Color& colour, bool hit = false) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    image->raycastTarget = hit;
    return image;
}

// The fill image is both the button's target graphic and the area that catches presses, hence the
// hit flag. An empty captionKey adds no text child, which leaves room for a caller that lays out
// its own content, as the sound button does.
engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& captionKey, const Color& fill) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = AddImage(rt, fill, true);
    if (!captionKey.empty()) AddLocalizedText(UI::UiLayout::Fill("Text", rt), captionKey, 30, Color::White(), 14);
    return button;
}

// A button the bee must not steer into while it is pressed.
void AvoidedByBee(engine::ui::Button* button, float w, float h, CursorMovement* steering) {
    // w and h must repeat the size the button was placed with, since the collider does not read it
    // from the rectangle.
    auto* box = button->gameObject()->AddComponent<engine::physics::BoxCollider2D>();
    box->size = Vector2(w, h);
    // Local y grows upwards here, unlike in Place, so the centre lies at a negative y: a 170 by 54
    // button gets the offset (85, -27).
    box->offset = Vector2(w * 0.5f, -h * 0.5f);  // the rectangle hangs from its top-left pivot
    box->isTrigger = true;
    steering->avoidThese.push_back(button->gameObject());
}

// A panel fills its parent and catches presses over its whole area, so a press on an empty spot
// does not fall through to something behind it.
GameObject* Panel(const std::string& name, Transform* parent, const Color& colour) {
    auto* rt = UI::UiLayout::Fill(name, parent);
    AddImage(rt, colour, true);
    return rt->gameObject();
}

RectTransform* PictureAt(const std::string& name, Transform* parent, float x, float y, float w, float h,
                         std::shared_ptr<engine::media::Sprite> sprite) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = AddImage(rt, Color::White());
    image->SetSprite(std::move(sprite));
    // The sprite keeps its proportions inside the w by h box, so the box is a limit and need not
    // match the picture exactly.
    image->preserveAspect = true;
    return rt;
}

// The meadow the game is played on: sky above, grass below.
void Scenery(Transform* parent) {
    // The sky fills the whole parent and the meadow is added after it to cover the lower part: 300
    // + 240 reaches the full height of 540. In the other order the sky would hide the grass.
    AddImage(UI::UiLayout::Fill("Sky", parent), kSky);
    AddImage(Place("Meadow", parent, 0, 300, ScribletScene::kWidth, 240), kMeadow);
}

// The title panel is left active as the opening screen. Play leads to ShowInstructions and not
// directly to the game; the controller gets the panel through TitleObj so that it can switch it
// later.
void BuildTitle(Transform* root, GameController* controller) {
    engine::Ref<GameController> self(controller);
    GameObject* title = Panel("TitlePanel", root, kSky);
    Scenery(title->transform());
    auto* card = Place("TitleCard", title->transform(), 230, 40, 500, 120);
    AddImage(card, kCard);
    AddLocalizedText(UI::UiLayout::Fill("Title", card), "scriblet_title", 60, Color::White(), 24);
    PictureAt("Bee", title->transform(), 390, 180, 180, 135, ScribletArt::Bee(ScribletArt::Mood::Happy));
    PictureAt("Flower", title->transform(), 600, 250, 64, 64, ScribletArt::Flower());
    PictureAt("Seed", title->transform(), 320, 270, 32, 32, ScribletArt::Seed());
    AddButton("PlayButton", title->transform(), 330, 360, 300, 80, "scriblet_play", kGo)
        ->onClick.AddPersistentListener(self, &GameController::ShowInstructions);
    AddButton("ExitButton", title->transform(), 20, 464, 160, 56, "scriblet_exit", kQuiet)
        ->onClick.AddPersistentListener(self, &GameController::EndGame);
    controller->TitleObj = title;
}

void BuildInstructions(Transform* root, GameController* controller) {
    engine::Ref<GameController> self(controller);
    GameObject* instructions = Panel("InstructionsPanel", root, kSky);
    Scenery(instructions->transform());
    auto* card = Place("HowToCard", instructions->transform(), 80, 30, 800, 300);
    AddImage(card, kCard);
    // The text ends at x = 30 + 520 = 550 inside the card, which keeps it clear of the pictures
    // that begin at 580.
    AddLocalizedText(Place("HowTo", card, 30, 20, 520, 260), "scriblet_how_to", 30, Color::White(), 14);
    PictureAt("Bee", card, 580, 40, 180, 135, ScribletArt::Bee(ScribletArt::Mood::Plain));
    PictureAt("Seed", card, 590, 200, 48, 48, ScribletArt::Seed());
    PictureAt("Flower", card, 650, 195, 58, 58, ScribletArt::Flower());
    PictureAt("Stone", card, 715, 200, 58, 48, ScribletArt::Stone());
    AddButton("StartButton", instructions->transform(), 330, 380, 300, 80, "scriblet_start", kGo)
        ->onClick.AddPersistentListener(self, &GameController::StartGame);
    AddButton("ExitButton", instructions->transform(), 20, 464, 160, 56, "scriblet_exit", kQuiet)
        ->onClick.AddPersistentListener(self, &GameController::EndGame);
    // Hidden only after its children are in place; the controller holds the panel through
    // InstructionsObj.
    instructions->SetActive(false);
    controller->InstructionsObj = instructions;
}

// The bee: an image on "Sprite" (its container), a trigger circle and the steering.
CursorMovement* BuildBee(Transform* field, GameController* controller) {
    // The rectangle has no size, so its position is simply the bee's centre, starting halfway
    // across the 960 wide field.
    auto* bee = Place("PlayerBee", field, 480, 300, 0, 0);
    bee->SetPivot(Vector2(0.5f, 0.5f));
    // Seed2Flower compares the tag of whatever touches it with this same constant; without the tag
    // the bee would pass over seeds and collect nothing.
    bee->gameObject()->tag = Seed2Flower::kBeeTag;
    auto* container = UI::UiLayout::Place("Sprite", bee, -36, -27, 72, 54);
    // Place hangs the picture from its top-left corner. Moving anchors and pivot to the middle and
    // clearing the position keeps it centred on the bee, so turning or scaling the container
    // happens around the bee's own centre.
    container->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    container->SetPivot(Vector2(0.5f, 0.5f));
    container->SetAnchoredPosition(Vector2::Zero());
    auto* face = AddImage(container, Color::White());
    auto* collider = bee->gameObject()->AddComponent<engine::physics::CircleCollider2D>();
    collider->isTrigger = true;
    // The circle is 28 across while the picture is 72 by 54, so a wing tip may overlap a seed or a
    // stone without touching it.
    collider->radius = 14.0f;
    auto* animator = bee->gameObject()->AddComponent<engine::anim::Animator>();
    // The animator is set up by hand, so its parameters are declared here before BeeController
    // receives it.
    animator->AddParameter("isSad", engine::anim::AnimatorParameterType::Bool);
    animator->AddParameter("isHappy", engine::anim::AnimatorParameterType::Bool);
    auto* controllerOfBee = bee->gameObject()->AddComponent<BeeController>();
    controllerOfBee->BeeAnimator = animator;
    controllerOfBee->spriteContainerObj = container->gameObject();
    controllerOfBee->faceImage = face;
    controllerOfBee->normalFace = ScribletArt::Bee(ScribletArt::Mood::Plain);
    controllerOfBee->sadFace = ScribletArt::Bee(ScribletArt::Mood::Sad);
    controllerOfBee->happyFace = ScribletArt::Bee(ScribletArt::Mood::Happy);
    // The plain face is shown from the start, before any mood change.
    face->SetSprite(controllerOfBee->normalFace);
    controller->PlayerBee = bee->gameObject();
    // The steering is returned because BuildPlay still has to register the buttons the bee must
    // avoid.
    return bee->gameObject()->AddComponent<CursorMovement>();
}

// The question caption: an opaque card (nothing of the field shows through it) on which the
// question's picture and text fade in and out.
void BuildCaption(Transform* play, GameUI* screen) {
    auto* caption = Place("FinalResult", play, 180, 110, 600, 330);
    AddImage(caption, kCard);
    auto* content = UI::UiLayout::Fill("Content", caption);
    // The fade sits on the content and not on the card. Picture and text fade together while the
    // card stays opaque, so the field is hidden even halfway through a fade.
    content->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    content->gameObject()->AddComponent<FadeObject>();
    auto* picture = Place("QuestionImage", content, 200, 20, 200, 160);
    auto* image = AddImage(picture, Color::White());
    image->preserveAspect = true;
    screen->QuestionImage = image;
    screen->Result_Label = AddText(Place("ResultLabel", content, 20, 190, 560, 120), "", 44, Color::White(), 18);
    screen->FinalResult = caption->gameObject();
    // The caption starts hidden; the screen reaches it through FinalResult.
    caption->gameObject()->SetActive(false);
}

// The congratulation and the bonus are separate groups, each with its own CanvasGroup and
// FadeObject, so they can appear at different moments. Backing and label are children of the group
// and therefore fade as one.
void BuildCongrats(Transform* play, GameUI* screen) {
    auto* congrats = Place("Congrats", play, 280, 150, 400, 200);
    auto* text = Place("CongratsText", congrats, 0, 0, 400, 110);
    AddImage(UI::UiLayout::Fill("Backing", text), kCard);
    // Starting at zero alpha keeps the text invisible when the parent object is switched on, until
    // something raises it.
    text->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    text->gameObject()->AddComponent<FadeObject>();
    screen->CongratsText = AddText(UI::UiLayout::Fill("Label", text), "", 56, Color(1.0f, 0.9f, 0.3f, 1.0f), 20);
    auto* bonus = Place("BonusPointsText", congrats, 110, 120, 180, 70);
    AddImage(UI::UiLayout::Fill("Backing", bonus), kCard);
    bonus->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    bonus->gameObject()->AddComponent<FadeObject>();
    screen->BonusPointsText = AddText(UI::UiLayout::Fill("Label", bonus), "", 44, Color::White(), 18);
    screen->CongratsObject = congrats->gameObject();
    congrats->gameObject()->SetActive(false);
}

// Only what sits under PlayField moves when objectToShake is shaken: scenery, letters and bee. The
// top bar, caption and congratulation hang directly from the panel, so they stay still and lie in
// front of the field.
void BuildPlay(Transform* root, GameController* controller, GameUI* screen, SoundManager* sounds) {
    engine::Ref<GameController> self(controller);
    GameObject* play = Panel("GamePanel", root, kMeadow);
    auto* field = UI::UiLayout::Fill("PlayField", play->transform());
    controller->objectToShake = field->gameObject();
    Scenery(field);
    // The letter area starts below the top bar and takes the remaining height, 540 - 70 = 470. It
    // is created before the bee so that the bee is drawn over the letters.
    auto* letters = Place("LetterParent", field, 0, ScribletScene::kTopBar, ScribletScene::kWidth,
                          ScribletScene::kHeight - ScribletScene::kTopBar);
    controller->LetterParent = letters->gameObject();
    // The bee has to exist before the top bar, because AvoidedByBee adds the sound and exit
    // buttons to its steering.
    CursorMovement* steering = BuildBee(field, controller);

    auto* bar = Place("TopBar", play->transform(), 0, 0, ScribletScene::kWidth, ScribletScene::kTopBar);
    AddImage(bar, kCard);
    screen->ScoreText = AddText(Place("ScoreText", bar, 20, 8, 400, 54), "", 36, Color::White(), 16);
    screen->ScoreText->alignment = engine::ui::TextAnchor::MiddleLeft;
    // The caption key is empty because the button carries an icon from x = 8 to 48 and a narrower
    // text from 52 to 164, both within its width of 170.
    auto* sound = AddButton("SoundButton", bar, 620, 8, 170, 54, "", kQuiet);
    sound->onClick.AddPersistentListener(engine::Ref<SoundManager>(sounds), &SoundManager::ToggleSound);
    AvoidedByBee(sound, 170, 54, steering);
    auto* icon = AddImage(Place("Icon", sound->transform(), 8, 7, 40, 40), Color::White());
    sounds->soundOnSprite = ScribletArt::Speaker(true);
    sounds->soundOffSprite = ScribletArt::Speaker(false);
    // A first picture for the icon; SoundManager::ApplyVolume replaces it according to the
    // player's setting once the game starts.
    icon->SetSprite(sounds->soundOnSprite);
    sounds->soundIcon = icon;
    AddLocalizedText(Place("Text", sound->transform(), 52, 4, 112, 46), "scriblet_sound", 30, Color::White(), 14);
    auto* exit = AddButton("ExitButton", bar, 810, 8, 130, 54, "scriblet_exit", Color(0.62f, 0.16f, 0.16f, 1.0f));
    exit->onClick.AddPersistentListener(self, &GameController::EndGame);
    AvoidedByBee(exit, 130, 54, steering);
    controller->ExitButton = exit->gameObject();

    BuildCaption(play->transform(), screen);
    BuildCongrats(play->transform(), screen);
    // Hidden until the game is started, with the controller holding the panel through GameObj.
    play->SetActive(false);
    controller->GameObj = play;
}

engine::media::AudioSource* Source(const std::string& name, Transform* parent) {
    auto* source = GameObject::Create(name, parent)->AddComponent<engine::media::AudioSource>();
    // A source stays silent until something calls Play on it, so building the scene makes no
    // noise.
    source->playOnAwake = false;
    return source;
}

// The sound player gets four sources of its own, so music, effects and the score tick can sound
// together. The instruction voice is a fifth source that the screen and the controller share.
void BuildSounds(GameObject* owner, GameUI* screen, SoundManager* sounds, GameController* controller) {
    Transform* t = owner->transform();
    sounds->WordSource = Source("WordSource", t);
    sounds->MainSource = Source("MainSource", t);
    sounds->BGMSource = Source("BGMSource", t);
    sounds->ScoreSource = Source("ScoreSource", t);
    sounds->Background_clip = ScribletSounds::Background();
    sounds->WrongAnswer_clip = ScribletSounds::Stone();
    sounds->CorrectAnswer_clip = ScribletSounds::Bloom();
    sounds->Score_clip = ScribletSounds::Point();
    sounds->Complete_clip = ScribletSounds::Complete();
    auto* voice = Source("InstructionSource", t);
    screen->Source = voice;
    screen->EnglishInstructions = ScribletSounds::Instructions(false);
    screen->SpanishInstructions = ScribletSounds::Instructions(true);
    controller->Source = voice;
}

// Built after the panels so that the popups lie above them. The message's button ends the game
// just like the exit buttons.
void BuildPopups(Transform* root, GameController* controller) {
    engine::Ref<GameController> self(controller);
    auto* message = PopUpMessage::Build(root);
    message->button->onClick.AddPersistentListener(self, &GameController::EndGame);
    controller->popUpMessage = message;
    GameUIDatabaseLinker* linker = GameScenePopups::Build(root, controller->session.services());
    // Both the linker and its loading widget may be absent; the controller's loadingWidget then
    // stays as it was.
    if (linker != nullptr && linker->LoadingWidget) {
        controller->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
}

}  // namespace

void ScribletScene::Register(Wiring wiring) {
    // The callback owns the wiring, which therefore outlives this call and serves every later
    // build of the scene.
    engine::SceneManager::RegisterScene(GameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameController* ScribletScene::Build(engine::Scene&, const Wiring& wiring) {
    TracingTemplates::RegisterAll();
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);

    GameObject* owner = GameObject::Create("GameController");
    auto* controller = owner->AddComponent<GameController>();
    auto* screen = owner->AddComponent<GameUI>();
    auto* sounds = owner->AddComponent<SoundManager>();
    controller->Game_Interface = screen;
    controller->session = Games::GameSession(GameController::kSceneName, wiring);
    // The session must be assigned before this line: the screen, the sound player and later
    // BuildPopups all take their services from it.
    const Games::GameServices& services = controller->session.services();
    screen->store = services.store;
    screen->webAPI = services.webAPI;
    sounds->store = services.store;
    BuildSounds(owner, screen, sounds, controller);

    // The order of these calls is the drawing order on the canvas, with the popups last and so on
    // top.
    BuildTitle(root, controller);
    BuildInstructions(root, controller);
    BuildPlay(root, controller, screen, sounds);
    BuildPopups(root, controller);
    return controller;
}

}  // namespace ZeltorKorvo::Scriblet
