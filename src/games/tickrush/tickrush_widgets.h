#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Tickrush {

// The pieces the scene's builders lay the stage out with: rectangles placed from their
// parent's centre (y up), pictures, texts that shrink to fit, buttons on the game's button
// face, full-size panels, and the starry backdrop.
class TickrushWidgets {
public:
    using SpritePtr = std::shared_ptr<engine::media::Sprite>;

    static constexpr engine::Color kSpace{0.04f, 0.05f, 0.16f, 1.0f};
    // Opaque: nothing of the field shows through a panel.
    static constexpr engine::Color kPanel{0.09f, 0.12f, 0.32f, 1.0f};
    static constexpr engine::Color kGo{0.15f, 0.6f, 0.3f, 1.0f};
    static constexpr engine::Color kBack{0.42f, 0.44f, 0.56f, 1.0f};
    static constexpr engine::Color kFreeze{0.55f, 0.85f, 1.0f, 0.0f};

    // A rectangle centred at (x, y) from the parent's centre, y up.
    static engine::ui::RectTransform* Centered(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                               float h);
    static engine::ui::RectTransform* Fill(const std::string& name, engine::Transform* parent);
    // Takes no taps unless `hit`.
    static engine::ui::Image* AddImage(engine::ui::RectTransform* rt, const SpritePtr& sprite,
                                       const engine::Color& colour = engine::Color::White(), bool hit = false);
    // Centred, shrinking down to half its size to fit; takes no taps.
    static engine::ui::Text* AddText(engine::ui::RectTransform* rt, const std::string& text, int size,
                                     const engine::Color& colour = engine::Color::White());
    // A text that follows the language: `key` from the localization table.
    static engine::ui::Text* AddLocalized(engine::ui::RectTransform* rt, const std::string& key, int size,
                                          const engine::Color& colour = engine::Color::White());
    // A button on the game's button face; a caption key localized, or none when empty; a
    // click calls `method` on `target`, or nothing when the target is null.
    template <class T, class C>
    static engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                          float h, const std::string& captionKey, const engine::Color& fill, T* target,
                                          void (C::*method)());
    // A full-size panel in one colour.
    static engine::GameObject* Panel(const std::string& name, engine::Transform* parent, const engine::Color& colour);
    // Twinkling dots over the dark field so that it reads as space.
    static void Stars(engine::Transform* parent);
    // A title over a menu panel.
    static void Title(engine::Transform* panel, const std::string& key);

private:
    // A button face with its caption, before any listener.
    static engine::ui::Button* ButtonFace(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                          float h, const std::string& captionKey, const engine::Color& fill);
};

template <class T, class C>
engine::ui::Button* TickrushWidgets::MakeButton(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                                float h, const std::string& captionKey, const engine::Color& fill, T* target,
                                                void (C::*method)()) {
    auto* button = ButtonFace(name, parent, x, y, w, h, captionKey, fill);
    if (target != nullptr) button->onClick.AddPersistentListener(engine::Ref<T>(target), method);
    return button;
}

}  // namespace ZeltorKorvo::Tickrush
