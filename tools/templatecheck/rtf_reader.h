#pragma once

#include <string>
#include <string_view>
#include <vector>

// A small RTF reader of our own, just enough to check templates: it splits the source into tokens and reads the
// paragraphs of the main text, page headers and footers, remembering for each character of text which source token
// it came from and the formatting it carries.
namespace templatecheck {

enum class TokenKind { kOpen, kClose, kWord, kSymbol, kHex, kText, kLineBreak };

struct Token {
    TokenKind kind;
    std::size_t offset;  // in the source
    std::string word;    // control word name, control symbol, or the text (kText)
    bool has_param = false;
    long param = 0;
    int hex_value = 0;  // kHex
};

std::vector<Token> Tokenize(std::string_view source);

// Destinations whose text is neither shown nor laid out: tables, pictures, field instructions, bookmarks...
bool IsSkippedDestination(std::string_view word);

enum class Destination { kMain, kHeader, kFooter };

struct CharFormat {
    int font = 0;
    int half_points = 24;
    bool bold = false;
    bool italic = false;
    int color = 0;
    int script = 0;        // 1 raised (\super, \up), -1 lowered (\sub, \dn), 0 on the line
    bool smaller = false;  // \super or \sub: set at a smaller size (\up and \dn only move the text)
};

struct Paragraph {
    std::string text;                // UTF-8
    std::vector<int> origin;         // per byte of text: index of the source token it came from
    std::vector<CharFormat> format;  // per byte of text
    Destination destination = Destination::kMain;
    bool in_table = false;
    bool ends_cell = false;      // closed by \cell rather than \par
    int rows_before = 0;         // \row control words read before this paragraph ended
    std::size_t end_offset = 0;  // source offset of the paragraph mark
};

struct Document {
    std::vector<Token> tokens;
    std::vector<Paragraph> paragraphs;  // every paragraph, including empty ones; a trailing unterminated one too
    int total_rows = 0;
};

// Applies a character-formatting control word (\plain, \f, \fs, \b, \i, \cf, raised and lowered text) to
// `format`; false when `t` is not one. One reading of these for every reader of the checker.
bool ApplyCharacterFormat(const Token& t, CharFormat& format);

Document Read(std::string_view source);

// Texts of the groups that start with a given destination word ("fonttbl", "colortbl", "stylesheet", "info",
// "listtable"), each as the source range [begin, end) of the group including its braces.
struct GroupRange {
    std::size_t begin;
    std::size_t end;
};
std::vector<GroupRange> FindGroups(const std::vector<Token>& tokens,
                                   std::string_view source,
                                   std::string_view destination);

}  // namespace templatecheck
