/*
 * Turns a resource authored without a connection into stored files. The setters collect game data,
 * questions and a cover picture; Save then writes the cover media, builds the record and stores it
 * under a free local id. The cover steps put their new addresses into gamedata, which CombineData
 * reads, so they must run before it. Media names combine a fixed prefix with a tick count that
 * never repeats within one object.
 */
#include "src/storage/offline_resource_creation.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/json/record.h"
#include "engine/media/texture2d.h"
#include "engine/media/wav.h"
#include "engine/text/base64.h"
#include "engine/text/date_time.h"
#include "src/data/owner_only_file.h"
#include "src/storage/base64_encoder.h"
#include "src/storage/file_saver.h"
#include "src/storage/local_storage.h"
#include "src/web/web_api.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo {

namespace {

// Returns a copy of the first matching value; nullopt means that the key is absent, which differs
// from a key with empty text.
std::optional<std::string> Lookup(const Utils::JsonUtil::TextMap& map, const std::string& key) {
    for (const auto& [name, value] : map) {
        if (name == key) return value;
    }
    return std::nullopt;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

// Strictly increasing even if the clock stands still or is set back: with lastTicks_ at 100, a
// reading of 100 or 90 gives 101. Several files saved in quick succession thus get different
// names.
std::int64_t OfflineResourceCreation::NextTicks() {
    std::int64_t ticks = engine::text::DateTime::UtcNow().Ticks();
    if (ticks <= lastTicks_) ticks = lastTicks_ + 1;
    lastTicks_ = ticks;
    return ticks;
}

// A configured host is used exactly as given, while slashes at the end of the client's url are
// dropped so that appending "/static/..." does not double them. With neither, the host is empty
// and the addresses start at "/static/".
std::string OfflineResourceCreation::Host() const {
    if (!publicWebHost.empty()) return publicWebHost;
    const Web::WebAPI* api = Web::WebAPI::Instance();
    std::string host = api != nullptr ? api->url : std::string();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

// Replaces gamedata whole, including cover addresses from an earlier save, so it belongs before
// Save.
void OfflineResourceCreation::SetGamedata(const Web::GameData& data) {
    engine::Log::Info("offlineGameID: " + std::to_string(data.gameID));
    gamedata = data;
}

void OfflineResourceCreation::SetQuestions(const std::vector<Web::QuestionData>& questions) {
    engine::Log::Info("OfflineQuestions: " + std::to_string(questions.size()));
    questionData = questions;
}

// The texture is shared, not copied; SaveImageURL later changes its name.
void OfflineResourceCreation::SetImageTexture(std::shared_ptr<engine::media::Texture2D> texture) {
    resourceImage = std::move(texture);
}

void OfflineResourceCreation::SaveAudio() {
    if (!audioClip) return;
    std::string name;
    // NextTicks is unique only within this object, so the loop also skips names that are already
    // on disk.
    do {
        name = "_ResourceAudio_" + std::to_string(NextTicks());
    } while (Exists(Storage::LocalStorage::AudioPath() + "/" + name + ".wav"));
    const std::string path = Storage::LocalStorage::AudioPath() + "/" + name;
    engine::Log::Info("SoundDownloader::Saving audioPath: " + path);
    // FileSaver gets the path without ".wav", but the address includes it. AudioFile later takes
    // the last segment of that address and arrives at this same file. Without a clip, or when the
    // write fails, gamedata keeps the value it had.
    if (Storage::FileSaver().SaveAudio(path, *audioClip)) gamedata.base64Audio = Host() + "/static/sounds/" + name + ".wav";
}

void OfflineResourceCreation::SaveImageURL() {
    if (!resourceImage) return;
    std::string name;
    do {
        // Here the extension is part of the name from the start, unlike for sounds, because
        // ImageFile keeps the extension of an address.
        name = "_ResourceImage_" + std::to_string(NextTicks()) + ".jpeg";
    } while (Exists(Storage::LocalStorage::ImagesPath() + "/" + name));
    resourceImage->name = name;
    if (Storage::FileSaver().SaveImage(*resourceImage, Storage::LocalStorage::ImagesPath() + "/" + name)) {
        gamedata.base64Icon = Host() + "/static/images/" + name;
    }
}

// Returns the local path instead of a web address; ImageFile uses only the last segment, so both
// forms lead to the same stored file. A question without a picture, or a failed write, gives "".
// The sprite is renamed although the question is const, because it is reached through a pointer.
std::string OfflineResourceCreation::SaveQuestionImage(const Web::QuestionData& question) {
    if (!question._iconSprite) return {};
    std::string path;
    do {
        path = Storage::LocalStorage::ImagesPath() + "/_QuestionImage_" + std::to_string(NextTicks()) + ".jpeg";
    } while (Exists(path));
    question._iconSprite->name = std::filesystem::path(path).filename().string();
    return Storage::FileSaver().SaveImage(*question._iconSprite, path) ? path : std::string();
}

std::string OfflineResourceCreation::SaveQuestionAudio(const Web::QuestionData& question) {
    if (!question._soundAudio) return {};
    std::string base;
    do {
        base = Storage::LocalStorage::AudioPath() + "/_questionAudio_" + std::to_string(NextTicks());
    } while (Exists(base + ".wav"));
    engine::Log::Info("SoundDownloader::Saving audioPath: " + base);
    // Saved by its base path but returned with ".wav", so that the result names the real file.
    return Storage::FileSaver().SaveAudio(base, *question._soundAudio) ? base + ".wav" : std::string();
}

// Answers carry their media as text. A value without the prefix is taken as an address and
// returned unchanged; one with it is decoded, written to a file and replaced by that file's path,
// which keeps the payload out of the record. A payload that cannot be decoded or written gives "",
// so the answer is kept without that medium.
std::string OfflineResourceCreation::StoreAnswerMedia(const std::string& value, bool picture) {
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test.
    if (value.rfind(Base64Encoder::kPrefix, 0) != 0) return value;
    const std::optional<std::vector<std::uint8_t>> bytes = engine::text::Base64::Decode(value.substr(6));
    if (!bytes) {
        engine::Log::Error("An answer's media payload is not Base64; it is not stored");
        return {};
    }
    if (picture) {
        std::shared_ptr<engine::media::Texture2D> texture = engine::media::Texture2D::FromEncoded(*bytes);
        if (!texture) return {};
        std::string path;
        do {
            path = Storage::LocalStorage::ImagesPath() + "/_AnswerImage_" + std::to_string(NextTicks()) + ".jpeg";
        } while (Exists(path));
        return Storage::FileSaver().SaveImage(*texture, path) ? path : std::string();
    }
    // Sounds must be WAV data; other formats yield no clip.
    const engine::media::WavReadResult sound = engine::media::Wav::Decode(*bytes);
    if (!sound.clip) return {};
    std::string base;
    do {
        base = Storage::LocalStorage::AudioPath() + "/_answerAudio_" + std::to_string(NextTicks());
    } while (Exists(base + ".wav"));
    return Storage::FileSaver().SaveAudio(base, *sound.clip) ? base + ".wav" : std::string();
}

// Not a pure conversion: it writes the media of questions and answers as it goes, so each call
// makes new files under new names.
Models::Resource OfflineResourceCreation::CombineData() {
    engine::Log::Info("Combining Resource:");
    Models::Resource resource;
    resource.title = gamedata.title;
    resource.description = gamedata.description;
    resource.sparkID = gamedata.sparkID;
    resource.creator_username = currentUserFirstName ? currentUserFirstName() : std::string();
    resource.type = gamedata.appTypeID;
    resource.grade_subject = std::to_string(gamedata.subjectID);
    resource.subject.id = static_cast<std::uint32_t>(gamedata.subjectID);
    resource.grade.id = static_cast<std::uint32_t>(gamedata.gradeID);
    // A provisional id, which SaveGame replaces with the local one.
    resource.id = gamedata.resourceID;
    resource.game = gamedata.gameID;
    resource.language = static_cast<std::uint32_t>(gamedata.languageID);
    resource.resource_image = gamedata.base64Icon;
    resource.sound = gamedata.base64Audio;
    resource.resource_audio = gamedata.base64Audio;
    resource.resourceStatus = Models::ResourceLocalStatus::createdOffline;
    // Taken once, so all answers of the resource share one creation time.
    const std::string createdAt = engine::text::DateTime::UtcNow().ToString();
    for (const Web::QuestionData& data : questionData) {
        engine::Log::Info("QUESTIOINS COUNT: " + std::to_string(questionData.size()));
        // The reference stays valid because the vector does not grow again until the next pass,
        // which takes a new one.
        Models::Question& question = resource.questions.emplace_back();
        question.title = data.title;
        question.id = data.questionID;
        question.order = static_cast<std::uint32_t>(data.order);
        question.question_image = SaveQuestionImage(data);
        question.question_sound = SaveQuestionAudio(data);
        question.description = data.description;
        question.difficulty_level = data.difficultyLevel;
        question.incorrect_message = data.incorrectAnswerMessage;
        const auto addAnswers = [&](const std::vector<Utils::JsonUtil::TextMap>& answers, bool correct) {
            for (const Utils::JsonUtil::TextMap& map : answers) {
                Models::Answer& answer = question.answer.emplace_back();
                answer.is_correct = correct;
                answer.created_at = createdAt;
                if (auto text = Lookup(map, "text")) answer.text = *text;
                std::optional<std::string> sound = Lookup(map, "base64_audio");
                // The second key is tried only when the first is absent; an empty "base64_audio"
                // still wins over "base64_sound".
                if (!sound) sound = Lookup(map, "base64_sound");
                if (sound) answer.sound = StoreAnswerMedia(*sound, false);
                if (auto icon = Lookup(map, "base64_icon")) answer.icon = StoreAnswerMedia(*icon, true);
            }
        };
        // Correct answers go in first, so the stored order does not follow any mixed order in
        // which they were shown.
        addAnswers(data.correctAnswers, true);
        addAnswers(data.incorrectAnswers, false);
    }
    return resource;
}

std::optional<int> OfflineResourceCreation::SaveGame(Models::Resource& resource) {
    engine::Log::Info("GAMEID: " + std::to_string(resource.questions.size()));
    constexpr int kFirst = 1000;
    constexpr int kEnd = 9999;
    int id = engine::Random::Range(kFirst, kEnd);
    // A taken id would replace another stored resource: take the next free one instead.
    for (int tries = 0; tries < kEnd - kFirst && Exists(Storage::LocalStorage::ResourceFile(id)); ++tries) {
        // Wraps within 1000 to 9998: after 9998 the next candidate is 1000. Those are 8999 ids and
        // the loop makes at most 8999 steps, so it can try each of them before giving up.
        id = id + 1 < kEnd ? id + 1 : kFirst;
    }
    // The loop also ends when its steps run out, so the last candidate has to be tested once more.
    if (Exists(Storage::LocalStorage::ResourceFile(id))) {
        engine::Log::Error("No free local id is left for an offline resource");
        return std::nullopt;
    }
    // Set before the record is turned into text, so that the id inside the file matches its name.
    // LocalStorage depends on this when it finds the file to delete and leaves out the resource's
    // own record. The caller sees the new id too.
    resource.id = id;
    if (!Storage::FileSaver().SaveString(engine::json::ToJsonText(resource), Storage::LocalStorage::ResourceFile(id))) {
        return std::nullopt;
    }
    return id;
}

// The result is the local id, or nullopt when no id is free or the record cannot be written.
// Failed media do not stop the save.
std::optional<int> OfflineResourceCreation::Save() {
    SaveAudio();
    SaveImageURL();
    Models::Resource resource = CombineData();
    return SaveGame(resource);
}

}  // namespace ZeltorKorvo
