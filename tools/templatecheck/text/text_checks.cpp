#include "tools/templatecheck/text/text_checks.h"

#include <regex>
#include <set>

#include "tools/templatecheck/rtf_reader.h"
#include "tools/templatecheck/text/labelled_numbers.h"
#include "tools/templatecheck/text/spaced_hyphens.h"
#include "tools/templatecheck/text/unbroken_values.h"
#include "tools/templatecheck/text/withdrawn_editions.h"
#include "tools/templategen/roles/conventions.h"
#include "tools/templategen/roles/roles.h"
#include "tools/templategen/rtf/typography.h"

namespace templatecheck::text {
namespace {

using templates::Kind;

std::string FileOf(std::string_view name) {
    return std::string(name) + ".rtf";
}

const templates::TemplateRole* RoleOf(std::string_view name) {
    return templates::FindRole(name);
}

// Exponents and indices: every known unit or symbol must have its raised or lowered characters off the line, and
// any unit that ends in a 2 or 3 (m2, cm3, s2 ...) must have that digit raised even if the table does not know it.
void Scripts(std::string_view name, const Document& doc, std::vector<std::string>& out) {
    static const std::regex kUnitPower("(^|[^A-Za-z0-9<])((?:[kcdm]?m)|s)([23])(?=$|[^A-Za-z0-9]|K/)");
    std::set<std::string> reported;
    for (const Paragraph& p : doc.paragraphs) {
        std::vector<int> expected(p.text.size(), 0);
        std::size_t at = 0;
        for (const templates::rtf::ScriptedPiece& piece : templates::rtf::Typeset(p.text)) {
            int script = piece.script == templates::rtf::Script::kSuper ? 1
                         : piece.script == templates::rtf::Script::kSub ? -1
                                                                        : 0;
            for (std::size_t k = 0; k < piece.text.size(); ++k)
                expected[at + k] = script;
            at += piece.text.size();
        }
        for (auto m = std::sregex_iterator(p.text.begin(), p.text.end(), kUnitPower); m != std::sregex_iterator();
             ++m) {
            expected[static_cast<std::size_t>(m->position(3))] = 1;
        }
        for (std::size_t i = 0; i < p.text.size(); ++i) {
            if (expected[i] == 0 || p.format[i].script == expected[i])
                continue;
            // Report the word around the character once per template and word.
            std::size_t b = p.text.find_last_of(" [(", i);
            b = b == std::string::npos ? 0 : b + 1;
            std::size_t e = p.text.find_first_of(" ])", i);
            std::string word = p.text.substr(b, e == std::string::npos ? std::string::npos : e - b);
            if (reported.insert(word).second) {
                out.push_back(FileOf(name) + ": \"" + word + "\" has its " + (expected[i] > 0 ? "exponent" : "index") +
                              " on the line");
            }
        }
    }
}

// Counts written as "<n> stron": Polish nouns after a number take three forms (1 strona, 2-4 strony, 5-21 stron,
// 22-24 strony ...), and a template cannot know the number the host or Word will put there.
void Inflection(std::string_view name, const std::vector<const Paragraph*>& report, std::vector<std::string>& out) {
    static const std::regex kCounted(
        "(^|[^A-Za-z0-9<])([0-9]+|<[A-Z0-9]+>)\\s+(stron|strony|stronie|tabel|tabele|tabeli|rysunk\\S*|za\xc5\x82"
        "\xc4\x85"
        "cznik\\S*)(?=$|[^A-Za-z])");
    for (const Paragraph* p : report) {
        std::smatch m;
        if (std::regex_search(p->text, m, kCounted)) {
            out.push_back(FileOf(name) + ": count \"" + m.str(2) + " " + m.str(3) +
                          "\" needs an inflected noun; write it as a label and the number");
        }
    }
}

// Dashes and the equals sign in report text: a range of numbers and a heading's continuation take an en dash, and
// "=" stands between spaces ("k = 2").
void Punctuation(std::string_view name, const std::vector<const Paragraph*>& report, std::vector<std::string>& out) {
    struct Rule {
        std::regex pattern;
        const char* what;
    };
    static const std::vector<Rule> kRules = {
        {std::regex("(?:[0-9]+|<[A-Z0-9]+>) ?- ?(?:[0-9]+|<[A-Z0-9]+>)(?![0-9]*:)"),
         "a range with a hyphen instead of an en dash"},
        {std::regex("[A-Z\xc3\x93\xc4\x84\xc4\x86\xc4\x98\xc5\x81\xc5\x83\xc5\x9a\xc5\xb9\xc5\xbb]{3,} - "),
         "a word in capitals continued after a hyphen instead of an en dash"},
        {std::regex("[^ ]=|=[^ ]"), "\"=\" without a space on each side"},
    };
    static const std::regex kStandardNumber("(PN|EN|ISO)[- ][A-Z0-9 -]*[0-9]+-[0-9]+");
    // The host's own wording of the assessment's workstation line: a workstation and its place, not a range.
    static constexpr std::string_view kFixedTexts[] = {"<STANOCENA> - <POMOCENA>"};
    for (const Paragraph* p : report) {
        // Standard numbers ("PN-EN 12464-1:2012") are names, not ranges.
        std::string text = std::regex_replace(p->text, kStandardNumber, "#");
        for (std::string_view fixed : kFixedTexts) {
            for (std::size_t at = text.find(fixed); at != std::string::npos; at = text.find(fixed, at))
                text.replace(at, fixed.size(), "#");
        }
        for (const Rule& rule : kRules) {
            std::smatch m;
            if (std::regex_search(text, m, rule.pattern))
                out.push_back(FileOf(name) + ": " + rule.what + ": \"" + m.str(0) + "\" in \"" + Trimmed(p->text) +
                              "\"");
        }
    }
}

// Acts that have been repealed: a report citing one sends its reader to a regulation no longer in force.
void RepealedActs(std::string_view name, const std::vector<const Paragraph*>& report, std::vector<std::string>& out) {
    struct Act {
        const char* citation;
        const char* what;
    };
    static constexpr Act kRepealed[] = {
        {"2014 r. poz. 1542", "the emission-measurement regulation of 2014, replaced in 2021"},
        {"Nr 215, poz. 1416", "the regulation of 2010 on the kinds of measurement results, replaced in 2020"},
    };
    for (const Paragraph* p : report) {
        for (const Act& act : kRepealed) {
            if (p->text.find(act.citation) != std::string::npos)
                out.push_back(FileOf(name) + ": cites " + act.what + " (" + act.citation + ")");
        }
    }
}

}  // namespace

std::vector<const Paragraph*> ReportParagraphs(const Document& doc) {
    std::vector<const Paragraph*> all;
    for (const Paragraph& p : doc.paragraphs)
        all.push_back(&p);
    std::size_t start = all.size(), stop = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (start == all.size() && all[i]->text.find(templates::kStartMarkerStem) != std::string::npos)
            start = i;
        if (all[i]->text.find(templates::kStopMarker) != std::string::npos)
            stop = i;
    }
    if (start == all.size() || stop <= start)
        return all;
    return {all.begin() + static_cast<std::ptrdiff_t>(start) + 1, all.begin() + static_cast<std::ptrdiff_t>(stop)};
}

