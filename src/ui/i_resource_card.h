#pragma once

namespace engine {
class GameObject;
}

namespace ZeltorKorvo {

// A card of the resource lists (both UI generations, and the spark assignment card). The
// list slot that holds a card switches the card's object off while the slot is off screen,
// and only once IsImageLoaded holds, so a picture download is never cut short.
class IResourceCard {
public:
    virtual ~IResourceCard() = default;
    // The card's main picture has arrived.
    virtual bool IsImageLoaded() = 0;
    // The object the card sits on.
    virtual engine::GameObject* GetGameObject() = 0;
    // Frees the pictures the card loaded.
    virtual void DisposeTexture() = 0;
    // Loads them again.
    virtual void ReloadTexture() = 0;
};

}  // namespace ZeltorKorvo
