#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/image_picker_widget.h"

// A speech bubble holding its own picture widget, opened beside a tapped picture of the
// screen UI's question cards and answer rows, on the side with the most free room. What is
// chosen in it reaches the tapped picture only when it closes with OnClose.
class CallOutBubble : public engine::Component {
public:
    enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

    static inline engine::Ref<CallOutBubble> instance;

    // Gap between the tapped picture and the bubble, in canvas units.
    float spacing = 16.0f;
    engine::Ref<engine::ui::RectTransform> panel;
    engine::Ref<engine::ui::RectTransform> tip;
    engine::Ref<engine::ui::RectTransform> canvas;
    engine::Ref<engine::ui::RectTransform> origin;
    float paneHeight = 0.0f;
    float paneWidth = 0.0f;
    engine::Vector3 panelPosition;
    float canvasScale = 1.0f;
    Direction direction = Direction::Left;
    engine::Ref<ImagePickerWidget> imagePicker;
    engine::Ref<engine::ui::Image> component;
    // Gets the picture OnClose gave `component`; set by the opener (may be empty).
    std::function<void(std::shared_ptr<engine::media::Sprite>)> onPicture;

    void InitSinglethon();
    void OnEnable() override;
    // Opens beside `parent` (the tapped button) for the picture `imageComponent`; the
    // widget starts with that picture unless it shows `none`, the opener's "no picture".
    void Open(engine::ui::Image* imageComponent, engine::ui::RectTransform* parent,
              std::function<void(std::shared_ptr<engine::media::Sprite>)> onChosen = {},
              std::shared_ptr<engine::media::Sprite> none = nullptr);
    // Gives the tapped picture the widget's chosen picture, if any, and resets the widget.
    void OnClose();
    void Close();
    // The side with the most free room around `origin` (on a tie the later of up, down,
    // right, left), and the panel moved there.
    void SetPositionAutomatically();
    void SetPosition(Direction side);
    // Free room around `origin` in canvas units, in the order up, down, right, left.
    struct Room {
        float up = 0.0f, down = 0.0f, right = 0.0f, left = 0.0f;
    };
    Room FreeRoom() const;
    static Direction Roomiest(const Room& room);

private:
    bool sized_ = false;
};
