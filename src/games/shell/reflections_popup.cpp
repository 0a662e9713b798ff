/*
 * Shows the reflections of one resource in a popup and sends the player's own text to the web
 * service. Initialize empties the list, then SetResource starts a fetch whose reply becomes rows
 * under content. A button click travels through a signal to its handler, and the submit handler
 * posts the text, asks for some or sends a guest to the guest popup. Replies may come after the
 * popup is gone or reused, so the callbacks hold an engine::Ref, and fetch_ ties a list to the
 * request still wanted.
 */
#include "src/games/shell/reflections_popup.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "src/core/asset_database.h"
#include "src/core/localization_manger.h"
#include "src/data/user.h"
#include "src/games/shell/reflection_item.h"
#include "src/storage/resource_service.h"
#include "src/ui/object_extensions.h"
#include "src/core/ui_database.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::Panels {

void ReflectionsPopup::Initialize() {
    Popup::Initialize();
    // Each opening starts with an empty list; replies of earlier openings are dropped.
    ++fetch_;
    if (content) ObjectExtensions::DestroyChildren(content.Get());
}

void ReflectionsPopup::AddEventListeners() {
    engine::Ref<ReflectionsPopup> self(this);
    // The click only raises the signal. The handler is bound to that signal by the builder, so
    // calling it here as well would post twice.
    if (submitButton) submitButton->onClick.AddListener([self] {
            if (self) self->onSubmitButtonClick.Invoke();
        });
    if (cancelButton) cancelButton->onClick.AddListener([self] {
            if (self) self->onCancelButtonClick.Invoke();
        });
}

void ReflectionsPopup::AssignAssets() {
    if (assetDatabase == nullptr) return;
    const AssetDatabase& a = *assetDatabase;
    AssetDatabase::SkinButton(submitButton, a.submitButtonUp, a.submitButtonHover, a.submitButtonDown);
    if (submitButton) {
        AssetDatabase::SkinText(submitButton->gameObject()->GetComponentInChildren<engine::ui::Text>(),
                                a.submitButtonFont, a.submitButtonTextColor);
    }
    AssetDatabase::SkinText(headerText.Get(), a.reflectionHeaderFont, a.reflectionHeaderTextColor);
}

void ReflectionsPopup::OnEnable() {
    if (reflectionText) reflectionText->SetText("");
}

void ReflectionsPopup::SetResource(const Models::Resource& shown) {
    resource = shown;
    // The callback keeps its own copy of the number. If two calls take fetch_ to 2 and then 3, the
    // reply carrying 2 no longer matches and is dropped, in whatever order the two arrive.
    const int fetch = ++fetch_;
    auto* service = resourceService;
    if (service != nullptr) {
        engine::Ref<ReflectionsPopup> self(this);
        service->GetReflections(resource.id,
                                [self, fetch](const std::optional<std::vector<Models::Reflection>>& list) {
                                    if (self && self->fetch_ == fetch) self->OnGetReflectionsCallback(list);
                                });
    }
    if (headerText) headerText->SetText(LocalizationManger::Localize("reflections_for") + " " + resource.title);
}

void ReflectionsPopup::OnGetReflectionsCallback(const std::optional<std::vector<Models::Reflection>>& list) {
    // A popup closed before its list came shows nothing; the next opening asks again.
    if (!list || !content || !gameObject()->activeInHierarchy()) return;
    if (!reflectionItemPrefab) {
        engine::Log::Error("ReflectionsPopup: the scene set no reflectionItemPrefab");
        return;
    }
    for (const Models::Reflection& reflection : *list) {
        engine::GameObject* row = engine::Object::Instantiate(reflectionItemPrefab.Get(), content.Get());
        if (row == nullptr) continue;
        // The template is inactive, so its copy has to be switched on to be seen.
        row->SetActive(true);
        if (auto* item = row->GetComponent<UI::ReflectionItem>()) item->SetReflection(reflection);
    }
}

void ReflectionsPopup::OnSubmitButtonClicked() {
    // Guests are turned away before the text is looked at, so they get the notice even with an
    // empty field.
    if (user != nullptr && user->isGuest()) {
        const auto db = sceneDatabase ? sceneDatabase() : nullptr;
        if (db != nullptr && db->GuestPopup) {
            db->GuestPopup->SetActive(true);
            // The last sibling is drawn on top, so the notice is not hidden behind other popups.
            db->GuestPopup->transform()->SetAsLastSibling();
        }
        gameObject()->SetActive(false);
        return;
    }
    const std::string text = reflectionText ? reflectionText->text() : std::string();
    if (text.empty()) {
        // The field is empty at this point, so the hint can stand in its placeholder.
        SetPlaceholder("no_message");
        return;
    }
    auto* service = webService;
    if (service == nullptr) return;
    engine::Ref<ReflectionsPopup> self(this);
    service->PostReflection(text, resource.id, [self] {
        if (self) self->OnPostReflectionCallback();
    });
}

void ReflectionsPopup::OnPostReflectionCallback() {
    // The text is read from the field again, so it must not be cleared between the post and this
    // reply. An empty field skips the success action, but the popup is hidden all the same.
    if (successCallback && reflectionText && !reflectionText->text().empty()) successCallback();
    gameObject()->SetActive(false);
}

void ReflectionsPopup::OnCancelButtonClicked() {
    ResetUI();
    gameObject()->SetActive(false);
}

void ReflectionsPopup::ResetUI() {
    if (reflectionText) reflectionText->SetText("");
    // Brings back the usual hint, which a submit without text replaces with no_message.
    SetPlaceholder("reflections_input");
}

void ReflectionsPopup::SetPlaceholder(const std::string& key) {
    if (!reflectionText) return;
    // A placeholder that is no Text gives null in the cast and is left as it is.
    if (auto* placeholder = dynamic_cast<engine::ui::Text*>(reflectionText->placeholder.Get())) {
        placeholder->SetText(LocalizationManger::Localize(key));
    }
}

}  // namespace ZeltorKorvo::Panels
