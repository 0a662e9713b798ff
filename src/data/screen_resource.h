#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "src/data/game_id.h"

namespace engine::media {
class Texture2D;
class AudioClip;
}  // namespace engine::media

// The screen UI's resource records: camelCase twins of the service's records, copied by
// ResourceConverter.
namespace ZeltorKorvoGames::Core {

// Where the app keeps a copy of a screen resource.
enum class ResourceCreationStatus : std::int32_t {
    Server = 0,
    LocalCopy = 1,
    LocalCreated = 2,
};
void PrintTo(ResourceCreationStatus status, std::ostream* os);

struct Answer {
    std::string text;
    std::string iconURL;
    bool isCorrect = false;
    std::string soundURL;
    // Filled at run time.
    std::shared_ptr<engine::media::Texture2D> spriteIcon;
    std::shared_ptr<engine::media::AudioClip> audioClip;
};

struct Question {
    std::int32_t questionID = 0;
    std::string type;
    std::string difficultyLevel;
    std::string incorrectMessage;
    std::string questionSoundURL;
    std::string title;
    std::uint32_t resource = 0;
    std::string questionImageURL;
    std::uint32_t answerType = 0;
    std::string description;
    std::vector<Answer> answers;
};

struct Resource {
    UI::Screens::GameID gameID = UI::Screens::GameID::noGame;
    bool isSparkAssignment = false;
    std::int32_t id = 0;
    std::string title;
    std::string dueDate;
    std::string imageURL;
    std::string soundURL;
    std::string description;
    std::uint32_t hi5Count = 0;
    bool userHifive = false;
    std::uint32_t reflectionCount = 0;
    std::string assignmentDate;
    bool completed = false;
    std::int32_t assignedBy = 0;
    std::string assignedByName;
    bool isAssignment = false;
    std::string creatorUsername;
    std::uint32_t views = 0;
    std::string creatorAvatar;
    std::string message;
    std::uint32_t status = 0;
    std::int32_t sparkID = 0;
    // The service's language id (1 English, 2 Spanish); 0 when unknown.
    std::uint32_t language = 0;
    std::vector<Question> questions;
    ResourceCreationStatus creationStatus = ResourceCreationStatus::Server;
};

struct ResourceList {
    std::vector<Resource> resources;
};

}  // namespace ZeltorKorvoGames::Core
