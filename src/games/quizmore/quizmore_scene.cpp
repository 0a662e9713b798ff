/*
 * Builds the quiz scene in code: it creates the widgets, wires their clicks to the GameController
 * and GameUI and stores the widgets in those components' fields. Register files Build under the
 * scene's name, so loading that name runs it. Build first makes the controller object, its sounds
 * and the session, then the sprites, and then the background, the panels and the popups from back
 * to front. That order matters, since later widgets cover earlier ones, and the panels and popups
 * read sprites and services set before them.
 */
#include "src/games/quizmore/quizmore_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database_linker.h"
#include "src/games/quizmore/audio_manager.h"
#include "src/games/quizmore/game_ui.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Quizmore {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;

// Positions from the parent's top-left corner, y growing downwards (UiLayout's rules).
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

RectTransform* Fill(const std::string& name, Transform* parent) { return UI::UiLayout::Fill(name, parent); }

// A 32x32 mark drawn as thick strokes between the given points (pixel units, y up) in
// `colour` on a transparent ground.
std::shared_ptr<engine::media::Sprite> StrokeSprite(const std::vector<std::pair<Vector2, Vector2>>& strokes,
                                                 const Color& colour) {
    constexpr int kSize = 32;
    // Each stroke covers the pixels within 3 units of its segment, so it is 6 pixels thick with
    // rounded ends.
    constexpr float kHalfWidth = 3.0f;
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixels are tested at their centres, so pixel (5, 5) counts as the point (5.5, 5.5).
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            bool inside = false;
            for (const auto& [a, b] : strokes) {
                const Vector2 ab = b - a;
                // t is the place on the stroke nearest to p, 0 at a and 1 at b; the clamp keeps it
                // on the segment. For the stroke (7, 7) to (25, 25) pixel (5, 5) gives t = -54 /
                // 648, clamped to 0, and lies 2.12 from a, so it is drawn; pixel (4, 4) lies 3.54
                // away and stays clear. The division needs a and b to differ.
                const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
                inside = inside || Vector2::Distance(p, a + ab * t) <= kHalfWidth;
            }
            // Clear pixels keep the stroke's colour with zero alpha, so filtering at the edges
            // does not mix in another colour.
            texture->SetPixel(x, y, inside ? colour : Color(colour.r, colour.g, colour.b, 0.0f));
        }
    }
    return engine::media::Sprite::FromTexture(std::move(texture));
}

engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour) {
    return UI::UiLayout::AddText(rt, text, size, engine::ui::TextAnchor::MiddleCenter, colour);
}

// Long texts shrink to fit their box instead of being cut.
void FitText(engine::ui::Text* text, int minSize) {
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = minSize;
    // Takes the present font size as the upper limit, so the size must be set before this call;
    // the text can shrink but not grow.
    text->resizeTextMaxSize = text->fontSize();
}

// A caption key is shown localized; an empty key leaves the button without a caption.
engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& captionKey, const Color& fill) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    if (!captionKey.empty()) {
        auto* caption = Fill("Text", rt);
        // The key stands in as the text at first; the LocalizedText below holds it for the
        // translated caption.
        FitText(AddText(caption, captionKey, 30, Color::White()), 14);
        caption->gameObject()->AddComponent<LocalizedText>()->key = captionKey;
    }
    return button;
}

// A tappable picture: the frame carries the InspectableImage and the tap, the image fills
// it (aspect kept) and the magnifier icon sits in the frame's bottom-right corner.
InspectableImage* AddInspectablePicture(const std::string& frameName, const std::string& imageName, Transform* parent,
                                        float x, float y, float w, float h,
                                        const std::shared_ptr<engine::media::Sprite>& placeholder) {
    auto* frame = Place(frameName, parent, x, y, w, h);
    auto* hit = frame->gameObject()->AddComponent<engine::ui::Image>();
    // Clear to the eye but still there for taps: it gives the frame a surface to hit.
    hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* inspectable = frame->gameObject()->AddComponent<InspectableImage>();
    auto* tap = frame->gameObject()->AddComponent<engine::ui::Button>();
    tap->targetGraphic = hit;
    tap->onClick.AddPersistentListener(engine::Ref<InspectableImage>(inspectable), &InspectableImage::OnInspectImage);
    // GameController::InspectableImageCheck finds the InspectableImage through the image's parent,
    // so the image must stay a direct child of the frame.
    auto* image = Fill(imageName, frame)->gameObject()->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    // Lets taps through to the frame, which carries the button.
    image->raycastTarget = false;
    image->SetSprite(placeholder);
    // Leaves a margin of 4 units: in a 300 by 170 frame the 40-unit icon starts at (256, 126) and
    // ends at (296, 166).
    auto* icon = Place("InspectorIcon", frame, w - 44.0f, h - 44.0f, 40.0f, 40.0f);
    auto* iconImage = icon->gameObject()->AddComponent<engine::ui::Image>();
    iconImage->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    iconImage->raycastTarget = false;
    AddText(Fill("Text", icon), "+", 30, Color::White());
    // Hidden until there is a picture to enlarge; InspectableImageCheck then asks for the icon.
    icon->gameObject()->SetActive(false);
    inspectable->image = image;
    inspectable->defaultImage = placeholder;
    inspectable->inspectorIcon = icon->gameObject();
    return inspectable;
}

