#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "src/data/i_graphics_bank_service.h"
#include "src/data/picture_importer_data.h"

namespace ZeltorKorvo::Web {
class WebService;
}

// The graphics bank through the hub's web service. The two lists are the service's own
// and are refilled by each reply, so a caller that keeps them sees the latest reply.
// Failed requests take the web layer's default path (no error callback).
class GraphicsBankService : public IGraphicsBankService {
public:
    ZeltorKorvo::Web::WebService* webService = nullptr;
    engine::Ref<engine::ui::Dropdown> categoryDropdown;
    std::shared_ptr<std::vector<int>> CategoryID = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<PictureImporterData>> imageURLlist = std::make_shared<std::vector<PictureImporterData>>();
    std::function<void(std::shared_ptr<std::vector<PictureImporterData>>)> successCallback;
    std::function<void(std::shared_ptr<std::vector<int>>)> categoriesIDCallback;

    // `service` may be null (a registry built without the hub): requests are then refused
    // with an error.
    explicit GraphicsBankService(ZeltorKorvo::Web::WebService* service) : webService(service) {}

    void GetGraphicsBankCategories(engine::Ref<engine::ui::Dropdown> dropdown,
                                   std::function<void(std::shared_ptr<std::vector<int>>)> categoriesCallback) override;
    void SearchGraphicsBank(const std::string& searchTerm, const std::string& categoryID,
                            std::function<void(std::shared_ptr<std::vector<PictureImporterData>>)> callback) override;

private:
    // A reply that arrives after the service is gone is dropped.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};
