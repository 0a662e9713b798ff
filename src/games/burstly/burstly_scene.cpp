/*
 * Builds the whole balloon game in code: canvas, controller, screens, sounds and popups, and each
 * balloon when it is asked for. Build creates the controller object first and passes it through
 * the Build* helpers in a Built record, and they wire buttons, texts and sounds straight into the
 * controller and the UIController. The order matters twice: the session must be set before the
 * helpers that read its services, and later siblings draw over earlier ones. Balloons are not made
 * here but by BuildBalloon, through the balloonPrefab function left in the controller.
 */
#include "src/games/burstly/burstly_scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/audio_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/core/log.h"
#include "src/core/localized_text.h"
#include "src/core/zeltor_lib.h"
#include "src/core/ui_database_linker.h"
#include "src/games/burstly/answer_feedback.h"
#include "src/games/burstly/balloon_keys.h"
#include "src/games/burstly/burstly_art.h"
#include "src/games/burstly/burstly_sounds.h"
#include "src/games/burstly/collision_detector.h"
#include "src/games/burstly/ui_controller.h"
#include "src/games/burstly/ui_element.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Burstly {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

const Color kInk(0.08f, 0.09f, 0.16f, 1.0f);
const Color kCard(0.10f, 0.16f, 0.40f, 1.0f);
const Color kGreen(0.10f, 0.50f, 0.22f, 1.0f);
const Color kGrey(0.36f, 0.38f, 0.48f, 1.0f);
const Color kBlue(0.14f, 0.36f, 0.78f, 1.0f);
// Light enough for dark text: gold for the question, then the answers' colours.
const Color kQuestionColour(1.0f, 0.84f, 0.35f, 1.0f);
// BuildBalloon goes round this list by the balloon's place among its siblings, so the list can
// grow or shrink but must not be empty. The dark kInk text has to stay readable on every entry.
const std::vector<Color> kAnswerColours = {Color(1.0f, 0.62f, 0.68f, 1.0f), Color(0.55f, 0.80f, 1.0f, 1.0f),
                                           Color(0.62f, 0.92f, 0.55f, 1.0f), Color(0.85f, 0.70f, 1.0f, 1.0f),
                                           Color(1.0f, 0.72f, 0.45f, 1.0f)};

// Positions from the parent's top-left corner, y growing downwards (UiLayout's rules).
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

RectTransform* Fill(const std::string& name, Transform* parent) { return UI::UiLayout::Fill(name, parent); }

// A rectangle whose pivot sits at the anchor point (ax, ay) of its parent, moved by `at`.
RectTransform* Anchored(const std::string& name, Transform* parent, const Vector2& anchor, const Vector2& at,
                        const Vector2& size) {
    // Both anchors are the same point, so the size delta is the real size and `at` is the offset
    // of the rectangle's centre from that point. Here y grows upwards, the opposite of Place.
    auto* rt = RectTransform::Cast(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Best fit picks a size between minSize and `size`, so `size` is the largest the text can get and
// long texts shrink to stay inside the rectangle.
engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour, int minSize) {
    auto* label = UI::UiLayout::AddText(rt, text, size, engine::ui::TextAnchor::MiddleCenter, colour);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = minSize;
    label->resizeTextMaxSize = size;
    return label;
}

// Takes the key of a caption, not its words: the key is the first text and also goes to
// LocalizedText. The button comes back without listeners, and the caller adds them.
engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& captionKey, const Color& fill) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    auto* caption = Fill("Text", rt);
    AddText(caption, captionKey, 28, Color::White(), 16);
    caption->gameObject()->AddComponent<LocalizedText>()->key = captionKey;
    return button;
}

engine::ui::Image* Panel(RectTransform* rt, const Color& colour) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    return image;
}

// A 2D trigger over the rectangle, tagged for the balloons' sensors.
void AddTrigger(RectTransform* rt, const Vector2& size, const std::string& tag) {
    auto* collider = rt->gameObject()->AddComponent<engine::physics::BoxCollider2D>();
    collider->size = size;
    collider->isTrigger = true;
    rt->gameObject()->tag = tag;
}

