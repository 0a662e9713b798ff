#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

namespace ZeltorKorvo::Dashlo {

class GameManager;
class Player;

// A lettered coin on a cube: correct (the letter of the right answer) or wrong (the
// letter of a wrong one). Past each mark along the tube a token is made correct; so are
// tokens made during a boost or after three wrong ones in a row; otherwise one in ten.
// A question without a right answer only has wrong tokens, one without a wrong answer
// only right ones.
class AnswerToken : public engine::Component {
public:
    static constexpr float kRefreshTime = 3.0f;

    std::string answer;
    std::string letter;
    bool isCorrect = false;
    engine::Ref<engine::GameObject> cylinder;
    engine::Ref<engine::MeshRenderer> coin;
    engine::Ref<engine::TextMesh> coinLetter;
    bool isTimer = false;
    float timer = 0.0f;
    float refreshTime = kRefreshTime;
    int prevQuestion = -2;
    int randomNum = 0;
    std::vector<std::shared_ptr<engine::media::AudioClip>> answerSounds;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gameManager;

    const std::string& Answer() const { return answer; }
    const std::string& Letter() const { return letter; }

    void Start() override;
    void Update() override;

    void AssignAnswer();
    void SetAsCorrectAnswer();
    void SetAsIncorrectAnswer();
    void SetAsRandomAnswer();
    void PlayCorrectSound();
    void PlayIncorrectSound();
    void StartTimer() { isTimer = true; }
    // Whether the coin can be picked up (it is not waiting for its refresh).
    bool Collectable() const;
    void HideCoin();

    // The coin colour of each letter.
    static engine::Color ColourOf(const std::string& letter);
    // The ink of the letter on that colour: white on the dark ones, dark on the light green
    // and yellow, so that the letter reads.
    static engine::Color InkOf(const std::string& letter);

private:
    void ReassignAnswer();
    void EndTimer();
    void AssignTexture();
    void InitSounds();
};

}  // namespace ZeltorKorvo::Dashlo
