/*
 * Holds the limits, media choices and texts that the question window applies to each game, and
 * picks the set for a game id. Standard builds every record through Make, so a rule shared by all
 * games belongs there and a difference between games belongs in the arguments. The lookups return
 * references into the object itself, so a result is valid only as long as that object lives.
 */
#include "src/authoring/create_question_game_configuration.h"

#include <string>

#include "src/core/app_settings.h"

namespace ZeltorKorvo::Panels {

namespace {

// Not the same as 0, which Standard passes for answers in the word games.
constexpr int kNoLimit = -1;

// The texts a game's rows show, as localization keys; "" leaves the row's default.
struct TextSet {
    // Both question and addItem are copied as they are, so each set has to fill them; only correct
    // and incorrect treat "" as leaving the default.
    const char* question;
    const char* addItem;
    const char* correct;
    const char* incorrect;
};

constexpr TextSet kQuestionSet{"enter_question", "create_new_question", "enter_correct_answer", "enter_incorrect_answer"};
constexpr TextSet kWordSet{"enter_word", "create_new_word", "", ""};
constexpr TextSet kMixedSet{"enter_question", "create_new_word", "enter_correct_answer", ""};
constexpr TextSet kLetterSet{"enter_word", "create_new_word", "enter_letter", ""};

// A null `texts` keeps all the default keys, which only the basic record uses.
CreateGameConfiguration Make(bool questionMedia, int maxCorrect, int maxWrong, bool answerPictures,
                             bool oneCharacterAnswers, const TextSet* texts) {
    CreateGameConfiguration c;
    c.windowConfiguration.maxQuestions = kNoLimit;
    c.questionItemConfiguration.hasImage = questionMedia;
    c.questionItemConfiguration.hasAudio = questionMedia;
    c.questionItemConfiguration.maxCorrectAnswers = maxCorrect;
    c.questionItemConfiguration.maxIncorrectAnswers = maxWrong;
    c.answerItemConfiguration.hasImage = answerPictures;
    // An answer that may carry a picture may carry a recorded sound as well.
    c.answerItemConfiguration.hasAudio = answerPictures;
    c.answerItemConfiguration.characterLimit = oneCharacterAnswers ? 1 : 0;
    if (texts != nullptr) {
        c.questionItemConfiguration.questionPlaceholderLocalizationKey = texts->question;
        c.windowConfiguration.addItemLocalizationKey = texts->addItem;
        if (*texts->correct != '\0') c.answerItemConfiguration.correctAnswerPlaceholderLocalizationKey = texts->correct;
        if (*texts->incorrect != '\0') {
            c.answerItemConfiguration.incorrectAnswerPlaceholderLocalizationKey = texts->incorrect;
        }
    }
    return c;
}

}  // namespace

CreateQuestionGameConfiguration CreateQuestionGameConfiguration::Standard() {
    CreateQuestionGameConfiguration s;
    // The numbers are the most correct and the most incorrect answers, in that order: kartlane
    // takes 1 and 3, while gulpfin caps neither.
    s.basicConfiguration = Make(true, 1, kNoLimit, false, false, nullptr);
    s.kartlaneConfiguration = Make(true, 1, 3, false, false, &kQuestionSet);
    s.gulpfinConfiguration = Make(true, kNoLimit, kNoLimit, false, false, &kQuestionSet);
    s.peekarooConfiguration = Make(false, 0, 0, false, false, &kWordSet);
    s.noosleConfiguration = Make(true, 1, 0, false, false, &kMixedSet);
    // The only game whose answers may carry a picture, and through Make a sound too.
    s.burstlyConfiguration = Make(true, 1, kNoLimit, true, false, &kQuestionSet);
    s.wobblerConfiguration = Make(false, kNoLimit, kNoLimit, false, false, &kQuestionSet);
    s.quizmoreConfiguration = Make(true, 1, kNoLimit, false, false, &kQuestionSet);
    s.letterhiveConfiguration = Make(true, 0, 0, false, false, &kWordSet);
    // The only game with one-character answers. It takes no incorrect ones, so its text set leaves
    // that key empty.
    s.scribletConfiguration = Make(true, 1, 0, false, true, &kLetterSet);
    s.dashloConfiguration = Make(true, 1, kNoLimit, false, false, &kQuestionSet);
    // The word games page through their words one at a time.
    for (CreateGameConfiguration* words : {&s.peekarooConfiguration, &s.letterhiveConfiguration}) {
        // With this set, the question window shows a single row with previous and next buttons
        // instead of a scrolling stack.
        words->windowConfiguration.navigationType = WindowConfiguration::QuestionNavigationType::ButtonNavigation;
    }
    return s;
}

// Ids without a case, such as 0 or 5, get the basic record. The reference is writable, so a change
// through it alters the record for later callers.
CreateGameConfiguration& CreateQuestionGameConfiguration::ForGame(std::uint32_t appID) {
    switch (appID) {
        case 1: return gulpfinConfiguration;
        case 2: return noosleConfiguration;
        case 3: return quizmoreConfiguration;
        case 4: return scribletConfiguration;
        case 6: return burstlyConfiguration;
        case 12: return peekarooConfiguration;
        case 13: return wobblerConfiguration;
        case 14: return dashloConfiguration;
        case 15: return letterhiveConfiguration;
        case 16: return kartlaneConfiguration;
        default: return basicConfiguration;
    }
}

const CreateGameConfiguration& CreateQuestionGameConfiguration::ForGame(std::uint32_t appID) const {
    // Casting const away is sound here because the other overload only selects a member and writes
    // nothing.
    return const_cast<CreateQuestionGameConfiguration*>(this)->ForGame(appID);
}

const CreateGameConfiguration& CreateQuestionGameConfiguration::GetWindowGameConfiguration(
    const Web::AppSettings* settings) const {
    // Null settings become id 0, which has no case and so ends at the basic record.
    return ForGame(settings != nullptr ? settings->appID : 0);
}

}  // namespace ZeltorKorvo::Panels
