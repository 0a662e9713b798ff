#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/authoring/screens/save_answer_data.h"

// One question of a resource in the screen UI's editor.
class SaveQuestionData {
public:
    static constexpr std::int32_t kNotSaved = -1;

    // The service's question id; kNotSaved for a question the service does not have yet.
    std::int32_t id = kNotSaved;
    // Names this question for the length of the editing, also in copies of the record.
    std::uint64_t key = NextKey();
    std::string text;
    std::shared_ptr<engine::media::Sprite> sprite;
    std::shared_ptr<engine::media::AudioClip> audio;
    // In display order.
    std::vector<SaveAnswerData> answers;

private:
    static std::uint64_t NextKey() {
        static std::uint64_t last = 0;
        return ++last;
    }
};
