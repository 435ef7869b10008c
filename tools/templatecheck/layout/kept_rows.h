#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rows that a page break must not cut, and room to sign:
// - the signature table (the table with a "podpis" column) stays on one page with its heading row: every row is
//   kept whole and with the row below it, and each row that takes a signature is tall enough to sign and stamp;
// - a numbered item of the environmental-noise report (its number, heading and text in one row) is kept whole,
//   unless its text is a description the user writes, which may be longer than a page.
namespace templatecheck::layout {

// The height of a row that takes a signature and a stamp: about 11 mm.
inline constexpr int kSignatureRowTwips = 624;

std::vector<std::string> CheckKeptRows(std::string_view name, std::string_view bytes);

}  // namespace templatecheck::layout
