/*
 * Keeps the numbers and operations a Tickrush round draws from and turns them into arithmetic
 * problems. The selected operand sets are filled from a difficulty limit or from the custom lists,
 * and DrawProblem then picks an operation, a first operand and one of its permitted partners. The
 * partners come from GenerateSets, whose result is cached with a snapshot of the choice it was
 * made for. All of this is static state, so a change made by one caller is seen by the next draw,
 * and operations and operands have to be chosen before drawing.
 */
#include "src/games/tickrush/game_details.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ZeltorKorvo::Tickrush {

namespace {

bool InRange(std::int16_t num) {
    return num >= GameDetails::MIN_NUMBER_VALUE && num <= GameDetails::MAX_NUMBER_VALUE;
}

}  // namespace

// The pointer leads into numberSets, so it holds only until GenerateSets or ResetGameInfo empties
// the map. find is used because operator[] would add an empty entry for an unknown operand.
const std::vector<std::int16_t>* GameDetails::GetSetForFirstOperand(std::int16_t first) {
    auto it = numberSets.find(first);
    return it == numberSets.end() ? nullptr : &it->second;
}

void GameDetails::ResetOperation() { operationList.clear(); }

void GameDetails::ResetAvailableLists() {
    for (int n = MIN_NUMBER_VALUE; n <= MAX_NUMBER_VALUE; ++n) {
        sFirstAvailableOperands.insert(static_cast<std::int16_t>(n));
        sSecondAvailableOperands.insert(static_cast<std::int16_t>(n));
    }
}

// Leaves the custom lists alone, which lets AddCustom empty the sets and refill them from those
// lists.
void GameDetails::ClearOperands() {
    sFirstSelectedOperands.clear();
    sSecondSelectedOperands.clear();
}

void GameDetails::AddDifficultyNumbers(std::int16_t levelMax) {
    ClearOperands();
    for (int n = 0; n <= levelMax; ++n) {
        sFirstSelectedOperands.insert(static_cast<std::int16_t>(n));
        sSecondSelectedOperands.insert(static_cast<std::int16_t>(n));
    }
    LargestFirstOperand = levelMax;
    LargestSecondOperand = levelMax;
}

void GameDetails::AddCustom() {
    ClearOperands();
    sFirstSelectedOperands.insert(customOperands1.begin(), customOperands1.end());
    sSecondSelectedOperands.insert(customOperands2.begin(), customOperands2.end());
    FindCustomLargestOperands();
}

// Being in the custom list, not in the selected set, decides the direction. With 3 absent from
// both, one call adds it to both and the next removes it from both. The largest operand is
// searched again because the number removed may have been the largest.
void GameDetails::ToggleSelection(NUMBER_TYPE type, std::int16_t num) {
    if (!InRange(num)) {
        engine::Log::Error("GameDetails.ToggleSelection: " + std::to_string(num) + " is outside 0..20");
        return;
    }
    const bool first = type == NUMBER_TYPE::FIRST;
    if (!first && type != NUMBER_TYPE::SECOND) {
        engine::Log::Error("GameDetails.ToggleSelection: invalid operand type");
        return;
    }
    auto& selected = first ? sFirstSelectedOperands : sSecondSelectedOperands;
    auto& custom = first ? customOperands1 : customOperands2;
    auto it = std::find(custom.begin(), custom.end(), num);
    if (it != custom.end()) {
        selected.erase(num);
        custom.erase(it);
    } else {
        selected.insert(num);
        custom.push_back(num);
    }
    (first ? LargestFirstOperand : LargestSecondOperand) = FindLargest(selected);
}

void GameDetails::SelectAll(NUMBER_TYPE type) {
    const bool first = type == NUMBER_TYPE::FIRST;
    const bool valid = first || type == NUMBER_TYPE::SECOND;
    for (int n = MIN_NUMBER_VALUE; n <= MAX_NUMBER_VALUE; ++n) {
        if (!valid) {
            engine::Log::Error("GameDetails.SelectAll: invalid operand type");
            continue;
        }
        const auto num = static_cast<std::int16_t>(n);
        const auto& available = first ? sFirstAvailableOperands : sSecondAvailableOperands;
        // A number missing from the available set is passed over, so neither the selection nor the
        // custom list gets it.
        if (available.count(num) == 0) continue;
        (first ? sFirstSelectedOperands : sSecondSelectedOperands).insert(num);
        (first ? customOperands1 : customOperands2).push_back(num);
        (first ? LargestFirstOperand : LargestSecondOperand) = MAX_NUMBER_VALUE;
    }
}

// The custom list is emptied with the set; otherwise a later AddCustom would bring the cleared
// numbers back.
void GameDetails::ClearSelected(NUMBER_TYPE type) {
    if (type == NUMBER_TYPE::FIRST) {
        sFirstSelectedOperands.clear();
        customOperands1.clear();
    } else if (type == NUMBER_TYPE::SECOND) {
        sSecondSelectedOperands.clear();
        customOperands2.clear();
    } else {
        engine::Log::Error("GameDetails.ClearSelected: invalid operand type");
    }
}

