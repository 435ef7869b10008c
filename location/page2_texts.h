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
// Ours: the registry holds the value, but of a type that cannot be read as a folder. The error
// box has named the fault; the page says what it means and, in the words of the not-found text,
// what the user can do; but with the program's name spelt right, as in our other texts.
inline constexpr std::string_view kRegistryValueUnreadable =
    "Nieprawidłowy wpis w rejestrze!!!\rProblem z określeniem lokalizacji programu \"Sorvanik\". Określ "
    "lokalizację programu na dysku lub skontaktuj się ze sprzedawcą.";
// Ours: the dialog confirmed a folder whose path the system could not give.
inline constexpr std::string_view kNoPath =
    "System nie podał ścieżki wybranego folderu, więc nie można go użyć.\r"
    "Wskaż folder, w którym zainstalowano program.";
// Ours: the folder chosen was the host's SZABLONY folder itself, so the folder above it, which
// the box below the text shows, is taken as the host's folder.
inline constexpr std::string_view kTemplatesFolderChosen =
    "Wybrano folder SZABLONY, więc jako folder programu przyjęto folder nadrzędny, widoczny poniżej.";
// Ours: the registry names a folder that is no installation: moved or reinstalled elsewhere, a
// network drive not connected, or a value that is no full path. The folder stands between these
// two, in quotation marks, so that a space at its end shows.
inline constexpr std::string_view kRegistryFolderUnusableBefore =
    "Nie można użyć folderu programu podanego w rejestrze:\r\"";
inline constexpr std::string_view kRegistryFolderUnusableAfter =
    "\"\rNie ma w nim folderu SZABLONY albo jest on niedostępny (np. program przeniesiono lub dysk sieciowy nie jest "
    "podłączony). Wskaż folder programu przyciskiem \"...\".";

}  // namespace location::texts
