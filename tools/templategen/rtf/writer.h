#pragma once

#include <string>
#include <string_view>

namespace templates::rtf {

// Accumulates RTF source and lays it out in CR LF lines. Everything goes in as unbreakable pieces (a run of control
// words, one word of text, one placeholder token, a brace), and a line only ever ends between two pieces, so no line
// break can fall inside a token "<NAME>", an escape or a control word, nor between a control word and the space
// that ends it. Word and the host ignore the breaks; people reading the files in Notepad do not.
class Writer {
public:
    // A writer without line breaks produces a single line, as some pasted fragments must be.
    explicit Writer(bool line_breaks = true);

    // Control words exactly as given, e.g. "\\pard \\qc" or "\\f16\\fs22". A following text piece gets the
    // delimiting space automatically when the control text ends in a control word.
    Writer& Control(std::string_view controls);

    // Text in UTF-8; Polish letters become \'xx escapes of code page 1250, tokens stay whole.
    Writer& Text(std::string_view utf8);

    Writer& Open();   // "{"
    Writer& Close();  // "}"

    // Source written verbatim as one piece (pre-built RTF such as an embedded object); may hold its own line breaks.
    Writer& Raw(std::string_view rtf);

    // Ends the current line (no-op at the start of a line or without line breaks).
    Writer& NewLine();

    const std::string& str() const { return out_; }
    std::string Take() { return std::move(out_); }

    static constexpr std::size_t kWrapColumn = 120;

private:
    void Piece(std::string_view piece);
    void AfterPiece();

    std::string out_;
    bool line_breaks_;
    std::size_t line_start_ = 0;
    bool ends_in_control_word_ = false;
};

// True when `rtf` ends with a control word (letters, optional signed number) that still needs its delimiter.
bool EndsInControlWord(std::string_view rtf);

}  // namespace templates::rtf
