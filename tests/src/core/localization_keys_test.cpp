// Every key the app shows has a text in English and in Spanish: the keys are gathered from
// the sources (the lookup calls and the menu builders' label, button and field keys) and
// looked up in the shipped table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "src/core/localization_table.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Where a call text ends and where its first argument ends: the scan from `open` (the
// index of its "(") to the matching ")", skipping quoted text; `firstComma` is the first
// comma outside inner brackets (npos when the call has one argument).
struct CallSpan {
    std::size_t close = std::string::npos;
    std::size_t firstComma = std::string::npos;
};

CallSpan ScanCall(const std::string& source, std::size_t open) {
    CallSpan span;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open; i < source.size(); ++i) {
        const char c = source[i];
        if (quoted) {
            if (c == '\\') ++i;
            else if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        else if (c == '(') ++depth;
        else if (c == ',' && depth == 1 && span.firstComma == std::string::npos) span.firstComma = i;
        else if (c == ')' && --depth == 0) {
            span.close = i;
            return span;
        }
    }
    return span;
}

// The matches of `re` that begin where `marker` stands `back` characters in (the text every
// match holds at that place): the regular expression runs only at those places, which finds
// what a scan of the whole text finds, at a fraction of the cost.
template <typename OnMatch>
void MatchesAt(const std::string& source, const std::string& marker, std::size_t back, const std::regex& re,
               OnMatch onMatch) {
    for (std::size_t at = source.find(marker); at != std::string::npos; at = source.find(marker, at + 1)) {
        if (at < back) continue;
        const std::size_t start = at - back;
        auto flags = std::regex_constants::match_continuous;
        if (start > 0) flags |= std::regex_constants::match_prev_avail;
        std::smatch match;
        if (std::regex_search(source.begin() + static_cast<std::ptrdiff_t>(start), source.end(), match, re, flags)) {
            onMatch(start, match);
        }
    }
}

// Keys used by one source text.
std::set<std::string> KeysIn(const std::string& source) {
    std::set<std::string> keys;
    static const std::regex lookup(R"re(\b[Ll]ocalize\(\s*"([A-Za-z0-9_]+)"\s*\))re");
    // The table's own lookup and the features' one-argument wrappers of it.
    static const std::regex wrapped(R"re(\b(GetText|Localized|Text)\(\s*"([A-Za-z0-9_]+)"\s*\))re");
    static const std::regex assigned(R"re(->key\s*=\s*"([A-Za-z0-9_]+)")re");
    const auto keep = [&keys](std::size_t, const std::smatch& match) { keys.insert(match[1].str()); };
    MatchesAt(source, "ocalize(", 1, lookup, keep);
    for (const auto& [marker, back] : {std::pair<const char*, std::size_t>{"GetText(", 0}, {"Localized(", 0}, {"Text(", 0}}) {
        MatchesAt(source, marker, back, wrapped, [&keys](std::size_t, const std::smatch& match) {
            keys.insert(match[2].str());
        });
    }
    MatchesAt(source, "->key", 0, assigned, keep);
    // The builders' keyed widgets: every string literal after the first argument (the
    // object's name) is a key.
    static const std::regex builder(R"re((UiLayout|PopupLayout)::(Label|MakeButton|MakeInput)\()re");
    static const std::regex literal(R"re("([A-Za-z0-9_]+)")re");
    const auto builderKeys = [&](std::size_t start, const std::smatch& match) {
        const auto open = start + static_cast<std::size_t>(match.length() - 1);
        const CallSpan span = ScanCall(source, open);
        if (span.close == std::string::npos || span.firstComma == std::string::npos) return;
        const std::string rest = source.substr(span.firstComma, span.close - span.firstComma);
        for (auto lit = std::sregex_iterator(rest.begin(), rest.end(), literal); lit != std::sregex_iterator(); ++lit) {
            keys.insert((*lit)[1].str());
        }
    };
    MatchesAt(source, "UiLayout::", 0, builder, builderKeys);
    MatchesAt(source, "PopupLayout::", 0, builder, builderKeys);
    return keys;
}

std::set<std::string> KeysUsedBySources() {
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(ZK_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::set<std::string> found = KeysIn(ReadFile(entry.path()));
        keys.insert(found.begin(), found.end());
    }
    return keys;
}

TEST(LocalizationKeys, TheScanFindsKeysOfEveryKind) {
    const std::string sample = R"(
        Localize("alpha"); localize("beta");
        text->key = "gamma";
        UiLayout::Label("Title", root, 1.0f, 2.0f, "delta", 30, TextAnchor::MiddleCenter, Color::White());
        UiLayout::MakeButton("Ok", card, Height(2.0f),
                             "epsilon", kPrimary);
        UiLayout::Label("Plain", root, 1.0f, 2.0f, "", 30, a, b);
        UiLayout::MakeButton(two ? "Confirm" : "Ok", card, 1.0f, two ? "zeta" : "eta", kPrimary);
        body = app->localization->GetText("theta");
        label->SetText(Localized("iota")); heading = Text("kappa");
        PopupLayout::MakeButton("SendButton", card, 1.0f, 2.0f, 3.0f, 4.0f, "lambda", kPrimary);
        PopupLayout::Label("Note", card, 1.0f, 2.0f, 3.0f, 4.0f, "mu", 22, TextAnchor::MiddleLeft);
        label->SetText("not_a_key"); Text("Name", parent, 1.0f);
    )";
    EXPECT_EQ(KeysIn(sample), (std::set<std::string>{"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta",
                                                     "theta", "iota", "kappa", "lambda", "mu"}));
}

TEST(LocalizationKeys, EveryKeyTheSourcesUseHasAnEnglishAndASpanishText) {
    LocalizationTable table;
    table.Read(ReadFile(std::filesystem::path(ZK_SOURCE_DIR) / "assets" / "Localization.csv"));
    ASSERT_TRUE(table.HasLanguage("en"));
    ASSERT_TRUE(table.HasLanguage("es"));
    const std::set<std::string> keys = KeysUsedBySources();
    // The share message and the menus' keys are among them.
    EXPECT_TRUE(keys.count("default_deeplink_sharing_message"));
    EXPECT_TRUE(keys.count("login_title"));
    for (const std::string& key : keys) {
        for (const char* language : {"en", "es"}) {
            const auto& texts = table.possibleLanguages.at(language);
            const auto it = texts.find(key);
            EXPECT_TRUE(it != texts.end() && !it->second.empty())
                << "\"" << key << "\" has no " << language << " text";
        }
    }
}

}  // namespace
