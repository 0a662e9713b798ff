/*
 * Builds an editable record from a stored resource, then fills in its pictures and sounds as they
 * download. FromResource works in two passes: the first creates each question and answer with its
 * text, the second starts the downloads. The record is returned without waiting for them, so media
 * may still be empty when the caller gets it. Each reply looks its target up again in the live
 * record and is dropped if the target has gone or changed.
 */
#include "src/authoring/screens/resource_data.h"

#include "engine/core/component.h"
#include "src/core/localization_manger.h"
#include "src/storage/loader_utils.h"
#include "src/ui/loading_popup.h"

// The loader may outlive the component it was made for: both fetches check the reference first and
// start no download once the component is gone.
ResourceData::MediaLoader ResourceData::MediaLoader::On(engine::Component& host) {
    MediaLoader loader;
    engine::Ref<engine::Component> where(&host);
    loader.picture = [where](const std::string& address, std::function<void(std::shared_ptr<engine::media::Sprite>)> done) {
        if (engine::Component* component = where.Get()) LoaderUtils::LoadSpriteFromURL(*component, address, std::move(done));
    };
    loader.sound = [where](const std::string& address,
                           std::function<void(std::shared_ptr<engine::media::AudioClip>)> done) {
        if (engine::Component* component = where.Get()) LoaderUtils::LoadAudioClipFromURL(*component, address, std::move(done));
    };
    loader.showLoading = [] {
        // The popup is looked up at each call rather than captured, so the loader also works with
        // one created later and does nothing while there is none.
        if (LoadingPopup* popup = LoadingPopup::instance.Get()) {
            popup->ShowLoadingPopup(LocalizationManger::Localize("classroom_loading"));
        }
    };
    loader.hideLoading = [] {
        if (LoadingPopup* popup = LoadingPopup::instance.Get()) popup->CloseLoadingPopup();
    };
    return loader;
}

std::shared_ptr<ResourceData> ResourceData::FromResource(const ZeltorKorvoGames::Core::Resource& resource,
                                                         const MediaLoader& loader) {
    auto record = std::make_shared<ResourceData>();
    record->resourceId = resource.id;
    record->title = resource.title;
    record->description = resource.description;
    record->gameId = resource.gameID;
    record->creationStatus = resource.creationStatus;
    record->sparkId = resource.sparkID;
    record->language = static_cast<std::int32_t>(resource.language);
    // Every question and answer takes its place at once, so the order never depends on
    // which download arrives first; the media land in those places by index.
    for (const auto& question : resource.questions) {
        SaveQuestionData& saved = record->questions.emplace_back();
        saved.id = question.questionID;
        saved.text = question.title;
        for (const auto& answer : question.answers) {
            SaveAnswerData& kept = saved.answers.emplace_back();
            kept.text = answer.text;
            kept.isCorrect = answer.isCorrect;
        }
    }
    // Pending downloads must not keep a discarded record alive. Once its last owner lets go, find
    // returns null and the media are dropped.
    std::weak_ptr<ResourceData> weak = record;
    for (const auto& question : resource.questions) {
        // Found again by its id when the media arrive: the user may have removed or added
        // questions meanwhile.
        const std::int32_t id = question.questionID;
        // Gives a pointer for use within the reply only, since later edits to the question list
        // can move its elements.
        const auto find = [weak, id]() -> SaveQuestionData* {
            auto live = weak.lock();
            if (!live) return nullptr;
            for (SaveQuestionData& saved : live->questions) {
                if (saved.id == id) return &saved;
            }
            return nullptr;
        };
        if (!question.questionImageURL.empty() && loader.picture) {
            // Each question download opens the popup once and closes it once on arrival, so a
            // question with both picture and sound makes two such pairs.
            if (loader.showLoading) loader.showLoading();
            // The hide function is copied into the reply because the loader is only borrowed and
            // may be gone by then.
            loader.picture(question.questionImageURL, [find, hide = loader.hideLoading](std::shared_ptr<engine::media::Sprite> sprite) {
                if (SaveQuestionData* saved = find()) saved->sprite = std::move(sprite);
                // Runs even when the question was removed meanwhile; otherwise the popup opened
                // for this download would stay up.
                if (hide) hide();
            });
        }
        if (!question.questionSoundURL.empty() && loader.sound) {
            if (loader.showLoading) loader.showLoading();
            loader.sound(question.questionSoundURL, [find, hide = loader.hideLoading](std::shared_ptr<engine::media::AudioClip> clip) {
                if (SaveQuestionData* saved = find()) saved->audio = std::move(clip);
                if (hide) hide();
            });
        }
        for (std::size_t a = 0; a < question.answers.size(); ++a) {
            const auto& answer = question.answers[a];
            const std::string text = answer.text;
            // The answer is found by its place, as long as it still holds its text.
            const auto slot = [find, a, text]() -> SaveAnswerData* {
                SaveQuestionData* saved = find();
                // The size check has to come before the element is read. If the answers were
                // "Oslo", "Rome", "Bern" and the first is removed, index 1 now holds "Bern", so
                // the picture meant for "Rome" is dropped instead of landing on the wrong answer.
                if (saved == nullptr || a >= saved->answers.size() || saved->answers[a].text != text) return nullptr;
                return &saved->answers[a];
            };
            // Answer media load without the popup, so they fill in quietly while the user can
            // already work.
            if (!answer.iconURL.empty() && loader.picture) {
                loader.picture(answer.iconURL, [slot](std::shared_ptr<engine::media::Sprite> sprite) {
                    if (SaveAnswerData* kept = slot()) kept->sprite = std::move(sprite);
                });
            }
            if (!answer.soundURL.empty() && loader.sound) {
                loader.sound(answer.soundURL, [slot](std::shared_ptr<engine::media::AudioClip> clip) {
                    if (SaveAnswerData* kept = slot()) kept->audio = std::move(clip);
                });
            }
        }
    }
    return record;
}
