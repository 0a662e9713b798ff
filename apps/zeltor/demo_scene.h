/*
 * Builds a scene on demand: Register files Build under the scene's name, and Build makes the world
 * objects first and the canvas with its widgets second. The widgets get their boxes from a few
 * layout helpers, and the main ones take rectangles and colours from the shared constants, so the
 * layout and the checks against it change together. Two small components add behaviour: one turns
 * the cube on every update, the other is called by the button's click event and keeps the count.
 * References between widgets are set while the scene is built, after the objects they point to
 * exist.
 */
#pragma once

// The desktop player's demo scene: one of each kind of thing the engine draws and every
// basic widget, so a person (or a screenshot test) can see them work. Header-only: the
// player and the tests both build it.

#include <memory>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace zeltor::demo {

inline constexpr const char* kSceneName = "Demo";

// Screen rectangles (pixels from the bottom-left of a 540x960 portrait screen) and
// colours of the widgets, for checks against a screenshot.
inline constexpr engine::Rect kTitleRect{20, 880, 500, 60};
// Spans x 40 to 260, which leaves a gap of 20 px before the counter's box at 280.
inline constexpr engine::Rect kButtonRect{40, 740, 220, 80};
inline constexpr engine::Rect kCounterRect{280, 740, 220, 80};
// The label beside it has its own literal rectangle in BuildUi, at the same y and height; move
// both together.
inline constexpr engine::Rect kToggleRect{40, 650, 60, 60};
inline constexpr engine::Rect kSliderRect{40, 580, 460, 30};
inline constexpr engine::Rect kInputRect{40, 480, 460, 70};
inline constexpr engine::Color kButtonColor{0.13f, 0.55f, 0.27f, 1.0f};
inline constexpr engine::Color kToggleOnColor{0.16f, 0.4f, 0.85f, 1.0f};
inline constexpr engine::Color kSliderFillColor{0.95f, 0.6f, 0.1f, 1.0f};
inline constexpr engine::Color kInputColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kBackgroundColor{0.1f, 0.12f, 0.18f, 1.0f};
// The sprite square: 1 world unit (100 px) centred at world (-1.5, -3) = screen (120, 180).
inline constexpr engine::Color32 kSpriteColor{230, 60, 60, 255};
// Follows from the camera and the square's position: 960 px show 9.6 units, so a unit is 100 px
// and the screen's middle is (270, 480). That gives 270 - 150 = 120 and 480 - 300 = 180. Changing
// either the camera or the square means changing this too.
inline constexpr engine::Vector2 kSpriteCentre{120, 180};

// Turns its object about the y and x axes.
class DemoSpinner : public engine::Component {
public:
    engine::Vector3 degreesPerSecond{20.0f, 45.0f, 0.0f};
    void Update() override {
        // Scaling by the frame's time keeps the speed independent of the frame rate: a frame of
        // 0.02 s turns 0.9 degrees about y. World space keeps the axes fixed while the object
        // tilts.
        transform()->Rotate(degreesPerSecond * engine::Time::deltaTime(), engine::Space::World);
    }
};

// Counts the button's clicks into a label and bounces the button.
class DemoCounter : public engine::Component {
public:
    // Both references may be unset; OnTap tests each before use and counts the tap either way.
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::RectTransform> button;
    int taps = 0;
    void OnTap() {
        ++taps;
        if (label) label->SetText("Taps: " + std::to_string(taps));
        // The resting place is read from the button's present position, so a new bounce must not
        // start during one. A tap in mid-air would take the raised position as the base and leave
        // the button there for good. Such a tap still counts, it only adds no bounce.
        if (button && !engine::anim::Tweens::IsTweening(button.Get())) {
            engine::Vector3 base = button->localPosition();
            auto seq = engine::anim::Tweens::Sequence();
            // Up 5 units in 0.15 s, then back to the base in 0.25 s, so taps within 0.4 s share
            // one bounce.
            seq->Append(engine::anim::Tweens::LocalMove(button.Get(), base + engine::Vector3(0, 5, 0), 0.15f));
            seq->Append(engine::anim::Tweens::LocalMove(button.Get(), base, 0.25f));
        }
    }
};