std::vector<std::string> CheckTemplateText(std::string_view name, std::string_view bytes) {
    std::vector<std::string> out;
    Document doc = Read(bytes);
    std::vector<const Paragraph*> report = ReportParagraphs(doc);
    Scripts(name, doc, out);
    Inflection(name, report, out);
    Punctuation(name, report, out);
    RepealedActs(name, report, out);
    UnbrokenValues(name, doc, report, out);
    SpacedHyphens(name, report, out);
    WithdrawnEditions(name, report, out);
    LabelledNumbers(name, report, out);
    return out;
}

std::vector<std::string> CheckPastedFonts(const Files& files) {
    std::vector<std::string> out;
    std::map<std::string, std::map<int, std::string>, std::less<>> openings;
    for (const auto& [name, bytes] : files) {
        const auto* role = RoleOf(name);
        if (role != nullptr && role->kind == Kind::kOpening)
            openings[name] = ReadFontTable(bytes);
    }
    for (const auto& [name, bytes] : files) {
        const auto* role = RoleOf(name);
        if (role == nullptr || (role->kind != Kind::kFragment && role->kind != Kind::kMarked))
            continue;
        std::vector<Token> tokens = Tokenize(bytes);
        std::size_t begin = 0, end = bytes.size();
        std::map<int, std::string> own;
        if (role->kind == Kind::kMarked) {
            begin = bytes.find(templates::kStartMarkerStem);
            end = bytes.rfind(templates::kStopMarker);
            if (begin == std::string::npos || end == std::string::npos)
                continue;
            own = ReadFontTable(bytes);
        }
        std::set<int> used;
        for (const Token& t : tokens) {
            if (t.offset >= begin && t.offset < end && t.kind == TokenKind::kWord && t.word == "f" && t.has_param)
                used.insert(static_cast<int>(t.param));
        }
        for (int font : used) {
            auto meant = own.find(font);
            for (const auto& [opening, table] : openings) {
                auto defined = table.find(font);
                std::string number = "\\f" + std::to_string(font);
                if (defined == table.end()) {
                    out.push_back(FileOf(name) + ": font " + number + " of the pasted piece is not defined in " +
                                  FileOf(opening));
                } else if (meant != own.end() && meant->second != defined->second) {
                    out.push_back(FileOf(name) + ": font " + number + " is " + meant->second + " here but " +
                                  defined->second + " in " + FileOf(opening));
                }
            }
        }
    }
    return out;
}

