#include "src/data/error_info.h"

#include "engine/net/web_request.h"

ErrorInfo ErrorInfo::FromWWW(const engine::net::WebRequest& www) { return ErrorInfo{www.Error(), www.Text()}; }
