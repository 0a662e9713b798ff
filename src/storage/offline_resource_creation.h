#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/resource.h"
#include "src/web/game_data.h"
#include "src/web/question_data.h"

namespace engine::media {
class Texture2D;
class AudioClip;
}  // namespace engine::media

namespace ZeltorKorvo {

// Stores a resource authored without a connection: its pictures under "Images/", its
// sounds under "Audio/", and the record as "Json/<id>.json" with the status
// createdOffline. The values stay after Save; the next resource overwrites them.
class OfflineResourceCreation {
public:
    Web::GameData gamedata;
    std::vector<Web::QuestionData> questionData;
    std::shared_ptr<engine::media::Texture2D> resourceImage;
    std::shared_ptr<engine::media::AudioClip> audioClip;

    // Set by the hub: the signed-in user's first name, and the service's public web host
    // of the placeholder addresses (without a trailing "/"; the web client's base address
    // when empty).
    std::function<std::string()> currentUserFirstName;
    std::string publicWebHost;

    void SetGamedata(const Web::GameData& data);
    void SetQuestions(const std::vector<Web::QuestionData>& questions);
    void SetImageTexture(std::shared_ptr<engine::media::Texture2D> texture);

    // Writes the media and the record under a free local id from 1000 to 9998, never one
    // that is already stored. The id, or nullopt when the record could not be written.
    std::optional<int> Save();

    // The record Save stores; writes the question and answer media on the way. Save
    // writes the cover media first.
    Models::Resource CombineData();

private:
    void SaveAudio();
    void SaveImageURL();
    std::string SaveQuestionImage(const Web::QuestionData& question);
    std::string SaveQuestionAudio(const Web::QuestionData& question);
    // An answer's media value: a "base64" payload is written as a file and its local path
    // returned; anything else is kept as given.
    std::string StoreAnswerMedia(const std::string& value, bool picture);
    std::optional<int> SaveGame(Models::Resource& resource);
    std::string Host() const;
    // Current UTC ticks, above every value this instance gave out before.
    std::int64_t NextTicks();

    std::int64_t lastTicks_ = 0;
};

}  // namespace ZeltorKorvo
