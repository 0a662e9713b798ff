#pragma once

namespace ZeltorKorvo::Wobbler {

// The streak rule of the answer items: one decision per spawn cycle from a draw of 0 to
// 99 (odd asks for a wrong answer, even for a right one). Two right answers never come
// one after the other; a wrong decision advances the count twice.
class AnswerChooser {
public:
    bool previousWasCorrect = false;
    int wrongAnswerCount = 0;

    // True for "right".
    bool Decide(int draw);
};

}  // namespace ZeltorKorvo::Wobbler
