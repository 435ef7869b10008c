/*
 * Writes the marked template for one report section, chosen by role name. WriteReportSections
 * finds the name in the static Sections list, builds the Instructions from that section's
 * identifiers and notes, and lets MarkedDocument call back to write the body. The body holds the
 * bold heading and one justified paragraph per token. For three roles it adds a table row or a
 * block token, and a closing empty paragraph always follows. A name the list does not hold yields
 * nullopt.
 */
#include <string>
#include <vector>

#include "tools/templategen/families/families.h"
#include "tools/templategen/families/text_helpers.h"
#include "tools/templategen/rtf/document.h"

// The numbered sections of a full report. Each body opens with its number token, a full stop and the heading in
// bold, followed by the section's text tokens in paragraphs of their own; the host numbers the sections.
namespace templates::families {
namespace {

using namespace templates::rtf;

// WriteReportSections picks the section whose name equals the role name. Identifiers and notes go
// into Instructions unchanged, while heading and tokens are written into the body; only KLIENTOPIS
// has notes.
struct Section {
    std::string_view name;
    std::string_view heading;              // with its number token
    std::vector<std::string_view> tokens;  // text tokens, one paragraph each, after the heading
    std::vector<std::string> identifiers;  // explanations in the instruction paragraphs
    std::vector<std::string> notes;
};

// Named explained identifiers for the sections that list them: kClient and kAddress in KLIENTOPIS,
// kDate in DATABADAN.
const std::string kClient = Explained("<KLIENTNAZWA>", "wprowadza nazwę klienta");
const std::string kAddress = Explained("<KLIENTADRES>", "wprowadza adres klienta");
const std::string kDate = Explained("<DATABADAN>", "wprowadza datę prowadzonych badań");

// Built on the first call and kept for the program's life. CELBADAN and CELBADANIZAKRES share
// heading and tokens, as do OCENAPODSTAWA and OCENAPODSTAWAIDOP; the longer name adds one
// explained identifier and, in the body, a table row or a block token.
const std::vector<Section>& Sections() {
    static const std::vector<Section> kSections = {
        {"KLIENTOPIS",
         "<NRK>. KLIENT",
         {"<KLIENTTXT1>", "<KLIENTNAZWA>", "<KLIENTADRES>", "<KLIENTTXT2>"},
         {"<NRK>", Explained("<KLIENTTXT1>", kFromSettingsForm), kClient, kAddress,
          Explained("<KLIENTTXT2>", kFromSettingsForm)},
         {"Pierwszy szablon treści sprawozdania z badań"}},
        {"CELBADAN",
         "<NRC>. CEL BADAŃ I POMIARÓW",
         {"<CELBADANTEXT>"},
         {"<NRC>", Explained("<CELBADANTEXT>", kFromSettingsForm)},
         {}},
        {"CELBADANIZAKRES",
         "<NRC>. CEL BADAŃ I POMIARÓW",
         {"<CELBADANTEXT>"},
         {"<NRC>", Explained("<CELBADANTEXT>", kFromSettingsForm),
          Explained("<ZAKRESBADAN>", "wprowadza zakres prowadzonych badań")},
         {}},
        {"DATABADAN",
         "<NRD>. DATA WYKONANIA POMIARÓW",
         {"<DATATXT1>", "<DATABADAN>", "<DATATXT2>"},
         {"<NRD>", Explained("<DATATXT1>", kFromSettingsForm), kDate, Explained("<DATATXT2>", kFromSettingsForm)},
         {}},
        {"PODSTAWAPOM",
         "<NRPO>. PODSTAWA WYKONANIA POMIARÓW",
         {"<PODSTAWAPOMTXT>"},
         {"<NRPO>", Explained("<PODSTAWAPOMTXT>", kFromSettingsForm)},
         {}},
        {"UPRAWNIENIALAB",
         "<NRU>. UPRAWNIENIA LABORATORIUM",
         {"<UPRAWNIENIATEXT>"},
         {"<NRU>", Explained("<UPRAWNIENIATEXT>", kFromSettingsForm)},
         {}},
        {"METODYKAOGOLNA",
         "<NRM>. METODYKA POMIARÓW I BADAŃ",
         {"<METODYKATEXT>"},
         {"<NRM>", Explained("<METODYKATEXT>", kFromSettingsForm)},
         {}},
        {"WARUNKUMETEO",
         "<NRW>. WARUNKI METEOROLOGICZNE PODCZAS POMIARÓW",
         {"<METEOTXT>"},
         {"<NRW>", Explained("<METEOTXT>", kFromSettingsForm)},
         {}},
        {"WYNIKIPOM",
         "<NRP>. WYNIKI POMIARÓW",
         {"<WYNIKITXT>"},
         {"<NRP>", Explained("<WYNIKITXT>", kFromSettingsForm)},
         {}},
        {"OCENAPODSTAWA",
         "<NRO>. OCENA NARAŻENIA ZAWODOWEGO – podstawy prawne",
         {"<OCENAPODSTAWATXT>"},
         {"<NRO>", Explained("<OCENAPODSTAWATXT>", kFromSettingsForm)},
         {}},
        {"OCENAPODSTAWAIDOP",
         "<NRO>. OCENA NARAŻENIA ZAWODOWEGO – podstawy prawne",
         {"<OCENAPODSTAWATXT>"},
         {"<NRO>", Explained("<OCENAPODSTAWATXT>", kFromSettingsForm),
          Explained("<WARTOSCIDOP>",
                    "w jego miejsce program wstawia tabele wartości dopuszczalnych: czynników "
                    "chemicznych (NDSCHEMIANAG, NDSCHEMIAWI, NDSCHEMIAEND), pyłów (NDSPYLNAG, "
                    "NDSPYLWI, NDSPYLEND), pyłów i włókien (NDSWLONAG, NDSWLOWI, NDSWLOEND) oraz "
                    "wymagania oświetlenia (NDSOSWIETLENIENAG, NDSOSWIETLENIEPKT, "
                    "NDSOSWIETLENIEEND)")},
         {}},
        {"OCENAWYNIKOW",
         "<NRK>. OCENA WYNIKÓW BADAŃ",
         {"<OCENAWYNIKOWTXT>"},
         {"<NRK>", Explained("<OCENAWYNIKOWTXT>", kFromSettingsForm),
          Explained("<OCENA>",
                    "w jego miejsce program wstawia ocenę z szablonów OCENATABST, OCENATABWY... i "
                    "OCENATABEND albo OCENATABLICASTAN, OCENATABLICA... i OCENATABLICAENDSTAN")},
         {}},
    };
    return kSections;
}

// Why a block token must stay exactly as written: the host finds it by its exact source form.
std::vector<std::string> BlockTokenWarning(std::string_view token, std::string_view form) {
    // Two instruction sentences. The first says the token must stand alone in its own paragraph in
    // the given source form, or the report will not generate correctly. The second says a damaged
    // token is repaired in a plain text editor.
    return {"Identyfikator " + std::string(token) + " musi stać sam w osobnym akapicie, w postaci źródłowej " +
                std::string(form) + ". W przeciwnym wypadku sprawozdanie nie wygeneruje się poprawnie.",
            "Jeżeli identyfikator zostanie uszkodzony, popraw go w zwykłym edytorze tekstu (Notatnik)."};
}

// A block token in its fixed source form, alone in a paragraph.
void BlockToken(Writer& w, std::string_view form) {
    // The form passed in ends with its own \par inside its group, so nothing here closes the
    // paragraph. The same form must also reach BlockTokenWarning, so that the instructions quote
    // exactly what the body holds.
    ParagraphStart(w, ParagraphStyle{});
    w.Control(" ").Control(form);
}

}  // namespace

// A role name matching no section gives nullopt, so BuildTemplate moves on to later writers and
// throws if none of them builds the role.
std::optional<std::string> WriteReportSections(const TemplateRole& role) {
    for (const Section& section : Sections()) {
        if (section.name != role.name)
            continue;
        // Every section copies its notes and identifiers as they are; only the after_notes set
        // below differs by role.
        Instructions in{.notes = section.notes, .identifiers = section.identifiers};
        // Only the two sections that end in a block token get the warning after their notes, and
        // each passes the exact form that BlockToken writes below.
        if (role.name == "OCENAPODSTAWAIDOP")
            in.after_notes = BlockTokenWarning("<WARTOSCIDOP>", "{\\fs22 <WARTOSCIDOP>\\par }");
        if (role.name == "OCENAWYNIKOW")
            in.after_notes = BlockTokenWarning("<OCENA>", "{\\fs22 <OCENA>\\par }");
        return MarkedDocument(role, in, [&](Writer& w) {
            const RunStyle text = Calibri(role, 22);
            // keep_next holds the bold heading on the same page as the first token paragraph after
            // it.
            Paragraph(w, ParagraphStyle{.space_before = 240, .space_after = 120, .keep_next = true},
                      Calibri(role, 22, true), section.heading);
            // The host puts tables in place of a block token, and the zakres is a table row: the text above them
            // keeps a gap from their top line.
            const bool table_follows =
                role.name == "CELBADANIZAKRES" || role.name == "OCENAPODSTAWAIDOP" || role.name == "OCENAWYNIKOW";
            for (std::string_view token : section.tokens) {
                // For example, CELBADANIZAKRES leaves 120 after its one token paragraph, before
                // the zakres row, while CELBADAN writes the same paragraph with 0.
                Paragraph(w, ParagraphStyle{.align = Align::kJustify, .space_after = table_follows ? 120 : 0}, text,
                          token);
            }
            // The zakres row holds <ZAKRESBADAN> justified in a single cell, with the role's
            // Calibri font as the fallback.
            if (role.name == "CELBADANIZAKRES") {
                TableRow(w, Row{.cells = {TextCell(9140, "<ZAKRESBADAN>", text, Align::kJustify)},
                                .fallback_font = role.calibri_font});
            }
            if (role.name == "OCENAPODSTAWAIDOP")
                BlockToken(w, "{\\fs22 <WARTOSCIDOP>\\par }");
            if (role.name == "OCENAWYNIKOW")
                BlockToken(w, "{\\fs22 <OCENA>\\par }");
            // Every section body ends with this empty paragraph, placed after the block token or
            // table row where there is one.
            EmptyParagraph(w, text);
        });
    }
    return std::nullopt;
}

}  // namespace templates::families
