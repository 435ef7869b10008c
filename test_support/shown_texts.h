#pragma once
// Every text the wizard shows, written out letter for letter. The tests compare what the program
// shows with these, never with the program's own constants, so that a slip in one of the
// program's texts fails a test. The end-to-end tests read this file too (tests/e2e/texts.py):
// declare each text as the others are, one string_view constant, its literal split over lines
// only as plain adjacent strings.

#include <string_view>

namespace test_support::shown {

// The window and the side panel.
inline constexpr std::string_view kFormCaption = "Nakładka dla programu \"Sorvanik\" Tovra";
inline constexpr std::string_view kAppTitle = "Instalator";
inline constexpr std::string_view kProductName = "Sorvanik";
inline constexpr std::string_view kPanelHeading = "Nakładka Tovra";
inline constexpr std::string_view kPanelEditable = "Edytowalne w Word 97";
inline constexpr std::string_view kMakerLine1 = "Opracowanie:";
inline constexpr std::string_view kMakerLine2 = "Pracownia Miarka s.c.";
inline constexpr std::string_view kMakerLine3 = "Kraków";
inline constexpr std::string_view kMakerLine4 = "www.miarka.example";

// The buttons.
inline constexpr std::string_view kCancel = "Anuluj";
inline constexpr std::string_view kBack = "<< Cofnij";
inline constexpr std::string_view kNext = "Dalej >>";
inline constexpr std::string_view kClose = "Zamknij.";
inline constexpr std::string_view kBrowse = "...";

// Page 1.
inline constexpr std::string_view kIntro =
    "Instalator zainstaluje edytowalne w Word 97 szablony sprawozdania z badań.\rEfekt działania:\r"
    "Wszystkie dotychczasowe szablony zostaną zastąpione nowymi edytowalnymi w Word 97 szablonami.\r"
    "Te szablony możesz łatwo przystosować do własnych potrzeb, czytaj w Instrukcji obsługi lub w pomocy.\r\r"
    "Naciśnij przycisk \"Dalej >>\" jeśli chcesz kontynuować.\r";

// Page 2.
inline constexpr std::string_view kSearching = "Trwa wyszukiwanie zainstalowanych składników programu.";
inline constexpr std::string_view kFoundHeading = "Odnaleziono:";
inline constexpr std::string_view kLocationPrefix = "Lokalizacja: ";
inline constexpr std::string_view kPressNext = "Naciśnij przycisk \"Dalej >>\" aby zainstalować nakładkę.";
inline constexpr std::string_view kNotFound =
    "Nie odnaleziono rejestru!!!\rProblem z określeniem lokalizacji programu \"Sorvnik\". "
    "Określ lokalizację programu na dysku lub skontaktuj się ze sprzedawcą.";
inline constexpr std::string_view kUnreadable =
    "Nieprawidłowy wpis w rejestrze!!!\rProblem z określeniem lokalizacji programu \"Sorvanik\". "
    "Określ lokalizację programu na dysku lub skontaktuj się ze sprzedawcą.";
inline constexpr std::string_view kNoTemplatesFolder =
    "W wybranym folderze nie ma folderu SZABLONY, więc nie jest to folder programu \"Sorvanik\".\r"
    "Wskaż folder, w którym zainstalowano program.";
inline constexpr std::string_view kNoPath =
    "System nie podał ścieżki wybranego folderu, więc nie można go użyć.\r"
    "Wskaż folder, w którym zainstalowano program.";
// The registry's folder holds no SZABLONY folder: the folder stands between these two.
inline constexpr std::string_view kRegistryFolderUnusableBefore =
    "Nie można użyć folderu programu podanego w rejestrze:\r\"";
inline constexpr std::string_view kRegistryFolderUnusableAfter =
    "\"\rNie ma w nim folderu SZABLONY albo jest on niedostępny (np. program przeniesiono lub dysk "
    "sieciowy nie jest podłączony). Wskaż folder programu przyciskiem \"...\".";
inline constexpr std::string_view kTemplatesFolderChosen =
    "Wybrano folder SZABLONY, więc jako folder programu przyjęto folder nadrzędny, widoczny poniżej.";
inline constexpr std::string_view kBrowsePrompt = "Wybierz folder:";
inline constexpr std::string_view kInvalidDataType = "Invalid data type for 'Lokalizacja'";

// The error box of an error the program did not foresee.
inline constexpr std::string_view kUnknownError = "Nieznany błąd";

// Page 3.
inline constexpr std::string_view kOpening = "Instalacja nakładki W2QX.";
inline constexpr std::string_view kSuccess =
    "Gotowe. Zainstalowano nakładkę W2QY. Zamknij instalatora i uruchom program \"Sorvanik\".";
inline constexpr std::string_view kNetworkReminder =
    "Jeśli pracujesz w sieci pamiętaj aby zainstalować nakładkę na wszystkich komputerach.";
inline constexpr std::string_view kFailure =
    "Wystąpił problem podczas instalacji, instalacja nie powiodła się!. Skontaktuj się ze sprzedawcą.";

}  // namespace test_support::shown
