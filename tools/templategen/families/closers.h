#pragma once

#include <string_view>

// Table closers that several families share byte for byte: the host pastes one after a table's last row, so each
// is a paragraph outside any table. Kept in one place because identical pieces must stay identical.
namespace templates::families {

// One empty paragraph mark in Calibri 8 pt, on a single line (58 bytes).
inline constexpr std::string_view kEmptyCalibri8Closer =
    "\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f16\\fs16 \\par }";

// The scope-and-method table's closer: Calibri at the default size, split over two lines (54 bytes).
inline constexpr std::string_view kScopeAndMethodCloser = "\\pard \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16 \\par }";

// A justified empty paragraph in Calibri 11 pt after an equipment table (63 bytes).
inline constexpr std::string_view kJustifiedCalibri11Closer =
    "\\pard \\qj \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16\\fs22 \\par }";

}  // namespace templates::families