namespace detail {

// Puts a new child at a fixed rectangle, measured from the parent's bottom-left corner. The cast
// relies on the object having been created with a RectTransform.
inline engine::ui::RectTransform* Place(const std::string& name, engine::Transform* parent, const engine::Rect& r) {
    using engine::Vector2;
    engine::GameObject* go = engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(go->transform());
    // With both anchors on one point, the size delta is the size itself; with the pivot at zero
    // too, the anchored position is the bottom-left corner.
    rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rt->SetPivot(Vector2::Zero());
    rt->SetSizeDelta(r.Size());
    rt->SetAnchoredPosition(r.Position());
    return rt;
}

// A child filling its parent.
inline engine::ui::RectTransform* Fill(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(go->transform());
    // Anchors at opposite corners tie the child's size to its parent's, and the zero size delta
    // adds nothing to it, so the child follows when the parent is resized.
    rt->SetAnchors(engine::Vector2::Zero(), engine::Vector2::One());
    rt->SetSizeDelta(engine::Vector2::Zero());
    rt->SetAnchoredPosition(engine::Vector2::Zero());
    return rt;
}

inline engine::ui::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int size,
                               engine::ui::TextAnchor anchor, const engine::Color& colour) {
    auto* t = Fill(name, parent)->gameObject()->AddComponent<engine::ui::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->alignment = anchor;
    t->SetColor(colour);
    // The text covers its whole parent, so it must let presses through to the button or input
    // field beneath.
    t->raycastTarget = false;
    return t;
}

inline std::shared_ptr<engine::media::Sprite> SolidSprite(engine::Color32 colour, int size) {
    auto texture = engine::media::Texture2D::Create(size, size);
    texture->Fill(colour);
    texture->name = "demo-solid";
    return engine::media::Sprite::FromTexture(texture);
}

inline void BuildWorld() {
    using namespace engine;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = Camera::kMainCameraTag;
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the visible height in world units. kSpriteCentre depends on it.
    camera->orthographicSize = 4.8f;
    camera->backgroundColor = kBackgroundColor;

    GameObject* square = GameObject::Create("Sprite");
    square->transform()->SetPosition({-1.5f, -3.0f, 0});
    square->AddComponent<SpriteRenderer>()->sprite = SolidSprite(kSpriteColor, 100);

    GameObject* cube = GameObject::Create("Cube");
    cube->transform()->SetPosition({1.3f, -3.0f, 0});
    cube->transform()->SetLocalScale({1.4f, 1.4f, 1.4f});
    auto* mesh = cube->AddComponent<MeshRenderer>();
    mesh->mesh = Mesh::Cube();
    mesh->color = Color(0.3f, 0.7f, 1.0f, 1.0f);
    cube->AddComponent<DemoSpinner>();

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({0, -1.2f, 0});
    auto* ps = sparks->AddComponent<anim::ParticleSystem>();
    ps->startSpeed = 1.2f;
    ps->startLifetime = 1.2f;
    ps->startSize = 0.07f;
    ps->startColor = Color(1.0f, 0.85f, 0.2f, 1.0f);
    // With a lifetime of 1.2 s this keeps about 25 x 1.2 = 30 sparks alive at once.
    ps->emission.rateOverTime = 25.0f;
}

