/*
 * Turns a game result into form fields and orders leaderboard rows.
 */
#include "src/data/score_records.h"

namespace ZeltorKorvo::Models {

Web::PostData GeneralScore::ToPostData() const {
    Web::PostData form;
    form.AddField("number_of_questions", std::to_string(number_of_questions));
    form.AddField("number_of_correct_answers", std::to_string(number_of_correct_answers));
    form.AddField("score", std::to_string(score));
    return form;
}

std::int32_t Scores::CompareTo(const Scores* other) const {
    if (other == nullptr) return 1;
    // A row with 90 against one with 70 gives -20 and sorts first; equal scores give 0.
    return other->score - score;
}

}  // namespace ZeltorKorvo::Models
