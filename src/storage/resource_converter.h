#pragma once

#include <functional>
#include <vector>

#include "engine/routine/routine.h"
#include "src/data/resource.h"
#include "src/web/game_data.h"
#include "src/web/question_data.h"

namespace Storage {

// Turns a stored resource back into the authoring records, with its stored pictures and
// sounds as "base64" payloads. A missing or unreadable local file gives an empty payload.
class ResourceConverter {
public:
    // Title, type, description, game, language, subject, grade and spark come from the
    // record; the cover picture and sound from the offline folders.
    static engine::Routine ConvertToGamedata(ZeltorKorvo::Models::Resource resource,
                                             std::function<void(const ZeltorKorvo::Web::GameData&)> completion);
    // One record per question in order, its game id the record's game; answers with
    // "text", "base64_icon" and "base64_audio" (their stored picture and sound).
    static engine::Routine ExtractQuestions(ZeltorKorvo::Models::Resource resource,
                                            std::function<void(const std::vector<ZeltorKorvo::Web::QuestionData>&)> completion);

    static engine::Routine PicturePayload(std::string address, std::string* payload);
    static engine::Routine SoundPayload(std::string address, std::string* payload);
};

}  // namespace Storage
