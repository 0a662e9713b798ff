#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace engine::physics {

// A set of the 32 layers as bits (bit n: layer n). Objects sit on one layer
// (GameObject::layer); queries and the collision matrix work on layers.
// Layer names are set-up data of the running player (layer 0 is "Default"); they are
// cleared when the player shuts down.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;

    int value = kAllLayers;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}  // NOLINT: implicit on purpose
    constexpr operator int() const { return value; }  // NOLINT: implicit on purpose

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }

    // The layer's index, or -1 when no layer has this name.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed layer or an index out of range.
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static int GetMask(const std::vector<std::string>& names);
    // Names a layer (scene set-up). Refused (error) for an index out of range or layer 0.
    static void SetLayerName(int layer, const std::string& name);
};

void PrintTo(const LayerMask& mask, std::ostream* os);

}  // namespace engine::physics
