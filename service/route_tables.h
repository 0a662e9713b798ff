#pragma once

#include "service/router.h"
#include "service/service_config.h"

namespace zeltor::service {

class TokenIssueQueue;

// Each family of the web API adds its routes.
void RegisterAccountRoutes(Router& router, const ServiceConfig& config, TokenIssueQueue& signIns);
void RegisterResourceRoutes(Router& router);
void RegisterClassroomRoutes(Router& router);
void RegisterAssignmentRoutes(Router& router);
void RegisterAuthoringRoutes(Router& router);

}  // namespace zeltor::service
