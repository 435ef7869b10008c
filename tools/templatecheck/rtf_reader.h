#pragma once

#include <functional>
#include <map>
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

// A text as the reader shows it without the blanks (spaces, tabs, line ends) around it.
std::string Trimmed(std::string_view text);

struct Paragraph {
    std::string text;                // UTF-8
    std::vector<int> origin;         // per byte of text: index of the source token it came from
    std::vector<CharFormat> format;  // per byte of text
    Destination destination = Destination::kMain;
    bool in_table = false;
    bool ends_cell = false;      // closed by \cell rather than \par
    int space_after = 0;         // \saN in twips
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

// The state a group carries, as Walk keeps it: each group starts with its parent's.
struct GroupState {
    bool skip = false;  // a destination whose text is neither shown nor laid out
    Destination destination = Destination::kMain;
    bool in_table = false;  // \intbl given in this group and not yet ended by \pard or \row
    int space_after = 0;    // \saN in twips, until \pard
    CharFormat format;
};

// What Walk tells a reader, outside skipped destinations.
struct WalkReader {
    // Shown text in UTF-8 (plain text, \'xx in code page 1250, the escaped \\ \{ \}) and the index of its token.
    std::function<void(const std::string& utf8, std::size_t token, const GroupState& group)> text;
    // Every other control word or symbol (\par, \cell, \trowd, \~, \tab ...) after Walk has read it into the
    // group's state.
    std::function<void(const Token& t, std::size_t token, GroupState& group)> control;
};

// The one walk of a document's tokens that every reader of its text shares: it keeps the groups' states, leaves
// out the destinations whose text is not shown ("{\*\word" and IsSkippedDestination), and reads the page header
// and footer destinations, table paragraphs and character formatting into the group's state. Returns the state of
// the group still open at the end (the outermost one when the braces balance).
GroupState Walk(const std::vector<Token>& tokens, const WalkReader& reader);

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

// One entry of a table such as the font table or the style sheet: a group right inside the table's group, with
// the tokens at its own level (not those of groups inside it) and its text there up to the ';' that ends it.
struct TableEntry {
    GroupRange range;  // braces included
    std::vector<Token> own;
    std::string name;
};
// The entries of the table `table` (a group FindGroups found), in order.
std::vector<TableEntry> ReadTableEntries(const std::vector<Token>& tokens, GroupRange table);

// One entry of a font table: \fN, \fcharsetN and the name before its ';'.
struct FontEntry {
    int number = -1;
    int charset = -1;
    std::string name;
};
// The entries of the font table `table` (a group FindGroups found for "fonttbl"), in order.
std::vector<FontEntry> ReadFontEntries(const std::vector<Token>& tokens, GroupRange table);

// The font table of a document (number to name); empty for a text without one, such as a fragment.
std::map<int, std::string> ReadFontTable(std::string_view source);

}  // namespace templatecheck
