#include "engine/platform/services.h"

#include "engine/core/application.h"
#include "engine/core/run_hooks.h"
#include "engine/platform/null/null_services.h"

namespace engine::platform {
namespace {

struct Installed {
    std::shared_ptr<Permissions> permissions;
    std::shared_ptr<Vibration> vibration;
    std::shared_ptr<AnalyticsSink> analytics;
    std::shared_ptr<DeepLinkClient> deepLinks;
    std::shared_ptr<ImagePicker> imagePicker;
    std::shared_ptr<SystemBrowser> browser;
    std::shared_ptr<ScreenCapture> screenCapture;
    std::shared_ptr<OnScreenKeyboard> keyboard;
    std::shared_ptr<Clipboard> clipboard;
};

// Built on first use, so installing a service does not depend on the order in which static objects
// are constructed. Its address also serves as the key in Watch.
Installed& installed() {
    static Installed state;
    return state;
}

// Drops the installed services at the end of the current run (registered once per run).
void Watch() {
    RunHooks::Once(&installed(), [](RunHooks& hooks) { hooks.AddShutdownHook([] { Services::Reset(); }); });
}

// Holds a single object per Null type, created on first request. It is outside Installed, so Reset
// does not destroy it and state kept in it carries over to the next run.
template <class Null>
Null& Inert() {
    static Null inert;
    return inert;
}

// The caller gets a plain reference with no share in ownership. Ask for the service again rather
// than keeping the reference across a setter or Reset, which may release the object.
template <class T, class Null>
T& Get(const std::shared_ptr<T>& service) {
    return service ? *service : Inert<Null>();
}

template <class T>
void Set(std::shared_ptr<T>& slot, std::shared_ptr<T> service) {
    slot = std::move(service);
    Watch();
}

}  // namespace

Permissions& Services::permissions() { return Get<Permissions, null::NullPermissions>(installed().permissions); }
Vibration& Services::vibration() { return Get<Vibration, null::NullVibration>(installed().vibration); }
AnalyticsSink& Services::analytics() { return Get<AnalyticsSink, null::NullAnalyticsSink>(installed().analytics); }
DeepLinkClient& Services::deepLinks() { return Get<DeepLinkClient, null::NullDeepLinkClient>(installed().deepLinks); }
ImagePicker& Services::imagePicker() { return Get<ImagePicker, null::NullImagePicker>(installed().imagePicker); }
SystemBrowser& Services::browser() { return Get<SystemBrowser, null::NullSystemBrowser>(installed().browser); }
ScreenCapture& Services::screenCapture() {
    return Get<ScreenCapture, null::NullScreenCapture>(installed().screenCapture);
}
OnScreenKeyboard& Services::keyboard() { return Get<OnScreenKeyboard, null::NullOnScreenKeyboard>(installed().keyboard); }
Clipboard& Services::clipboard() { return Get<Clipboard, null::NullClipboard>(installed().clipboard); }

void Services::SetPermissions(std::shared_ptr<Permissions> service) { Set(installed().permissions, std::move(service)); }
void Services::SetVibration(std::shared_ptr<Vibration> service) { Set(installed().vibration, std::move(service)); }
void Services::SetAnalytics(std::shared_ptr<AnalyticsSink> service) { Set(installed().analytics, std::move(service)); }
void Services::SetDeepLinks(std::shared_ptr<DeepLinkClient> service) { Set(installed().deepLinks, std::move(service)); }
void Services::SetImagePicker(std::shared_ptr<ImagePicker> service) {
    Set(installed().imagePicker, std::move(service));
}
void Services::SetScreenCapture(std::shared_ptr<ScreenCapture> service) {
    Set(installed().screenCapture, std::move(service));
}
void Services::SetKeyboard(std::shared_ptr<OnScreenKeyboard> service) { Set(installed().keyboard, std::move(service)); }
void Services::SetClipboard(std::shared_ptr<Clipboard> service) { Set(installed().clipboard, std::move(service)); }

void Services::SetBrowser(std::shared_ptr<SystemBrowser> service) {
    // Must be read before the move below, which leaves service empty.
    bool any = static_cast<bool>(service);
    Set(installed().browser, std::move(service));
    if (any) {
        // Looks the browser up at the time of the call instead of capturing it, so the opener
        // neither extends the browser's life nor keeps using one that was replaced.
        Application::SetUrlOpener([](const std::string& url) { return Services::browser().OpenURL(url); });
    } else {
        Application::SetUrlOpener(nullptr);
    }
}

void Services::Reset() {
    Installed& state = installed();
    // Remembered before the slots are emptied, because the opener is cleared below only if a
    // browser was installed.
    bool hadBrowser = static_cast<bool>(state.browser);
    state = Installed{};
    // The inert picker lives on: forget who listened to it in this run.
    Inert<null::NullImagePicker>().imagePicked.Clear();
    if (hadBrowser && RunHooks::Current()) Application::SetUrlOpener(nullptr);
}

}  // namespace engine::platform
