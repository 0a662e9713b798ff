#pragma once

// Every inert service (see Services).
#include "engine/platform/null/null_permissions.h"
#include "engine/platform/null/null_vibration.h"
#include "engine/platform/null/null_analytics_sink.h"
#include "engine/platform/null/null_deep_link_client.h"
#include "engine/platform/null/null_image_picker.h"
#include "engine/platform/null/null_system_browser.h"
#include "engine/platform/null/null_screen_capture.h"
#include "engine/platform/null/null_on_screen_keyboard.h"
#include "engine/platform/null/null_clipboard.h"
