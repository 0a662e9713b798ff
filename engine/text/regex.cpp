/*
 * Wraps PCRE2 behind Regex, RegexMatch and RegexGroup. The constructor rewrites the pattern with
 * Translate, compiles it and keeps the result in a shared Code; if compiling fails, code_ stays
 * null, error_ holds the reason and later searches find nothing. Match and Matches run the code
 * through RunMatch and copy the outcome into self-contained RegexMatch objects with BuildMatch.
 * Replace builds on Matches, and its text form expands "$" references with Expand. Offsets and
 * lengths count bytes.
 */
#include "engine/text/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace engine::text {

// Owns the compiled pattern and its optional match context. Both PCRE2 free functions accept null,
// so a pattern without NoMatchLimit needs no special case.
struct Regex::Code {
    pcre2_code* code = nullptr;
    // Set for NoMatchLimit: the limits raised as far as they go.
    pcre2_match_context* context = nullptr;
    std::vector<std::string> names;  // by group number
    ~Code() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

namespace {

// One shared instance lets the lookups return a reference even when the group does not exist.
const RegexGroup& EmptyGroup() {
    static const RegexGroup group;
    return group;
}

// Owns one PCRE2 result block. Copying is disabled because two owners would free the same block.
// Creation can fail, so callers test data before matching. Sizing the block from the pattern gives
// every group a slot.
struct MatchData {
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* data;
};

// Turns PCRE2's name table into a list indexed by group number. Slot 0, the whole match, and
// unnamed groups keep an empty string, which the name lookups never match.
std::vector<std::string> GroupNames(const pcre2_code* code) {
    std::uint32_t captures = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
    std::vector<std::string> names(captures + 1);
    std::uint32_t count = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    for (std::uint32_t i = 0; i < count; ++i) {
        PCRE2_SPTR entry = table + i * entrySize;
        // In the 8-bit library an entry starts with the group number in two bytes, high byte
        // first, followed by the zero-terminated name: bytes 0 and 3 mean group 3.
        const std::uint32_t number = (static_cast<std::uint32_t>(entry[0]) << 8) | entry[1];
        if (number < names.size()) {
            names[number] = reinterpret_cast<const char*>(entry + 2);
        }
    }
    return names;
}

// Runs one match; rc > 0 on success, PCRE2_ERROR_NOMATCH or another error otherwise.
// With a context (no limits) the JIT gets a stack that can grow large, and a search that
// still outgrows it runs again in the interpreter, whose backtracking lives on the heap.
int RunMatch(const pcre2_code* code, const pcre2_match_context* unlimited, std::string_view input, std::size_t start,
             std::uint32_t flags, pcre2_match_data* data) {
    const auto subject = reinterpret_cast<PCRE2_SPTR>(input.data());
    if (unlimited == nullptr) return pcre2_match(code, subject, input.size(), start, flags, data, nullptr);
    // The context in Code is shared by searches of the same Regex, whereas a JIT stack may serve
    // one match at a time; the stack is therefore attached to a private copy.
    pcre2_match_context* context = pcre2_match_context_copy(const_cast<pcre2_match_context*>(unlimited));
    pcre2_jit_stack* stack = pcre2_jit_stack_create(32 * 1024, 64 * 1024 * 1024, nullptr);
    pcre2_jit_stack_assign(context, nullptr, stack);
    int rc = pcre2_match(code, subject, input.size(), start, flags, data, context);
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
        rc = pcre2_match(code, subject, input.size(), start, flags | PCRE2_NO_JIT, data, context);
    }
    pcre2_jit_stack_free(stack);
    pcre2_match_context_free(context);
    return rc;
}

// The shorthand classes as the app's patterns mean them, outside and inside a bracket
// class. An empty entry keeps the engine's own escape.
struct ClassSpelling {
    char escape;
    const char* outside;
    const char* inside;
};

// These lists carry no brackets, so they can be spliced into an existing class: "[\w-]" keeps its
// own brackets and its "-". SpellingOf adds brackets for use outside a class.
constexpr const char* kWord = "\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}";
constexpr const char* kSpace = "\\t\\n\\x0B\\f\\r\\x85\\p{Z}";

const ClassSpelling* SpellingOf(char escape) {
    static const std::string word = kWord;
    static const std::string space = kSpace;
    static const std::string wordClass = "[" + word + "]";
    static const std::string notWordClass = "[^" + word + "]";
    static const std::string spaceClass = "[" + space + "]";
    static const std::string notSpaceClass = "[^" + space + "]";
    // The table stores pointers into the strings above, which is why those are static and
    // initialised before it.
    static const ClassSpelling table[] = {
        {'w', wordClass.c_str(), word.c_str()},
        {'W', notWordClass.c_str(), ""},
        {'d', "\\p{Nd}", "\\p{Nd}"},
        {'D', "\\P{Nd}", "\\P{Nd}"},
        {'s', spaceClass.c_str(), space.c_str()},
        {'S', notSpaceClass.c_str(), ""},
    };
    for (const ClassSpelling& entry : table) {
        if (entry.escape == escape) return &entry;
    }
    return nullptr;
}

// Copies the offsets and text of each group out of the match block, so the result stays valid when
// Matches reuses the block or the input goes away.
RegexMatch BuildMatch(std::string_view input, pcre2_match_data* data, const std::vector<std::string>& names) {
    RegexMatch match;
    match.success = true;
    match.groupNames = names;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    const std::uint32_t pairs = pcre2_get_ovector_count(data);
    match.groups.resize(names.size());
    for (std::size_t i = 0; i < match.groups.size() && i < pairs; ++i) {
        const PCRE2_SIZE begin = ovector[2 * i];
        const PCRE2_SIZE end = ovector[2 * i + 1];
        // A group that took no part in the match is left default-constructed but keeps its
        // position, so group numbers still line up with names.
        if (begin == PCRE2_UNSET || end < begin) {
            continue;
        }
        RegexGroup& g = match.groups[i];
        g.success = true;
        g.index = begin;
        g.length = end - begin;
        g.value = std::string(input.substr(begin, end - begin));
    }
    return match;
}

// Finding nothing is an ordinary outcome and stays silent; other codes, such as an exceeded limit,
// are logged because the caller otherwise sees just a failed match.
void ReportMatchError(int rc, const std::string& pattern) {
    if (rc == PCRE2_ERROR_NOMATCH) {
        return;
    }
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(rc, buffer, sizeof buffer);
    Log::Warning("Regex: matching /" + pattern + "/ stopped: " + reinterpret_cast<const char*>(buffer) +
                 "; it counts as no match");
}

// Expands $-references of a replacement text for one match.
std::string Expand(std::string_view replacement, const RegexMatch& match) {
    std::string out;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c != '$' || i + 1 >= replacement.size()) {
            out.push_back(c);
            continue;
        }
        const char next = replacement[i + 1];
        if (next == '$') {
            out.push_back('$');
            ++i;
        } else if (next == '&') {
            out += match.Value();
            ++i;
        } else if (next >= '0' && next <= '9') {
            std::size_t j = i + 1;
            std::size_t number = 0;
            // The longest run of digits that still names a group.
            std::size_t best = std::string_view::npos;
            std::size_t bestEnd = j;
            // With groups 0 and 1, "$12" records group 1 after the first digit, then 12 names no
            // group, so the result is group 1 followed by a literal "2". The bound on number stops
            // a long digit run from overflowing.
            while (j < replacement.size() && replacement[j] >= '0' && replacement[j] <= '9' && number < 100000) {
                number = number * 10 + static_cast<std::size_t>(replacement[j] - '0');
                ++j;
                if (number < match.groups.size()) {
                    best = number;
                    bestEnd = j;
                }
            }
            if (best == std::string_view::npos) {
                out.push_back('$');
            } else {
                out += match.Group(best).value;
                // One less than the end of the reference, since the loop's own increment follows.
                i = bestEnd - 1;
            }
        } else if (next == '{') {
            const std::size_t close = replacement.find('}', i + 2);
            if (close == std::string_view::npos) {
                out.push_back('$');
                continue;
            }
            const std::string_view key = replacement.substr(i + 2, close - i - 2);
            bool numeric = !key.empty();
            std::size_t number = 0;
            for (char k : key) {
                // A key stays numeric while it is made of digits and number is below the bound.
                // Once this turns false, the value in number is ignored and the key is looked up
                // as a name.
                numeric = numeric && k >= '0' && k <= '9' && number < 100000;
                number = number * 10 + static_cast<std::size_t>(k - '0');
            }
            bool known = false;
            // A number beyond the last group is not retried as a name; the reference stays
            // literal.
            if (numeric && number < match.groups.size()) {
                out += match.Group(number).value;
                known = true;
            } else if (!numeric) {
                for (std::size_t g = 0; g < match.groupNames.size(); ++g) {
                    if (!key.empty() && match.groupNames[g] == key) {
                        out += match.groups[g].value;
                        known = true;
                        break;
                    }
                }
            }
            if (known) {
                i = close;
            } else {
                out.push_back('$');
            }
        } else {
            out.push_back('$');
        }
    }
    return out;
}

}  // namespace