// Puts a sensor 10 units high, with 60% of the balloon's width, on its upper or lower edge. For an
// answer of 170x230 that is 102 units wide at y = 115 or -115. As a child of the balloon it moves
// and scales with it, and `top` tells the two sensors apart.
void AddDetector(const std::string& name, RectTransform* balloonRect, Balloon* balloon, bool top, float w, float h) {
    const float y = top ? h * 0.5f : -h * 0.5f;
    auto* rt = Anchored(name, balloonRect, Vector2(0.5f, 0.5f), Vector2(0.0f, y), Vector2(w * 0.6f, 10.0f));
    auto* collider = rt->gameObject()->AddComponent<engine::physics::BoxCollider2D>();
    collider->size = Vector2(w * 0.6f, 10.0f);
    collider->isTrigger = true;
    auto* detector = rt->gameObject()->AddComponent<CollisionDetector>();
    detector->top = top;
    detector->balloon = balloon;
}

// A picture that can be tapped to see it large, with its magnifier icon.
InspectableImage* AddInspectablePicture(Transform* parent, float x, float y, float w, float h,
                                        const std::shared_ptr<engine::media::Sprite>& placeholder) {
    auto* frame = Place("PictureFrame", parent, x, y, w, h);
    auto* hit = frame->gameObject()->AddComponent<engine::ui::Image>();
    // Invisible, but it is the graphic that receives the tap; the picture and the icon's plate
    // above it turn raycastTarget off so as not to catch it instead.
    hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* inspectable = frame->gameObject()->AddComponent<InspectableImage>();
    auto* tap = frame->gameObject()->AddComponent<engine::ui::Button>();
    tap->targetGraphic = hit;
    tap->onClick.AddPersistentListener(engine::Ref<InspectableImage>(inspectable), &InspectableImage::OnInspectImage);
    auto* image = Fill("Picture", frame)->gameObject()->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->SetSprite(placeholder);
    auto* icon = Place("InspectorIcon", frame, w - 44.0f, h - 44.0f, 40.0f, 40.0f);
    auto* iconImage = icon->gameObject()->AddComponent<engine::ui::Image>();
    iconImage->SetColor(Color(0.0f, 0.0f, 0.0f, 0.75f));
    iconImage->raycastTarget = false;
    AddText(Fill("Text", icon), "+", 30, Color::White(), 20);
    icon->gameObject()->SetActive(false);
    inspectable->image = image;
    inspectable->defaultImage = placeholder;
    inspectable->inspectorIcon = icon->gameObject();
    return inspectable;
}

// What the builders hand to one another. The controller and the screens are set before the first
// builder runs; introPicture is set by BuildIntro and read by BuildPopups, so the intro has to be
// built first.
struct Built {
    GameController* controller = nullptr;
    UIController* screens = nullptr;
    InspectableImage* introPicture = nullptr;
};

void BuildIntro(Transform* root, Built& built) {
    auto* introRect = Fill("IntroUI", root);
    auto* intro = introRect->gameObject()->AddComponent<UIElement>();
    built.screens->introUI = intro;
    // Centred across the layout: 170 + 620 + 170 = 960. Its top at 84 leaves room for the counter,
    // which ends at 14 + 56 = 70.
    auto* card = Place("Card", introRect, 170, 84, 620, 440);
    Panel(card, kCard);
    built.screens->title = AddText(Place("Title", card, 20, 14, 580, 64), "", 40, Color::White(), 20);
    built.introPicture = AddInspectablePicture(card, 20, 90, 230, 180, UI::UiLayout::SolidSprite(Color(1, 1, 1, 0)));
    built.screens->img = built.introPicture->image;
    built.screens->inspectableImage = built.introPicture;
    built.screens->description = AddText(Place("Description", card, 270, 90, 330, 180), "", 28, Color::White(), 16);
    auto* howTo = Place("HowTo", card, 20, 284, 580, 56);
    AddText(howTo, "burstly_how_to", 26, Color(1.0f, 0.9f, 0.55f, 1.0f), 16);
    howTo->gameObject()->AddComponent<LocalizedText>()->key = "burstly_how_to";

    engine::Ref<UIController> screens(built.screens);
    engine::Ref<GameController> controller(built.controller);
    // The three buttons fill the card's 620 units in steps of 200: exit from 20, play from 220,
    // share from 420, each 180 wide with gaps of 20. A wider button needs the others moved.
    AddButton("PlayButton", card, 220, 356, 180, 70, "burstly_play", kGreen)
        ->onClick.AddPersistentListener(screens, &UIController::ShowDescription);
    AddButton("ShareButton", card, 420, 356, 180, 70, "burstly_share", kBlue)
        ->onClick.AddPersistentListener(screens, &UIController::ShareResource);
    AddButton("ExitButton", card, 20, 356, 180, 70, "burstly_exit", kGrey)
        ->onClick.AddPersistentListener(controller, &GameController::ExitGame);
}

