/*
 * Decides which answer letter a coin shows and whether it counts as right, and keeps that choice
 * in step with the current question. Start picks a first answer from the game manager's letters;
 * Update picks again when the manager's question serial changes or the refresh timer runs out. The
 * right and wrong setters hand over to each other when the question lacks their kind of answer,
 * and they drive the manager's count of wrong tokens. Sounds follow a position kept in the player,
 * so its tokens share one rising and falling scale.
 */
#include "src/games/dashlo/answer_token.h"

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/speed_boost.h"
#include "src/games/dashlo/static_sound_library.h"
#include "src/games/dashlo/utils.h"

namespace ZeltorKorvo::Dashlo {

engine::Color AnswerToken::ColourOf(const std::string& letter) {
    if (letter == "A") return {0.90f, 0.22f, 0.20f, 1.0f};
    if (letter == "B") return {0.20f, 0.45f, 0.95f, 1.0f};
    if (letter == "C") return {0.20f, 0.75f, 0.30f, 1.0f};
    if (letter == "D") return {0.98f, 0.78f, 0.12f, 1.0f};
    return {0.6f, 0.6f, 0.6f, 1.0f};
}

engine::Color AnswerToken::InkOf(const std::string& letter) {
    if (letter == "C" || letter == "D") return {0.07f, 0.08f, 0.18f, 1.0f};
    return engine::Color::White();
}

void AnswerToken::Start() {
    if (!gameManager) {
        if (auto* gc = engine::GameObject::FindWithTag("GameController")) gameManager = engine::Ref<GameManager>(gc->GetComponent<GameManager>());
    }
    AssignAnswer();
    InitSounds();
    // Recorded after the first assignment, so that the first Update does not see a changed serial
    // and choose again.
    if (gameManager) prevQuestion = gameManager->questionSerial;
    if (!player) {
        if (auto* p = engine::GameObject::FindWithTag("Player")) player = engine::Ref<Player>(p->GetComponent<Player>());
    }
}

void AnswerToken::InitSounds() {
    answerSounds.clear();
    auto* library = StaticSoundLibrary::instance.Get();
    // The order is the scale: answerSoundPos indexes this list from 0 to 6. Without a library null
    // entries are stored, so the list still has its seven places.
    for (const char* name : {"sfx_answerWrong", "sfx_answerI", "sfx_answerII", "sfx_answerIII", "sfx_answerV",
                             "sfx_answerVI", "sfx_answerBoost"}) {
        answerSounds.push_back(library != nullptr ? library->GetSound(name) : nullptr);
    }
}

void AnswerToken::Update() {
    if (isTimer) {
        timer += engine::Time::deltaTime();
        if (timer >= refreshTime) EndTimer();
    }
    if (const GameManager* gm = gameManager.Get(); gm != nullptr && gm->questionSerial != prevQuestion) {
        prevQuestion = gm->questionSerial;
        ReassignAnswer();
    }
    // The coin turns with the camera about the tube, so its letter reads upright. The
    // rotation's own x and y components are passed on as angles, as they always were.
    if (player && player->mainCamera) {
        const engine::Quaternion q = transform()->rotation();
        const float roll = player->CameraRoll();
        transform()->SetRotation(engine::Quaternion::Euler(q.x, q.y, roll));
    }
}

// StartTimer only raises the flag, so the timer has to be zeroed here for the next wait to run its
// full length. The new answer is chosen before the coin is shown again.
void AnswerToken::EndTimer() {
    AssignAnswer();
    if (cylinder) cylinder->SetActive(true);
    isTimer = false;
    timer = 0.0f;
}

bool AnswerToken::Collectable() const { return cylinder && cylinder->activeSelf(); }

void AnswerToken::HideCoin() {
    if (cylinder) cylinder->SetActive(false);
}

void AnswerToken::AssignAnswer() {
    GameManager* gm = gameManager.Get();
    if (gm == nullptr) return;
    if (transform()->position().z > gm->zNextCorrectPosition) {
        SetAsCorrectAnswer();
        // Moving the mark on keeps the tokens that follow from all qualifying by the same mark.
        gm->IncreaseNextCorrectPosition();
        return;
    }
    const bool boosting = player && player->boost && player->boost->IsZooming();
    if (boosting || gm->TooManyWrong()) {
        SetAsCorrectAnswer();
        return;
    }
    SetAsRandomAnswer();
}

// A draw of 0 asks for a right answer and any other for a wrong one; the setter may still switch
// when the question has no such answer.
void AnswerToken::SetAsRandomAnswer() {
    randomNum = Utils::RandomRange(0, 10);
    if (randomNum == 0) {
        SetAsCorrectAnswer();
    } else {
        SetAsIncorrectAnswer();
    }
}

// A right token asks for a right answer again, so those forced by AssignAnswer survive a question
// change. A wrong one gets a fresh draw, without the tests for the mark, the boost or the run of
// wrong tokens.
void AnswerToken::ReassignAnswer() {
    if (isCorrect) {
        SetAsCorrectAnswer();
    } else {
        SetAsRandomAnswer();
    }
}

// The two setters cannot call each other endlessly: this one hands over only when a wrong answer
// exists, and SetAsIncorrectAnswer hands back only when none does.
void AnswerToken::SetAsCorrectAnswer() {
    GameManager* gm = gameManager.Get();
    if (gm == nullptr) return;
    // Without a right answer to show, the token stays a wrong one.
    if (!gm->letters.HasCorrect() && gm->letters.HasWrong()) {
        SetAsIncorrectAnswer();
        return;
    }
    isCorrect = gm->letters.HasCorrect();
    letter = gm->GetCorrectAnswerLetter();
    answer = gm->GetCorrectAnswerString();
    AssignTexture();
    gm->ResetWrongCount();
}

void AnswerToken::SetAsIncorrectAnswer() {
    GameManager* gm = gameManager.Get();
    if (gm == nullptr) return;
    // Without a wrong answer to show, every token is a right one.
    if (!gm->letters.HasWrong()) {
        if (gm->letters.HasCorrect()) {
            SetAsCorrectAnswer();
            return;
        }
        // Nothing usable at all: a blank grey coin that counts as wrong.
        isCorrect = false;
        letter.clear();
        answer.clear();
        // AssignTexture leaves the coin untouched for a letter outside A to D, so the blank look
        // is set directly.
        if (coin) coin->color = ColourOf("");
        if (coinLetter) coinLetter->text.clear();
        return;
    }
    isCorrect = false;
    letter = gm->GetRandomIncorrectAnswerLetter();
    // Looked up by the letter just drawn, so that text and letter belong to the same answer.
    answer = gm->GetIncorrectAnswerString(letter).value_or("");
    AssignTexture();
    gm->IncreaseWrongCount();
}

void AnswerToken::AssignTexture() {
    if (letter != "A" && letter != "B" && letter != "C" && letter != "D") return;
    if (coin) coin->color = ColourOf(letter);
    if (coinLetter) {
        coinLetter->text = letter;
        coinLetter->color = InkOf(letter);
    }
}

// Steps up before playing: from position 0 a right answer plays entry 1, and at 6 it stays on the
// last entry. The position moves even when there is no library to play the sound.
void AnswerToken::PlayCorrectSound() {
    if (!player) return;
    int& pos = player->answerSoundPos;
    if (pos < 6) ++pos;
    auto* library = StaticSoundLibrary::instance.Get();
    if (library != nullptr && pos < static_cast<int>(answerSounds.size())) {
        library->PlayCorrectAnswer(answerSounds[static_cast<std::size_t>(pos)]);
    }
}

// Steps down before playing, so a wrong answer at position 3 plays entry 2, and one at 0 repeats
// entry 0.
void AnswerToken::PlayIncorrectSound() {
    if (!player) return;
    int& pos = player->answerSoundPos;
    if (pos > 0) --pos;
    auto* library = StaticSoundLibrary::instance.Get();
    if (library != nullptr && pos < static_cast<int>(answerSounds.size())) {
        library->PlayWrongAnswer(answerSounds[static_cast<std::size_t>(pos)]);
    }
}

}  // namespace ZeltorKorvo::Dashlo
