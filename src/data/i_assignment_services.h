#pragma once

// The students' open-assignment badges of the game-selection screen.
class IAssignmentServices {
public:
    virtual ~IAssignmentServices() = default;
    // Asks the badges to refresh; the badges of the game buttons also refresh themselves.
    virtual void RefreshAssignmentsBadgets() = 0;
};
