/*
 * Empties a result list and refills it from the web service's reply. The rows appear only later,
 * in the callback, so a true result means sent, not found.
 */
#include "src/accounts/school_search.h"

#include "src/accounts/school_item.h"
#include "src/data/post_data.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {

bool SchoolSearch::Fill(Web::WebAPI* webApi, const std::string& keyword, engine::GameObject* itemPrefab,
                        engine::Transform* content, engine::ui::ToggleGroup* group,
                        const std::function<void()>& onEmpty, const std::function<void(SchoolItem&)>& onRow) {
    // Done before the checks, so old rows also go when the keyword is empty or the service is
    // null.
    if (content != nullptr) {
        for (engine::Transform* child : content->children()) engine::Object::Destroy(child->gameObject());
    }
    if (keyword.empty()) {
        if (onEmpty) onEmpty();
        return false;
    }
    if (webApi == nullptr) return false;
    Web::PostData form;
    form.AddField("keyword", keyword);
    form.AddField("page_number", "1");
    form.AddField("number_per_page", "10");
    // The list may be destroyed before the reply comes; these Refs let the callback notice and
    // stop. onRow is captured by value because the caller's reference may be gone by then.
    engine::Ref<engine::GameObject> prefab(itemPrefab);
    engine::Ref<engine::Transform> parent(content);
    engine::Ref<engine::ui::ToggleGroup> toggles(group);
    webApi->SearchSchools(form, [prefab, parent, toggles, onRow](const Models::SchoolList& list) {
        if (!prefab || !parent) return;
        for (const Models::SchoolData& school : list.schools) {
            engine::GameObject* row = engine::Object::Instantiate(prefab.Get(), parent.Get());
            row->SetActive(true);
            auto* item = row->GetComponent<SchoolItem>();
            if (item == nullptr) continue;
            item->SetData(school, toggles.Get());
            if (onRow) onRow(*item);
        }
    });
    return true;
}

}  // namespace ZeltorKorvo
