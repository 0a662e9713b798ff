#pragma once

#include <ostream>
#include <string>

namespace ZeltorKorvo::Peekaroo {

// The states of a Peekaroo game, in the order a game passes through them.
enum class GameStates {
    Idle = 0,             // before Play: the machine is not advanced
    PlaceOnForehead = 1,  // waiting for the phone to be held upright
    GetReady = 2,         // a short pause before the countdown
    Countdown = 3,        // 5, 4, 3, 2, 1
    Gameplay = 4,         // a word on screen: guess it or pass
    Spelling = 5,         // the same word again, to be spelled aloud (spelling mode)
    Correct = 6,          // a guessed word, shown until the phone is upright again
    Pass = 7,             // a passed word, shown until the phone is upright again
    Finish = 8,           // the ending list
};

// The result of one turn.
enum class WordStates {
    Default = 0,
    Correct = 1,
    Pass = 2,
    Last = 3,  // the turn that was running when the time ran out
};

std::string ToString(GameStates state);
std::string ToString(WordStates state);
void PrintTo(GameStates state, std::ostream* os);
void PrintTo(WordStates state, std::ostream* os);

}  // namespace ZeltorKorvo::Peekaroo