const std::string& RegexMatch::Value() const {
    return groups.empty() ? EmptyGroup().value : groups[0].value;
}

const RegexGroup& RegexMatch::Group(std::size_t number) const {
    return number < groups.size() ? groups[number] : EmptyGroup();
}

// An empty name is refused explicitly, because unnamed groups are stored with an empty name and
// would otherwise match it.
const RegexGroup& RegexMatch::Group(std::string_view name) const {
    for (std::size_t i = 0; i < groupNames.size() && i < groups.size(); ++i) {
        if (!name.empty() && groupNames[i] == name) {
            return groups[i];
        }
    }
    return EmptyGroup();
}

// Rewrites the shorthand classes by following just enough syntax to know whether the position is
// inside brackets or a quoted run. Outside brackets "\d+" becomes "\p{Nd}+"; other escapes pass
// through unchanged. Syntax errors are left for pcre2_compile to report.
std::string Regex::Translate(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size() + 16);
    bool inClass = false;
    bool quoted = false;  // between \Q and \E
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quoted) {
            if (c == '\\' && i + 1 < pattern.size() && pattern[i + 1] == 'E') {
                quoted = false;
                out += "\\E";
                ++i;
            } else {
                out.push_back(c);
            }
            continue;
        }
        if (c == '\\' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            // The backslash and its partner are consumed together, so in "\\w" the first pair is
            // an escaped backslash and the "w" stays a plain letter. For the same reason "\[" does
            // not open a class and "\]" does not close one.
            ++i;
            if (next == 'Q') {
                quoted = true;
                out += "\\Q";
                continue;
            }
            const ClassSpelling* spelling = SpellingOf(next);
            const char* replacement = spelling == nullptr ? "" : (inClass ? spelling->inside : spelling->outside);
            if (*replacement != '\0') {
                out += replacement;
            } else {
                out.push_back('\\');
                out.push_back(next);
            }
            continue;
        }
        out.push_back(c);
        if (!inClass && c == '[') {
            inClass = true;
            // A "^" and then a "]" right at the start are part of the class.
            if (i + 1 < pattern.size() && pattern[i + 1] == '^') out.push_back(pattern[++i]);
            // In "[]a]" the first "]" is a member of the class; treating it as the end would give
            // the wrong spelling to shorthands that follow it.
            if (i + 1 < pattern.size() && pattern[i + 1] == ']') out.push_back(pattern[++i]);
        } else if (inClass && c == '[' && i + 1 < pattern.size() && pattern[i + 1] == ':') {
            // A POSIX class such as [:alpha:] inside the brackets.
            const std::size_t close = pattern.find(":]", i + 2);
            if (close != std::string_view::npos) {
                out.append(pattern.substr(i + 1, close + 2 - (i + 1)));
                i = close + 1;
            }
        } else if (inClass && c == ']') {
            inClass = false;
        }
    }
    return out;
}

