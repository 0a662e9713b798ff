#pragma once

#include "src/authoring/screens/question_configuration.h"

class ILocalization;

// The screen UI's per-game question shapes. They come from the same table as the window
// editor's (CreateQuestionGameConfiguration::Standard), so both editors accept the same
// questions.
class ConfigureQuestionForms {
public:
    // A fresh configuration for the game; its texts are looked up through `localization` in
    // the language current at the call (without one they are the keys). A game outside the
    // table (noGame, tickrush) gets the defaults and no texts.
    static QuestionConfiguration GetConfigurationFromGameID(ZeltorKorvoGames::UI::Screens::GameID gameId,
                                                            ILocalization* localization = nullptr);
};
