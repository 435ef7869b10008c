#pragma once
// A caption too long for its box can lose characters from the middle of one marked part (a
// folder's path, which may be as long as Windows allows) so that every line of it shows. Only
// what is drawn is shortened: the caption itself, which tools outside read back, keeps them all.
// Portable, so that the choice of what is kept is tested natively.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace forms {

// Bytes [begin, begin + length) of a UTF-8 caption.
struct CaptionPart {
    std::size_t begin = 0;
    std::size_t length = 0;
};

// What stands for the characters left out: "…", which code page 1250 holds as well.
inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// The caption when it fits; otherwise the caption with the middle of `part` replaced by the
// ellipsis, keeping as many of the part's characters as still fit, its end given the odd one
// (the folder's own name is there). When not even the ellipsis alone fits, that is the result.
// A character is never split, nor a doubled ampersand (one ampersand shown, not a mnemonic).
std::string ShortenedToFit(std::string_view caption,
                           CaptionPart part,
                           const std::function<bool(const std::string&)>& fits);

}  // namespace forms