Regex::Regex(std::string_view pattern, RegexOptions options) : pattern_(pattern) {
    std::uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX;
    if (HasOption(options, RegexOptions::IgnoreCase)) {
        flags |= PCRE2_CASELESS;
    }
    if (HasOption(options, RegexOptions::Multiline)) {
        flags |= PCRE2_MULTILINE;
    }
    if (HasOption(options, RegexOptions::Singleline)) {
        flags |= PCRE2_DOTALL;
    }
    const std::string translated = Translate(pattern);
    pcre2_compile_context* compileContext = pcre2_compile_context_create(nullptr);
    pcre2_set_compile_extra_options(compileContext, PCRE2_EXTRA_ALT_BSUX);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(), flags,
                                     &errorCode, &errorOffset, compileContext);
    pcre2_compile_context_free(compileContext);
    if (code == nullptr) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(errorCode, buffer, sizeof buffer);
        // The offset counts in the translated pattern, which can be longer than the one passed in.
        error_ = std::string(reinterpret_cast<const char*>(buffer)) + " at offset " + std::to_string(errorOffset);
        return;
    }
    // The JIT is an optimisation only; the interpreter runs when it is unavailable.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    // Created after compilation has succeeded, so a non-null code_ means there is a usable
    // pattern.
    code_ = std::make_shared<Code>();
    code_->code = code;
    code_->names = GroupNames(code);
    if (HasOption(options, RegexOptions::NoMatchLimit)) {
        code_->context = pcre2_match_context_create(nullptr);
        pcre2_set_match_limit(code_->context, UINT32_MAX);
        pcre2_set_depth_limit(code_->context, UINT32_MAX);
        pcre2_set_heap_limit(code_->context, UINT32_MAX);
    }
}

