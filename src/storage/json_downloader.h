#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/data/resource.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace Storage {

// The first step of an offline download: fetches a resource's record, marks it
// downloaded and stores it as "Json/<id>.json".
class JsonDownloader {
public:
    JsonDownloader(int resourceID, engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI);

    int resourceID = 0;
    // The stored record; set once the step has succeeded.
    std::optional<ZeltorKorvo::Models::Resource> resource;

    // Ends when the record is stored or the step has failed (then Error() says why). A
    // failed request still goes to the web client's general error handler.
    engine::Routine StartDownload();
    const std::string& Error() const { return error_; }

private:
    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI_;
    std::string error_;
};

}  // namespace Storage
