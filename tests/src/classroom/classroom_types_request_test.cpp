// The class-room types are asked for in the user's language: whatever the stored code
// holds, it reaches the service as one encoded "lang" value, never as more of the query.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/manage_classroom_service_adapter.h"
#include "src/core/zeltor_lib.h"
#include "tests/src/web/web_test_support.h"

namespace {

struct LangCase {
    const char* stored;
    const char* sent;
};

void PrintTo(const LangCase& c, std::ostream* os) { *os << '"' << c.stored << '"'; }

class ClassroomTypesRequestTest : public webtest::WebTest, public ::testing::WithParamInterface<LangCase> {
protected:
    void SetUp() override {
        webtest::WebTest::SetUp();
    }
};

TEST_P(ClassroomTypesRequestTest, TheLanguageIsOneEncodedValue) {
    const LangCase& c = GetParam();
    persistence->SetLanguage(c.stored);
    const std::string target = std::string("api/classestypes/?lang=") + c.sent;
    proxy.Reply(target, 200, R"([{"id":4,"name":"Math","name_es":"Mate"}])");
    ManageClassroomServiceAdapter adapter(api.Get(), persistence.get(), nullptr, nullptr);
    std::vector<int> ids;
    bool answered = false;
    adapter.GetClassesTypes([&](const ZeltorKorvo::Models::ClassesTypesList& types) {
        for (const auto& type : types.classes) ids.push_back(type.id);
        answered = true;
    });
    ASSERT_TRUE(Pump([&] { return answered; }));
    EXPECT_EQ(proxy.Last().method, "GET");
    EXPECT_EQ(proxy.Last().target, target);
    // The canned reply was found under the encoded address: the service saw one value.
    EXPECT_EQ(ids, (std::vector<int>{4}));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ClassroomTypesRequestTest,
    ::testing::Values(LangCase{"es", "es"}, LangCase{"en", "en"}, LangCase{"es&lang=en", "es%26lang%3Den"},
                      LangCase{"es#top", "es%23top"}, LangCase{"pt BR", "pt+BR"}, LangCase{"es/../x", "es%2F..%2Fx"},
                      LangCase{"\xC3\xB1", "%C3%B1"}));

}  // namespace
