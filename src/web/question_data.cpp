/*
 * Encodes one question in two ways, as a form by GetData and as a JSON string by GetJSONData. Both
 * write numbers as text and skip empty media, but just the JSON carries the answers, so the two
 * are not interchangeable.
 */
#include "src/web/question_data.h"

namespace ZeltorKorvo::Web {

PostData QuestionData::GetData() const {
    PostData form;
    form.AddField("title", title);
    form.AddField("description", description);
    form.AddField("question_type", questionType);
    form.AddField("answer_type", answerType);
    form.AddField("difficulty_level", difficultyLevel);
    form.AddField("order", std::to_string(order));
    form.AddField("correct_answers", "");
    form.AddField("incorrect_answers", "");
    form.AddField("correct_message", correctMessage);
    // The same text goes out under two keys here, whereas the JSON has it under "message" alone.
    form.AddField("message", correctMessage);
    form.AddField("incorrect_answer_message", incorrectAnswerMessage);
    form.AddField("game_id", std::to_string(gameID));
    if (!base64Icon.empty()) form.AddField("base64_icon", base64Icon);
    if (!base64Audio.empty()) form.AddField("base64_audio", base64Audio);
    return form;
}

std::string QuestionData::GetJSONData() const {
    Utils::JsonUtil::Map map;
    map.emplace_back("title", title);
    map.emplace_back("description", description);
    map.emplace_back("question_type", questionType);
    map.emplace_back("answer_type", answerType);
    map.emplace_back("difficulty_level", difficultyLevel);
    // Converted first, so an order of 3 enters the map as the text "3".
    map.emplace_back("order", std::to_string(order));
    // An empty answer list leaves its key out of the JSON, while the form has both keys with empty
    // text.
    if (!correctAnswers.empty()) map.emplace_back("correct_answers", correctAnswers);
    if (!incorrectAnswers.empty()) map.emplace_back("incorrect_answers", incorrectAnswers);
    map.emplace_back("message", correctMessage);
    map.emplace_back("incorrect_answer_message", incorrectAnswerMessage);
    map.emplace_back("game_id", std::to_string(gameID));
    if (!base64Icon.empty()) map.emplace_back("base64_icon", base64Icon);
    if (!base64Audio.empty()) map.emplace_back("base64_audio", base64Audio);
    return Utils::JsonUtil::CreateJSONString(map);
}

}  // namespace ZeltorKorvo::Web
