/*
 * Turns the text of one C++ source into lists of quoted includes, forward declarations and class
 * definitions, each with its line, without running a preprocessor. Read makes two passes that fill
 * one SourceScan: the Lexer cuts the text into tokens and files the includes as it meets them,
 * then the Reader walks the tokens and files the class names. The Reader keeps pointers into the
 * token vector, so that vector must be complete before the Reader starts and must outlive it.
 * Conditional directives are dropped like other non-include lines, so both branches of an #if and
 * its #else are read.
 */
#include "tools/staircase/source_scan.h"

#include <cctype>
#include <cstddef>

namespace staircase {

namespace {

enum class Kind { Identifier, Punct, Literal };

// Literals carry a fixed text, an empty pair of quotes or 0, so a brace or keyword inside a string
// cannot match the Reader's comparisons on text.
struct Token {
    Kind kind = Kind::Punct;
    std::string text;
    int line = 0;
};

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Splits a source into tokens, noting every quoted include on the way.
class Lexer {
public:
    Lexer(std::string_view text, std::vector<SourceScan::Include>& includes) : text_(text), includes_(includes) {}

    std::vector<Token> Run() {
        std::vector<Token> out;
        bool lineStart = true;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
                lineStart = true;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++at_;
                continue;
            }
            if (c == '/' && Peek(1) == '/') {
                SkipLineComment();
                continue;
            }
            if (c == '/' && Peek(1) == '*') {
                SkipBlockComment();
                continue;
            }
            if (c == '#' && lineStart) {
                Directive();
                continue;
            }
            // Only a token clears lineStart, so blanks and comments may stand before a # and it
            // still opens a directive. A # later in the line becomes plain punctuation.
            lineStart = false;
            if (IsIdentifierStart(c)) {
                const std::size_t start = at_;
                while (at_ < text_.size() && IsIdentifierPart(text_[at_])) ++at_;
                const std::string_view word = text_.substr(start, at_ - start);
                // A prefix touching a quote belongs to the literal: L"x" gives one Literal token,
                // not an identifier followed by one.
                if (at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\'') && IsLiteralPrefix(word)) {
                    // Taken before the literal is consumed, because a raw string may span lines
                    // and move line_ on.
                    const int line = line_;
                    if (word.back() == 'R' && text_[at_] == '"') {
                        RawString();
                    } else {
                        Quoted(text_[at_]);
                    }
                    out.push_back({Kind::Literal, "\"\"", line});
                    continue;
                }
                out.push_back({Kind::Identifier, std::string(word), line_});
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(c))) {
                Number();
                out.push_back({Kind::Literal, "0", line_});
                continue;
            }
            if (c == '"' || c == '\'') {
                const int line = line_;
                Quoted(c);
                out.push_back({Kind::Literal, "\"\"", line});
                continue;
            }
            // Only :: is joined into one token, so a single : seen by the Reader can be read as
            // the start of a base list or an enum's underlying type.
            if (c == ':' && Peek(1) == ':') {
                out.push_back({Kind::Punct, "::", line_});
                at_ += 2;
                continue;
            }
            out.push_back({Kind::Punct, std::string(1, c), line_});
            ++at_;
        }
        return out;
    }

