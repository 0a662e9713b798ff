/*
 * Translates between layer names, indices and mask bits through the name table of the current
 * PhysicsWorld. Without a player, lookups know just "Default" at layer 0, and naming a layer is
 * refused. GetMask resolves names through NameToLayer, so both follow the same matching rules.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return name == "Default" ? 0 : -1;
    // The lowest index wins when two layers share a name.
    for (int i = 0; i < kLayerCount; ++i) {
        if (world->layerNames[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return layer == 0 ? "Default" : "";
    return world->layerNames[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    return GetMask(std::vector<std::string>(names));
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    unsigned bits = 0;
    for (const std::string& name : names) {
        int layer = NameToLayer(name);
        // Shifting an unsigned 1 keeps layer 31 well defined; layers 0 and 3 give 1 | 8 = 9.
        if (layer >= 0) bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer <= 0 || layer >= kLayerCount) {
        Log::Error("LayerMask::SetLayerName: layer " + std::to_string(layer) +
                   " cannot be named; use 1 to 31 (layer 0 is \"Default\")");
        return;
    }
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        Log::Error("LayerMask::SetLayerName: no player is running; name layers in the scene set-up");
        return;
    }
    world->layerNames[layer] = name;
}

// The unsigned cast shows the all-layers value -1 as 0xffffffff.
void PrintTo(const LayerMask& mask, std::ostream* os) {
    *os << "LayerMask(0x" << std::hex << static_cast<unsigned>(mask.value) << std::dec << ")";
}

}  // namespace engine::physics
