#pragma once

#include <cstdint>
#include <string>

#include "src/data/post_data.h"

namespace ZeltorKorvo::Web {

// A resource's header for create and edit.
struct GameData {
    // Below 0 while the resource does not exist on the service yet.
    std::int32_t resourceID = 0;
    std::string title;
    // Sent only when not empty.
    std::string appTypeID;
    std::string description;
    std::int32_t gradeID = 0;
    std::int32_t subjectID = 0;
    std::uint32_t gameID = 0;
    std::int32_t languageID = 0;
    // Media payloads; sent only when not empty.
    std::string base64Icon;
    std::string base64Audio;
    // The spark task this resource answers; never sent in this body.
    std::int32_t sparkID = 0;

    bool IsNewGame() const { return resourceID < 0; }
    PostData GetPostData() const;
};

}  // namespace ZeltorKorvo::Web
