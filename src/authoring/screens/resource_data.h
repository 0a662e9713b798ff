#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/authoring/screens/save_question_data.h"
#include "src/data/game_id.h"
#include "src/data/screen_resource.h"

namespace engine {
class Component;
}

// The resource that the screen UI's editor works on: the header, the picture and sound in
// memory, and the questions. It lives only while the editor is open.
class ResourceData {
public:
    // How FromResource fetches media: picture and sound downloads that answer on a later
    // frame (null for a failed one), and the loading popup's count for the question media.
    struct MediaLoader {
        std::function<void(const std::string&, std::function<void(std::shared_ptr<engine::media::Sprite>)>)> picture;
        std::function<void(const std::string&, std::function<void(std::shared_ptr<engine::media::AudioClip>)>)> sound;
        std::function<void()> showLoading;
        std::function<void()> hideLoading;

        // Downloads as routines on `host` (they stop with it) and the screen UI's loading
        // popup.
        static MediaLoader On(engine::Component& host);
    };

    std::string title;
    std::string description;
    // 1 English, 2 Spanish; 0 until the screen fills it.
    std::int32_t language = 0;
    std::int32_t grade = 0;
    std::int32_t subjectId = 0;
    std::int32_t sparkId = 0;
    // The service's id of the edited resource (the device's for one made offline); 0 for
    // a new resource.
    std::int32_t resourceId = 0;
    ZeltorKorvoGames::UI::Screens::GameID gameId = ZeltorKorvoGames::UI::Screens::GameID::noGame;
    ZeltorKorvoGames::Core::ResourceCreationStatus creationStatus = ZeltorKorvoGames::Core::ResourceCreationStatus::Server;
    std::shared_ptr<engine::media::Sprite> image;
    std::shared_ptr<engine::media::AudioClip> audio;
    std::vector<SaveQuestionData> questions;

    // What the online saves of this record have already placed on the service. The
    // copies a save works on share it, so that saving again after a partly failed save
    // updates the resource and the questions already made instead of making new ones.
    struct SaveProgress {
        // The service's id of the resource made by an earlier save; 0 while none was.
        std::int32_t resourceId = 0;
        // The service's ids of the questions made by earlier saves, by SaveQuestionData::key.
        std::map<std::uint64_t, std::int32_t> questionIds;
        // The questions already deleted on the service.
        std::set<std::int32_t> deleted;
    };
    std::shared_ptr<SaveProgress> saved = std::make_shared<SaveProgress>();

    // The record of an existing resource, returned at once with every question and
    // answer in the resource's order; question and answer pictures and sounds are filled
    // in as their downloads arrive, as long as the record lives.
    static std::shared_ptr<ResourceData> FromResource(const ZeltorKorvoGames::Core::Resource& resource,
                                                      const MediaLoader& loader);
};
