#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// A push button: a left click (or Submit while selected) raises onClick when the button
// is active and interactable. Code may raise onClick.Invoke() itself.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Signal<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace engine::ui
