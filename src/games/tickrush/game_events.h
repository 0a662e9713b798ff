/*
 * Carries messages between Tickrush components without the sender having to know who listens. A
 * component adds a handler to one of the static events, and a sender calls the matching function,
 * which passes its arguments on to Raise. Handlers run inside that call and may raise further
 * events before it returns, so state that a handler reads must be set before the event is raised.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "src/games/tickrush/germ_info.h"

namespace engine {
// Events pass this class by pointer, so a declaration is enough; GermInfo is passed by value and
// needs its full definition.
class GameObject;
}

namespace ZeltorKorvo::Tickrush {

class Germ;
class TutorialGerm;

// Tickrush's own publish-and-subscribe hub, separate from the quiz games' one. The lists
// live for the whole run, across scene reloads: a component removes its handlers before
// it goes away (a destroyed component's handlers are skipped and dropped anyway). Each
// <Name>(...) raises On<Name> synchronously, in subscription order.
class GameEvents {
public:
    GameEvents() = delete;

    static inline engine::Event<bool> OnShowSpinner;
    static void ShowSpinner(bool value) { OnShowSpinner.Raise(value); }
    static inline engine::Event<> OnPlayButtonClick;
    static void PlayButtonClick() { OnPlayButtonClick.Raise(); }
    static inline engine::Event<> OnForwardButtonClick;
    static void ForwardButtonClick() { OnForwardButtonClick.Raise(); }
    static inline engine::Event<> OnBackButtonClick;
    static void BackButtonClick() { OnBackButtonClick.Raise(); }
    // The value is the amount to add, not the new total: GameUI adds it to its own Score.
    static inline engine::Event<std::uint32_t> OnPointsScored;
    static void PointsScored(std::uint32_t points) { OnPointsScored.Raise(points); }
    static inline engine::Event<> OnGameStart;
    static void GameStart() { OnGameStart.Raise(); }
    static inline engine::Event<> OnGameOver;
    static void GameOver() { OnGameOver.Raise(); }
    // A null germ means that nothing is selected any more. Listening germs compare the pointer
    // with themselves, so a single raise both starts the tapped germ and stands down the previous
    // one.
    static inline engine::Event<Germ*> OnGermSelection;
    static void GermSelection(Germ* germ) { OnGermSelection.Raise(germ); }
    static inline engine::Event<TutorialGerm*> OnTutorialGermSelection;
    static void TutorialGermSelection(TutorialGerm* germ) { OnTutorialGermSelection.Raise(germ); }
    static inline engine::Event<> OnNextTutorialState;
    static void NextTutorialState() { OnNextTutorialState.Raise(); }
    // Carries a snapshot of the germ's kind and local position, because Germ::Splat has already
    // handed the germ over for destruction when it raises this.
    static inline engine::Event<GermInfo> OnSplat;
    static void Splat(GermInfo info) { OnSplat.Raise(info); }
    static inline engine::Event<GermInfo> OnTutorialSplat;
    static void TutorialSplat(GermInfo info) { OnTutorialSplat.Raise(info); }
    static inline engine::Event<> OnScrollpickerClosed;
    static void ScrollpickerClosed() { OnScrollpickerClosed.Raise(); }
    static inline engine::Event<std::string> OnAvatarUrlUpdated;
    static void AvatarUrlUpdated(std::string url) { OnAvatarUrlUpdated.Raise(std::move(url)); }
    static inline engine::Event<std::string> OnObjectSpawned;
    static void ObjectSpawned(std::string name) { OnObjectSpawned.Raise(std::move(name)); }
    static inline engine::Event<bool> OnSpawnObjects;
    static void SpawnObjects(bool value) { OnSpawnObjects.Raise(value); }
    static inline engine::Event<> OnFreeze;
    static void Freeze() { OnFreeze.Raise(); }
    static inline engine::Event<> OnThaw;
    static void Thaw() { OnThaw.Raise(); }
    // Listening germs splat and score on this. A MULTIPLY germ among them raises it again from
    // inside the first raise.
    static inline engine::Event<> OnNuke;
    static void Nuke() { OnNuke.Raise(); }
    // GameUI hands the value to the selected germ, where "x" in either case deletes the last
    // character.
    static inline engine::Event<std::string> OnSpecialKeyboardPress;
    static void SpecialKeyboardPress(std::string value) { OnSpecialKeyboardPress.Raise(std::move(value)); }
    static inline engine::Event<> OnNumberClick;
    static void NumberClick() { OnNumberClick.Raise(); }
    // Raised by a germ when its answer matches and before it deselects itself, so handlers still
    // find it in the SOLVING state.
    static inline engine::Event<engine::GameObject*> OnShootLaser;
    static void ShootLaser(engine::GameObject* germ) { OnShootLaser.Raise(germ); }
    static inline engine::Event<engine::GameObject*> OnShootTutorialLaser;
    static void ShootTutorialLaser(engine::GameObject* germ) { OnShootTutorialLaser.Raise(germ); }
    static inline engine::Event<> OnInstructionForwardClick;
    static void InstructionForwardClick() { OnInstructionForwardClick.Raise(); }
    static inline engine::Event<> OnInstructionBackClick;
    static void InstructionBackClick() { OnInstructionBackClick.Raise(); }
    static inline engine::Event<std::string, std::string> OnRegisterSuccess;
    static void RegisterSuccess(std::string a, std::string b) { OnRegisterSuccess.Raise(std::move(a), std::move(b)); }
};

}  // namespace ZeltorKorvo::Tickrush
