#pragma once
// The texts page 2 shows. Kept byte for byte as the product has always shown them, including
// the misspelt program name in the not-found text.

#include <string_view>

namespace location::texts {

inline constexpr std::string_view kHostKey = "ArSorvanik";
inline constexpr std::string_view kLocationValue = "Lokalizacja";
inline constexpr std::string_view kLocationPrefix = "Lokalizacja: ";
inline constexpr std::string_view kPressNext = "Naciśnij przycisk \"Dalej >>\" aby zainstalować nakładkę.";
inline constexpr std::string_view kNotFound =
    "Nie odnaleziono rejestru!!!\rProblem z określeniem lokalizacji programu \"Sorvnik\". Określ lokalizację "
    "programu na dysku lub skontaktuj się ze sprzedawcą.";
inline constexpr std::string_view kBrowsePrompt = "Wybierz folder:";
// Ours: a chosen folder without the templates folder is not where the program is installed.
inline constexpr std::string_view kNoTemplatesFolder =
    "W wybranym folderze nie ma folderu SZABLONY, więc nie jest to folder programu \"Sorvanik\".\r"
    "Wskaż folder, w którym zainstalowano program.";
inline constexpr std::string_view kTemplatesFolder = "SZABLONY";

}  // namespace location::texts
