#pragma once

#include <memory>
#include <string>

namespace engine::media {
class AudioClip;
}
namespace engine::media {
class Sprite;
}

// One answer of a question in the screen UI's editor. The media are shared with the
// widgets that show them.
class SaveAnswerData {
public:
    std::string text;
    bool isCorrect = false;
    std::shared_ptr<engine::media::Sprite> sprite;
    // Carried from an edited resource so that saving it again keeps the answer's sound.
    std::shared_ptr<engine::media::AudioClip> audio;
};