void BuildPlayField(RectTransform* gameRect, Built& built) {
    auto* field = Fill("PlayField", gameRect);
    auto* controller = built.controller;
    // Balloons start just below the visible area, centred on their container.
    const float startY = -(BurstlyScene::kQuestionBalloonHeight * 0.5f + 20.0f);
    // startY is -(290 / 2 + 20) = -165, measured from the bottom edge of the screen. A question's
    // balloon centred there reaches from -310 to -20 and the smaller answer from -280 to -50, so
    // both start out of sight.
    auto* questions = Anchored("BalloonsContainer", field, Vector2(0.5f, 0.0f), Vector2(0.0f, startY), Vector2(0, 0));
    auto* answers = Anchored("AnswersContainer", field, Vector2(0.5f, 0.0f), Vector2(0.0f, startY),
                             Vector2(BurstlyScene::kWidth - 60.0f, 0.0f));
    // The line above which a balloon can be popped (the middle of the screen).
    auto* line = Anchored("PopLine", field, Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(BurstlyScene::kWidth, 4.0f));
    auto* lineImage = Panel(line, Color(1.0f, 1.0f, 1.0f, 0.8f));
    lineImage->raycastTarget = false;
    // The line is created after the two containers and would be drawn over the balloons; as first
    // sibling it lies behind them.
    line->transform()->SetAsFirstSibling();
    controller->balloonsContainer = questions->gameObject();
    controller->answersContainer = answers->gameObject();
    // A balloon past the top edge has left; one fallen below its start has fallen off.
    const Vector2 topSize(BurstlyScene::kWidth * 3.0f, 60.0f);
    // 60 units high and centred 30 above the top edge, so its lower side runs along the edge of
    // the screen.
    AddTrigger(Anchored("TopBoundary", field, Vector2(0.5f, 1.0f), Vector2(0.0f, 30.0f), topSize), topSize,
               CollisionDetector::kTopBoundaryTag);
    const Vector2 bottomSize(BurstlyScene::kWidth * 3.0f, 200.0f);
    // Comes to -450, so the trigger covers -550 to -350. The lower sensor of a question's balloon
    // waiting at its start ends at -165 - 145 - 5 = -315, which is 35 units clear; raising the
    // trigger or lowering the start by more would make them touch before the balloon has risen.
    const float bottomY = -(BurstlyScene::kQuestionBalloonHeight + 60.0f + 100.0f);
    AddTrigger(Anchored("BottomBoundary", field, Vector2(0.5f, 0.0f), Vector2(0.0f, bottomY), bottomSize), bottomSize,
               CollisionDetector::kBottomBoundaryTag);
    engine::Ref<GameObject> questionsRef(questions->gameObject());
    // The parent alone decides the kind of balloon: the questions' container gets the big golden
    // one, any other parent an answer. The container is held by Ref rather than by raw pointer, so
    // the function tests it before comparing.
    controller->balloonPrefab = [questionsRef](Transform* parent) {
        const bool question = questionsRef && parent == questionsRef->transform();
        return BurstlyScene::BuildBalloon(parent, question);
    };
}

void BuildHud(RectTransform* gameRect, Built& built) {
    auto* hud = Fill("HUD", gameRect);
    engine::Ref<GameController> controller(built.controller);
    // The top row is tiled by hand: the counter ends at 286, the question bar runs from 300 to 786
    // and this button from 800 to 944, with gaps of 14. Changing one width means moving its
    // neighbours.
    AddButton("ExitButton", hud, 800, 14, 144, 56, "burstly_exit", kGrey)
        ->onClick.AddPersistentListener(controller, &GameController::ExitGame);
    // Between the counter and the exit button: the question while its answers rise.
    auto* bar = Place("QuestionBar", hud, 300, 10, 486, 64);
    // The bar lies over the play field, so its plate, picture and text all let taps through to a
    // balloon rising behind it.
    Panel(bar, Color(1.0f, 0.95f, 0.75f, 1.0f))->raycastTarget = false;
    auto* picture = Place("Picture", bar, 6, 4, 56, 56)->gameObject()->AddComponent<engine::ui::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    picture->gameObject()->SetActive(false);
    auto* text = AddText(Place("Text", bar, 68, 2, 412, 60), "", 28, kInk, 16);
    text->raycastTarget = false;
    built.controller->questionBar = bar->gameObject();
    built.controller->questionBarText = text;
    built.controller->questionBarImage = picture;
    bar->gameObject()->SetActive(false);
}

