// The resource detail overlay's controls for each list category, approval and creation
// status and role, and its upload control across resources and failures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/app.h"
#include "src/data/error_info.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_screen_services.h"
#include "src/ui/simple_popup.h"
#include "tests/src/fake_persistance.h"

namespace {

using ZeltorKorvoGames::Core::Resource;
using ZeltorKorvoGames::Core::ResourceCreationStatus;
using ZeltorKorvoGames::UI::Screens::ResourceDetailScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilter;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

// Keeps the upload and the high five for the test to answer.
class ScriptedActions : public IResourceService {
public:
    // Only the success callback is kept, so a test cannot make a high five fail. Nothing happens
    // until the test calls hi5.
    void Hi5(int, std::function<void()> onComplete, std::function<void()>) override { hi5 = std::move(onComplete); }
    // Does nothing and calls neither callback, as do the other empty methods here, so a test that
    // waits for an answer from one of them would get none.
    void Delete(int, std::function<void()>, std::function<void(const ErrorInfo&)>) override {}
    void DeleteLocal(const Resource&, std::function<void()>, std::function<void(const ErrorInfo&)>) override {}
    // Counts the call and keeps both callbacks, so an upload goes on running until the test calls
    // uploadDone or uploadFail. The next upload replaces both.
    void UploadGame(const Resource&, std::function<void()> onComplete,
                    std::function<void(const ErrorInfo&)> onFail) override {
        ++uploads;
        uploadDone = std::move(onComplete);
        uploadFail = std::move(onFail);
    }
    void DownloadGame(int, std::function<void()>, std::function<void(const ErrorInfo&)>) override {}
    void OnPlay(const Resource&) override {}
    void Share(const Resource&) override {}
    void GetReflections(int, std::function<void(const std::vector<ZeltorKorvoGames::Core::Models::Reflection>&)>,
                        std::function<void(const ErrorInfo&)>) override {}
    void PostReflection(const std::string&, int, std::function<void()>) override {}
    void GetResourceInfo(int, std::function<void(const Resource&)>, std::function<void(const ErrorInfo&)>) override {}
    int uploads = 0;
    // Empty until the matching method is called, so a test can check them to learn whether the
    // screen asked for anything.
    std::function<void()> hi5, uploadDone;
    std::function<void(const ErrorInfo&)> uploadFail;
};

// Answers the check within the call itself, so an upload gets past it with no frame to wait for.
class Online : public INetworkService {
public:
    bool IsOnline() override { return true; }
    void CheckInternet(std::function<void()> onOnline, std::function<void()>) override { onOnline(); }
};

// Builds the overlay out of bare objects and puts fakes behind it. The fakes are shared between
// the app and the members here, so a test can play the service's answer or change the user while
// the overlay is in use.
class ResourceDetailScreenTest : public ::testing::Test {
protected:
    // The app's entries have to be filled before the scene is loaded, because Services() copies
    // them at the moment the component is added.
    void SetUp() override {
        app = std::make_unique<App>();
        actions = std::make_shared<ScriptedActions>();
        app->resourceService = actions;
        app->networkService = std::make_shared<Online>();
        // Starts as a teacher, for whom the share group is expected. Other tests change
        // persistance->user afterwards.
        persistance = std::make_shared<FakePersistance>("teacher");
        app->persistance = persistance;
        h.LoadScene("Detail", [this](engine::Scene&) {
            GameObject* root = GameObject::Create<engine::ui::RectTransform>("Detail");
            detail = root->AddComponent<ResourceDetailScreen>(Services());
            detail->shareGroup = Child(root, "Share");
            detail->assignGroup = Child(root, "AssignGroup");
            detail->assignButton = ButtonUnder(detail->assignGroup.Get(), "Assign");
            detail->todoButton = ButtonUnder(detail->assignGroup.Get(), "Todo");
            detail->completedMark = Child(detail->assignGroup.Get(), "Completed");
            detail->moreButton = Child(root, "More");
            detail->moreMenu = Child(root, "MoreMenu");
            // Edit, approval and delete sit inside the more menu, so hiding the menu hides them
            // too, whatever their own flags say.
            detail->editButton = Child(detail->moreMenu.Get(), "Edit");
            detail->approvalButton = Child(detail->moreMenu.Get(), "Approval");
            detail->deleteButton = Child(detail->moreMenu.Get(), "Delete");
            detail->downloadButton = ButtonUnder(root, "Download");
            detail->uploadButton = ButtonUnder(root, "Upload");
            auto* count = Child(root, "Hi5Count")->AddComponent<engine::ui::Text>();
            detail->hi5Text = count;
        });
    }
    using GameObject = engine::GameObject;
    // What the menu scene would make the overlay with: the registry's entries.
    ZeltorKorvoGames::UI::Screens::ResourceScreenServices Services() const {
        ZeltorKorvoGames::UI::Screens::ResourceScreenServices services;
        services.resourceService = app->resourceService;
        services.networkService = app->networkService;
        services.persistance = app->persistance;
        return services;
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create<engine::ui::RectTransform>(name, parent->transform());
    }
    static engine::ui::Button* ButtonUnder(GameObject* parent, const std::string& name) {
        GameObject* go = Child(parent, name);
        go->AddComponent<engine::ui::Image>();
        return go->AddComponent<engine::ui::Button>();
    }
    // Shown in the scene: the object and every parent active.
    static bool Shown(const engine::Ref<GameObject>& o) { return o->activeInHierarchy(); }
    // Needs a set reference, as nothing here guards against an empty one. That suits the scene
    // built in SetUp, where the controls these tests read are made.
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->gameObject()->activeInHierarchy(); }

