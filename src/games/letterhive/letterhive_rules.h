#pragma once

#include <string>
#include <vector>

#include "src/data/resource.h"
#include "src/games/letterhive/game_mode.h"
#include "src/games/letterhive/wasp_phases.h"

namespace ZeltorKorvo::Letterhive {

// The game's rules as plain functions: the words a resource gives, their letters, the
// decoys' letters and the wasps a level sends.
class LetterhiveRules {
public:
    static constexpr int kMaxLetters = 15;

    // The word of a description: every blank removed, then at most the first 15 code points.
    static std::string TruncateWord(const std::string& description);
    // The code points of a word, each as UTF-8 text.
    static std::vector<std::string> Letters(const std::string& word);
    // A decoy's letter: the random integer from 0 to 24 added to "A", lower-cased.
    static std::string DecoyLetter(int draw);
    // The indices of the questions that give a word, in the resource's order.
    static std::vector<int> PlayableQuestions(const Models::Resource& resource);
    // The wasps a word of `level` (from 1) brings: none in the easy mode; one flying back
    // and forth on level 1; two bouncing ones on level 2 while no wasp is about; one
    // hunting on level 3 and a faster hunter from level 4 on.
    static std::vector<WaspPhases> WaspsFor(GameMode mode, int level, int waspsAbout);
};

}  // namespace ZeltorKorvo::Letterhive
