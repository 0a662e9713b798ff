#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo::DevTools {

// Fills the service with numbered Letterhive test resources and questions, one button press
// at a time, under a test account. The resource number survives runs under "index"; the
// question number starts at 0 in each run.
class CreateWordsTest : public engine::Component {
public:
    static constexpr const char* kIndexKey = "index";
    static constexpr unsigned kLetterhiveGameId = 15;

    // Taken from WebAPI::Instance() at start.
    engine::Ref<Web::WebAPI> webAPI;
    // The resource created last in this run; 0 until one is.
    int resourceID = 0;
    // The number of the next test resource.
    int index = 0;
    // The number of the next test question.
    int questionIndex = 0;
    // Set in the scene: the test account (secret; never logged).
    std::string username;
    std::string password;

    // Signs in with the test account and reads `index`.
    void Start() override;
    // Creates "Game title <index>"; on success keeps its id and stores index + 1.
    void CreateGame();
    // Creates "question <questionIndex>" under the resource created last.
    void AddQuestion();
};

}  // namespace ZeltorKorvo::DevTools