// Above both screens: the resource's question count on the intro, "n/N" in play.
void BuildCounter(Transform* root, Built& built) {
    // Hangs from the root rather than from the intro or the play screen, so hiding either of them
    // leaves it showing.
    auto* plate = Place("Counter", root, 16, 14, 270, 56);
    Panel(plate, kCard);
    auto* caption = Place("Caption", plate, 8, 4, 160, 48);
    AddText(caption, "burstly_questions", 26, Color::White(), 16);
    caption->gameObject()->AddComponent<LocalizedText>()->key = "burstly_questions";
    built.screens->quantity = AddText(Place("Quantity", plate, 170, 4, 92, 48), "", 30, Color::White(), 16);
}

void BuildDescriptionPanel(RectTransform* gameRect, Built& built) {
    // Centred across the layout (200 + 560 + 200 = 960), with its two buttons of 220 spaced 40
    // apart and 40 from the sides.
    auto* panelRect = Place("DescriptionPanel", gameRect, 200, 110, 560, 330);
    Panel(panelRect, kCard);
    built.screens->descriptionPanel = panelRect->gameObject();
    auto* howTo = Place("HowTo", panelRect, 20, 20, 520, 170);
    AddText(howTo, "burstly_rules", 30, Color::White(), 18);
    howTo->gameObject()->AddComponent<LocalizedText>()->key = "burstly_rules";
    engine::Ref<UIController> screens(built.screens);
    engine::Ref<GameController> controller(built.controller);
    auto* listen = AddButton("ListenButton", panelRect, 40, 220, 220, 76, "burstly_listen", kBlue);
    // A lambda, because PlaySound needs an argument: resourceSound() is read at each tap, not now,
    // when the scene has only just been built. The Ref is tested first in case the screens are
    // gone.
    listen->onClick.AddListener([screens] {
        if (screens) screens->PlaySound(screens->resourceSound());
    });
    auto* start = AddButton("StartButton", panelRect, 300, 220, 220, 76, "burstly_start", kGreen);
    // One tap does two things: the screens put the instructions away and the controller starts the
    // game. Dropping either listener leaves the step half done.
    start->onClick.AddPersistentListener(screens, &UIController::HideInstructions);
    start->onClick.AddPersistentListener(controller, &GameController::StartGame);
    panelRect->gameObject()->SetActive(false);
}

void BuildFeedback(RectTransform* gameRect, Built& built) {
    // Centre anchor and centre pivot keep the badge in the middle of the screen while its clip
    // scales it. The image ignores taps, so it does not cover the balloons below.
    auto* rt = Anchored("AnswerFeedback", gameRect, Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(180.0f, 180.0f));
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->raycastTarget = false;
    auto* feedback = rt->gameObject()->AddComponent<AnswerFeedback>();
    feedback->image = image;
    feedback->correctAnswerSprite = BurstlyArt::BadgeSprite(true, Color(0.10f, 0.55f, 0.22f, 1.0f));
    feedback->wrongAnswerSprite = BurstlyArt::BadgeSprite(false, Color(0.78f, 0.14f, 0.14f, 1.0f));
    auto* source = rt->gameObject()->AddComponent<engine::media::AudioSource>();
    source->playOnAwake = false;
    feedback->audioSource = source;
    // Read from the session once, at build time, so Build must have assigned the session by now.
    feedback->store = built.controller->session.services().store;
    feedback->correctSounds = {BurstlySounds::Cheer(0), BurstlySounds::Cheer(1)};
    feedback->wrongSounds = {BurstlySounds::Groan(0), BurstlySounds::Groan(1)};
    auto* animator = rt->gameObject()->AddComponent<engine::anim::Animator>();
    // Grows from 0.3 past full size to 1.15 at 0.2 s and settles at exactly 1 at 0.3 s, so the
    // badge is left at its normal size. "Idle" has no clip and moves nothing.
    auto grow = std::make_shared<engine::anim::AnimationClip>("Init", 0.3f, false);
    grow->AddLocalScaleTrack(rt, {{0.0f, Vector3(0.3f, 0.3f, 1.0f)}, {0.2f, Vector3(1.15f, 1.15f, 1.0f)},
                                  {0.3f, Vector3::One()}});
    animator->AddState("Idle", nullptr);
    animator->AddState("Init", grow);
    feedback->animator = animator;
    built.controller->answerFeedback = feedback;
    rt->gameObject()->SetActive(false);
}

