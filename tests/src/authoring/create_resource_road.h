#pragma once

// The screen UI's resource editor reached by a signed-in teacher on the menu scene, against
// the stand-in service, with helpers to open the editor, fill its header and questions and
// read what the service and the resource list then hold. The helpers are compiled once in
// the test support library.

#include <optional>
#include <string>

#include "src/data/resource.h"
#include "tests/src/core/served_app.h"

class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {
class CreateResourceScreen;
class ResourceListScreen;
}  // namespace ZeltorKorvoGames::UI::Screens

namespace authoringtest {

class CreateResourceRoadTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override;

    ScreenManager* Screens();
    ZeltorKorvoGames::UI::Screens::CreateResourceScreen* Editor();
    ZeltorKorvoGames::UI::Screens::ResourceListScreen* List();
    static bool Idle();

    bool ListShown();

    // The editor is open, its grade list has come and nothing loads.
    bool EditorReady();

    const std::string kScreen = "Canvas/CreateResource/";
    const std::string kCard = "Canvas/CreateResource/QuestionsPanel/Cards/QuestionCardCenter/";

    void FillQuestion(const std::string& text, const std::string& right, const std::string& wrong);

    void OpenEditorAndFillHeader(const std::string& title);

    std::optional<ZeltorKorvo::Models::Resource> Fetch(int id);

    // What the message box says, for failure reports.
    static std::string PopupText();

    // The id of the list's card with the title, or 0.
    int ListedId(const std::string& title);
};

}  // namespace authoringtest
