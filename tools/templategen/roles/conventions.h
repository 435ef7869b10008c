#pragma once

#include <string_view>

// The texts and bytes that the writer puts into the templates and the checker looks for. They live here, beside the
// roles table, so that the checker can read them without depending on the writer it checks.
namespace templates {

// The markers that enclose the body of a marked document; the host cuts the body out between them.
inline constexpr std::string_view kStartMarker = "<SZABLONSTART>";
inline constexpr std::string_view kStartTableMarker = "<SZABLONSTARTT>";  // the body is rows of a table
inline constexpr std::string_view kStopMarker = "<SZABLONSTOP>";
inline constexpr std::string_view kStartMarkerStem = "<SZABLONSTART";  // how both start markers begin
inline constexpr std::string_view kMarkerStem = "SZABLONST";           // what every marker, well formed or not, holds

// The instruction paragraphs that precede the start marker and speak to the person editing the template.
inline constexpr std::string_view kEditOnlyLine = "Możesz edytować wyłącznie tekst między czerwonymi znacznikami";
inline constexpr std::string_view kRelatedLine = "Szablony powiązane:";
inline constexpr std::string_view kDoNotEdit = "nie edytuj tego szablonu";
inline constexpr std::string_view kIdentifiersLine = "Dostępne identyfikatory to:";

// The first bytes of every complete document.
inline constexpr std::string_view kOpening = "{\\rtf1\\ansi\\ansicpg1250\\uc1 \\deff0\\deflang1033\\deflangfe1045";

}  // namespace templates
