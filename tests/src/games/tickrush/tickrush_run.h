/*
 * Loads the Tickrush scene on a test harness and gives tests short ways to drive it. The
 * constructor seeds the random generator, registers the wiring, loads the scene and steps one
 * frame; the wiring's callbacks write into the run's own members, so a test can read the final
 * scores and call the replay or exit action itself. Tests reach components by object name and
 * either call the menus directly or click the on-screen controls. Time scale and GameDetails
 * outlive a scene, so the destructor resets both for the next test.
 */
#pragma once

// The Tickrush scene on a test harness with the end of the round recorded instead of the
// hub's leaderboard.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/object_spawner.h"
#include "src/games/tickrush/operator_button.h"
#include "src/games/tickrush/tickrush_scene.h"

namespace tickrush_test {

using namespace ZeltorKorvo::Tickrush;

class TickrushRun {
public:
    explicit TickrushRun(float frame = 0.05f, std::uint32_t seed = 7) : h(Options(frame)) {
        // Seeding comes before the scene loads, so random draws made while it is built repeat from
        // run to run as well.
        engine::Random::InitState(seed);
        // The scene runs without the app's hub, to which its linker would hand the popups.
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        TickrushScene::Wiring wiring;
        // The lambdas hold `this`, so a run has to stay at one address for as long as the scene
        // can call them.
        wiring.showLeaderboard = [this](const ZeltorKorvo::Models::GeneralScore& s, std::function<void()> replay,
                                        std::function<void()> exit) {
            scores.push_back(s);
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        TickrushScene::Register(wiring);
        // The wiring is captured by value because the local one ends with the constructor.
        h.LoadScene(GameController::kSceneName, [wiring](engine::Scene& scene) { TickrushScene::Build(scene, wiring); });
        h.StepFrame();
    }
    ~TickrushRun() {
        engine::Time::SetTimeScale(1.0f);
        GameDetails::ResetGameInfo();
    }

    static engine::testing::HarnessOptions Options(float frame) {
        engine::testing::HarnessOptions options;
        options.frameDelta = frame;
        return options;
    }

    // Gives null both when no object has the name and when the object lacks the component. The
    // accessors below dereference the result unchecked, so they need the scene to be loaded.
    template <class T>
    static T* Find(const std::string& object) {
        auto* go = engine::GameObject::Find(object);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
    GameController& controller() { return *Find<GameController>("GameController"); }
    GameUI& ui() { return *Find<GameUI>("GameController"); }
    InstructionController& menus() { return *Find<InstructionController>("InstructionController"); }
    ObjectSpawner& spawner() { return *controller().Spawner; }

    // Chooses the operation and the difficulty (0 easy, 1 medium, 2 hard) and starts
    // the round without the tutorial, as the menus' buttons do.
    void ChooseAndStart(const std::string& operation, int level) {
        auto& m = menus();
        m.OnNext();
        // An operation that matches no button selects nothing.
        for (auto& button : m.OperatorButtons) {
            if (button->Value == operation) button->OnClick();
        }
        m.OnNext();
        if (level == 0) m.AddEasyNumbers();
        if (level == 1) m.AddMediumNumbers();
        if (level == 2) m.AddHardNumbers();
        m.OnNext();
        // Moves on to the tutorial prompt only if both operand sets and the operation are filled,
        // so it has to follow the choices above.
        m.CheckListsBeforePlaying();
        m.OnTutorialNo();
    }

    // The germs on the field, nearest to the ship first.
    std::vector<Germ*> Germs() {
        std::vector<Germ*> out;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag(GameController::TAG_ENEMY)) {
            auto* germ = object->GetComponent<Germ>();
            if (germ != nullptr && !germ->splatted() && !object->destroyPending()) out.push_back(germ);
        }
        std::sort(out.begin(), out.end(), [](Germ* a, Germ* b) { return a->GetDistanceToShip() < b->GetDistanceToShip(); });
        return out;
    }

    // Types `text` on the on-screen keypad.
    bool Type(const std::string& text) {
        // Each character names one key, so "12" clicks Key1 and then Key2. A failed click ends the
        // typing with the earlier keys already pressed.
        for (char c : text) {
            if (!ui_.Click(std::string("Canvas/Stage/GamePanel/NumberList/Key") + c)) return false;
        }
        return true;
    }

    engine::testing::Harness h;
    // Built from `h`, so it has to be declared after it: members are initialised in declaration
    // order.
    engine::testing::UiDriver ui_{h};
    std::vector<ZeltorKorvo::Models::GeneralScore> scores;
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;
};

}  // namespace tickrush_test
