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

GroupState Walk(const std::vector<Token>& tokens, const WalkReader& reader) {
    std::vector<GroupState> stack{GroupState{}};
    bool star_open = false;    // "{\*" seen: the next word names an ignorable destination
    bool group_start = false;  // the previous token opened a group
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        bool was_group_start = group_start;
        group_start = false;
        GroupState& st = stack.back();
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
                if (!st.skip)
                    reader.text(templates::rtf::Cp1250ToUtf8(static_cast<unsigned char>(t.hex_value)), k, st);
                break;
            case TokenKind::kText:
                if (!st.skip)
                    reader.text(t.word, k, st);
                break;
            case TokenKind::kSymbol:
                if (t.word == "*") {
                    if (was_group_start)
                        star_open = true;
                } else if (st.skip) {
                    // nothing inside skipped groups counts
                } else if (t.word == "\\" || t.word == "{" || t.word == "}") {
                    reader.text(t.word, k, st);
                } else {
                    reader.control(t, k, st);
                }
                break;
            case TokenKind::kWord: {
                if (star_open) {
                    st.skip = true;
                    star_open = false;
                    break;
                }
                const std::string& w = t.word;
                if (IsSkippedDestination(w)) {
                    st.skip = true;
                    break;
                }
                if (st.skip)
                    break;  // nothing inside skipped groups counts
                if (w == "header" || w == "headerl" || w == "headerr" || w == "headerf") {
                    st.destination = Destination::kHeader;
                } else if (w == "footer" || w == "footerl" || w == "footerr" || w == "footerf") {
                    st.destination = Destination::kFooter;
                } else if (w == "row") {
                    st.in_table = false;
                } else if (w == "pard") {
                    st.in_table = false;
                    st.space_after = 0;
                } else if (w == "sa") {
                    st.space_after = static_cast<int>(t.param);
                } else if (w == "intbl") {
                    st.in_table = true;
                } else {
                    ApplyCharacterFormat(t, st.format);
                }
                reader.control(t, k, st);
                break;
            }
        }
    }
    return stack.back();
}

Document Read(std::string_view source) {
    Document doc;
    doc.tokens = Tokenize(source);

    Paragraph current;
    auto flush = [&](const GroupState& group, bool cell, std::size_t offset) {
        current.destination = group.destination;
        current.in_table = group.in_table || cell;
        current.ends_cell = cell;
        current.space_after = group.space_after;
        current.rows_before = doc.total_rows;
        current.end_offset = offset;
        doc.paragraphs.push_back(std::move(current));
        current = Paragraph{};
    };
    auto add_text = [&](const std::string& utf8, std::size_t origin, const GroupState& group) {
        if (!current.text.empty() && current.destination != group.destination)
            flush(group, false, 0);
        current.destination = group.destination;
        for (char ch : utf8) {
            current.text += ch;
            current.origin.push_back(static_cast<int>(origin));
            current.format.push_back(group.format);
        }
    };
    const GroupState last =
        Walk(doc.tokens, {.text = add_text, .control = [&](const Token& t, std::size_t k, GroupState& group) {
                              const std::string& w = t.word;
                              if (t.kind == TokenKind::kSymbol) {
                                  if (w == "~")
                                      add_text(" ", k, group);
                              } else if (w == "par") {
                                  flush(group, false, t.offset);
                              } else if (w == "cell") {
                                  flush(group, true, t.offset);
                              } else if (w == "row") {
                                  ++doc.total_rows;
                              } else if (w == "tab") {
                                  add_text("\t", k, group);
                              } else if (w == "line") {
                                  add_text("\n", k, group);
                              }
                          }});
    if (!current.text.empty())
        flush(last, false, source.size());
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

std::vector<TableEntry> ReadTableEntries(const std::vector<Token>& tokens, GroupRange table) {
    std::vector<TableEntry> entries;
    int depth = 0;
    TableEntry current;
    for (const Token& t : tokens) {
        if (t.offset < table.begin || t.offset >= table.end)
            continue;
        if (t.kind == TokenKind::kOpen && ++depth == 2)
            current = TableEntry{.range = {t.offset, t.offset}};
        if (t.kind == TokenKind::kClose && depth-- == 2) {
            current.range.end = t.offset + 1;
            if (auto semi = current.name.find(';'); semi != std::string::npos)
                current.name.erase(semi);
            entries.push_back(std::move(current));
        }
        if (depth != 2)
            continue;
        current.own.push_back(t);
        if (t.kind == TokenKind::kText)
            current.name += t.word;
    }
    return entries;
}

std::vector<FontEntry> ReadFontEntries(const std::vector<Token>& tokens, GroupRange table) {
    std::vector<FontEntry> fonts;
    for (TableEntry& entry : ReadTableEntries(tokens, table)) {
        FontEntry font{.name = std::move(entry.name)};
        for (const Token& t : entry.own) {
            if (t.kind == TokenKind::kWord && t.word == "f")
                font.number = static_cast<int>(t.param);
            if (t.kind == TokenKind::kWord && t.word == "fcharset")
                font.charset = static_cast<int>(t.param);
        }
        fonts.push_back(std::move(font));
    }
    return fonts;
}

std::map<int, std::string> ReadFontTable(std::string_view source) {
    std::map<int, std::string> fonts;
    const std::vector<Token> tokens = Tokenize(source);
    const std::vector<GroupRange> tables = FindGroups(tokens, source, "fonttbl");
    if (tables.empty())
        return fonts;
    for (FontEntry& entry : ReadFontEntries(tokens, tables.front())) {
        if (entry.number < 0)
            continue;
        entry.name.erase(0, entry.name.find_first_not_of(' '));
        fonts[entry.number] = entry.name;
    }
    return fonts;
}

std::string Trimmed(std::string_view text) {
    std::size_t b = text.find_first_not_of(" \t\n");
    std::size_t e = text.find_last_not_of(" \t\n");
    return b == std::string_view::npos ? std::string() : std::string(text.substr(b, e - b + 1));
}

}  // namespace templatecheck
