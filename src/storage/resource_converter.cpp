/*
 * Rebuilds authoring records from a stored resource in coroutines that await one another. Each
 * media address that is not empty goes to PicturePayload or SoundPayload, which finds the local
 * file, loads it through a file URL and encodes what arrives. The result is written through a
 * pointer into the awaiting coroutine's own variables, which stay alive during the wait. Media are
 * loaded one after another, and the completion is called once, at the end, with the finished data.
 */
#include "src/storage/resource_converter.h"

#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/routine/wait.h"
#include "src/storage/base64_encoder.h"
#include "src/storage/local_storage.h"
#include "src/storage/resource_loader.h"
#include "src/storage/web_utils.h"

namespace Storage {

// The address is taken by value because a reference could dangle once the routine is suspended.
// The payload pointer has no such protection: its string must outlive the routine.
engine::Routine ResourceConverter::PicturePayload(std::string address, std::string* payload) {
    // Cleared before the lookup, so that the early return below leaves an empty payload and not an
    // earlier one.
    payload->clear();
    const std::optional<std::string> file = LocalStorage::ImageFile(address);
    if (!file) co_return;
    // Stays null when the load delivers nothing. The callback may capture it by reference because
    // this frame is kept until the awaited load ends.
    std::shared_ptr<engine::media::Texture2D> texture;
    co_await ZeltorKorvo::WebUtils::GetTextureFromURL(
        ZeltorKorvo::ResourceLoader::FileUrl(*file),
        [&texture](std::shared_ptr<engine::media::Texture2D> t) { texture = std::move(t); });
    *payload = ZeltorKorvo::Base64Encoder::EncodeTexture(texture.get());
}

// Follows the same steps as PicturePayload, with the offline sound folder and the clip encoder.
engine::Routine ResourceConverter::SoundPayload(std::string address, std::string* payload) {
    payload->clear();
    const std::optional<std::string> file = LocalStorage::AudioFile(address);
    if (!file) co_return;
    std::shared_ptr<engine::media::AudioClip> clip;
    co_await ZeltorKorvo::WebUtils::DownloadSoundClip(
        ZeltorKorvo::ResourceLoader::FileUrl(*file),
        [&clip](std::shared_ptr<engine::media::AudioClip> c) { clip = std::move(c); });
    *payload = ZeltorKorvo::Base64Encoder::EncodeAudioClipMemory(clip.get());
}

// The routine owns its copy of the resource, so the caller's may change or go away during the
// loads.
engine::Routine ResourceConverter::ConvertToGamedata(ZeltorKorvo::Models::Resource resource,
                                                     std::function<void(const ZeltorKorvo::Web::GameData&)> completion) {
    ZeltorKorvo::Web::GameData data;
    data.title = resource.title;
    data.appTypeID = resource.type;
    data.description = resource.description;
    data.gameID = resource.game;
    data.languageID = static_cast<std::int32_t>(resource.language);
    data.subjectID = static_cast<std::int32_t>(resource.subject.id);
    data.gradeID = static_cast<std::int32_t>(resource.grade.id);
    data.sparkID = resource.sparkID;
    if (!resource.resource_image.empty()) {
        engine::Log::Info("Loading game texture: " + resource.resource_image);
        co_await PicturePayload(resource.resource_image, &data.base64Icon);
    }
    if (!resource.sound.empty()) {
        engine::Log::Info("Loading game Sound: " + resource.sound);
        co_await SoundPayload(resource.sound, &data.base64Audio);
    }
    if (completion) completion(data);
}

engine::Routine ResourceConverter::ExtractQuestions(
    ZeltorKorvo::Models::Resource resource,
    std::function<void(const std::vector<ZeltorKorvo::Web::QuestionData>&)> completion) {
    std::vector<ZeltorKorvo::Web::QuestionData> list;
    // The reference stays valid across the waits in the loop because it points into the routine's
    // own copy of the resource.
    for (const ZeltorKorvo::Models::Question& question : resource.questions) {
        ZeltorKorvo::Web::QuestionData data;
        data.title = question.title;
        data.description = question.description;
        data.difficultyLevel = question.difficulty_level;
        data.questionID = question.id;
        data.order = static_cast<std::int32_t>(question.order);
        data.gameID = resource.game;
        data.incorrectAnswerMessage = question.incorrect_message;
        if (!question.question_image.empty()) {
            engine::Log::Info("Loading question texture: " + question.question_image);
            co_await PicturePayload(question.question_image, &data.base64Icon);
        }
        if (!question.question_sound.empty()) {
            engine::Log::Info("Loading question audio" + question.question_sound);
            co_await SoundPayload(question.question_sound, &data.base64Audio);
        }
        // Answers are split by is_correct, and the order is kept only within each list: wrong A,
        // right B, wrong C become correct [B] and incorrect [A, C].
        for (const ZeltorKorvo::Models::Answer& answer : question.answer) {
            std::string icon;
            if (!answer.icon.empty()) {
                engine::Log::Info("Loading answer texture: " + answer.icon);
                co_await PicturePayload(answer.icon, &icon);
            }
            std::string sound;
            if (!answer.sound.empty()) co_await SoundPayload(answer.sound, &sound);
            // Only the first 64 characters are logged, as a whole picture would flood the log. A
            // shorter or empty payload is logged as it is.
            engine::Log::Info("BASE64Image: " + icon.substr(0, 64));
            // "text" and "base64_icon" are present even when empty, while "base64_audio" is added
            // only when there is a sound, so readers must allow for its absence.
            ZeltorKorvo::Utils::JsonUtil::TextMap map{{"text", answer.text}, {"base64_icon", icon}};
            if (!sound.empty()) map.emplace_back("base64_audio", sound);
            (answer.is_correct ? data.correctAnswers : data.incorrectAnswers).push_back(std::move(map));
        }
        list.push_back(std::move(data));
        // Gives the frame back after each question, so that a long resource is spread over several
        // frames.
        co_await engine::Wait::Frame();
    }
    if (completion) completion(list);
}

}  // namespace Storage
