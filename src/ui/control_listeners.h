#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"

namespace engine {
class GameObject;
}

namespace ZeltorKorvo::UI {

// Removes the runtime click listeners of every active button beneath `root` and the
// runtime value listeners of every active toggle beneath it; listeners bound by the
// scene builder stay.
void RemoveRuntimeControlListeners(engine::GameObject* root);

// A click on `button` raises the window's scene event; nothing once the window is gone.
template <class W>
void RaiseOnClick(engine::ui::Button* button, W* window, engine::Signal<> W::*event) {
    if (button == nullptr) return;
    engine::Ref<W> self(window);
    button->onClick.AddListener([self, event] {
        if (W* w = self.Get()) (w->*event).Invoke();
    });
}

}  // namespace ZeltorKorvo::UI