void BuildPopups(Transform* root, Built& built) {
    engine::Ref<GameController> controller(built.controller);
    // One inspector serves two users: the intro's picture here and, when there is a linker, the
    // shared popups below.
    auto* inspector = ImageInspectorPopup::Build(root);
    built.introPicture->inspectorPopup = inspector;
    auto* message = PopUpMessage::Build(root);
    message->button->onClick.AddPersistentListener(controller, &GameController::ExitGame);
    built.controller->popUpMessage = message;
    GameUIDatabaseLinker* linker = GameScenePopups::Build(root, built.controller->session.services());
    // Without a linker the inspector and the message still work, and only the links to the shared
    // popups and the loading widget are left out. The widget is checked separately, as a linker
    // may lack one.
    if (linker != nullptr) {
        linker->ImageInspectorPopup = inspector->gameObject();
        if (linker->LoadingWidget) built.controller->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
}

}  // namespace

// Builds a balloon at its parent's centre; spreading several answers out is left to the caller.
// The root carries the tap area, the Balloon and the animator, while string, body, picture and
// text are children that ignore taps. Children are created from back to front. Only isAnswer is
// settled here: isCorrect, the text and the picture stay at their defaults.
Balloon* BurstlyScene::BuildBalloon(Transform* parent, bool question) {
    const float w = question ? kQuestionBalloonWidth : kBalloonWidth;
    const float h = question ? kQuestionBalloonHeight : kBalloonHeight;
    auto* rt = Anchored(question ? "QuestionBalloon" : "AnswerBalloon", parent, Vector2(0.5f, 0.5f), Vector2(0, 0),
                        Vector2(w, h));
    GameObject* go = rt->gameObject();
    auto* balloon = go->AddComponent<Balloon>();
    balloon->isAnswer = !question;
    // The tap area: the body of the balloon.
    auto* hit = go->AddComponent<engine::ui::Image>();
    hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* button = go->AddComponent<engine::ui::Button>();
    button->targetGraphic = hit;
    button->transition = engine::ui::Selectable::Transition::None;
    button->onClick.AddPersistentListener(engine::Ref<Balloon>(balloon), &Balloon::OnClick);

    // The body takes the upper 84%: 193.2 of an answer's 230 units, 243.6 of a question's 290.
    const float bodyH = h * 0.84f;
    // From the knot at the bottom of the body's picture down to the balloon's lower edge.
    auto* string = Place("String", rt, w * 0.5f - 1.5f, bodyH * 0.9f, 3.0f, h - bodyH * 0.9f);
    auto* stringImage = string->gameObject()->AddComponent<engine::ui::Image>();
    stringImage->SetColor(Color(0.35f, 0.35f, 0.40f, 1.0f));
    stringImage->raycastTarget = false;
    auto* body = Place("Body", rt, 0.0f, 0.0f, w, bodyH)->gameObject()->AddComponent<engine::ui::Image>();
    body->SetSprite(BurstlyArt::BalloonSprite());
    // The new balloon is already among the parent's children, hence the - 1: the first answer in
    // an empty container gets index 0 and the sixth, 5 % 5 = 0, the first colour again.
    const int index = parent != nullptr ? parent->childCount() - 1 : 0;
    body->SetColor(question ? kQuestionColour
                            : kAnswerColours[static_cast<std::size_t>(index) % kAnswerColours.size()]);
    body->raycastTarget = false;
    // The picture takes 10% to 46% of the body's height and the text 48% to 84%, so they never
    // overlap; enlarging one means moving the other.
    auto* picture = Place("Image", rt, w * 0.5f - w * 0.3f, bodyH * 0.10f, w * 0.6f, bodyH * 0.36f)
                        ->gameObject()
                        ->AddComponent<engine::ui::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    picture->gameObject()->SetActive(false);
    balloon->image = picture;
    auto* content = AddText(Place("Content", rt, w * 0.06f, bodyH * 0.48f, w * 0.88f, bodyH * 0.36f), "",
                            question ? 28 : 34, kInk, 16);
    content->raycastTarget = false;
    balloon->content = content;
    AddDetector("TopDetector", rt, balloon, true, w, h);
    AddDetector("BottomDetector", rt, balloon, false, w, h);

    auto* animator = go->AddComponent<engine::anim::Animator>();
    auto pop = std::make_shared<engine::anim::AnimationClip>("Pop", 0.25f, false);
    // A burst to 1.25 in 0.08 s, then a shrink to 0.55 by 0.25 s. The track scales the root, so
    // string, text and both sensors shrink with the body.
    pop->AddLocalScaleTrack(rt, {{0.0f, Vector3::One()}, {0.08f, Vector3(1.25f, 1.25f, 1.0f)},
                                 {0.25f, Vector3(0.55f, 0.55f, 1.0f)}});
    animator->AddState("Idle", nullptr);
    // The name must match the state that Balloon::Pop plays.
    animator->AddState("Pop", pop);
    balloon->animator = animator;
    return balloon;
}