    // The filter is set first, then the overlay is opened, then the resource is given, so the
    // resource meets an open overlay that already knows its category. Each call makes a new
    // resource, and the fields not set here, such as the high five, start from their defaults.
    void Show(SearchFilterBy by, std::uint32_t status, ResourceCreationStatus creation, bool assignment = false) {
        SearchFilter filter = SearchFilter::DefaultFilter();
        filter.setSearchBy(by);
        detail->SetFilter(filter);
        Resource r;
        r.id = 5;
        r.status = status;
        r.creationStatus = creation;
        r.isAssignment = assignment;
        detail->Open();
        detail->SetResource(r);
    }

    // Declared first and so destroyed last, after the app and the fakes below.
    engine::testing::Harness h;
    std::unique_ptr<App> app;
    std::shared_ptr<ScriptedActions> actions;
    std::shared_ptr<FakePersistance> persistance;
    // Not owned: it points at the component in the loaded scene, and is set again by the test that
    // loads a scene of its own.
    ResourceDetailScreen* detail = nullptr;
};

// One overlay serves all rows, so each row also checks that what the row before it showed or hid
// is put right. The third row, a Server resource of status 1 among my own, expects edit, approval,
// delete, the menu and download, but neither assign nor upload; with status 3 in the fourth row
// only assign and download are left.
TEST_F(ResourceDetailScreenTest, ControlsFollowCategoryStatusAndCreation) {
    struct Case {
        SearchFilterBy by;
        std::uint32_t status;
        ResourceCreationStatus creation;
        bool assign, edit, approval, del, more, download, upload;
    };
    using S = SearchFilterBy;
    using C = ResourceCreationStatus;
    // In the offline category the creation status decides. A LocalCopy keeps download and has no
    // upload, a LocalCreated one has it the other way round, and a Server one is the only offline
    // row that can be edited.
    const Case cases[] = {
        {S::searchAllResources, 1, C::Server, true, false, false, false, false, true, false},
        {S::searchMyFavorites, 4, C::Server, true, false, false, false, false, true, false},
        // A draft of my own: everything in the more menu, no assigning yet.
        {S::searchMyResources, 1, C::Server, false, true, true, true, true, true, false},
        // An approved one of my own can be assigned.
        {S::searchMyResources, 3, C::Server, true, false, false, false, false, true, false},
        // Offline: a downloaded copy is never edited or sent for approval.
        {S::searchOfflineResources, 1, C::LocalCopy, false, false, false, true, true, true, false},
        {S::searchOfflineResources, 1, C::LocalCreated, false, false, false, true, true, false, true},
        {S::searchOfflineResources, 1, C::Server, false, true, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "category " << static_cast<int>(c.by) << " status " << c.status
                                          << " creation " << static_cast<int>(c.creation));
        Show(c.by, c.status, c.creation);
        // Folds two conditions into one, so an expected false is met by a hidden button as well as
        // by a visible one that cannot be pressed.
        EXPECT_EQ(Shown(detail->assignButton) && detail->assignButton->interactable(), c.assign);
        EXPECT_EQ(Shown(detail->editButton), c.edit);
        EXPECT_EQ(Shown(detail->approvalButton), c.approval);
        EXPECT_EQ(Shown(detail->deleteButton), c.del);
        // Read from the menu and not from the button that opens it. A row that expects edit,
        // approval or delete must expect the menu too, since these are its children.
        EXPECT_EQ(Shown(detail->moreMenu), c.more);
        EXPECT_EQ(Shown(detail->downloadButton), c.download);
        EXPECT_EQ(Shown(detail->uploadButton), c.upload);
        EXPECT_TRUE(Shown(detail->shareGroup)) << "a teacher may share";
    }
}

TEST_F(ResourceDetailScreenTest, AnAssignmentShowsItsMarkInsteadOfTheAssignButton) {
    Show(SearchFilterBy::searchMyAssignments, 4, ResourceCreationStatus::Server, true);
    EXPECT_FALSE(Shown(detail->assignButton));
    // The to-do button serves as a mark here: it is visible but must not react.
    EXPECT_TRUE(Shown(detail->todoButton));
    EXPECT_FALSE(detail->todoButton->interactable());
    EXPECT_FALSE(Shown(detail->completedMark));
}

