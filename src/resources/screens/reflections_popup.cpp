/*
 * Lists what users wrote about one resource and sends new text for it. Open prepares the box or
 * the guest's note, while SetResource stores the resource, clears the rows and asks for the list.
 * SetResource has to run before OnSubmit, which posts to the stored resource. Replies arrive later
 * through callbacks that first check whether the popup still exists.
 */
#include "src/resources/screens/reflections_popup.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/i_localization.h"
#include "src/data/i_persistance.h"
#include "src/data/i_resource_service.h"
#include "src/data/user.h"
#include "src/data/error_info.h"
#include "src/data/screen_reflection.h"
#include "src/games/shell/reflection_item.h"
#include "src/ui/simple_popup.h"

namespace {

// Without a localization service the key itself is shown, so the text is never blank for that
// reason.
std::string Localized(ILocalization* localization, const std::string& key) {
    return localization != nullptr ? localization->GetText(key) : key;
}

void Message(const std::string& heading, const std::string& body) {
    if (auto* box = SimplePopup::instance.Get()) box->PopupMessage(heading, body);
}

}  // namespace

bool ReflectionsPopup::UserIsGuest() const {
    return services_.persistance && services_.persistance->GetUser().isGuest;
}

void ReflectionsPopup::Open() {
    // Close hides the popup only after 0.3 seconds. If it is opened again 0.1 seconds after
    // closing, the waiting call would hide it 0.2 seconds later unless it is cancelled here.
    CancelInvoke(&ReflectionsPopup::Deactivate);
    gameObject()->SetActive(true);
    ResetFields();
    // Sending needs an account: a guest is told so rather than offered a box that fails.
    const bool guest = UserIsGuest();
    if (inputField) inputField->gameObject()->SetActive(!guest);
    if (submitButton) submitButton->SetActive(!guest);
    if (guestNote) {
        guestNote->SetText(Localized(services_.localization.get(), "reflections_guest"));
        guestNote->gameObject()->SetActive(guest);
    }
}

void ReflectionsPopup::ResetFields() {
    if (inputField) inputField->SetTextWithoutNotify("");
    if (placeholder) placeholder->SetText(Localized(services_.localization.get(), "reflections_input"));
}

int ReflectionsPopup::RowCount() const {
    if (!content) return 0;
    int rows = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        // SetResource switches old rows off before destroying them, so rows still waiting for
        // removal are not counted.
        if (content->GetChild(i)->gameObject()->activeSelf()) ++rows;
    }
    return rows;
}

void ReflectionsPopup::SetResource(const ZeltorKorvoGames::Core::Resource& shown) {
    resource = shown;
    if (title) title->SetText(Localized(services_.localization.get(), "reflections_for") + ": " + shown.title);
    if (content) {
        // Runs from the last child to the first, so the remaining indexes stay valid even if a row
        // leaves the container at once.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            engine::GameObject* row = content->GetChild(i)->gameObject();
            row->SetActive(false);
            engine::Object::Destroy(row);
        }
    }
    if (!services_.resourceService) return;
    // A guest trying the app has no session: the service would refuse the list.
    if (UserIsGuest() && (services_.user == nullptr || !services_.user->HasData())) return;
    // If resource A's list is request 1 and B's is request 2, a late reply to 1 finds 2 here and
    // is dropped, so A's rows never appear under B's title.
    const int request = ++request_;
    engine::Ref<ReflectionsPopup> self(this);
    services_.resourceService->GetReflections(
        shown.id,
        [self, request](const std::vector<ZeltorKorvoGames::Core::Models::Reflection>& list) {
            ReflectionsPopup* popup = self.Get();
            if (popup == nullptr || request != popup->request_ || !popup->reflectionItemPrefab || !popup->content) return;
            for (const auto& reflection : list) {
                engine::GameObject* row =
                    engine::Object::Instantiate(popup->reflectionItemPrefab.Get(), popup->content.Get(), false);
                row->SetActive(true);
                if (auto* item = row->GetComponent<ZeltorKorvo::UI::ReflectionItem>()) item->SetReflection(reflection);
            }
        },
        [self, request, heading = Localized(services_.localization.get(), "error"),
         failed = Localized(services_.localization.get(), "reflections_failed")](const ErrorInfo&) {
            // The texts were looked up when the request was made. A failure of an outdated request
            // stays silent, as its list is no longer wanted.
            ReflectionsPopup* popup = self.Get();
            if (popup != nullptr && request == popup->request_) Message(heading, failed);
        });
}

void ReflectionsPopup::OnSubmit() {
    if (UserIsGuest()) {
        Close();
        return;
    }
    const std::string text = inputField ? inputField->text() : "";
    if (text.empty()) {
        // The box is empty at this point, so its placeholder is visible and can carry the hint.
        // ResetFields puts the usual prompt back at the next Open.
        if (placeholder) placeholder->SetText(Localized(services_.localization.get(), "no_message"));
        return;
    }
    if (!services_.resourceService) return;
    engine::Ref<ReflectionsPopup> self(this);
    services_.resourceService->PostReflection(text, resource.id, [self, heading = Localized(services_.localization.get(), "message_title_plain"),
                                                                   sent = Localized(services_.localization.get(), "reflection_sent")] {
        // Comes before the check on the popup: the text has been sent, and the user should learn
        // so even if the popup is gone by now.
        Message(heading, sent);
        ReflectionsPopup* popup = self.Get();
        if (popup == nullptr) return;
        // The callback is tested first because setting it is optional.
        if (popup->onComplete) popup->onComplete();
        popup->Close();
    });
}

void ReflectionsPopup::Close() { Invoke(&ReflectionsPopup::Deactivate, kHideSeconds); }

void ReflectionsPopup::Deactivate() { gameObject()->SetActive(false); }