std::vector<std::string> CheckSymbolSpellings(const Files& files) {
    // Symbols: words that mix capitals with small letters after the first, or carry an index after a comma.
    static const std::regex kSymbol(
        "(^|[^A-Za-z0-9<,])([A-Za-z]+[A-Z][A-Za-z0-9]*(?:,[A-Za-z0-9]+)?|[A-Z][A-Za-z0-9]*,"
        "[A-Za-z0-9]+)(?=$|[^A-Za-z0-9>])");
    std::map<std::string, std::map<std::string, std::set<std::string>>> spellings;  // key, spelling, files
    for (const auto& [name, bytes] : files) {
        Document doc = Read(bytes);
        for (const Paragraph* p : ReportParagraphs(doc)) {
            for (auto m = std::sregex_iterator(p->text.begin(), p->text.end(), kSymbol); m != std::sregex_iterator();
                 ++m) {
                std::string spelling = m->str(2);
                bool lower = false;
                for (char c : spelling)
                    lower = lower || (c >= 'a' && c <= 'z');
                if (!lower && spelling.find(',') == std::string::npos)
                    continue;  // words in capitals are headings, not symbols; "LEX,W" is one
                std::string key;
                for (char c : spelling) {
                    if (c != ',')
                        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                }
                spellings[key][spelling].insert(name);
            }
        }
    }
    std::vector<std::string> out;
    for (const auto& [key, forms] : spellings) {
        if (forms.size() < 2)
            continue;
        std::string message = "one symbol written " + std::to_string(forms.size()) + " ways:";
        for (const auto& [spelling, names] : forms)
            message +=
                " \"" + spelling + "\" (" + FileOf(*names.begin()) + (names.size() > 1 ? " and others" : "") + ")";
        out.push_back(message);
    }
    return out;
}

std::vector<std::string> CheckReportCitations(const Files& files) {
    std::vector<std::string> out;
    std::string first, first_file, citing_piece;
    for (const auto& [name, bytes] : files) {
        const auto* role = RoleOf(name);
        bool noise_report = name == "TYTULSPRAWOZDANIAHE" ||
                            (role != nullptr && role->family == templates::Family::kEnvironmentalNoise);
        if (!noise_report)
            continue;
        Document doc = Read(bytes);
        bool cites = false;
        for (const Paragraph* p : ReportParagraphs(doc)) {
            if (p->text.find("Dz. U.") == std::string::npos)
                continue;
            cites = true;
            std::string citation = Trimmed(p->text);
            if (first.empty()) {
                first = citation;
                first_file = FileOf(name);
            } else if (citation != first) {
                out.push_back(FileOf(name) + ": cites the legal basis as \"" + citation + "\" but " + first_file +
                              " as \"" + first + "\"");
            }
        }
        // The pieces all go into one report; the whole-layout report is a report of its own.
        bool piece = role == nullptr || role->kind != Kind::kWholeLayout;
        if (cites && piece) {
            if (citing_piece.empty()) {
                citing_piece = FileOf(name);
            } else {
                out.push_back(FileOf(name) + ": cites the legal basis that " + citing_piece +
                              " cites already; the assembled report would cite it twice");
            }
        }
    }
    return out;
}

std::vector<std::string> CheckTexts(const Files& files) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : files) {
        auto found = CheckTemplateText(name, bytes);
        out.insert(out.end(), found.begin(), found.end());
    }
    for (auto check : {CheckPastedFonts, CheckSymbolSpellings, CheckReportCitations}) {
        auto found = check(files);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace templatecheck::text
