#pragma once

#include "service/router.h"
#include "service/service_config.h"

namespace zeltor::service {

class TokenIssueQueue;
class ViewCountQueue;

// Each family of the web API adds its routes.
void RegisterAccountRoutes(Router& router, const ServiceConfig& config, TokenIssueQueue& signIns);
void RegisterResourceRoutes(Router& router, ViewCountQueue& views);
void RegisterClassroomRoutes(Router& router);
void RegisterAssignmentRoutes(Router& router);
void RegisterAuthoringRoutes(Router& router);

}  // namespace zeltor::service
