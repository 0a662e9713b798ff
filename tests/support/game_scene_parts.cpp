/*
 * Lists, for a named game, the service pointers that the objects in its scene hold, each beside
 * the one ZeltorLib gives out, so a caller can check that they are the same. The game's scene must
 * be loaded, since the objects are searched for at the time of the call. An object that is not
 * found still gives its rows, marked as missing and with a null pointer, so it shows up as a
 * mismatch and does not drop out of the list.
 */
#include "tests/src/games/game_scene_parts.h"

#include <utility>

#include "engine/core/object.h"
#include "src/core/deep_link_manager.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/burstly/answer_feedback.h"
#include "src/games/burstly/ui_controller.h"
#include "src/games/dashlo/static_sound_library.h"
#include "src/games/dashlo/ui_controller.h"
#include "src/games/dashlo/vibration_manager.h"
#include "src/games/gulpfin/sound_manager.h"
#include "src/games/kartlane/audio_manager.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/noosle/noosle_game_controller.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/games/quizmore/audio_manager.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/scriblet/sound_manager.h"
#include "src/games/wobbler/sound_manager.h"
#include "src/games/wobbler/ui_manager.h"
#include "src/web/web_api.h"

namespace game_roads {

namespace {

using ZeltorKorvo::ZeltorLib;

// Gives null when there is no such object, which is why the callers test the result before reading
// a member.
template <class T>
T* Live() {
    return engine::Object::FindObjectOfType<T>(true);
}

}  // namespace

std::vector<Held> GamesOwnParts(const std::string& game) {
    namespace ZK = ZeltorKorvo;
    // Kept as plain addresses, so pointers to different kinds of service fit one row type. What
    // gets compared is identity: a second store with equal contents would not match.
    const void* store = &ZeltorLib::Store();
    const void* user = &ZeltorLib::User();
    const void* webAPI = &ZeltorLib::WebAPI();
    std::vector<Held> parts;
    // Builds one row. If the sound manager is not found, "SoundManager store" becomes
    // "SoundManager store (missing)" with a null held pointer, while the expected pointer stays as
    // it is.
    auto add = [&parts](std::string what, bool found, const void* held, const void* hubs) {
        parts.push_back({found ? std::move(what) : what + " (missing)", found ? held : nullptr, hubs});
    };
    // The name must match one of the branches exactly, capital letter included; other names end in
    // the last branch.
    if (game == "Burstly") {
        auto* screens = Live<ZK::Burstly::UIController>();
        // The arguments are evaluated before add looks at found, so the null test has to stand
        // here as well, or a missing controller would be dereferenced.
        add("UIController store", screens != nullptr, screens ? screens->services.store : nullptr, store);
        add("UIController user", screens != nullptr, screens ? screens->services.user : nullptr, user);
        // The deep link manager is asked for here and not at the top, since no other branch
        // compares it.
        add("UIController deep links", screens != nullptr, screens ? screens->services.deepLink : nullptr,
            &ZeltorLib::DeepLink());
        auto* feedback = Live<ZK::Burstly::AnswerFeedback>();
        add("AnswerFeedback store", feedback != nullptr, feedback ? feedback->store : nullptr, store);
    } else if (game == "Dashlo") {
        // Three objects hold a store pointer of their own, so one can be wrong while the others
        // are right; hence a row for each.
        auto* library = Live<ZK::Dashlo::StaticSoundLibrary>();
        add("StaticSoundLibrary store", library != nullptr, library ? library->store : nullptr, store);
        auto* vibration = Live<ZK::Dashlo::VibrationManager>();
        add("VibrationManager store", vibration != nullptr, vibration ? vibration->store : nullptr, store);
        auto* screens = Live<ZK::Dashlo::UIController>();
        add("UIController store", screens != nullptr, screens ? screens->store : nullptr, store);
    } else if (game == "Gulpfin") {
        auto* sounds = Live<ZK::Gulpfin::SoundManager>();
        add("SoundManager store", sounds != nullptr, sounds ? sounds->store : nullptr, store);
    } else if (game == "Kartlane") {
        auto* sounds = Live<ZK::Kartlane::AudioManager>();
        add("AudioManager store", sounds != nullptr, sounds ? sounds->store : nullptr, store);
    } else if (game == "Letterhive") {
        auto* controller = Live<ZK::Letterhive::GameController>();
        // Read from the services of the controller's session, not from a member of the controller
        // itself, so the row shows what the session works with.
        add("GameController store", controller != nullptr, controller ? controller->session.services().store : nullptr,
            store);
    } else if (game == "Noosle") {
        // Labelled GameController like the rows of Letterhive and Peekaroo, whatever the class is
        // called; the pointer again comes from the session.
        auto* controller = Live<ZK::Noosle::NoosleGameController>();
        add("GameController store", controller != nullptr, controller ? controller->session.services().store : nullptr,
            store);
    } else if (game == "Peekaroo") {
        auto* controller = Live<ZK::Peekaroo::PeekarooGameController>();
        add("GameController store", controller != nullptr, controller ? controller->session.services().store : nullptr,
            store);
    } else if (game == "Quizmore") {
        auto* sounds = Live<ZK::Quizmore::AudioManager>();
        add("AudioManager store", sounds != nullptr, sounds ? sounds->store : nullptr, store);
        // The audio manager also holds the web client, so it gets a second row from the same
        // object.
        add("AudioManager web client", sounds != nullptr, sounds ? sounds->webAPI : nullptr, webAPI);
    } else if (game == "Scriblet") {
        auto* sounds = Live<ZK::Scriblet::SoundManager>();
        add("SoundManager store", sounds != nullptr, sounds ? sounds->store : nullptr, store);
        auto* screen = Live<ZK::Scriblet::GameUI>();
        add("GameUI store", screen != nullptr, screen ? screen->store : nullptr, store);
        add("GameUI web client", screen != nullptr, screen ? screen->webAPI : nullptr, webAPI);
    } else if (game == "Wobbler") {
        auto* sounds = Live<ZK::Wobbler::SoundManager>();
        add("SoundManager store", sounds != nullptr, sounds ? sounds->store : nullptr, store);
        auto* hud = Live<ZK::Wobbler::UIManager>();
        add("UIManager store", hud != nullptr, hud ? hud->store : nullptr, store);
        // The user gets a row beside the store, since both pointers are members of this object and
        // could differ from the hub's separately.
        add("UIManager user", hud != nullptr, hud ? hud->user : nullptr, user);
    } else {
        // An unknown game gives one missing row and not an empty list, because a caller that loops
        // over the rows would pass on an empty list without checking anything.
        add("a row of this test for " + game, false, nullptr, store);
    }
    return parts;
}

}  // namespace game_roads
