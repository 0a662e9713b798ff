#pragma once

namespace ZeltorKorvo::Kartlane {

struct AnswerToken;
class GameManager;

// The answer tokens on the lanes: dealt in a row ahead of the kart, never twice running in
// one lane, each lettered from the question's answers; they roll towards the kart, and one
// passed or collected is dealt again ahead of the last. The letters are forced right often
// enough that each leg brings its share of right tokens.
class TokenRoller {
public:
    // Deals every token for the question the manager's letters hold; the first question
    // starts the row at the kart.
    void Deal(GameManager& m, bool firstQuestion);
    // Rolls the tokens by `dt` seconds and deals again those passed or collected.
    void Step(GameManager& m, float dt);
    // The token nearest ahead of the kart in view names its answer on the strip.
    void UpdateStrip(GameManager& m);

private:
    void Place(GameManager& m, AnswerToken& token);

    float prevZPos_ = 0.0f;
    int prevRand_ = -1;
    float lastPos_ = 0.0f;
    int lastToken_ = -1;
    int totalCorrectSpawned_ = 0;
    int stripToken_ = -1;
};

}  // namespace ZeltorKorvo::Kartlane