bool Regex::IsMatch(std::string_view input) const {
    return Match(input).success;
}

// Passes the whole input with a start offset instead of a shortened view, so lookbehind can see
// the text before startAt and indexes count from the start of input. A startAt equal to the size
// is allowed and can give an empty match.
RegexMatch Regex::Match(std::string_view input, std::size_t startAt) const {
    if (!code_ || startAt > input.size()) {
        return {};
    }
    MatchData data(code_->code);
    if (data.data == nullptr) {
        return {};
    }
    const int rc = RunMatch(code_->code, code_->context, input, startAt, 0, data.data);
    if (rc <= 0) {
        ReportMatchError(rc, pattern_);
        return {};
    }
    return BuildMatch(input, data.data, code_->names);
}

// Collects non-overlapping matches from left to right. For "a*" on "baa" it finds an empty match
// at 0, retries there without success, steps over the "b", finds "aa" at 1 and finally an empty
// match at 3. If a search stops with an error, the matches found so far are returned.
std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
    std::vector<RegexMatch> out;
    if (!code_) {
        return out;
    }
    MatchData data(code_->code);
    if (data.data == nullptr) {
        return out;
    }
    std::size_t start = 0;
    std::uint32_t flags = 0;
    while (start <= input.size()) {
        const int rc = RunMatch(code_->code, code_->context, input, start, flags, data.data);
        if (rc <= 0) {
            // Non-zero flags mean this was the retry after an empty match, so failure says nothing
            // about the rest of the input. With flags at 0, the same code means that no further
            // match exists.
            if (rc == PCRE2_ERROR_NOMATCH && flags != 0) {
                // No non-empty match at this point: step over one character and go on.
                if (start >= input.size()) {
                    break;
                }
                std::size_t next = start;
                char32_t cp = 0;
                // Progress depends on this call moving next forward; otherwise the same empty
                // match would be found again.
                Utf8::Next(input, next, cp);
                start = next;
                flags = 0;
                continue;
            }
            ReportMatchError(rc, pattern_);
            break;
        }
        RegexMatch match = BuildMatch(input, data.data, code_->names);
        const std::size_t end = match.Index() + match.Length();
        const bool empty = match.Length() == 0;
        out.push_back(std::move(match));
        start = end;
        // After an empty match, look for a non-empty one at the same place first.
        flags = empty ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
    }
    return out;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement, int maxCount) const {
    return Replace(input, [&](const RegexMatch& m) { return Expand(replacement, m); }, maxCount);
}

// Finds the matches first, then joins the text between them with the evaluator's results. A
// negative maxCount means no limit and zero returns the input unchanged. An evaluator cannot
// influence later matches, since these come from the original input.
std::string Regex::Replace(std::string_view input, const std::function<std::string(const RegexMatch&)>& evaluator,
                           int maxCount) const {
    if (maxCount == 0) {
        return std::string(input);
    }
    std::vector<RegexMatch> matches = Matches(input);
    std::string out;
    std::size_t copied = 0;
    int done = 0;
    for (const RegexMatch& m : matches) {
        if (maxCount >= 0 && done == maxCount) {
            break;
        }
        // Relies on the matches being in ascending order without overlap, so that copied never
        // passes the next index. For "a1b22" with "\d+" and "<$&>", the pieces are "a", "<1>", "b"
        // and "<22>".
        out.append(input.substr(copied, m.Index() - copied));
        out += evaluator(m);
        copied = m.Index() + m.Length();
        ++done;
    }
    // Adds the rest after the last replacement, which is the entire input when there was no match
    // or the pattern failed to compile.
    out.append(input.substr(copied));
    return out;
}

// Compiles the pattern on each call; code that tests many inputs against one pattern does less
// work by keeping a Regex object.
bool Regex::IsMatch(std::string_view input, std::string_view pattern, RegexOptions options) {
    return Regex(pattern, options).IsMatch(input);
}

}  // namespace engine::text
