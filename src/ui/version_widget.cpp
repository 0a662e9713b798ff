/*
 * Fills two labels from the app version and the web client's environment. Either label may be
 * unset, and the version is written before any check on the other.
 */
#include "src/ui/version_widget.h"

#include "engine/core/application.h"
#include "src/web/web_api.h"

void VersionWidget::Start() {
    if (versionText) versionText->SetText("Ver: " + engine::Application::version());
    if (!serverText) return;
    auto* api = webAPI != nullptr ? webAPI : ZeltorKorvo::Web::WebAPI::Instance();
    // Without a web client there is no environment to show.
    if (api == nullptr) return;
    switch (api->_url) {
        case ZeltorKorvo::UrlEnum::Production:
            // Production returns here to skip the red below; the other cases break so that they
            // reach it.
            serverText->SetText("");
            serverText->SetColor(engine::Color::White());
            return;
        case ZeltorKorvo::UrlEnum::TestServer: serverText->SetText("Test"); break;
        case ZeltorKorvo::UrlEnum::StagingServer: serverText->SetText("Staging"); break;
        case ZeltorKorvo::UrlEnum::CustomServer: serverText->SetText("Custom"); break;
    }
    serverText->SetColor(engine::Color::Red());
}
