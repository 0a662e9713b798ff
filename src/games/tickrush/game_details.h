#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "src/games/tickrush/operation_type.h"

namespace ZeltorKorvo::Tickrush {

// One arithmetic problem as a germ carries it.
struct Problem {
    const OperationType* operation = &OperationType::DEFAULT;
    float operandOne = 0.0f;
    float operandTwo = 0.0f;
    float result = 0.0f;
};

// The round's choice, shared by every Tickrush component and kept across scene reloads:
// the operation, the difficulty or the custom numbers, the pairs a problem may use and
// the score of the round just ended. The set-up menus write it, the round reads it.
class GameDetails {
public:
    GameDetails() = delete;

    enum class NUMBER_TYPE { FIRST = 0, SECOND = 1 };
    enum class GameType { EASY = 0, MEDIUM = 1, HARD = 2, CUSTOM = 3, INVALID = 4 };

    static constexpr std::int16_t MAX_NUMBER_VALUE = 20;
    static constexpr std::int16_t MIN_NUMBER_VALUE = 0;
    static constexpr std::int16_t EasyNumberMax = 5;
    static constexpr std::int16_t MediumNumberMax = 10;
    static constexpr std::int16_t HardNumberMax = 20;

    static inline std::vector<const OperationType*> operationList;
    static inline std::uint32_t sScore = 0;
    static inline std::set<std::int16_t> sFirstSelectedOperands;
    static inline std::set<std::int16_t> sSecondSelectedOperands;
    static inline std::set<std::int16_t> sFirstAvailableOperands;
    static inline std::set<std::int16_t> sSecondAvailableOperands;
    static inline std::map<std::int16_t, std::vector<std::int16_t>> numberSets;
    static inline std::vector<std::int16_t> customOperands1;
    static inline std::vector<std::int16_t> customOperands2;
    static inline std::int16_t LargestFirstOperand = 0;
    static inline std::int16_t LargestSecondOperand = 0;
    static inline GameType gameType = GameType::INVALID;

    static std::set<std::int16_t>& FirstSelectedOperands() { return sFirstSelectedOperands; }
    static std::set<std::int16_t>& SecondSelectedOperands() { return sSecondSelectedOperands; }
    static std::set<std::int16_t>& FirstAvailableOperands() { return sFirstAvailableOperands; }
    static std::set<std::int16_t>& SecondAvailableOperands() { return sSecondAvailableOperands; }
    // The second operands allowed with `first`, or nullptr when it has no entry.
    static const std::vector<std::int16_t>* GetSetForFirstOperand(std::int16_t first);

    static void ResetOperation();
    static void ResetAvailableLists();
    static void ClearOperands();
    static void AddDifficultyNumbers(std::int16_t levelMax);
    static void AddCustom();
    static void ToggleSelection(NUMBER_TYPE type, std::int16_t num);
    static void SelectAll(NUMBER_TYPE type);
    static void ClearSelected(NUMBER_TYPE type);
    static std::int16_t FindLargest(const std::set<std::int16_t>& set);
    static void FindCustomLargestOperands();
    static void AddAllOperations();
    static void GenerateSets(const OperationType& operation);
    static void ResetGameInfo();

    // Draws one problem from the current choice into `out`. False (with an error logged,
    // `out` unchanged) when there is nothing to draw from.
    static bool DrawProblem(Problem& out);
    // A number as a germ shows it: whole numbers without a decimal part.
    static std::string NumberText(float value);

private:
    // Whether numberSets were last generated for this operation and the operands chosen now.
    static bool SetsAreFor(const OperationType& operation);

    // The choice numberSets were last generated from; valid until a reset or a failed
    // generation. A draw generates them again only when the choice has changed.
    static inline bool setsValid_ = false;
    static inline const OperationType* setsOperation_ = nullptr;
    static inline std::set<std::int16_t> setsFirst_;
    static inline std::set<std::int16_t> setsSecond_;
};

}  // namespace ZeltorKorvo::Tickrush
