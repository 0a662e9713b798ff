/*
 * Shows one of two marks and schedules its hiding; the pending hide is cancelled first, so an
 * earlier timer cannot cut a later mark short.
 */
#include "src/games/noosle/answer_result.h"

namespace ZeltorKorvo::Noosle {

void AnswerResult::ShowAnswerResult(bool flag) {
    CancelInvoke(&AnswerResult::HideResult);
    HideResult();
    const auto& shown = flag ? correctAnswer : incorrectAnswer;
    if (shown) shown->SetActive(true);
    Invoke(&AnswerResult::HideResult, kShowSeconds);
}

void AnswerResult::HideResult() {
    if (correctAnswer) correctAnswer->SetActive(false);
    if (incorrectAnswer) incorrectAnswer->SetActive(false);
}

}  // namespace ZeltorKorvo::Noosle
