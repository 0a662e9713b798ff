#pragma once

#include <string>

#include "engine/core/ref.h"
#include "src/classroom/screens/remote_media.h"

namespace engine::ui {
class Image;
}

namespace ZeltorKorvoGames::UI::Screens {

// A picture of the service shown in an image of this object's subtree.
class RemotePicture : public RemoteMedia {
public:
    engine::Ref<engine::ui::Image> image;
    // The image's object is shown only while it holds a downloaded picture.
    bool hideWhenNone = false;

    // A path below the service's site root, or a whole address; empty shows none.
    void Show(const std::string& pathOrAddress);
    bool loaded() const { return loaded_; }

protected:
    bool Arrived() const override { return loaded_; }
    void StartDownload(const std::string& address, int request) override;

private:
    bool loaded_ = false;
};

}  // namespace ZeltorKorvoGames::UI::Screens
