#include "tools/templatecheck/rtf_reader.h"

#include <cctype>
#include <set>

#include "tools/templategen/rtf/cp1250.h"

namespace templatecheck {
namespace {

bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations whose text is not document text.
const std::set<std::string, std::less<>> kSkipped = {
    "fonttbl",   "colortbl",  "stylesheet",   "info",     "listtable", "listoverridetable",
    "pict",      "object",    "objdata",      "objclass", "fldinst",   "datafield",
    "themedata", "generator", "bkmkstart",    "bkmkend",  "footnote",  "xmlnstbl",
    "rsidtbl",   "pgdsctbl",  "latentstyles", "revtbl",   "filetbl",   "pnseclvl",
    "pntext",    "pntxta",    "pntxtb",       "listtext",
};

}  // namespace

bool IsSkippedDestination(std::string_view word) {
    return kSkipped.contains(word);
}

bool ApplyCharacterFormat(const Token& t, CharFormat& format) {
    const std::string& w = t.word;
    const bool on = !t.has_param || t.param != 0;
    if (w == "plain") {
        format = CharFormat{};
    } else if (w == "f") {
        format.font = static_cast<int>(t.param);
    } else if (w == "fs") {
        format.half_points = static_cast<int>(t.param);
    } else if (w == "b") {
        format.bold = on;
    } else if (w == "i") {
        format.italic = on;
    } else if (w == "cf") {
        format.color = static_cast<int>(t.param);
    } else if (w == "super" || w == "sub") {
        format.script = on ? (w == "super" ? 1 : -1) : 0;
        format.smaller = on;
    } else if (w == "up" || w == "dn") {
        format.script = on ? (w == "up" ? 1 : -1) : 0;
        format.smaller = false;
    } else if (w == "nosupersub") {
        format.script = 0;
        format.smaller = false;
    } else {
        return false;
    }
    return true;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '{' || c == '}') {
            tokens.push_back({c == '{' ? TokenKind::kOpen : TokenKind::kClose, i, std::string(1, c)});
            ++i;
        } else if (c == '\r' || c == '\n') {
            tokens.push_back({TokenKind::kLineBreak, i, std::string(1, c)});
            ++i;
        } else if (c == '\\') {
            Token t{TokenKind::kWord, i, {}};
            if (i + 1 >= s.size()) {
                t.kind = TokenKind::kSymbol;
                tokens.push_back(t);
                ++i;
                continue;
            }
            char next = s[i + 1];
            if (IsAlpha(next)) {
                std::size_t j = i + 1;
                while (j < s.size() && IsAlpha(s[j]))
                    ++j;
                t.word = std::string(s.substr(i + 1, j - i - 1));
                std::size_t num_start = j;
                if (j < s.size() && s[j] == '-')
                    ++j;
                std::size_t digits = j;
                while (j < s.size() && IsDigit(s[j]))
                    ++j;
                if (j > digits) {
                    t.has_param = true;
                    t.param = std::stol(std::string(s.substr(num_start, j - num_start)));
                } else {
                    j = num_start;
                }
                if (j < s.size() && s[j] == ' ')
                    ++j;  // the delimiting space belongs to the word
                tokens.push_back(t);
                i = j;
            } else if (next == '\'' && i + 3 < s.size() && HexDigit(s[i + 2]) >= 0 && HexDigit(s[i + 3]) >= 0) {
                t.kind = TokenKind::kHex;
                t.word = std::string(s.substr(i, 4));
                t.hex_value = HexDigit(s[i + 2]) * 16 + HexDigit(s[i + 3]);
                tokens.push_back(t);
                i += 4;
            } else {
                t.kind = TokenKind::kSymbol;
                t.word = std::string(1, next);
                tokens.push_back(t);
                i += 2;
            }
        } else {
            std::size_t j = i;
            while (j < s.size() && s[j] != '{' && s[j] != '}' && s[j] != '\\' && s[j] != '\r' && s[j] != '\n')
                ++j;
            tokens.push_back({TokenKind::kText, i, std::string(s.substr(i, j - i))});
            i = j;
        }
    }
    return tokens;
}

