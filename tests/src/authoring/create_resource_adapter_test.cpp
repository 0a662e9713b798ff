// The screen editor's save adapter made without the hub's services (a registry built by a
// test): every save ends at once in its failure callback, in the network's chosen path,
// with the text that path gives, and never in success.
#include "src/authoring/screens/create_resource_adapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/core/i_localization.h"
#include "src/data/i_network_service.h"

namespace {

using ZeltorKorvoGames::Core::ResourceCreationStatus;

// Both answers come from the one flag given at construction. CheckInternet calls its callback
// before it returns and runs at most one of the two, skipping an empty one, so a save that asks it
// can end within the same call.
class FixedNetwork : public INetworkService {
public:
    explicit FixedNetwork(bool online) : online_(online) {}
    bool IsOnline() override { return online_; }
    void CheckInternet(std::function<void()> onOnline, std::function<void()> onOffline) override {
        if (online_ && onOnline) onOnline();
        if (!online_ && onOffline) onOffline();
    }

private:
    bool online_;
};

// Brackets mark a text that went through localization: the key no_connection comes back as
// [no_connection], while an adapter without a localization is expected to report the bare key.
class Words : public ILocalization {
public:
    std::string GetText(const std::string& key) override { return "[" + key + "]"; }
    std::string GetLanguage() override { return "en"; }
    void SetLanguage(const std::string&) override {}
    void OnAddChangeListener(const void*, std::function<void()>) override {}
};

// The id follows the status: a LocalCreated record gets 7, as one already kept on the device would
// have an id, and another status gets 0. The single question has no answers.
ResourceData Record(ResourceCreationStatus status) {
    ResourceData record;
    record.title = "Shapes";
    record.description = "Round and square";
    record.resourceId = status == ResourceCreationStatus::LocalCreated ? 7 : 0;
    record.creationStatus = status;
    SaveQuestionData question;
    question.text = "Which is round?";
    record.questions.push_back(question);
    return record;
}

// Counters instead of flags, so that a callback run twice shows as 2 and fails the checks.
struct Ended {
    int completed = 0;
    int failed = 0;
    std::string error;
};

TEST(CreateResourceAdapterWithoutServices, EverySaveFailsAtOnceWithThePathsText) {
    const std::string kDevice = "The resource could not be saved on this device.";
    // A null network counts as online, so the first row ends with the connection text and not the
    // device text. The last row has a null network too but expects the device text: for an edit
    // the record's status picks the path.
    const struct {
        const char* name;
        std::shared_ptr<INetworkService> network;
        std::shared_ptr<ILocalization> localization;
        ResourceCreationStatus status;
        bool edit;
        std::string error;
    } cases[] = {
        {"new, no network: online, no web client", nullptr, nullptr, ResourceCreationStatus::Server, false,
         "no_connection"},
        {"new, online, worded", std::make_shared<FixedNetwork>(true), std::make_shared<Words>(),
         ResourceCreationStatus::Server, false, "[no_connection]"},
        {"new, offline: no device store", std::make_shared<FixedNetwork>(false), nullptr,
         ResourceCreationStatus::Server, false, kDevice},
        {"edit of a saved one", nullptr, std::make_shared<Words>(), ResourceCreationStatus::Server, true,
         "[no_connection]"},
        {"edit of one on the device", nullptr, nullptr, ResourceCreationStatus::LocalCreated, true, kDevice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateResourceAdapter adapter(nullptr, nullptr, c.network, c.localization);
        Ended ended;
        const auto failed = [&ended](const ErrorInfo& error) {
            ++ended.failed;
            ended.error = error.error;
        };
        if (c.edit) {
            adapter.EditResource(Record(c.status), [&ended] { ++ended.completed; }, failed, {});
        } else {
            adapter.CreateResource(Record(c.status), [&ended](int) { ++ended.completed; }, failed);
        }
        // No wait comes before these checks, so a failure reported later than the call itself
        // would leave failed at 0.
        EXPECT_EQ(ended.completed, 0);
        EXPECT_EQ(ended.failed, 1);
        EXPECT_EQ(ended.error, c.error);
    }
}

TEST(CreateResourceAdapterWithoutServices, QuestionsWithoutAWebClientFailAsABatchAndNoneCompletesEmpty) {
    CreateResourceAdapter adapter(nullptr, nullptr, nullptr, nullptr);
    Ended some;
    adapter.SaveQuestions(
        3, Record(ResourceCreationStatus::Server), [&some] { ++some.completed; }, {4},
        [&some](const ErrorInfo& error) {
            ++some.failed;
            some.error = error.error;
        });
    // The one question cannot be sent, and the failure carries the batch text instead of the
    // connection text the table above expects.
    EXPECT_EQ(some.completed, 0);
    EXPECT_EQ(some.failed, 1);
    EXPECT_EQ(some.error, CreateResourceAdapter::kBatchError);

    // Nothing to send needs no web client.
    ResourceData empty = Record(ResourceCreationStatus::Server);
    empty.questions.clear();
    Ended none;
    adapter.SaveQuestions(
        3, empty, [&none] { ++none.completed; }, {}, [&none](const ErrorInfo&) { ++none.failed; });
    // With no questions there is no reply that could finish the batch, so the call itself has to
    // complete, and just once.
    EXPECT_EQ(none.completed, 1);
    EXPECT_EQ(none.failed, 0);
}

}  // namespace
