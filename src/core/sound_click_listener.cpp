/*
 * Ties a sound to the click event of the button beside it, once, at start.
 */
#include "src/core/sound_click_listener.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

void SoundClickListener::Start() {
    auto* button = gameObject()->GetComponent<engine::ui::Button>();
    if (button == nullptr) return;
    // The button can still fire after this component is gone, so the handler tests a Ref instead
    // of using a raw this.
    engine::Ref<SoundClickListener> self(this);
    button->onClick.AddListener([self] {
        if (self && self->audio) self->audio->Play();
    });
}