inline void BuildUi() {
    using namespace engine;
    using ui::TextAnchor;
    GameObject* canvasObject = GameObject::Create<ui::RectTransform>("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    Transform* canvas = canvasObject->transform();

    // Spans x 20 to 520 and y 460 to 840, a margin of 20 px around the widgets from the input
    // field up to the button. It is created before them and takes no presses.
    auto* panel = Place("Panel", canvas, {20, 460, 500, 380})->gameObject()->AddComponent<ui::Image>();
    panel->SetColor(Color(1, 1, 1, 0.08f));
    panel->raycastTarget = false;

    Label("Title", Place("Header", canvas, kTitleRect), "Zeltor engine demo", 32, TextAnchor::MiddleCenter,
          Color::White());

    // Button with a counter.
    ui::RectTransform* buttonRect = Place("Button", canvas, kButtonRect);
    auto* buttonImage = buttonRect->gameObject()->AddComponent<ui::Image>();
    buttonImage->SetColor(kButtonColor);
    auto* button = buttonRect->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = buttonImage;
    Label("Text", buttonRect, "Tap me", 26, TextAnchor::MiddleCenter, Color::White());
    auto* counterLabel =
        Label("Counter", Place("CounterBox", canvas, kCounterRect), "Taps: 0", 26, TextAnchor::MiddleLeft,
              Color::White());
    // Sits on the canvas object and reaches the label and the button through its references, which
    // are set before the click listener is added.
    auto* counter = canvasObject->AddComponent<DemoCounter>();
    counter->label = counterLabel;
    counter->button = buttonRect;
    button->onClick.AddPersistentListener(Ref<DemoCounter>(counter), &DemoCounter::OnTap);

    // Toggle: a white box with a blue check.
    ui::RectTransform* toggleRect = Place("Toggle", canvas, kToggleRect);
    auto* box = toggleRect->gameObject()->AddComponent<ui::Image>();
    box->SetColor(Color::White());
    // Relative to the toggle's corner: 8 + 44 + 8 = 60, so a white rim of 8 px stays visible
    // around the check.
    ui::RectTransform* checkRect = Place("Checkmark", toggleRect, {8, 8, 44, 44});
    auto* check = checkRect->gameObject()->AddComponent<ui::Image>();
    check->SetColor(kToggleOnColor);
    check->raycastTarget = false;
    auto* toggle = toggleRect->gameObject()->AddComponent<ui::Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    toggle->toggleTransition = ui::Toggle::ToggleTransition::None;
    // Starts on, so the blue of kToggleOnColor is there to be checked without a tap.
    toggle->SetIsOnWithoutNotify(true);
    Label("Label", Place("ToggleLabel", canvas, {120, 650, 380, 60}), "A toggle", 26, TextAnchor::MiddleLeft,
          Color::White());

    // Slider: grey track, orange fill, white handle.
    ui::RectTransform* sliderRect = Place("Slider", canvas, kSliderRect);
    auto* track = sliderRect->gameObject()->AddComponent<ui::Image>();
    track->SetColor(Color(0.35f, 0.35f, 0.4f, 1.0f));
    // The fill and the handle each get an area of their own inside the slider, and the slider is
    // given only the inner rectangles to drive.
    ui::RectTransform* fillArea = Fill("Fill Area", sliderRect);
    ui::RectTransform* fill = Fill("Fill", fillArea);
    auto* fillImage = fill->gameObject()->AddComponent<ui::Image>();
    fillImage->SetColor(kSliderFillColor);
    fillImage->raycastTarget = false;
    ui::RectTransform* handleArea = Fill("Handle Slide Area", sliderRect);
    GameObject* handleObject = GameObject::Create<ui::RectTransform>("Handle", handleArea);
    auto* handle = dynamic_cast<ui::RectTransform*>(handleObject->transform());
    handle->SetSizeDelta({24, 16});
    handleObject->AddComponent<ui::Image>()->SetColor(Color::White());
    auto* slider = sliderRect->gameObject()->AddComponent<ui::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->targetGraphic = track;
    slider->SetValueWithoutNotify(0.4f);

    // Input field: white box, dark text, grey placeholder.
    ui::RectTransform* inputRect = Place("InputField", canvas, kInputRect);
    auto* inputImage = inputRect->gameObject()->AddComponent<ui::Image>();
    inputImage->SetColor(kInputColor);
    // The placeholder and the typed text fill the same box, one over the other. Neither takes
    // presses, so these land on the field's own image.
    auto* placeholder = Label("Placeholder", inputRect, "Type here...", 24, TextAnchor::MiddleLeft,
                              Color(0.5f, 0.5f, 0.5f, 1.0f));
    auto* typed = Label("Text", inputRect, "", 24, TextAnchor::MiddleLeft, Color(0.1f, 0.1f, 0.1f, 1.0f));
    auto* field = inputRect->gameObject()->AddComponent<ui::InputField>();
    field->targetGraphic = inputImage;
    field->textComponent = typed;
    field->placeholder = placeholder;
}

}  // namespace detail

// The scene argument is unused; it is there to fit the builder signature that RegisterScene takes.
inline void Build(engine::Scene&) {
    detail::BuildWorld();
    detail::BuildUi();
}

// Builds nothing itself; call it before loading the scene by name.
inline void Register() { engine::SceneManager::RegisterScene(kSceneName, &Build); }

}  // namespace zeltor::demo
