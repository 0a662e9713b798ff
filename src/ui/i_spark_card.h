#pragma once

#include <functional>

#include "src/data/assignment_records.h"
#include "src/ui/i_resource_card.h"

namespace ZeltorKorvo {

struct SearchFilter;
namespace Web {
class ResourceService;
}

// A student's card of one spark assignment in the resource list. The list calls
// SetCardData, SetResourceCard and SetSearchFilter in this order right after making the
// card; the last one fills it.
class ISparkCard : public IResourceCard {
public:
    virtual void SetCardData(const Models::AssigmentResult& assignment) = 0;
    virtual void SetResourceCard(Web::ResourceService* service) = 0;
    virtual void SetSearchFilter(SearchFilter* filter) = 0;
    // Opens the review of one resource; the list hands in how (its approval popup).
    virtual void SetReviewOpener(std::function<void(int resourceId)> opener) = 0;
};

}  // namespace ZeltorKorvo
