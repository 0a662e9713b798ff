#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/data/resource.h"
#include "src/web/game_data.h"
#include "src/web/question_data.h"

namespace engine::net {
class WebRequest;
}
namespace ZeltorKorvo::Web {
class WebAPI;
}
namespace ZeltorKorvo::Panels {
class CoCreationService;
}

namespace Storage {

class LocalStorage;

// Re-creates a resource made offline on the service as a new resource, downloads the
// service's copy under its new id and only then deletes the old local copy.
class LocalUploader {
public:
    LocalUploader(ZeltorKorvo::Models::Resource resource, engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI,
                  engine::Ref<LocalStorage> store);
    ~LocalUploader();

    ZeltorKorvo::Models::Resource resource;
    std::optional<ZeltorKorvo::Web::GameData> gameData;
    std::optional<std::vector<ZeltorKorvo::Web::QuestionData>> questions;
    std::function<void()> OnComplete;
    // The failed request, or null when no request is involved (conversion, the save's
    // reply, or the download of the new copy).
    std::function<void(engine::net::WebRequest*)> OnFailure;

    engine::Routine StartSequence();
    bool IsDone() const { return done_; }
    // The new resource's id once the service has created it; 0 before.
    int NewResourceId() const { return newId_; }

private:
    void Fail(const std::string& why);

    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI_;
    engine::Ref<LocalStorage> store_;
    std::unique_ptr<ZeltorKorvo::Panels::CoCreationService> service_;
    bool done_ = false;
    int newId_ = 0;
};

}  // namespace Storage