GameObject* Panel(const std::string& name, Transform* parent, const Color& colour) {
    auto* rt = Fill(name, parent);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(colour);
    return rt->gameObject();
}

engine::ui::Text* AddLocalized(RectTransform* rt, const std::string& key, int size) {
    auto* text = AddText(rt, key, size, Color::White());
    FitText(text, size / 2);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

// The answer buttons' states and the right-or-wrong marks.
void SetSprites(GameController* controller) {
    controller->NormalButton = UI::UiLayout::SolidSprite(Color(0.16f, 0.24f, 0.55f, 1.0f));
    controller->SelectedButton = UI::UiLayout::SolidSprite(Color(0.95f, 0.62f, 0.10f, 1.0f));
    controller->CorrectButton = UI::UiLayout::SolidSprite(Color(0.15f, 0.65f, 0.25f, 1.0f));
    controller->WrongButton = UI::UiLayout::SolidSprite(Color(0.70f, 0.15f, 0.15f, 1.0f));
    // A tick on the right answer, a cross on a wrong one. Texture rows count from the top:
    // the tick's corner is low (row 25) and its long arm rises to the top right.
    controller->CorrectPopupImage =
        StrokeSprite({{Vector2(5, 16), Vector2(13, 25)}, {Vector2(13, 25), Vector2(27, 7)}}, Color::White());
    controller->WrongPopupImage =
        StrokeSprite({{Vector2(7, 7), Vector2(25, 25)}, {Vector2(7, 25), Vector2(25, 7)}}, Color::White());
}

// Home: the resource's title and picture, play and exit. Returns the picture.
InspectableImage* BuildHomePanel(Transform* root, GameController* controller, GameUI* screen,
                                 const std::shared_ptr<engine::media::Sprite>& noPicture) {
    engine::Ref<GameController> controllerRef(controller);
    GameObject* home = Panel("HomePanel", root, Color(0.05f, 0.07f, 0.20f, 1.0f));
    controller->HomePanel = home;
    controller->GameTitle = AddText(Place("GameTitle", home->transform(), 80, 30, 800, 110), "", 44, Color::White());
    FitText(controller->GameTitle.Get(), 20);
    auto* gamePicture = AddInspectablePicture("GameImageFrame", "GameImage", home->transform(), 330, 160, 300, 170, noPicture);
    screen->GameImage = gamePicture->image;
    AddButton("PlayButton", home->transform(), 330, 360, 300, 80, "quizmore_play", Color(0.15f, 0.55f, 0.25f, 1.0f))
        ->onClick.AddPersistentListener(controllerRef, &GameController::GoToInstructions);
    AddButton("ExitButton", home->transform(), 20, 464, 160, 56, "quizmore_exit", Color(0.45f, 0.45f, 0.55f, 1.0f))
        ->onClick.AddPersistentListener(controllerRef, &GameController::ExitGame);
    return gamePicture;
}

// Instructions: the resource's description, start and exit.
void BuildInstructionsPanel(Transform* root, GameController* controller, GameUI* screen) {
    engine::Ref<GameController> controllerRef(controller);
    engine::Ref<GameUI> screenRef(screen);
    GameObject* instructions = Panel("InstructionsPanel", root, Color(0.05f, 0.07f, 0.20f, 1.0f));
    controller->InstructionsPanel = instructions;
    controller->LevelInstructions =
        AddText(Place("LevelInstructions", instructions->transform(), 80, 40, 800, 310), "", 30, Color::White());
    FitText(controller->LevelInstructions.Get(), 16);
    auto* start =
        AddButton("StartButton", instructions->transform(), 330, 380, 300, 80, "quizmore_start", Color(0.15f, 0.55f, 0.25f, 1.0f));
    // Two listeners on one tap: the first withdraws a waiting request for the instruction sound,
    // so a clip that arrives during play stays silent; the second opens the play panel.
    start->onClick.AddPersistentListener(screenRef, &GameUI::DontPlayInstruction);
    start->onClick.AddPersistentListener(controllerRef, &GameController::StartGame);
    AddButton("ExitButton", instructions->transform(), 20, 464, 160, 56, "quizmore_exit", Color(0.45f, 0.45f, 0.55f, 1.0f))
        ->onClick.AddPersistentListener(controllerRef, &GameController::ExitGame);
    // Home is the panel shown first; GoToInstructions turns this one on.
    instructions->SetActive(false);
}

// The four answers in a 2x2 grid, each with its label and its right-or-wrong icon.
void BuildAnswers(Transform* playRoot, GameController* controller) {
    engine::Ref<GameController> controllerRef(controller);
    using Click = void (GameController::*)();
    // OnClickAnswer takes a slot, but the listener is a method without arguments, so each slot has
    // its own wrapper; the order here must follow the slots.
    const Click clicks[GameController::kSlots] = {&GameController::OnClickAnswer1, &GameController::OnClickAnswer2,
                                                 &GameController::OnClickAnswer3, &GameController::OnClickAnswer4};
    for (int i = 0; i < GameController::kSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // The remainder picks the column and the quotient the row: i = 3 gives x = 300 + 235 = 535
        // and y = 130 + 110 = 240. Buttons are 225 by 96, which leaves gaps of 10 across and 14
        // down.
        const float x = 300.0f + static_cast<float>(i % 2) * 235.0f;
        const float y = 130.0f + static_cast<float>(i / 2) * 110.0f;
        // White, so the state sprites show their own colours untinted; the empty key leaves room
        // for the label below, which LoadNextQuestion fills.
        auto* button = AddButton("Answer" + std::to_string(i + 1), playRoot, x, y, 225, 96, "", Color::White());
        auto* background = button->gameObject()->GetComponent<engine::ui::Image>();
        background->SetSprite(controller->NormalButton);
        button->onClick.AddPersistentListener(controllerRef, clicks[s]);
        auto* slot = RectTransform::Cast(button->gameObject()->transform());
        // The label ends at x = 175 and the icon starts at 179, so a long answer does not run
        // under its mark.
        auto* label = AddText(Place("Label", slot, 10, 8, 165, 80), "", 24, Color::White());
        FitText(label, 12);
        auto* icon = Place("Icon", slot, 179, 28, 40, 40)->gameObject()->AddComponent<engine::ui::Image>();
        icon->raycastTarget = false;
        // Made invisible through its alpha, the same means by which Reveal fades it in and
        // LoadNextQuestion fades it out.
        icon->CrossFadeAlpha(0.0f, 0.0f, true);
        // The four arrays share the index, since the controller reaches a slot's label,
        // background, object and icon by the same number.
        controller->AnswerLabels[s] = label;
        controller->AnswerButtons[s] = background;
        controller->ButtonsObjects[s] = button->gameObject();
        controller->ButtonAnswerIcons[s] = icon;
    }
}

// The submit button, which pulses while an answer waits to be sent.
void BuildSubmitButton(Transform* playRoot, GameController* controller) {
    engine::Ref<GameController> controllerRef(controller);
    auto* submit = AddButton("SubmitButton", playRoot, 420, 360, 230, 70, "quizmore_submit",
                             Color(0.78f, 0.40f, 0.02f, 1.0f));  // dark enough for its white label
    submit->onClick.AddPersistentListener(controllerRef, &GameController::OnClickSubmit);
    auto* submitAnimator = submit->gameObject()->AddComponent<engine::anim::Animator>();
    Transform* submitTransform = submit->gameObject()->transform();
    auto pulse = std::make_shared<engine::anim::AnimationClip>("Pulse", 0.6f, true);
    pulse->AddLocalScaleTrack(submitTransform, {{0.0f, engine::Vector3::One()},
                                                {0.3f, engine::Vector3(1.1f, 1.1f, 1.0f)},
                                                {0.6f, engine::Vector3::One()}});
    submitAnimator->AddState("Idle", nullptr);
    // GameController::PulseSubmitButton plays this state by name, so the two strings must match.
    submitAnimator->AddState("Pulse", pulse);
    // Idle has no clip, so the button rests until a first answer is chosen.
    submitAnimator->SetDefaultState("Idle");
    controller->SubmitButtonAnimator = submitAnimator;
}

    // The ladder: ten rungs from the bottom up, each labelled with its prize. A dim slot
    // behind each rung keeps the prizes readable while the rung is unlit.
void BuildLadder(Transform* playRoot, GameController* controller) {
    auto* ladder = Place("Ladder", playRoot, 790, 16, 150, 500);
    // Rung i stands for i + 1 points: a score of 4 lights rungs 0 to 3, up to $5. The texts match
    // ConvertScore's ladder without its leading 0.
    static const char* const kPrizes[GameController::kRungs] = {"1c", "25c", "$1", "$5", "$10", "$20", "$50", "$100", "$1000", "$1000000"};
    for (int i = 0; i < GameController::kRungs; ++i) {
        // y grows downwards, so the first rung has the largest: i = 0 gives 450 and i = 9 gives 0.
        // Steps of 50 with a height of 44 leave gaps of 6.
        const float y = 450.0f - static_cast<float>(i) * 50.0f;
        // Made before its rung at the same place, so the lit rung covers it.
        auto* slot = Place("Slot" + std::to_string(i + 1), ladder, 0, y, 150, 44)->gameObject()->AddComponent<engine::ui::Image>();
        slot->SetColor(Color(0.16f, 0.20f, 0.38f, 1.0f));
        slot->raycastTarget = false;
        auto* rungRect = Place("Rung" + std::to_string(i + 1), ladder, 0, y, 150, 44);
        auto* rung = rungRect->gameObject()->AddComponent<engine::ui::Image>();
        // Dark enough under its white prize when lit.
        rung->SetColor(Color(0.66f, 0.34f, 0.0f, 1.0f));
        rung->raycastTarget = false;
        // The prize is a separate Text, so fading the rung's Image leaves it visible.
        AddText(Fill("Prize", rungRect), kPrizes[i], 22, Color::White());
        controller->ScoreMarkers[static_cast<std::size_t>(i)] = rung;
    }
}

// The panel that the pause button opens over the play panel, an opaque card that hides the
// question and the answers, with resume and exit; the pause button stays in front of it and
// resumes too.
void BuildPause(Transform* playRoot, GameController* controller, GameUI* screen) {
    engine::Ref<GameController> controllerRef(controller);
    GameObject* panel = Panel("PausePanel", playRoot, Color(0.05f, 0.07f, 0.20f, 1.0f));
    // The panel's own fill is the image that GameUI::GamePause fades, while pausePanel switches
    // the whole card with its controls.
    auto* pauseImage = panel->GetComponent<engine::ui::Image>();
    screen->pauseInstructions = pauseImage;
    screen->pausePanel = panel;
    AddLocalized(Place("Title", panel->transform(), 180, 90, 600, 100), "quizmore_paused", 56);
    // Bound to TogglePause rather than GamePause, so time and panel change together.
    AddButton("ResumeButton", panel->transform(), 330, 230, 300, 80, "quizmore_resume", Color(0.15f, 0.55f, 0.25f, 1.0f))
        ->onClick.AddPersistentListener(controllerRef, &GameController::TogglePause);
    AddButton("ExitButton", panel->transform(), 330, 340, 300, 80, "quizmore_exit", Color(0.70f, 0.15f, 0.15f, 1.0f))
        ->onClick.AddPersistentListener(controllerRef, &GameController::ExitGame);
    // Hidden to match pauseStatus, which starts false; otherwise the first toggle would show what
    // is already shown.
    panel->SetActive(false);
    // Created after the panel, so it is drawn over it; as a child of the play panel and not of the
    // card, it is there in both states.
    auto* pauseButton = AddButton("PauseButton", playRoot, 20, 460, 120, 60, "", Color(0.3f, 0.3f, 0.4f, 1.0f));
    AddText(Fill("Text", pauseButton->transform()), "II", 30, Color::White());
    pauseButton->onClick.AddPersistentListener(controllerRef, &GameController::TogglePause);
}

// Play: question on top, picture on the left, answers in a 2x2 grid, ladder on the right.
// Returns the question's picture.
InspectableImage* BuildGamePanel(Transform* root, GameController* controller, GameUI* screen,
                                 const std::shared_ptr<engine::media::Sprite>& noPicture) {
    GameObject* play = Panel("GamePanel", root, Color(0.05f, 0.07f, 0.20f, 1.0f));
    controller->GamePanel = play;
    Transform* playRoot = play->transform();
    screen->QuestionText = AddText(Place("QuestionText", playRoot, 20, 16, 750, 96), "", 30, Color::White());
    FitText(screen->QuestionText.Get(), 16);
    auto* questionPicture =
        AddInspectablePicture("QuestionImageFrame", "QuestionImage", playRoot, 20, 130, 260, 206, noPicture);
    screen->QuestionImage = questionPicture->image;
    BuildAnswers(playRoot, controller);
    BuildSubmitButton(playRoot, controller);
    BuildLadder(playRoot, controller);
    // Last in the panel, so the pause card lies over the answers, the submit button and the
    // ladder.
    BuildPause(playRoot, controller, screen);
    // Hidden until StartGame; GameController::Update takes this panel's active state as the sign
    // that play is on.
    play->SetActive(false);
    return questionPicture;
}

// Above the panels: the picture inspector and the message popup, then the shared
// end-of-game popups with the loading widget, which must cover everything when shown.
void BuildPopups(Transform* root, GameController* controller, InspectableImage* gamePicture,
                 InspectableImage* questionPicture) {
    // Read from the session, so Build has to assign the session before it calls this.
    const Games::GameServices& services = controller->session.services();
    engine::Ref<GameController> controllerRef(controller);
    auto* inspector = ImageInspectorPopup::Build(root);
    auto* message = PopUpMessage::Build(root);
    // The message appears when the resource has nothing to play, so its button leaves the game.
    message->button->onClick.AddPersistentListener(controllerRef, &GameController::ExitGame);
    controller->popUpMessage = message;
    GameUIDatabaseLinker* linker = GameScenePopups::Build(root, services);
    gamePicture->inspectorPopup = inspector;
    questionPicture->inspectorPopup = inspector;
    // Without a linker or its widget, loadingWidget stays unset and the controller falls back to
    // the hub's.
    if (linker != nullptr) {
        linker->ImageInspectorPopup = inspector->gameObject();
        if (linker->LoadingWidget) controller->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
}

}  // namespace

void QuizmoreScene::Register(Wiring wiring) {
    // The wiring moves into the stored function, which can then build the scene more than once, as
    // a replay through ReloadGame needs.
    engine::SceneManager::RegisterScene(GameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameController* QuizmoreScene::Build(engine::Scene&, const Wiring& wiring) {
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);

    GameObject* controllerObject = GameObject::Create("GameController");
    auto* controller = controllerObject->AddComponent<GameController>();
    auto* screen = controllerObject->AddComponent<GameUI>();
    auto* sounds = controllerObject->AddComponent<AudioManager>();
    // Separate players let a question's sound, an answer's effect and the instruction sound run
    // without cutting each other off.
    auto* serverPlayer = GameObject::Create("ServerPlayer", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    serverPlayer->playOnAwake = false;
    auto* answerPlayer = GameObject::Create("AnswerPlayer", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    answerPlayer->playOnAwake = false;
    auto* instructionPlayer = GameObject::Create("InstructionPlayer", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    instructionPlayer->playOnAwake = false;
    sounds->serverPlayer = serverPlayer;
    sounds->answerPlayer = answerPlayer;
    sounds->sfx_correct = engine::media::AudioClip::Create("sfx_correct", 11025, 1, 22050);
    sounds->sfx_wrong = engine::media::AudioClip::Create("sfx_wrong", 11025, 1, 22050);
    screen->Source = instructionPlayer;
    controller->Game_Interface = screen;

    // Assigned before services() is read: the reference below is taken from this session, and
    // BuildPopups reads it again.
    controller->session = Games::GameSession(GameController::kSceneName, wiring);
    const Games::GameServices& services = controller->session.services();
    sounds->store = services.store;
    sounds->webAPI = services.webAPI;

    SetSprites(controller);
    // Shown where a picture is missing: draws nothing.
    const auto noPicture = UI::UiLayout::SolidSprite(Color(1.0f, 1.0f, 1.0f, 0.0f));

    Panel("Background", root, Color(0.05f, 0.07f, 0.20f, 1.0f));
    InspectableImage* gamePicture = BuildHomePanel(root, controller, screen, noPicture);
    BuildInstructionsPanel(root, controller, screen);
    InspectableImage* questionPicture = BuildGamePanel(root, controller, screen, noPicture);
    // Comes last to lie on top, and takes both pictures to link them with the inspector.
    BuildPopups(root, controller, gamePicture, questionPicture);
    return controller;
}

}  // namespace ZeltorKorvo::Quizmore
