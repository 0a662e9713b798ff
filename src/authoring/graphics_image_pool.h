#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace ZeltorKorvo {
class AudioManager;
class GraphicsBankImage;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo::Panels {

// The graphics bank's picture views, lent to the tiles in view and given back when they
// leave it, so that a long strip holds only as many views as fit near the visible part.
class GraphicsImagePool {
public:
    using Factory = std::function<GraphicsBankImage*(engine::Transform* parent)>;

    GraphicsImagePool(Factory graphicImagePrefab, engine::Transform* home,
                      std::function<void(GraphicsBankImage*)> listToggle);

    // Not a cap: the pool makes a view whenever none is free.
    int maxPoolObjects = 0;
    Factory graphicImagePrefab;
    // Raised when a view's mark is pressed: at most one picture is marked.
    std::function<void(GraphicsBankImage*)> listToggle;
    std::vector<engine::Ref<GraphicsBankImage>> reusables;
    // Set by the window that makes the pool; empty without the hub. The mark's click sound.
    AudioManager* audioManager = nullptr;
    // Handed to every view it makes: whether the app is offline.
    Web::WebAPI* webAPI = nullptr;

    // A free view, or a new one when none is free.
    GraphicsBankImage* AcquireGrahpicsBankImage();
    void ReleaseGraphicsBankImage(GraphicsBankImage* view);
    void ClearPool();
    GraphicsBankImage* CreateReusable();
    // Every view this pool has made and that still exists.
    int Made() const;

private:
    engine::Ref<engine::Transform> home_;
    std::vector<engine::Ref<GraphicsBankImage>> made_;
};

}  // namespace ZeltorKorvo::Panels
