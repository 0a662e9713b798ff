#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_interfaces.h"

namespace engine::media {
class Sprite;
}

namespace engine::ui {

class Graphic;
class Image;
class Selectable;

// Colours of a ColorTint transition, multiplied over the target graphic's colour.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Sprites of a SpriteSwap transition (the normal one is the image's own sprite).
struct SpriteState {
    std::shared_ptr<media::Sprite> highlightedSprite;
    std::shared_ptr<media::Sprite> pressedSprite;
    std::shared_ptr<media::Sprite> selectedSprite;
    std::shared_ptr<media::Sprite> disabledSprite;
};

// Where keyboard navigation goes from a selectable. Automatic looks for the nearest
// selectable in the direction; Explicit uses the four fields.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};
std::string ToString(Navigation::Mode mode);
void PrintTo(Navigation::Mode mode, std::ostream* os);

// Base of the controls: the interactable flag, the look of its states (normal,
// highlighted under the pointer, pressed, selected, disabled) and navigation. A control is
// interactable when its own flag is on and no CanvasGroup above says otherwise; the look
// follows group changes at the end of the frame.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Navigation navigation;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The own flag and every CanvasGroup above.
    bool IsInteractable() const;
    // The target graphic as an Image (nullptr otherwise).
    Image* image() const;
    SelectionState currentSelectionState() const;

    // Every enabled selectable of the running player.
    static const std::vector<Selectable*>& allSelectables();
    // The explicit target, or the nearest interactable selectable in the direction that a
    // click could reach (none under a popup, hidden or scrolled out of view).
    Selectable* FindSelectable(const Vector3& direction) const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    // Applies the look of `state` (colour, sprite).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    bool hasSelection() const { return hasSelection_; }

private:
    bool interactable_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    bool lastInteractable_ = true;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
};

std::string ToString(Selectable::Transition value);
void PrintTo(Selectable::Transition value, std::ostream* os);
std::string ToString(Selectable::SelectionState value);
void PrintTo(Selectable::SelectionState value, std::ostream* os);

}  // namespace engine::ui
