/*
 * Tracks pointer, press and selection flags for a control and shows the resulting state on its
 * target graphic. Event handlers set a flag and call EvaluateAndTransition, which derives the
 * state by priority and passes it to DoStateTransition when it differs from the one shown.
 * LateUpdate catches changes of interactability that arrive without an event. Directional
 * navigation goes through the FindSelectableOn methods, which follow explicit links or let
 * FindSelectable score the controls registered with UiSystem between OnEnable and OnDisable.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

std::string ToString(Navigation::Mode mode) {
    switch (mode) {
        case Navigation::Mode::None: return "None";
        case Navigation::Mode::Horizontal: return "Horizontal";
        case Navigation::Mode::Vertical: return "Vertical";
        case Navigation::Mode::Automatic: return "Automatic";
        case Navigation::Mode::Explicit: return "Explicit";
    }
    return "Mode(?)";
}
void PrintTo(Navigation::Mode mode, std::ostream* os) { *os << ToString(mode); }

std::string ToString(Selectable::Transition value) {
    switch (value) {
        case Selectable::Transition::None: return "None";
        case Selectable::Transition::ColorTint: return "ColorTint";
        case Selectable::Transition::SpriteSwap: return "SpriteSwap";
        case Selectable::Transition::Animation: return "Animation";
    }
    return "Transition(?)";
}
void PrintTo(Selectable::Transition value, std::ostream* os) { *os << ToString(value); }

std::string ToString(Selectable::SelectionState value) {
    switch (value) {
        case Selectable::SelectionState::Normal: return "Normal";
        case Selectable::SelectionState::Highlighted: return "Highlighted";
        case Selectable::SelectionState::Pressed: return "Pressed";
        case Selectable::SelectionState::Selected: return "Selected";
        case Selectable::SelectionState::Disabled: return "Disabled";
    }
    return "SelectionState(?)";
}
void PrintTo(Selectable::SelectionState value, std::ostream* os) { *os << ToString(value); }

const std::vector<Selectable*>& Selectable::allSelectables() { return UiSystem::selectables(); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        // A control that can no longer be used gives up the selection; if another object is
        // selected, it is left alone.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted, and a pressed one shows Pressed even when it is also selected.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition == Transition::ColorTint) {
        Color c = colors.normalColor;
        switch (state) {
            case SelectionState::Normal: c = colors.normalColor; break;
            case SelectionState::Highlighted: c = colors.highlightedColor; break;
            case SelectionState::Pressed: c = colors.pressedColor; break;
            case SelectionState::Selected: c = colors.selectedColor; break;
            case SelectionState::Disabled: c = colors.disabledColor; break;
        }
        g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        Image* img = image();
        if (!img) return;
        std::shared_ptr<media::Sprite> s;
        switch (state) {
            case SelectionState::Normal: break;
            case SelectionState::Highlighted: s = spriteState.highlightedSprite; break;
            case SelectionState::Pressed: s = spriteState.pressedSprite; break;
            case SelectionState::Selected: s = spriteState.selectedSprite; break;
            case SelectionState::Disabled: s = spriteState.disabledSprite; break;
        }
        img->SetOverrideSprite(s);
    }
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    SelectionState state = currentSelectionState();
    // Recorded before the early return, so LateUpdate does not find the same difference again
    // every frame.
    lastInteractable_ = IsInteractable();
    // Skipping an unchanged state keeps a running fade from starting again; an instant request and
    // the first showing go through.
    if (shownOnce_ && state == shown_ && !instant) return;
    shown_ = state;
    shownOnce_ = true;
    DoStateTransition(state, instant);
}

// Returns the best control in a world-space direction, or null when none lies ahead. Candidates
// are measured from the edge of this rectangle to their own centre, so a wide control does not
// count its own half-width as distance.
Selectable* Selectable::FindSelectable(const Vector3& dir) const {
    Vector3 d = dir.Normalized();
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Vector3 localDir = transform()->InverseTransformDirection(d);
    Vector3 from = transform()->position();
    if (rt) {
        // The point on this rectangle's edge in the direction.
        Rect r = rt->rect();
        Vector2 ld(localDir.x, localDir.y);
        // Scaling the larger component to 1 puts the point on the border: for a 100 by 40
        // rectangle, straight right gives 50 from the centre and an even diagonal gives the
        // corner.
        float m = std::max(std::abs(ld.x), std::abs(ld.y));
        if (m > 0.0f) ld = ld / m;
        Vector2 edge = r.Center() + Vector2(ld.x * r.width * 0.5f, ld.y * r.height * 0.5f);
        from = transform()->TransformPoint(Vector3(edge.x, edge.y, 0.0f));
    }
    float best = 0.0f;
    Selectable* bestPick = nullptr;
    for (Selectable* s : allSelectables()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
        // Never to a control under a popup, hidden or scrolled away.
        if (!GraphicRaycaster::Reaches(s->gameObject())) continue;
        Vector3 centre = s->transform()->position();
        if (auto* srt = dynamic_cast<RectTransform*>(s->transform())) {
            Vector2 c = srt->rect().Center();
            centre = s->transform()->TransformPoint(Vector3(c.x, c.y, 0.0f));
        }
        Vector3 v = centre - from;
        float dot = Vector3::Dot(d, v);
        // Drops controls behind or exactly beside, and also a zero v, which would divide by zero
        // below.
        if (dot <= 0.0f) continue;
        // Equals the cosine of the angle divided by the distance, so near and straight ahead both
        // count: 200 units ahead scores 200 / 40000 = 0.005, the same as 100 ahead and 100 aside,
        // 100 / 20000. On a tie the earlier control stays.
        float score = dot / v.SqrMagnitude();
        if (score > best) {
            best = score;
            bestPick = s;
        }
    }
    return bestPick;
}

// Explicit returns the assigned link as it is; None and Horizontal give null. The direction is
// turned by this control's rotation, so up means its own up.
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::Up());
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::Down());
    }
    return nullptr;
}

// Here Horizontal takes the place of Vertical; Automatic searches in all four directions.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::Left());
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::Right());
    }
    return nullptr;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Leaves the selection alone while the event system reports that it is already selecting.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Mode None also keeps a click from selecting the control; it still shows as pressed.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None && EventSystem::current()) {
        EventSystem::current()->SetSelectedGameObject(gameObject(), eventData);
    }
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiSystem::AddSelectable(this);
    // The object may already be selected when this component is enabled, so the flag is read from
    // the event system instead of waiting for OnSelect.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
        hasSelection_ = true;
    }
    shownOnce_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    UiSystem::RemoveSelectable(this);
    // Cleared here so that a later OnEnable does not start with a stale hover or press.
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // Called directly, because EvaluateAndTransition returns early on an inactive component and
    // might also pick Disabled.
    DoStateTransition(SelectionState::Normal, true);
    shownOnce_ = false;
}

void Selectable::LateUpdate() {
    // A change in the CanvasGroup result calls nothing here, so it is compared once per frame.
    if (IsInteractable() != lastInteractable_) EvaluateAndTransition(false);
}

}  // namespace engine::ui