Document Read(std::string_view source) {
    Document doc;
    doc.tokens = Tokenize(source);

    struct State {
        bool skip = false;
        Destination destination = Destination::kMain;
        bool in_table = false;
        CharFormat format;
    };
    std::vector<State> stack{State{}};
    Paragraph current;
    bool star_open = false;    // "{\*" seen: the next word names an ignorable destination
    bool group_start = false;  // the previous token opened a group
    auto flush = [&](bool cell, std::size_t offset) {
        current.destination = stack.back().destination;
        current.in_table = stack.back().in_table || cell;
        current.ends_cell = cell;
        current.rows_before = doc.total_rows;
        current.end_offset = offset;
        doc.paragraphs.push_back(std::move(current));
        current = Paragraph{};
    };
    auto add_text = [&](const std::string& utf8, int origin) {
        State& st = stack.back();
        if (st.skip)
            return;
        if (!current.text.empty() && current.destination != st.destination)
            flush(false, 0);
        current.destination = st.destination;
        for (char ch : utf8) {
            current.text += ch;
            current.origin.push_back(origin);
            current.format.push_back(st.format);
        }
    };

    for (std::size_t k = 0; k < doc.tokens.size(); ++k) {
        const Token& t = doc.tokens[k];
        bool was_group_start = group_start;
        group_start = false;
        switch (t.kind) {
            case TokenKind::kOpen:
                stack.push_back(stack.back());
                group_start = true;
                break;
            case TokenKind::kClose:
                if (stack.size() > 1)
                    stack.pop_back();
                star_open = false;
                break;
            case TokenKind::kLineBreak:
                break;
            case TokenKind::kHex:
                add_text(templates::rtf::Cp1250ToUtf8(static_cast<unsigned char>(t.hex_value)), static_cast<int>(k));
                break;
            case TokenKind::kText:
                add_text(t.word, static_cast<int>(k));
                break;
            case TokenKind::kSymbol:
                if (t.word == "*") {
                    if (was_group_start)
                        star_open = true;
                } else if (t.word == "\\" || t.word == "{" || t.word == "}") {
                    add_text(t.word, static_cast<int>(k));
                } else if (t.word == "~") {
                    add_text(" ", static_cast<int>(k));
                }
                break;
            case TokenKind::kWord: {
                State& st = stack.back();
                if (star_open) {
                    st.skip = true;
                    star_open = false;
                    break;
                }
                const std::string& w = t.word;
                if (IsSkippedDestination(w)) {
                    st.skip = true;
                } else if (w == "header" || w == "headerl" || w == "headerr" || w == "headerf") {
                    st.destination = Destination::kHeader;
                } else if (w == "footer" || w == "footerl" || w == "footerr" || w == "footerf") {
                    st.destination = Destination::kFooter;
                } else if (st.skip) {
                    // nothing inside skipped groups counts
                } else if (w == "par") {
                    flush(false, t.offset);
                } else if (w == "cell") {
                    flush(true, t.offset);
                } else if (w == "row") {
                    ++doc.total_rows;
                    st.in_table = false;
                } else if (w == "pard") {
                    st.in_table = false;
                } else if (w == "intbl") {
                    st.in_table = true;
                } else if (ApplyCharacterFormat(t, st.format)) {
                    // character formatting, read into the group's state
                } else if (w == "tab") {
                    add_text("\t", static_cast<int>(k));
                } else if (w == "line") {
                    add_text("\n", static_cast<int>(k));
                }
                break;
            }
        }
    }
    if (!current.text.empty())
        flush(false, source.size());
    return doc;
}

std::vector<GroupRange> FindGroups(const std::vector<Token>& tokens,
                                   std::string_view source,
                                   std::string_view destination) {
    std::vector<GroupRange> groups;
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::kOpen)
            continue;
        std::size_t w = k + 1;
        if (tokens[w].kind == TokenKind::kSymbol && tokens[w].word == "*" && w + 1 < tokens.size())
            ++w;
        if (tokens[w].kind != TokenKind::kWord || tokens[w].word != destination)
            continue;
        int depth = 0;
        for (std::size_t j = k; j < tokens.size(); ++j) {
            if (tokens[j].kind == TokenKind::kOpen)
                ++depth;
            if (tokens[j].kind == TokenKind::kClose && --depth == 0) {
                groups.push_back({tokens[k].offset, tokens[j].offset + 1});
                break;
            }
        }
        if (depth != 0)
            groups.push_back({tokens[k].offset, source.size()});
    }
    return groups;
}

}  // namespace templatecheck
