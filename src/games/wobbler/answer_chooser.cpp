/*
 * Turns a draw and the remembered streak into one right-or-wrong decision.
 */
#include "src/games/wobbler/answer_chooser.h"

namespace ZeltorKorvo::Wobbler {

bool AnswerChooser::Decide(int draw) {
    bool right = true;
    if (draw % 2 != 0) {
        if (wrongAnswerCount < 3) {
            ++wrongAnswerCount;
            right = false;
        } else {
            // Starting from zero, three odd draws give wrong (count 2), wrong (count 4), then
            // right, since 4 fails the limit.
            wrongAnswerCount = 0;
        }
    }
    if (!right) {
        previousWasCorrect = false;
        ++wrongAnswerCount;
        return false;
    }
    if (previousWasCorrect) {
        ++wrongAnswerCount;
        return false;
    }
    previousWasCorrect = true;
    wrongAnswerCount = 0;
    return true;
}

}  // namespace ZeltorKorvo::Wobbler