void BurstlyScene::RegisterWithHub() { Register(Games::GameDoor::FromHub(GameController::kSceneName)); }

void BurstlyScene::Register(Wiring wiring) {
    // The function keeps its own copy of the wiring and passes it to Build each time the scene is
    // made, so the caller's object need not outlive this call.
    engine::SceneManager::RegisterScene(GameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameController* BurstlyScene::Build(engine::Scene&, const Wiring& wiring) {
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);

    // Created without a parent, outside the canvas, so hiding a screen does not stop the
    // controller, the keys or the sounds.
    GameObject* controllerObject = GameObject::Create("GameController");
    Built built;
    built.controller = controllerObject->AddComponent<GameController>();
    built.screens = controllerObject->AddComponent<UIController>();
    controllerObject->AddComponent<BalloonKeys>();
    built.controller->uIController = built.screens;
    auto* voice = GameObject::Create("ServerSound", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    voice->playOnAwake = false;
    built.screens->serverSoundAudioSource = voice;
    auto* music = GameObject::Create("Music", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    // Nothing plays yet: the clip, loop and volume are only prepared, and the controller gets the
    // source as bgmSource.
    music->playOnAwake = false;
    music->SetClip(BurstlySounds::Music());
    music->SetLoop(true);
    music->SetVolume(0.5f);
    built.controller->bgmSource = music;
    // Slow enough that a child reads every answer before it floats away.
    built.controller->speed = kRisingSpeed;
    built.controller->correctPoppingSound = BurstlySounds::Pop();
    built.controller->incorrectPoppingSound = BurstlySounds::FlatPop();

    // Must come before the services are copied to the screens below, and before BuildFeedback and
    // BuildPopups, which read them from this session.
    built.controller->session = Games::GameSession(GameController::kSceneName, wiring);
    built.screens->downloadResourceInstructionsAssets = wiring.downloadResourceInstructionsAssets;
    built.screens->services = built.controller->session.services();

    auto* sky = Fill("Background", root)->gameObject()->AddComponent<engine::ui::Image>();
    sky->SetSprite(BurstlyArt::SkySprite());
    sky->raycastTarget = false;
    BuildIntro(root, built);

    // The play screen: a full-screen panel whose pivot is its lower-left corner, so that
    // showing it at the world origin puts it where it stands.
    auto* gameRect = Fill("GameUI", root);
    gameRect->SetPivot(Vector2(0.0f, 0.0f));
    gameRect->SetAnchoredPosition(Vector2(-kWidth * 0.5f, -kHeight * 0.5f));
    auto* gameUI = gameRect->gameObject()->AddComponent<UIElement>();
    gameUI->animate = true;
    built.screens->gameUI = gameUI;
    BuildPlayField(gameRect, built);
    BuildHud(gameRect, built);
    BuildDescriptionPanel(gameRect, built);
    BuildFeedback(gameRect, built);
    // Hidden last, once its parts are in place. The instructions, the question bar and the badge
    // are also inactive in their own right, so activating this screen does not show them; each has
    // to be activated itself.
    gameRect->gameObject()->SetActive(false);
    BuildCounter(root, built);

    // Comes last so that the inspector, the message and the shared popups are drawn over the
    // screens and the counter.
    BuildPopups(root, built);
    return built.controller;
}

}  // namespace ZeltorKorvo::Burstly
