/*
 * Copies one row of the shared game table into the question shape the screen UI works with: the
 * media a question takes, how many right and wrong answers it needs and allows, and the wording of
 * its fields and buttons. The screen's game id is checked first, then converted to the id the
 * table is keyed by, and the row is copied field by field. Only the table is kept between calls.
 */
#include "src/authoring/screens/configure_question_forms.h"

#include <string>

#include "src/authoring/create_question_game_configuration.h"
#include "src/core/i_localization.h"
#include "src/data/game_type_converter.h"

namespace {

using ZeltorKorvo::Panels::CreateGameConfiguration;
using ZeltorKorvo::Panels::CreateQuestionGameConfiguration;

std::string Text(ILocalization* localization, const std::string& key) {
    // An empty key means the row has no such text; it stays empty and is not looked up.
    if (key.empty()) return {};
    return localization != nullptr ? localization->GetText(key) : key;
}

// The window table's "no limit" (negative) is the largest integer here.
std::int32_t Limit(int windowLimit) { return windowLimit < 0 ? QuestionConfiguration::kNoLimit : windowLimit; }

bool InTable(ZeltorKorvoGames::UI::Screens::GameID id) {
    using ZeltorKorvoGames::UI::Screens::GameID;
    // The bounds also refuse numbers cast to the enum from outside its range, so the table is not
    // asked for them.
    return id != GameID::noGame && id != GameID::tickrush && static_cast<int>(id) >= 1 &&
           static_cast<int>(id) <= static_cast<int>(GameID::dashlo);
}

}  // namespace

QuestionConfiguration ConfigureQuestionForms::GetConfigurationFromGameID(ZeltorKorvoGames::UI::Screens::GameID gameId,
                                                                         ILocalization* localization) {
    QuestionConfiguration c;
    c.gameId = gameId;
    if (!InTable(gameId)) return c;
    // Built once, by the first call that gets past the check, and reused after that.
    static const CreateQuestionGameConfiguration kTable = CreateQuestionGameConfiguration::Standard();
    const CreateGameConfiguration& row =
        kTable.ForGame(static_cast<std::uint32_t>(ZeltorKorvoGames::UI::Screens::GameTypeConverter::GetGameIDs(gameId)));
    const auto& question = row.questionItemConfiguration;
    c.hasQuestionImage = question.hasImage;
    c.hasQuestionSound = question.hasAudio;
    // A row limit of -1 becomes kNoLimit, while 0 stays 0 and 4 stays 4.
    c.maxCorrectAnswer = Limit(question.maxCorrectAnswers);
    c.maxWrongAnswer = Limit(question.maxIncorrectAnswers);
    // A kind of answer a game takes at all is asked for at least once.
    c.minCorrectAnswer = question.HasCorrectAnswers() ? 1 : 0;
    c.minWrongAnswer = question.HasIncorrectAnswers() ? 1 : 0;
    c.answerHasImage = row.answerItemConfiguration.hasImage;
    // Only a limit of exactly 1 makes a short answer; any other limit, also 0 or a negative one,
    // counts as long.
    c.hasLongAnswer = row.answerItemConfiguration.characterLimit != 1;
    // The placeholder key doubles as the mark of a word game and so picks the title.
    const bool words = question.questionPlaceholderLocalizationKey == "enter_word";
    c.createquestionTitle = Text(localization, words ? "create_words" : "create_questions");
    c.questionName = Text(localization, question.questionPlaceholderLocalizationKey);
    c.addItemButtonText = Text(localization, row.windowConfiguration.addItemLocalizationKey);
    if (question.HasCorrectAnswers()) c.correctAnswerText = Text(localization, row.answerItemConfiguration.correctAnswerPlaceholderLocalizationKey);
    if (question.HasIncorrectAnswers()) {
        c.incorrectAnswerText = Text(localization, row.answerItemConfiguration.incorrectAnswerPlaceholderLocalizationKey);
    }
    // Two add buttons need telling apart only where a game takes both kinds; otherwise these texts
    // keep their defaults.
    if (question.HasCorrectAnswers() && question.HasIncorrectAnswers()) {
        c.addCorrectAnswerText = Text(localization, "add_correct_answer");
        c.addIncorrectAnswerText = Text(localization, "add_incorrect_answer");
    }
    return c;
}