private:
    char Peek(std::size_t ahead) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

    static bool IsLiteralPrefix(std::string_view word) {
        return word == "R" || word == "u8" || word == "u" || word == "U" || word == "L" || word == "u8R" ||
               word == "uR" || word == "UR" || word == "LR";
    }

    // Stops on the newline, not past it, so that Run still counts the line and sets lineStart
    // again.
    void SkipLineComment() {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
    }

    // Newlines are counted here because Run does not see them. An unclosed comment runs to the end
    // of the text.
    void SkipBlockComment() {
        at_ += 2;
        while (at_ < text_.size() && !(text_[at_] == '*' && Peek(1) == '/')) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
        at_ = at_ < text_.size() ? at_ + 2 : at_;
    }

    // A backslash takes the next character with it, so an escaped quote does not end the literal.
    // An unclosed literal ends at the newline, which keeps a stray quote from swallowing the lines
    // after it.
    void Quoted(char quote) {
        ++at_;
        while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
            if (text_[at_] == '\\') ++at_;
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] == quote) ++at_;
    }

    void RawString() {
        ++at_;
        const std::size_t open = text_.find('(', at_);
        if (open == std::string_view::npos) {
            at_ = text_.size();
            return;
        }
        // The closing mark repeats the delimiter written before the parenthesis. For R"x(a)")x" it
        // is )x", so the )" after the a does not end the string.
        const std::string close = ")" + std::string(text_.substr(at_, open - at_)) + "\"";
        const std::size_t end = text_.find(close, open);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end + close.size();
        for (std::size_t i = at_; i < stop; ++i) {
            if (text_[i] == '\n') ++line_;
        }
        at_ = stop;
    }

    // Takes digit separators and signed exponents as part of the number: the quote in 1'000 would
    // otherwise open a character literal, and 1e+5 would fall into three tokens.
    void Number() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            const char before = at_ > 0 ? text_[at_ - 1] : '\0';
            const bool exponentSign = (c == '+' || c == '-') && (before == 'e' || before == 'E' || before == 'p' || before == 'P');
            if (!IsIdentifierPart(c) && c != '.' && c != '\'' && !exponentSign) break;
            ++at_;
        }
    }

    // A preprocessor line, continued over escaped newlines; only a quoted include is kept.
    void Directive() {
        // A continued directive is reported at the line of its #, not where it ends.
        const int line = line_;
        std::string body;
        while (at_ < text_.size() && text_[at_] != '\n') {
            if (text_[at_] == '\\' && Peek(1) == '\n') {
                at_ += 2;
                ++line_;
                continue;
            }
            if (text_[at_] == '/' && Peek(1) == '/') {
                SkipLineComment();
                break;
            }
            if (text_[at_] == '/' && Peek(1) == '*') {
                SkipBlockComment();
                // A comment counts as one space, so the words on either side of it stay apart.
                body += ' ';
                continue;
            }
            body += text_[at_++];
        }
        std::size_t i = 1;
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        if (body.compare(i, 7, "include") != 0) return;
        i += 7;
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        // An include in angle brackets or through a macro has no quote here and is dropped.
        if (i >= body.size() || body[i] != '"') return;
        const std::size_t end = body.find('"', i + 1);
        if (end == std::string::npos) return;
        // For #include "a/b.h" the quotes are at 9 and 15, so the target is the 5 characters from
        // 10.
        includes_.push_back({line, body.substr(i + 1, end - i - 1)});
    }

    std::string_view text_;
    std::vector<SourceScan::Include>& includes_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// One-letter names are refused, so a T followed by a parenthesis is not taken for a macro call.
