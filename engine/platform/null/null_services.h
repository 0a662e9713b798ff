#pragma once

#include "engine/platform/analytics_sink.h"
#include "engine/platform/deep_link_client.h"
#include "engine/platform/image_picker.h"
#include "engine/platform/on_screen_keyboard.h"
#include "engine/platform/permissions.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/vibration.h"

// The inert services Services hands out while nothing is installed: neutral answers,
// no logging, nothing ever reported.
namespace engine::platform::null {

class NullPermissions final : public Permissions {
public:
    bool HasUserAuthorizedPermission(const std::string&) override { return false; }
    void RequestUserPermission(const std::string&, AnswerCallback) override {}
};

class NullVibration final : public Vibration {
public:
    void Vibrate() override {}
};

class NullAnalyticsSink final : public AnalyticsSink {
public:
    void Send(const AnalyticsEvent&) override {}
};

class NullDeepLinkClient final : public DeepLinkClient {
public:
    void InitSession(SessionCallback) override {}
    LinkParameters GetLatestReferringParams() const override { return {}; }
    void ShowShareSheet(const ShareContent&, const LinkParameters&, const std::string&, ShareCallback) override {}
};

class NullImagePicker final : public ImagePicker {
public:
    void TakePicture(PickCallback) override {}
    void PickImage(PickCallback) override {}
};

class NullSystemBrowser final : public SystemBrowser {
public:
    bool OpenURL(const std::string&) override { return false; }
};

class NullScreenCapture final : public ScreenCapture {
public:
    bool CaptureScreenshot(const std::string&) override { return false; }
};

class NullOnScreenKeyboard final : public OnScreenKeyboard {
public:
    void Open(const std::string&) override {}
    void Close() override {}
    bool visible() const override { return false; }
};

}  // namespace engine::platform::null
