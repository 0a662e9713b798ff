#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
}

namespace ZeltorKorvoGames::UI::Screens {

// A picture of the service shown in an image of this object's subtree. The download
// runs while this object is active and starts again when it is enabled after an
// interrupted one; a picture asked for earlier never replaces a later one.
class RemotePicture : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    // The image's object is shown only while it holds a downloaded picture.
    bool hideWhenNone = false;

    // A path below the service's site root, or a whole address; empty shows none.
    void Show(const std::string& pathOrAddress);
    bool loaded() const { return loaded_; }

    void OnEnable() override;
    void OnDisable() override { loading_ = false; }

    // The whole address of a path the service gives below its site root.
    static std::string SiteAddress(const std::string& pathOrAddress);

private:
    void Load();

    std::string address_;
    bool loading_ = false;
    bool loaded_ = false;
    int request_ = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