// A std::set is sorted in ascending order, so its last element is the largest: {2, 4, 9} gives 9.
std::int16_t GameDetails::FindLargest(const std::set<std::int16_t>& set) { return set.empty() ? 0 : *set.rbegin(); }

void GameDetails::FindCustomLargestOperands() {
    LargestFirstOperand = FindLargest(sFirstSelectedOperands);
    LargestSecondOperand = FindLargest(sSecondSelectedOperands);
}

void GameDetails::AddAllOperations() {
    operationList = {&OperationType::ADDITION, &OperationType::SUBTRACTION, &OperationType::MULTIPLICATION,
                     &OperationType::DIVISION};
}

// Maps each first operand to the second operands it may be paired with. Division admits divisors
// only, so quotients are whole: with first {6, 7} and second {2, 3, 5}, 6 gets {2, 3}, while 7,
// which none of them divides, falls back to {1, 7}. Fallback partners need not be among the
// selected second operands.
void GameDetails::GenerateSets(const OperationType& operation) {
    numberSets.clear();
    // Cleared before the operation is checked, so a rejected operation leaves the cache marked
    // invalid. Operations are told apart by address, so callers must pass the shared OperationType
    // objects and not copies.
    setsValid_ = false;
    const bool division = &operation == &OperationType::DIVISION;
    if (!division && &operation != &OperationType::ADDITION && &operation != &OperationType::SUBTRACTION &&
        &operation != &OperationType::MULTIPLICATION) {
        engine::Log::Error("Trying to generate a set for an invalid operation!");
        return;
    }
    for (std::int16_t a : sFirstSelectedOperands) {
        std::vector<std::int16_t> partners;
        for (std::int16_t b : sSecondSelectedOperands) {
            // Testing b != 0 first keeps a % b from dividing by zero.
            if (!division || (b != 0 && a % b == 0)) partners.push_back(b);
        }
        if (division && partners.empty()) {
            partners.push_back(1);
            if (a != 0) partners.push_back(a);
        }
        numberSets[a] = std::move(partners);
    }
    setsValid_ = true;
    setsOperation_ = &operation;
    // These are copies, so a later edit of the selected sets shows up as a difference in
    // SetsAreFor.
    setsFirst_ = sFirstSelectedOperands;
    setsSecond_ = sSecondSelectedOperands;
}

bool GameDetails::SetsAreFor(const OperationType& operation) {
    return setsValid_ && setsOperation_ == &operation && setsFirst_ == sFirstSelectedOperands &&
           setsSecond_ == sSecondSelectedOperands;
}

void GameDetails::ResetGameInfo() {
    ResetOperation();
    sScore = 0;
    ClearSelected(NUMBER_TYPE::SECOND);
    ClearSelected(NUMBER_TYPE::FIRST);
    ResetAvailableLists();
    numberSets = {};
    setsValid_ = false;
    gameType = GameType::INVALID;
}

bool GameDetails::DrawProblem(Problem& out) {
    if (operationList.empty()) {
        engine::Log::Error("GameDetails.DrawProblem: no operation chosen");
        return false;
    }
    const OperationType* operation =
        operationList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(operationList.size())))];
    // The sets follow from the operation and the chosen operands alone.
    if (!SetsAreFor(*operation)) GenerateSets(*operation);
    if (sFirstSelectedOperands.empty()) {
        engine::Log::Error("GameDetails.DrawProblem: no first operands");
        return false;
    }
    const auto pick = engine::Random::Range(0, static_cast<int>(sFirstSelectedOperands.size()));
    // A set cannot be indexed, so the iterator walks pick steps up from the smallest operand.
    const std::int16_t first = *std::next(sFirstSelectedOperands.begin(), pick);
    const std::vector<std::int16_t>* partners = GetSetForFirstOperand(first);
    // Addition with no second operands chosen ends here, for instance; division does not, because
    // GenerateSets gives it a fallback.
    if (partners == nullptr || partners->empty()) {
        engine::Log::Error("Invalid amount of denominators!");
        return false;
    }
    const std::int16_t second =
        (*partners)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(partners->size())))];
    float a = first;
    float b = second;
    float result = 0.0f;
    if (operation == &OperationType::ADDITION) {
        result = a + b;
    } else if (operation == &OperationType::SUBTRACTION) {
        // The larger operand goes first, so 3 and 8 become 8 - 3 = 5 and the result is not
        // negative.
        if (b > a) std::swap(a, b);
        result = a - b;
    } else if (operation == &OperationType::MULTIPLICATION) {
        result = a * b;
    } else {
        result = a / b;
    }
    // The output is written only after the checks above have passed, which keeps it untouched on
    // failure.
    out.operation = operation;
    out.operandOne = a;
    out.operandTwo = b;
    out.result = result;
    return true;
}

std::string GameDetails::NumberText(float value) {
    if (std::floor(value) == value) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace ZeltorKorvo::Tickrush