TEST_F(ResourceDetailScreenTest, AStudentNeverSeesShare) {
    // Changed after the overlay was built with its services, so the role has to be read when a
    // resource is shown and not once at creation.
    persistance->user.userType = "student";
    Show(SearchFilterBy::searchAllResources, 4, ResourceCreationStatus::Server);
    EXPECT_FALSE(Shown(detail->shareGroup));
}

// Follows the button through three uploads. It is off while the first one runs, and must come back
// both when another resource is shown and when an upload fails.
TEST_F(ResourceDetailScreenTest, TheUploadControlComesBackForTheNextResourceAndAfterAFailure) {
    Show(SearchFilterBy::searchOfflineResources, 1, ResourceCreationStatus::LocalCreated);
    detail->OnUpload();
    ASSERT_EQ(actions->uploads, 1);
    EXPECT_FALSE(detail->uploadButton->interactable()) << "no second upload while one runs";
    // The reused overlay shows another resource made on the device.
    Show(SearchFilterBy::searchOfflineResources, 1, ResourceCreationStatus::LocalCreated);
    // The first upload has had no answer at this point, so showing a resource must be enough to
    // free the button.
    EXPECT_TRUE(detail->uploadButton->interactable());
    detail->OnUpload();
    // Fails the second upload, whose callbacks have replaced those of the first.
    actions->uploadFail(ErrorInfo{"500", "refused"});
    EXPECT_TRUE(detail->uploadButton->interactable()) << "the user may try again";
    detail->OnUpload();
    EXPECT_EQ(actions->uploads, 3);
}

// What an upload ends with, in the message box's words.
TEST_F(ResourceDetailScreenTest, AnUploadSaysItSucceededOrWhyNot) {
    // Filled in while the scene loads, along with a new detail. This overlay has the upload button
    // as its only control, so it also has to work with the others unset.
    SimplePopup* box = nullptr;
    h.LoadScene("DetailWithBox", [this, &box](engine::Scene&) {
        GameObject* root = GameObject::Create<engine::ui::RectTransform>("Detail");
        detail = root->AddComponent<ResourceDetailScreen>(Services());
        detail->uploadButton = ButtonUnder(root, "Upload");
        GameObject* message = GameObject::Create<engine::ui::RectTransform>("SimplePopup");
        box = message->AddComponent<SimplePopup>();
        box->Popup = Child(message, "Panel");
        box->popupTitle = Child(message, "Title")->AddComponent<engine::ui::Text>();
        box->PopupBody = Child(message, "Body")->AddComponent<engine::ui::Text>();
        // Comes after the texts are set. Nothing here hands the box to the overlay, which has to
        // reach it as the shared popup.
        box->InitSingleton();
    });
    struct Case {
        bool succeeds;
        const char* title;
        const char* body;
    };
    for (const Case& c : {Case{true, "", "Resource uploaded successfully"}, Case{false, "Error", "Could not upload resource"}}) {
        SCOPED_TRACE(c.body);
        // With "-" in place first, the empty title expected on success has to be written by the
        // upload and cannot be a leftover from the start. It also wipes the words of the previous
        // case.
        box->popupTitle->SetText("-");
        box->PopupBody->SetText("-");
        Show(SearchFilterBy::searchOfflineResources, 1, ResourceCreationStatus::LocalCreated);
        detail->OnUpload();
        // OnUpload must have reached the service by now. Calling an empty std::function would
        // throw std::bad_function_call.
        ASSERT_TRUE(actions->uploadDone);
        if (c.succeeds) actions->uploadDone();
        else actions->uploadFail(ErrorInfo{"500", "refused"});
        EXPECT_TRUE(box->Popup->activeSelf());
        EXPECT_EQ(box->popupTitle->text(), c.title);
        EXPECT_EQ(box->PopupBody->text(), c.body);
    }
}

// Each press hands over a callback, and calling it plays the service's answer: the count goes from
// 0 to 1 and back to 0.
TEST_F(ResourceDetailScreenTest, TwoHighFivesReturnToTheFirstCount) {
    Show(SearchFilterBy::searchAllResources, 4, ResourceCreationStatus::Server);
    detail->OnHi5();
    ASSERT_TRUE(actions->hi5);
    actions->hi5();
    EXPECT_TRUE(detail->resource.userHifive);
    EXPECT_EQ(detail->hi5Text->text(), "1");
    detail->OnHi5();
    actions->hi5();
    EXPECT_FALSE(detail->resource.userHifive);
    EXPECT_EQ(detail->hi5Text->text(), "0");
    // A guest's high five asks nothing.
    actions->hi5 = nullptr;
    // The callback was cleared just above, so finding it still empty after the press shows that a
    // guest's high five did not reach the service.
    persistance->user.isGuest = true;
    Show(SearchFilterBy::searchAllResources, 4, ResourceCreationStatus::Server);
    detail->OnHi5();
    EXPECT_FALSE(actions->hi5);
}

}  // namespace
