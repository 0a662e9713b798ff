/*
 * Listeners run before the sound starts, and the audio source is looked up anew on each click.
 */
#include "src/core/on_click.h"

#include "engine/core/game_object.h"
#include "engine/media/audio_source.h"

namespace ZeltorKorvo::UI {

void OnClick::OnPointerClick(engine::ui::PointerEventData&) {
    onClickEvent.Invoke();
    if (auto* source = gameObject()->GetComponent<engine::media::AudioSource>()) source->Play();
}

}  // namespace ZeltorKorvo::UI
