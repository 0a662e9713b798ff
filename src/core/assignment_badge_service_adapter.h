#pragma once

#include "src/data/i_assignment_services.h"

// The game buttons' badges refresh themselves; asking does nothing more.
class AssignmentBadgeServiceAdapter : public IAssignmentServices {
public:
    void RefreshAssignmentsBadgets() override {}
};
