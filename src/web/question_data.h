#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/json_util.h"
#include "src/data/post_data.h"

namespace engine::media {
class Texture2D;
class AudioClip;
}  // namespace engine::media

namespace ZeltorKorvo::Web {

// A question to create or edit, with its answers as text maps ("text", "base64_icon",
// "base64_audio").
struct QuestionData {
    static constexpr std::int32_t NEW_QUESTION_ID = -1;

    std::int32_t questionID = NEW_QUESTION_ID;
    std::string title;
    std::string description = "question description";
    std::string questionType = "data";
    std::string answerType = "single";
    std::string difficultyLevel = "easy";
    std::int32_t order = 0;
    std::vector<Utils::JsonUtil::TextMap> correctAnswers;
    std::vector<Utils::JsonUtil::TextMap> incorrectAnswers;
    std::string correctMessage = "correct";
    std::string incorrectAnswerMessage = "incorrect";
    std::int32_t gameID = 0;
    std::string base64Icon;
    std::string base64Audio;
    // Kept for saving a resource made offline.
    std::shared_ptr<engine::media::Texture2D> _iconSprite;
    std::shared_ptr<engine::media::AudioClip> _soundAudio;

    bool IsNewQuestion() const { return questionID == NEW_QUESTION_ID; }
    // The form carries no answers ("correct_answers" and "incorrect_answers" are empty).
    PostData GetData() const;
    std::string GetJSONData() const;
};

}  // namespace ZeltorKorvo::Web
