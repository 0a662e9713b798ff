/*
 * Assembles the pause screen and connects its controls: the sliders report to the sound manager,
 * resume and exit to the controller. The veil and the card are siblings under root, each with its
 * own reference in the controller, so pausing and resuming have to switch both.
 */
#include "src/games/gulpfin/gulpfin_pause_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "src/games/gulpfin/gulpfin_ui_kit.h"
#include "src/games/gulpfin/ui_element.h"

namespace ZeltorKorvo::Gulpfin {

using engine::Color;
using engine::Transform;
using K = GulpfinUiKit;

void GulpfinPauseBuilder::Build(Transform* root, GulpfinGameController* controller, SoundManager* sounds) {
    engine::Ref<GulpfinGameController> controllerRef(controller);
    engine::Ref<SoundManager> soundsRef(sounds);
    // Added before the card, so it precedes the card among root's children; the other order could
    // lay the veil over the buttons.
    UIElement* dimmer = K::AddPanel("PauseDimmer", root, Color(0.0f, 0.0f, 0.0f, 0.6f));
    controller->pausingPanel2 = dimmer;
    UIElement* menu = K::AddBox("PauseMenu", root, 270, 80, 420, 400, K::kDeepSea);
    controller->pauseMenu = menu;
    Transform* card = menu->transform();
    K::AddLocalized(K::Place("PausedTitle", card, 20, 16, 380, 60), "gulpfin_paused", 44, Color::White());
    K::AddLocalized(K::Place("MusicLabel", card, 20, 96, 150, 48), "gulpfin_music", 26, Color::White());
    auto* music = K::AddSlider("MusicSlider", card, 180, 96, 210, 48);
    // The slider's new value is dropped, as the handler takes none. The sound manager gets the
    // sliders themselves below, so both assignments are needed along with the listeners.
    music->onValueChanged.AddPersistentListener(soundsRef, [](SoundManager* s, float) { s->VolumeChangerMusic(); });
    K::AddLocalized(K::Place("EffectsLabel", card, 20, 160, 150, 48), "gulpfin_effects", 26, Color::White());
    auto* effects = K::AddSlider("EffectsSlider", card, 180, 160, 210, 48);
    effects->onValueChanged.AddPersistentListener(soundsRef, [](SoundManager* s, float) { s->VolumeChangerSFX(); });
    sounds->volumeSliderBGM = music;
    sounds->volumeSliderSFX = effects;
    auto* resume = K::AddButton("ResumeButton", card, 60, 232, 300, 72, "gulpfin_resume", K::kGo);
    resume->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::PauseGameOff);
    // Resume and exit each get a UIElement of their own, so the controller can address them apart
    // from the card.
    controller->start1 = resume->gameObject()->AddComponent<UIElement>();
    auto* exit = K::AddButton("ExitButton", card, 60, 316, 300, 68, "gulpfin_exit", K::kLeave);
    exit->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::ExitGame);
    controller->start2 = exit->gameObject()->AddComponent<UIElement>();
    // Resume, exit and the sliders are children of the card and vanish with it; the veil is not
    // and needs its own call.
    dimmer->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo::Gulpfin
