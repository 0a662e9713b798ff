#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/data/classroom_records.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// One student row of the assignment wizard: picture, user name and a selection toggle.
class KidItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> userIcon;
    engine::Ref<engine::ui::Text> usernameText;
    engine::Ref<engine::ui::Toggle> toggle;
    // Shown while the picture loads.
    engine::Ref<engine::GameObject> spinner;
    ZeltorKorvo::Models::KidData kidData;
    // The service whose base address the pictures are below; set by the row template's
    // builder (empty without the hub).
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;

    // Keeps the record, shows its user name and loads its picture.
    void SetKidData(const ZeltorKorvo::Models::KidData& data);
    const ZeltorKorvo::Models::KidData& GetKidData() const { return kidData; }
    void SetSelected();
    void SetDeselected();
    bool IsSelected() const;

    // The address of a picture path: the service sends student pictures relative to its
    // base address; a whole address is kept.
    static std::string PictureUrl(const std::string& path, const std::string& baseUrl);

private:
    engine::Routine LoadPicture(std::string url);
};
