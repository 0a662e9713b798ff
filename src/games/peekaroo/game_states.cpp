/*
 * Gives the values of the two state enums readable names: ToString picks the text, and PrintTo
 * writes that same text to a stream.
 */
#include "src/games/peekaroo/game_states.h"

namespace ZeltorKorvo::Peekaroo {

std::string ToString(GameStates state) {
    // There is no default case, so compilers can warn when a new state lacks a name here.
    switch (state) {
        case GameStates::Idle: return "Idle";
        case GameStates::PlaceOnForehead: return "PlaceOnForehead";
        case GameStates::GetReady: return "GetReady";
        case GameStates::Countdown: return "Countdown";
        case GameStates::Gameplay: return "Gameplay";
        case GameStates::Spelling: return "Spelling";
        case GameStates::Correct: return "Correct";
        case GameStates::Pass: return "Pass";
        case GameStates::Finish: return "Finish";
    }
    // Reached by a value without a case: 42 would give "GameStates(42)".
    return "GameStates(" + std::to_string(static_cast<int>(state)) + ")";
}

std::string ToString(WordStates state) {
    switch (state) {
        case WordStates::Default: return "Default";
        case WordStates::Correct: return "Correct";
        case WordStates::Pass: return "Pass";
        case WordStates::Last: return "Last";
    }
    return "WordStates(" + std::to_string(static_cast<int>(state)) + ")";
}

// GoogleTest finds PrintTo by this signature and prints names in failure messages.
void PrintTo(GameStates state, std::ostream* os) { *os << ToString(state); }
void PrintTo(WordStates state, std::ostream* os) { *os << ToString(state); }

}  // namespace ZeltorKorvo::Peekaroo
