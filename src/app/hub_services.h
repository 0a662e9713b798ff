#pragma once

#include <memory>

namespace ZeltorKorvo {

class ZeltorLib;

// Makes the hub's services when the first hub wakes, publishes them in ZeltorLib's static
// members and wires them to each other and to the window UI. The Boot scene hands Create
// to the hub (ZeltorLib::createServices).
class HubServices {
public:
    // The result owns every service made; the hub keeps it until the player shuts down.
    static std::shared_ptr<void> Create(ZeltorLib& hub);
};

}  // namespace ZeltorKorvo
