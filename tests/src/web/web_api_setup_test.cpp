// Waking the web client: the published instance, the base address and the credentials.

#include <gtest/gtest.h>

#include "engine/text/base64.h"
#include "tests/src/web/web_test_support.h"

namespace {

using ZeltorKorvo::UrlEnum;
using ZeltorKorvo::Web::WebAPI;

// Checks what the web client settles when it wakes and how it turns calls into addresses and
// replies into records. The fixture supplies an awake client, api, that points at a scripted
// proxy; tests change its settings or the stored preferences, script replies by exact path and
// query, and pump frames until the callbacks have filled local variables. Those variables are
// captured by reference, so a test must not end while it still expects a callback.
class WebApiSetupTest : public webtest::WebTest {};

TEST_F(WebApiSetupTest, TheFirstInstanceIsPublishedAndASecondChangesNothing) {
    EXPECT_EQ(WebAPI::Instance(), api.Get());
    EXPECT_EQ(api->url, proxy.baseUrl());
    engine::GameObject* other = engine::GameObject::Create("Other");
    ZeltorKorvo::WebSettings staging = settings;
    staging.environment = UrlEnum::StagingServer;
    // Set before it wakes, as a scene builder would.
    other->SetActive(false);
    WebAPI* second = other->AddComponent<WebAPI>();
    second->ApplySettings(staging);
    // Activation wakes the second client with its settings in place. Since an instance is already
    // published, it takes no address, not even the staging one.
    other->SetActive(true);
    EXPECT_EQ(WebAPI::Instance(), api.Get());
    EXPECT_EQ(second->url, "") << "no base address chosen";
}

TEST_F(WebApiSetupTest, EnvironmentSelectsTheAddress) {
    struct Row {
        // A pointer to member names the field, so the expected address is read from the same
        // settings copy that was applied.
        UrlEnum env;
        std::string ZeltorKorvo::WebSettings::*address;
    };
    for (const Row& row : {Row{UrlEnum::Production, &ZeltorKorvo::WebSettings::productionUrl},
                           Row{UrlEnum::TestServer, &ZeltorKorvo::WebSettings::testUrl},
                           Row{UrlEnum::StagingServer, &ZeltorKorvo::WebSettings::stagingUrl},
                           Row{UrlEnum::CustomServer, &ZeltorKorvo::WebSettings::customUrl}}) {
        ZeltorKorvo::WebSettings s = settings;
        s.environment = row.env;
        api->ApplySettings(s);
        // Called by hand on the client that is already published, which chooses its address again.
        // For the TestServer row, url becomes s.testUrl.
        api->Awake();
        EXPECT_EQ(api->url, s.*row.address) << ToString(row.env);
    }
}

// The id and secret are joined with a colon and then encoded, as HTTP Basic requires: "a" and "b"
// would give "a:b" and so "YTpi".
TEST_F(WebApiSetupTest, HeadersBeforeSignIn) {
    const std::string expected =
        engine::text::Base64::Encode(settings.clientID + ":" + settings.clientSecret);
    EXPECT_EQ(api->clientSecretID(), expected);
    EXPECT_EQ(api->CreateAuthHeader().at("Authorization"), "Basic " + expected);
    EXPECT_EQ(api->CreateRequestHeader().at("Authorization"), " ") << "a single blank before any sign-in";
    // Computed once, then kept.
    api->clientID = "changed";
    EXPECT_EQ(api->clientSecretID(), expected);
}

TEST_F(WebApiSetupTest, PathsJoinTheBaseAddressWithoutASeparator) {
    proxy.Reply("api/users_info/", 200, R"({"id":3,"username":"x"})");
    std::string name;
    api->GetUserInfo([&](const ZeltorKorvo::Models::UserData& u) { name = u.username; });
    ASSERT_TRUE(Pump([&] { return !name.empty(); }));
    // The target holds just the path that was passed, so a separator added in joining would show
    // here. The base address must therefore bring its own final slash.
    EXPECT_EQ(proxy.Last().target, "api/users_info/");
}

TEST_F(WebApiSetupTest, BareArraysAreReadUnderTheirKey) {
    proxy.Reply("api/classestypes/?lang=en", 200, R"([{"id":4,"name":"Math","name_es":"Mate"}])");
    proxy.Reply("api/grades/", 200, "[]");
    // Optionals tell a list that arrived empty from one that has not arrived, which the wait below
    // depends on.
    std::optional<ZeltorKorvo::Models::ClassesTypesList> types;
    std::optional<ZeltorKorvo::Models::GradeSubjectsList2> grades;
    api->GetClassesTypes([&](const auto& list) { types = list; });
    api->GetGrades([&](const auto& list) { grades = list; });
    ASSERT_TRUE(Pump([&] { return types && grades; }));
    ASSERT_EQ(types->classes.size(), 1u);
    EXPECT_EQ(types->classes[0].GetName("es"), "Mate");
    EXPECT_TRUE(grades->GradeSubjectList.empty());
    // Shows the wrapping: the bare "[]" became an object with the array under GradeSubjectList
    // before it was read.
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, R"(Response text: {"GradeSubjectList":[]})"));
}

