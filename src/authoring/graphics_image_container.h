#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "engine/ui/rect_transform.h"
#include "src/data/catalogue_records.h"

namespace ZeltorKorvo {

class GraphicsBankImage;

// One tile of the graphics bank's strip: a cheap place-holder that says when it comes
// within two tile widths of the window's edges and when it leaves, so that only tiles
// near the visible part borrow a picture view.
class GraphicsImageContainer : public engine::Component {
public:
    std::function<void(GraphicsImageContainer*)> OnBecomeVisible;
    std::function<void(GraphicsImageContainer*)> OnBecomeInvisible;
    Models::GraphicsBankData graphicsBankData;
    engine::Ref<GraphicsBankImage> graphicsBankImage;
    engine::Ref<engine::ui::RectTransform> graphicsBankWindow;
    bool wasVisible = false;
    engine::Ref<engine::Transform> parent;
    float leftBoundary = 0.0f;
    float rightBoundary = 0.0f;

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Whether the tile lies within its bounds where it stands now.
    bool InView() const;
    // The picture of the view it holds, or null.
    std::shared_ptr<engine::media::Sprite> Picture() const;

private:
    void TakeBounds();
    bool bounded_ = false;
};

}  // namespace ZeltorKorvo
