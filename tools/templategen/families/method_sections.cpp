/*
 * Builds the five section templates of one measurement method. WriteMethodSections looks the
 * method up by the role's group in the method table, then dispatches on the role name to one
 * builder per section. Each builder fills an Instructions record with notes, the four sibling
 * section names and the identifier lines for the tokens it uses. It passes that record, with a
 * body callback, to MarkedDocument, which returns the finished bytes. Token names are built from
 * the method's code: code HS gives <NR1HS> and <HSOPISTEXT>. Extra identifier lines come from a
 * fixed table keyed by prefix and section.
 */
#include <string>

#include "tools/templategen/families/families.h"
#include "tools/templategen/families/method_table.h"
#include "tools/templategen/rtf/document.h"

// Five sections per measurement method: the chapter heading (NAGLOWEK) and the four numbered sections that the host
// fills from the settings form. Every method follows one pattern, so the bodies come from the method table alone.
namespace templates::families {
namespace {

using namespace templates::rtf;

// These names serve both as the role names matched in WriteMethodSections and as the suffixes of
// the sibling file names; their order sets the order of each related list.
constexpr std::string_view kSectionNames[] = {"NAGLOWEK", "METODA", "APARATURA", "WARUNKI", "PODWYKONASTWO"};

// Wraps a name in angle brackets, the form every token takes here: Token("NR1HS") gives "<NR1HS>".
std::string Token(std::string_view name) {
    return "<" + std::string(name) + ">";
}

// The four other sections of the same method, so the person editing one finds the rest.
std::vector<std::string> RelatedSections(const MethodSection& method, std::string_view self) {
    // Related names use the file prefix, not the token code, so for CHDI the METODA section lists
    // CHDINAGLOWEK, CHDIAPARATURA, CHDIWARUNKI and CHDIPODWYKONASTWO; the section itself is
    // skipped, leaving four entries.
    std::vector<std::string> related;
    for (std::string_view section : kSectionNames) {
        if (section != self)
            related.push_back(std::string(method.prefix) + std::string(section));
    }
    return related;
}

// Further identifiers the instructions of some sections name: the list of standards that four methods keep in the
// settings form, and the names the emergency-lighting sections had before the method got its code OE.
struct ExtraIdentifier {
    // prefix is matched against MethodSection::prefix and section against the section name given
    // to WithExtras; line is appended as written.
    std::string_view prefix;
    std::string_view section;
    std::string_view line;
};

// Only the METODA, WARUNKI and PODWYKONASTWO builders call WithExtras, so an entry keyed to
// NAGLOWEK or APARATURA would have no effect.
constexpr ExtraIdentifier kExtraIdentifiers[] = {
    {"DM", "METODA", "<DMSPISTEXT> - wprowadza z formularza Ustawienia spis norm, według których wykonano pomiary"},
    {"DO", "METODA", "<DOSPISTEXT> - wprowadza z formularza Ustawienia spis norm, według których wykonano pomiary"},
    {"HS", "METODA", "<HSSPISTEXT> - wprowadza z formularza Ustawienia spis norm, według których wykonano pomiary"},
    {"HW", "METODA", "<HWSPISTEXT> - wprowadza z formularza Ustawienia spis norm, według których wykonano pomiary"},
    {"OE", "METODA",
     "<NR1OA>, <OAOPISTEXT> - identyfikatory oświetlenia awaryjnego z poprzedniej wersji szablonów; "
     "w tym szablonie zastępują je <NR1OE> i <OEOPISTEXT>"},
    {"OE", "WARUNKI",
     "<NR3OA>, <OAWARUNKITXT> - identyfikatory oświetlenia awaryjnego z poprzedniej wersji "
     "szablonów; w tym szablonie zastępują je <NR3OE> i <OEWARUNKITXT>"},
    {"OE", "PODWYKONASTWO",
     "<NR4OA>, <OAPODWYKONASTWOTXT> - identyfikatory oświetlenia awaryjnego z poprzedniej "
     "wersji szablonów; w tym szablonie zastępują je <NR4OE> i <OEPODWYKONASTWOTXT>"},
};

// Takes the Instructions by value and returns the extended copy, appending every matching line in
// table order. A method with no entry gets its instructions back unchanged; OE gets one line in
// each of its three sections.
Instructions WithExtras(Instructions in, const MethodSection& method, std::string_view section) {
    for (const ExtraIdentifier& extra : kExtraIdentifiers) {
        if (extra.prefix == method.prefix && extra.section == section)
            in.identifiers.emplace_back(extra.line);
    }
    return in;
}

// Number token for section n of a method. Code DM with n 2 gives <NR2DM> and its explanation; n
// runs 1 to 4 for METODA, APARATURA, WARUNKI and PODWYKONASTWO.
std::string NumberNote(std::string_view code, int n) {
    return Token("NR" + std::to_string(n) + std::string(code)) +
           " - numer punktu sprawozdania, nadawany przez program według kolejności rozdziałów";
}

std::string SettingsNote(std::string_view token) {
    return Token(token) + " - wprowadza tekst z formularza Ustawienia";
}

// Heading line "<NR1HS>. Hałas strategia pomiarowa" in bold, then each token alone in a paragraph.
void NumberedSection(Writer& w,
                     const TemplateRole& role,
                     const std::string& heading,
                     const std::vector<std::string>& tokens,
                     const ParagraphStyle& text = {.align = Align::kJustify}) {
    // The bold heading is kept with the next paragraph so a page break cannot separate it from its
    // text. The token paragraphs take the caller's style, which is justified by default.
    Paragraph(w, {.space_before = 120, .space_after = 60, .keep_next = true}, Calibri(role, 22, true), heading);
    for (const std::string& token : tokens)
        Paragraph(w, text, Calibri(role, 22), token);
}

// A block token in the one form the host recognises; its paragraph carries nothing else.
void BlockTokenParagraph(Writer& w, const std::string& token) {
    // The token goes into one braced group right after the paragraph start, with only a font size
    // and no other formatting, instead of through Paragraph, so the paragraph holds the token
    // alone.
    ParagraphStart(w, ParagraphStyle{});
    w.Control(" ").Raw("{\\fs22 " + token + "\\par }");
}

std::string Naglowek(const TemplateRole& role, const MethodSection& m) {
    // The heading section uses no identifiers, so only the notes and the related list are filled.
    Instructions in{
        .notes = {"Szablon zawiera nagłówek rozdziału sprawozdania dotyczącego metody: " + std::string(m.heading) +
                  ". Nagłówek nie zawiera identyfikatorów; można zmienić jego treść i wygląd."},
        .related = RelatedSections(m, "NAGLOWEK"),
    };
    return MarkedDocument(role, in, [&](Writer& w) {
        Paragraph(w, {.align = Align::kCenter, .space_before = 240, .space_after = 120, .keep_next = true},
                  Calibri(role, 24, true), m.heading);
        // The second centred line is written only for methods with a subheading; in the method
        // table only WL and WW have one.
        if (!m.subheading.empty()) {
            Paragraph(w, {.align = Align::kCenter, .space_after = 120, .keep_next = true}, Calibri(role, 22, true),
                      m.subheading);
        }
    });
}

std::string Metoda(const TemplateRole& role, const MethodSection& m) {
    const std::string code(m.code);
    Instructions in{
        .related = RelatedSections(m, "METODA"),
        .identifiers = {NumberNote(code, 1), SettingsNote(code + "OPISTEXT") + " (opis metody badań)"},
    };
    return MarkedDocument(role, WithExtras(in, m, "METODA"), [&](Writer& w) {
        // The title comes from method_title; for HS the heading reads "<NR1HS>. Hałas strategia
        // pomiarowa", followed by the description token in its own paragraph.
        NumberedSection(w, role, Token("NR1" + code) + ". " + std::string(m.method_title), {Token(code + "OPISTEXT")});
        EmptyParagraph(w, Calibri(role, 22));
    });
}

std::string Aparatura(const TemplateRole& role, const MethodSection& m) {
    const std::string code(m.code);
    // The block token is built from the code, not the prefix: CHDI has code CD, which gives
    // <CDAPARATURA>.
    const std::string block = Token(code + "APARATURA");
    Instructions in{
        .related = RelatedSections(m, "APARATURA"),
        .identifiers = {NumberNote(code, 2), SettingsNote(code + "APARATURAOPIS") + " (opis aparatury pomiarowej)"},
    };
    // Only methods with equipment_table set get the block token and the notes on how the table is
    // assembled. The other methods get a note explaining why there is no table; in the method
    // table only WL has the flag cleared.
    if (m.equipment_table) {
        in.identifiers.push_back(block + " - wprowadza tabelę aparatury pomiarowej użytej w badaniach");
        in.after_notes = {
            "W miejsce identyfikatora " + block +
                " program wstawia tabelę aparatury pomiarowej zbudowaną "
                "z szablonów WYPNAG, WYPWIERSZ i WYPEND (jeden wiersz na każdy przyrząd).",
            "Identyfikator " + block +
                " musi stać sam w osobnym akapicie; nie należy dopisywać przed nim ani "
                "po nim żadnego tekstu ani zmieniać jego formatowania.",
        };
    } else {
        in.after_notes = {
            "Przy szacowaniu ciężkości pracy metodą tabelaryczną nie używa się aparatury pomiarowej, dlatego "
            "szablon nie zawiera identyfikatora " +
                block + " i program nie wstawia tabeli aparatury.",
        };
    }
    return MarkedDocument(role, in, [&](Writer& w) {
        if (m.equipment_table) {
            // The description leads into the equipment table the host puts below it: kept on its page and set a
            // little apart from the table's frame.
            NumberedSection(w, role, Token("NR2" + code) + ". Aparatura pomiarowa", {Token(code + "APARATURAOPIS")},
                            {.align = Align::kJustify, .space_after = 120, .keep_next = true});
            BlockTokenParagraph(w, block);
        } else {
            // Without a table below it, the description paragraph keeps the default justified
            // style with no keep-with-next.
            NumberedSection(w, role, Token("NR2" + code) + ". Aparatura pomiarowa", {Token(code + "APARATURAOPIS")});
        }
        EmptyParagraph(w, Calibri(role, 22));
    });
}

std::string Warunki(const TemplateRole& role, const MethodSection& m) {
    const std::string code(m.code);
    Instructions in{
        .related = RelatedSections(m, "WARUNKI"),
        .identifiers = {NumberNote(code, 3), SettingsNote(code + "WARUNKITXT") + " (warunki wykonania badań)"},
    };
    return MarkedDocument(role, WithExtras(in, m, "WARUNKI"), [&](Writer& w) {
        NumberedSection(w, role, Token("NR3" + code) + ". Informacje o warunkach badań", {Token(code + "WARUNKITXT")});
        EmptyParagraph(w, Calibri(role, 22));
    });
}

std::string Podwykonastwo(const TemplateRole& role, const MethodSection& m) {
    const std::string code(m.code);
    Instructions in{
        .related = RelatedSections(m, "PODWYKONASTWO"),
        .identifiers = {NumberNote(code, 4),
                        SettingsNote(code + "PODWYKONASTWOTXT") + " (oznaczenia zlecone podwykonawcy)"},
    };
    return MarkedDocument(role, WithExtras(in, m, "PODWYKONASTWO"), [&](Writer& w) {
        NumberedSection(w, role, Token("NR4" + code) + ". Podwykonawstwo oznaczeń", {Token(code + "PODWYKONASTWOTXT")});
        EmptyParagraph(w, Calibri(role, 22));
    });
}

}  // namespace

// Returns std::nullopt both for a group missing from the method table and for a role outside the
// five section names. Per its declaration, BuildTemplate turns that result into a
// std::logic_error.
std::optional<std::string> WriteMethodSections(const TemplateRole& role) {
    const MethodSection* method = FindMethodSection(role.group);
    if (method == nullptr)
        return std::nullopt;
    if (role.role == "NAGLOWEK")
        return Naglowek(role, *method);
    if (role.role == "METODA")
        return Metoda(role, *method);
    if (role.role == "APARATURA")
        return Aparatura(role, *method);
    if (role.role == "WARUNKI")
        return Warunki(role, *method);
    if (role.role == "PODWYKONASTWO")
        return Podwykonastwo(role, *method);
    return std::nullopt;
}

}  // namespace templates::families