// The stored language "es" goes out as lang=es in one address and as language_id=2 in another, and
// the stored resource id 321 ends up in the scores path.
TEST_F(WebApiSetupTest, LanguageAndPlayedResourceComeFromThePreferences) {
    persistence->SetLanguage("es");
    persistence->resource.id = 321;
    proxy.Reply("api/graphics_bank_categories/?lang=es", 200, "[]");
    proxy.Reply("api/scores/321/", 200, R"({"scores":[{"user":"a","score":5}]})");
    proxy.Reply("api/v2/get_resources_grades?game_id=2&status_id=4&language_id=2", 200, R"({"results":[{"id":7}]})");
    bool categories = false;
    std::optional<ZeltorKorvo::Models::ScoreResult> scores;
    std::optional<ZeltorKorvo::Models::ResourcesGradeList> grades;
    api->GetGraphicsBankCategories([&](const auto&) { categories = true; });
    api->GetScores([&](const auto& s) { scores = s; });
    api->GetResourcesGrades(2, [&](const auto& g) { grades = g; });
    ASSERT_TRUE(Pump([&] { return categories && scores && grades; }));
    EXPECT_EQ(scores->scores.at(0).score, 5);
    EXPECT_EQ(grades->results.at(0).id, 7);
}

TEST_F(WebApiSetupTest, ReflectionsWithoutAResourceGiveNone) {
    proxy.Reply("api/reflections/5/", 200, R"({"error":"none"})");
    proxy.Reply("api/reflections/6/", 200, R"({"resource":{"id":6,"comments":[{"comment":"nice","user":3}]}})");
    // The outer optional says that the callback ran, the inner one whether it brought a list.
    // Reply 5 has no "resource", so its outer one is set and its inner one empty.
    std::optional<std::optional<std::vector<ZeltorKorvo::Models::Reflection>>> five;
    std::optional<std::optional<std::vector<ZeltorKorvo::Models::Reflection>>> six;
    api->GetReflection(5, [&](const auto& c) { five = c; });
    api->GetReflection(6, [&](const auto& c) { six = c; });
    ASSERT_TRUE(Pump([&] { return five && six; }));
    EXPECT_FALSE(five->has_value());
    ASSERT_TRUE(six->has_value());
    EXPECT_EQ((**six).at(0).comment, "nice");
}

TEST_F(WebApiSetupTest, CreateClassGivesTheNewId) {
    proxy.Reply("api/classes/", 200, R"({"Class":{"id":88,"name":"Room"}})");
    // Zero stands for no answer yet, so the scripted id must be something else or the wait would
    // not end.
    int id = 0;
    ZeltorKorvo::Web::CreateClassData data;
    data.className = "Room";
    api->CreateClass(data, [&](int newId) { id = newId; });
    ASSERT_TRUE(Pump([&] { return id != 0; }));
    EXPECT_EQ(id, 88);
}

}  // namespace