bool IsMacroName(const std::string& word) {
    if (word.size() < 2) return false;
    for (char c : word) {
        if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// Walks the tokens, keeping the stack of namespaces, and reads each statement that ends at
// namespace scope (with ';') or opens a body there (with '{').
class Reader {
public:
    Reader(const std::vector<Token>& tokens, SourceScan& scan) : tokens_(tokens), scan_(scan) {}

    void Run() {
        for (const Token& token : tokens_) {
            // Inside a skipped body only braces matter. The one that closes it brings skipDepth_
            // to 0, and the next token begins a fresh statement.
            if (skipDepth_ > 0) {
                if (token.text == "{") ++skipDepth_;
                if (token.text == "}") --skipDepth_;
                continue;
            }
            if (token.kind == Kind::Punct && token.text == "{") {
                Open();
                statement_.clear();
            } else if (token.kind == Kind::Punct && token.text == "}") {
                // Braces of skipped bodies do not reach this branch, so this one closes a
                // namespace or linkage block. One with no open scope is ignored.
                if (!scopes_.empty()) scopes_.pop_back();
                statement_.clear();
            } else if (token.kind == Kind::Punct && token.text == ";") {
                Declaration();
                statement_.clear();
            } else {
                statement_.push_back(&token);
            }
        }
    }

private:
    struct Scope {
        std::vector<std::string> names;  // none for an anonymous namespace or a linkage block
        bool anonymous = false;
    };

    // Null past the end lets callers look ahead without checking the length first.
    const Token* At(std::size_t i) const { return i < statement_.size() ? statement_[i] : nullptr; }
    bool Is(std::size_t i, const char* text) const { return At(i) && At(i)->text == text; }

    // Skips what may stand before a declaration: macro calls, template heads, attributes.
    std::size_t SkipPrefix() const {
        std::size_t i = 0;
        for (;;) {
            if (At(i) && At(i)->kind == Kind::Identifier && IsMacroName(At(i)->text) && Is(i + 1, "(")) {
                i = SkipBalanced(i + 1, "(", ")");
            } else if (Is(i, "template") && Is(i + 1, "<")) {
                i = SkipBalanced(i + 1, "<", ">");
            } else if (Is(i, "[") && Is(i + 1, "[")) {
                i = SkipBalanced(i, "[", "]");
            } else {
                return i;
            }
        }
    }

    // The index after the bracket that closes the one at `i`.
    std::size_t SkipBalanced(std::size_t i, const char* open, const char* close) const {
        // The first token is the opening bracket and raises depth to 1. The >> in template <class
        // T = A<B>> arrives as two tokens, which take depth from 2 to 0. Without a closing bracket
        // the result is statement_.size().
        int depth = 0;
        for (; i < statement_.size(); ++i) {
            if (statement_[i]->text == open) ++depth;
            if (statement_[i]->text == close && --depth == 0) return i + 1;
        }
        return i;
    }

    // The class name declared by a class head starting at `i`, and the index after it; the
    // name is empty when the tokens are no class head.
    std::pair<std::string, std::size_t> ClassHead(std::size_t i) const {
        if (Is(i, "enum")) {
            ++i;
            if (Is(i, "class") || Is(i, "struct")) ++i;
        } else if (Is(i, "class") || Is(i, "struct") || Is(i, "union")) {
            ++i;
        } else {
            return {{}, i};
        }
        while (Is(i, "[") && Is(i + 1, "[")) i = SkipBalanced(i, "[", "]");
        if (Is(i, "alignas")) i = SkipBalanced(i + 1, "(", ")");
        // An unnamed class has no identifier here. A name followed by :: is refused too, since
        // struct A::B would otherwise be filed as A.
        if (!At(i) || At(i)->kind != Kind::Identifier || Is(i + 1, "::")) return {{}, i};
        return {At(i)->text, i + 1};
    }

    // Class and function bodies are skipped and never enter scopes_, so an anonymous namespace at
    // any depth is the only thing to rule out.
    bool AtNamespaceScope() const {
        for (const Scope& scope : scopes_) {
            if (scope.anonymous) return false;
        }
        return true;
    }

    std::string Qualified(const std::string& name) const {
        std::string out;
        for (const Scope& scope : scopes_) {
            for (const std::string& part : scope.names) out += part + "::";
        }
        return out + name;
    }

    // Decides what a { begins. Namespaces and linkage blocks are pushed on scopes_ and their
    // contents read on; anything else is skipped whole, after its class name is filed if it has
    // one.
    void Open() {
        std::size_t i = SkipPrefix();
        if (Is(i, "inline")) ++i;
        if (Is(i, "namespace")) {
            Scope scope;
            for (std::size_t j = i + 1; At(j); ++j) {
                // namespace A::B { adds both names to one scope, because a single } closes them
                // together.
                if (At(j)->kind == Kind::Identifier && At(j)->text != "inline") scope.names.push_back(At(j)->text);
            }
            scope.anonymous = scope.names.empty();
            scopes_.push_back(scope);
            return;
        }
        if (Is(i, "extern") && At(i + 1) && At(i + 1)->kind == Kind::Literal) {
            // An empty, non-anonymous scope adds nothing to qualified names but gives the closing
            // brace something to pop.
            scopes_.push_back({});
            return;
        }
        const auto [name, after] = ClassHead(i);
        if (!name.empty() && AtNamespaceScope()) {
            // These are the ways a class head can go on before its body. A function such as struct
            // A Make() { has another token after the name and is not a definition of A.
            if (after == statement_.size() || Is(after, "final") || Is(after, ":")) {
                scan_.definitions.push_back({statement_[i]->line, Qualified(name)});
            }
        }
        // The opening brace is already consumed, so the count starts at 1.
        skipDepth_ = 1;
    }

    // A forward declaration has nothing after the name, so struct A a; is left out. The lone ;
    // after a class body finds an empty statement and files nothing.
    void Declaration() {
        if (!AtNamespaceScope()) return;
        const std::size_t i = SkipPrefix();
        const auto [name, after] = ClassHead(i);
        if (name.empty()) return;
        // An opaque enum names its underlying type after a colon.
        if (after == statement_.size() || (Is(i, "enum") && Is(after, ":"))) {
            scan_.forwardDeclarations.push_back({statement_[i]->line, Qualified(name)});
        }
    }

    const std::vector<Token>& tokens_;
    SourceScan& scan_;
    std::vector<Scope> scopes_;
    // Tokens since the last {, } or ; outside skipped bodies, pointing into tokens_.
    std::vector<const Token*> statement_;
    int skipDepth_ = 0;
};

}  // namespace

SourceScan SourceScan::Read(std::string_view text) {
    SourceScan scan;
    const std::vector<Token> tokens = Lexer(text, scan.includes).Run();
    Reader(tokens, scan).Run();
    return scan;
}

}  // namespace staircase
