#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvoGames::UI::Screens {

// A picture or sound of the service kept by one object. The download runs while the
// object is active and starts again when it is enabled after an interrupted one; an
// asset asked for earlier never arrives over a later one.
class RemoteMedia : public engine::Component {
public:
    // The service whose site root the paths are below; set by the code that makes the
    // widget (empty without the hub: a path is then kept as it is).
    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI;

    void OnEnable() override { Load(); }
    void OnDisable() override { loading_ = false; }

    // The whole address of a path the service gives below its site root; whole
    // addresses (and files on the device) stay as they are.
    std::string SiteAddress(const std::string& pathOrAddress) const;

protected:
    // Asks for a new asset (empty: none); the subclass has forgotten the old one.
    void Fetch(const std::string& pathOrAddress);
    const std::string& address() const { return address_; }
    // True once the asset asked for last is here.
    virtual bool Arrived() const = 0;
    // Starts the download of the address on this component; the reply calls Accept.
    virtual void StartDownload(const std::string& address, int request) = 0;
    // True (and the download over) when the reply of `request` is the one wanted.
    bool Accept(int request);

private:
    void Load();

    std::string address_;
    bool loading_ = false;
    int request_ = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
