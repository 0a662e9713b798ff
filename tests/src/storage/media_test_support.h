#pragma once

// A player with the web client and the offline store on the hub object, in front of the
// seeded stand-in service.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/media/sprite.h"
#include "src/storage/local_storage.h"
#include "src/storage/multimedia_service.h"
#include "src/storage/resource_service.h"
#include "tests/src/storage/storage_test_support.h"
#include "tests/src/web/web_test_support.h"

namespace storagetest {

class MediaTest : public webtest::WebTest {
protected:
    void SetUp() override {
        webtest::WebTest::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject* hub = api->gameObject();
        engine::Object::KeepAcrossScenes(hub);
        store = hub->AddComponent<Storage::LocalStorage>();
        resources = std::make_unique<ZeltorKorvo::Web::ResourceService>(*api, *store);
        multimedia = std::make_unique<ZeltorKorvo::Web::MultimediaService>(*api);
    }

    void TearDown() override {
        multimedia.reset();
        resources.reset();
        webtest::WebTest::TearDown();
    }

    void SignIn() {
        bool done = false;
        api->Login(Seed("student").username, Seed("student").password,
                   [&](const ZeltorKorvo::Models::LoginData&) { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
    }

    // The first seeded resource of a game, which carries pictures and sounds.
    int SeededResourceWithMedia() const { return static_cast<int>(server.seeded().resourcesByGame.begin()->second.at(0)); }

    // Loads a resource online through the resource service.
    ZeltorKorvo::Models::Resource LoadOnline(int id) {
        std::optional<ZeltorKorvo::Models::Resource> loaded;
        resources->LoadResourceData(id, [&](const ZeltorKorvo::Models::Resource& r) { loaded = r; });
        EXPECT_TRUE(Pump([&] { return loaded.has_value(); }));
        return loaded.value_or(ZeltorKorvo::Models::Resource{});
    }

    std::string Data(const std::string& relative) const { return harness.dataPath() + "/" + relative; }

    engine::Ref<Storage::LocalStorage> store;
    std::unique_ptr<ZeltorKorvo::Web::ResourceService> resources;
    std::unique_ptr<ZeltorKorvo::Web::MultimediaService> multimedia;
};

}  // namespace storagetest
