#include "tools/templategen/rtf/writer.h"

#include <cctype>

#include "tools/templategen/roles/tokens.h"
#include "tools/templategen/rtf/cp1250.h"

namespace templates::rtf {
namespace {

bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool EndsInControlWord(std::string_view rtf) {
    std::size_t i = rtf.size();
    while (i > 0 && IsDigit(rtf[i - 1]))
        --i;
    if (i > 0 && rtf[i - 1] == '-' && i < rtf.size())
        --i;
    std::size_t letters_end = i;
    while (i > 0 && IsAlpha(rtf[i - 1]))
        --i;
    if (i == letters_end || i == 0 || rtf[i - 1] != '\\')
        return false;
    // An escaped backslash ("\\") before the letters makes them plain text.
    std::size_t slashes = 0;
    while (i > slashes && rtf[i - 1 - slashes] == '\\')
        ++slashes;
    return slashes % 2 == 1;
}

Writer::Writer(bool line_breaks) : line_breaks_(line_breaks) {}

void Writer::Piece(std::string_view piece) {
    if (piece.empty())
        return;
    std::size_t line_length = out_.size() - line_start_;
    // A piece that starts with a space may be the delimiter of the control word before it: it stays on its line.
    bool wrap = line_breaks_ && line_length > 0 && line_length + piece.size() > kWrapColumn && piece.front() != ' ';
    if (wrap)
        NewLine();
    out_ += piece;
    AfterPiece();
}

void Writer::AfterPiece() {
    std::size_t last_break = out_.rfind('\n');
    if (last_break != std::string::npos && last_break + 1 > line_start_)
        line_start_ = last_break + 1;
    ends_in_control_word_ = EndsInControlWord(out_);
}

Writer& Writer::Control(std::string_view controls) {
    Piece(controls);
    return *this;
}

Writer& Writer::Text(std::string_view utf8) {
    std::string escaped = EscapeText(utf8);
    if (escaped.empty())
        return *this;
    if (ends_in_control_word_)
        out_ += ' ';  // the delimiter belongs to the control word, never to the next line
    std::string_view text = escaped;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t token = TokenLength(text, i);
        std::size_t end = i + token;
        if (token == 0) {
            // A word with the spaces that follow it, stopping before a token so the token stays one piece.
            end = i;
            while (end < text.size() && text[end] != ' ' && TokenLength(text, end) == 0)
                ++end;
            while (end < text.size() && text[end] == ' ')
                ++end;
            if (end == i)
                end = i + 1;
        }
        Piece(text.substr(i, end - i));
        i = end;
    }
    ends_in_control_word_ = false;
    return *this;
}

Writer& Writer::Open() {
    Piece("{");
    return *this;
}

Writer& Writer::Close() {
    Piece("}");
    return *this;
}

Writer& Writer::Raw(std::string_view rtf) {
    if (rtf.empty())
        return *this;
    out_ += rtf;
    AfterPiece();
    return *this;
}

Writer& Writer::NewLine() {
    if (!line_breaks_ || out_.size() == line_start_)
        return *this;
    out_ += "\r\n";
    line_start_ = out_.size();
    ends_in_control_word_ = false;
    return *this;
}

}  // namespace templates::rtf
