#include "tools/templatecheck/checks.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "tools/templatecheck/rtf_reader.h"
#include "tools/templatecheck/rules/results_tables.h"
#include "tools/templatecheck/rules/rules.h"
#include "tools/templatecheck/token_names.h"
#include "tools/templategen/roles/conventions.h"
#include "tools/templategen/roles/set_facts.h"
#include "tools/templategen/roles/tokens.h"

namespace templatecheck {
namespace {

using templates::Kind;
using templates::StartMarker;
using templates::TemplateRole;

constexpr std::string_view kColourTable =
    ";\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;\\red0\\green255\\blue0;"
    "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;"
    "\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;"
    "\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;\\red192\\green192\\blue192;";

// Block tokens and the exact source form in which a marked body must hold each.
std::map<std::string, std::string> BlockTokenForms() {
    std::map<std::string, std::string> forms;
    for (const char* code :
         {"CD", "CG", "CS", "DM", "DO", "HS", "HW", "MG", "MU", "MZ", "OE", "OS", "PD", "PS", "PW", "WW"}) {
        std::string token = std::string("<") + code + "APARATURA>";
        forms[token] = "{\\fs22 " + token + "\\par }";
    }
    forms["<OCENA>"] = "{\\fs22 <OCENA>\\par }";
    forms["<WARTOSCIDOP>"] = "{\\fs22 <WARTOSCIDOP>\\par }";
    forms["<APARATURATAB>"] = "{\\f16 <APARATURATAB>\\par }";
    forms["<ZAKRESIMETODA>"] = "{\\f16\\fs16 \\par <ZAKRESIMETODA>\\par }";
    return forms;
}

std::size_t CountOf(std::string_view haystack, std::string_view needle) {
    std::size_t count = 0;
    for (std::size_t at = haystack.find(needle); at != std::string_view::npos; at = haystack.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

const std::regex kTokenName("<[A-Z0-9]+>|<METSRkJ>|<<<TabPodstawa>>>");

class Checker {
public:
    Checker(const TemplateRole& role, std::string_view src, std::vector<std::string>& out)
        : role_(role), src_(src), out_(out), doc_(Read(src)) {}

    void Run() {
        Characters();
        Envelope();
        Braces();
        if (role_.kind != Kind::kFragment)
            Header();
        UnicodeOnlyInLists();
        EmbeddedContent();
        Markers();
        Tokens();
        BodyRules();
    }

private:
    void Fail(const std::string& message) { out_.push_back(std::string(role_.name) + ".rtf: " + message); }

    bool Complete() const { return role_.kind != Kind::kFragment; }

    void Characters() {
        std::size_t high = 0, bad_breaks = 0, controls = 0;
        for (std::size_t i = 0; i < src_.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(src_[i]);
            if (c > 127)
                ++high;
            if (c == '\r' && (i + 1 >= src_.size() || src_[i + 1] != '\n'))
                ++bad_breaks;
            if (c == '\n' && (i == 0 || src_[i - 1] != '\r'))
                ++bad_breaks;
            if (c < 32 && c != '\r' && c != '\n')
                ++controls;
        }
        if (high)
            Fail(std::to_string(high) + " byte(s) outside 7-bit ASCII");
        if (bad_breaks)
            Fail(std::to_string(bad_breaks) + " line end(s) that are not CR LF");
        if (controls)
            Fail(std::to_string(controls) + " control character(s) other than CR LF");
    }

    void Envelope() {
        bool has_header_words = std::any_of(doc_.tokens.begin(), doc_.tokens.end(), [](const Token& t) {
            return t.kind == TokenKind::kWord && (t.word == "rtf" || t.word == "fonttbl" || t.word == "colortbl" ||
                                                  t.word == "stylesheet" || t.word == "info");
        });
        if (Complete()) {
            if (!src_.starts_with(templates::kOpening))
                Fail("does not begin with the common opening");
            return;
        }
        if (has_header_words)
            Fail("fragment holds document header pieces");
        std::string_view expected = role_.opening == templates::FragmentOpening::kTrowd   ? "\\trowd"
                                    : role_.opening == templates::FragmentOpening::kGroup ? "{"
                                                                                          : "\\pard";
        if (!src_.starts_with(expected))
            Fail("fragment does not begin with " + std::string(expected));
        if (role_.opening == templates::FragmentOpening::kGroup && src_.starts_with("{\\rtf")) {
            Fail("fragment begins with a document header");
        }
    }

    void Braces() {
        int depth = 0, min_depth = 0;
        bool closed_early = false;
        std::size_t last_close = 0;
        for (std::size_t k = 0; k < doc_.tokens.size(); ++k) {
            const Token& t = doc_.tokens[k];
            if (t.kind == TokenKind::kOpen)
                ++depth;
            if (t.kind == TokenKind::kClose) {
                --depth;
                last_close = k;
            }
            min_depth = std::min(min_depth, depth);
            if (Complete() && depth == 0 && k > 0 && t.kind != TokenKind::kLineBreak) {
                // The outermost group may only close with the document's very last brace.
                bool rest_is_breaks = std::all_of(doc_.tokens.begin() + static_cast<long>(k) + 1, doc_.tokens.end(),
                                                  [](const Token& r) { return r.kind == TokenKind::kLineBreak; });
                if (!rest_is_breaks)
                    closed_early = true;
            }
        }
        (void)last_close;
        switch (role_.kind) {
            case Kind::kMarked:
            case Kind::kWholeLayout:
                if (depth != 0)
                    Fail("braces do not balance (" + std::to_string(depth) + " group(s) left open)");
                if (closed_early)
                    Fail("text after the outermost group has closed");
                break;
            case Kind::kOpening:
                if (depth != 1)
                    Fail("an opening document must leave exactly one group open, leaves " + std::to_string(depth));
                if (closed_early)
                    Fail("outermost group closes inside the opening document");
                break;
            case Kind::kFragment:
                if (depth != 0)
                    Fail("fragment braces do not balance");
                if (min_depth < 0)
                    Fail("fragment closes more groups than it opens");
                break;
        }
    }

    // ---- header ----

    void Header() {
        auto font_tables = FindGroups(doc_.tokens, src_, "fonttbl");
        if (font_tables.size() != 1) {
            Fail("expected one font table");
        } else {
            Fonts(ReadFontEntries(doc_.tokens, font_tables[0]));
        }

        auto colours = FindGroups(doc_.tokens, src_, "colortbl");
        if (colours.size() != 1) {
            Fail("expected one colour table");
        } else {
            std::string body(src_.substr(colours[0].begin, colours[0].end - colours[0].begin));
            body.erase(std::remove_if(body.begin(), body.end(), [](char c) { return c == '\r' || c == '\n'; }),
                       body.end());
            if (body != "{\\colortbl" + std::string(kColourTable) + "}")
                Fail("colour table is not the shared one");
        }

        StyleSheet();

        auto info = FindGroups(doc_.tokens, src_, "info");
        if (info.size() != 1 ||
            src_.substr(info[0].begin, info[0].end - info[0].begin).find("\\vern73") == std::string_view::npos) {
            Fail("\\info group with \\vern73 missing");
        }
        PageSetup();
    }

    void Fonts(const std::vector<FontEntry>& fonts) {
        std::set<std::pair<std::string, int>> base, expected = {{"Times New Roman", 238}, {"Calibri", 238}};
        if (role_.extra_fonts & templates::kComicSymbolWingdings) {
            expected.insert({"Comic Sans MS", 238});
            expected.insert({"Symbol", 2});
            expected.insert({"Wingdings", 2});
        }
        if (role_.extra_fonts & templates::kArial)
            expected.insert({"Arial", 238});
        if (role_.extra_fonts & templates::kCambria)
            expected.insert({"Cambria", 238});
        std::set<std::pair<std::string, int>> all;
        std::map<int, FontEntry> by_number;
        for (const FontEntry& f : fonts) {
            all.insert({f.name, f.charset});
            by_number[f.number] = f;
            if (f.charset == 238 || f.charset == 2)
                base.insert({f.name, f.charset});
        }
        if (base != expected)
            Fail("font table does not hold the fonts of its role");
        auto at = [&](int n) { return by_number.contains(n) ? by_number[n] : FontEntry{}; };
        if (at(0).name != "Times New Roman" || at(0).charset != 238)
            Fail("\\f0 is not Times New Roman, charset 238");
        if (at(role_.calibri_font).name != "Calibri" || at(role_.calibri_font).charset != 238) {
            Fail("\\f" + std::to_string(role_.calibri_font) + " is not Calibri, charset 238");
        }
        for (const auto& [name, charset] : base) {
            if (charset != 238)
                continue;
            for (const auto& [variant_charset, suffix] : std::vector<std::pair<int, std::string>>{
                     {0, ""}, {204, " Cyr"}, {161, " Greek"}, {162, " Tur"}, {186, " Baltic"}}) {
                if (!all.contains({name + suffix, variant_charset})) {
                    Fail("font table lacks \"" + name + suffix + "\" under charset " + std::to_string(variant_charset));
                }
            }
        }
    }

    void StyleSheet() {
        auto sheets = FindGroups(doc_.tokens, src_, "stylesheet");
        if (sheets.size() != 1) {
            Fail("expected one style sheet");
            return;
        }
        std::map<std::string, std::string> styles;  // name -> source of its group
        for (const TableEntry& style : ReadTableEntries(doc_.tokens, sheets[0]))
            styles[style.name] = std::string(src_.substr(style.range.begin, style.range.end - style.range.begin));
        auto normal = styles.find("Normal");
        if (normal == styles.end() || normal->second.find("\\fs20") == std::string::npos ||
            normal->second.find("\\lang1045") == std::string::npos) {
            Fail("style sheet lacks \"Normal\" at 10 pt in Polish");
        }
        if (role_.kind == Kind::kOpening) {
            for (const auto& [style_name, _] : styles) {
                if (style_name != "Normal" && style_name != "header" && style_name != "footer") {
                    Fail("opening document style sheet holds \"" + style_name + "\"");
                }
            }
            return;
        }
        for (const char* required : {"heading 1", "heading 2", "heading 3", "heading 4", "Body Text", "Body Text 2"}) {
            if (!styles.contains(required))
                Fail(std::string("style sheet lacks \"") + required + "\"");
        }
    }

    long FirstParam(std::string_view word) {
        for (const Token& t : doc_.tokens) {
            if (t.kind == TokenKind::kWord && t.word == word && t.has_param)
                return t.param;
        }
        return -1;
    }

    void PageSetup() {
        long w = FirstParam("paperw"), h = FirstParam("paperh");
        bool portrait = (w == 11906 && h == 16838) || (w == 11907 && h == 16840);
        bool landscape = w == 16840 && h == 11907;
        if (role_.landscape ? !landscape : !portrait) {
            Fail(std::string("page is not A4 ") + (role_.landscape ? "landscape" : "portrait"));
        }
        for (const char* margin : {"margl", "margr", "margt", "margb"}) {
            long m = FirstParam(margin);
            if (m != 1417 && m != 1418)
                Fail(std::string("\\") + margin + " is not 2.5 cm");
        }
        if (FirstParam("deftab") != 708)
            Fail("default tab stops are not \\deftab708");
    }

    void UnicodeOnlyInLists() {
        auto lists = FindGroups(doc_.tokens, src_, "listtable");
        for (const Token& t : doc_.tokens) {
            if (t.kind != TokenKind::kWord || t.word != "u" || !t.has_param)
                continue;
            bool in_list = std::any_of(lists.begin(), lists.end(),
                                       [&](const GroupRange& g) { return t.offset > g.begin && t.offset < g.end; });
            if (!in_list)
                Fail("\\u outside the list table at offset " + std::to_string(t.offset));
        }
    }

    // Only the last-page summary holds a field, only the two documents with formulas hold objects, and a picture
    // only ever stands as an object's displayed result.
    void EmbeddedContent() {
        const bool formulas = templates::HoldsFormulas(role_.name);
        if (role_.name != templates::kFieldDocument && !FindGroups(doc_.tokens, src_, "field").empty()) {
            Fail("holds a field");
        }
        auto objects = FindGroups(doc_.tokens, src_, "object");
        if (!formulas && !objects.empty())
            Fail("holds an embedded object");
        for (const GroupRange& pict : FindGroups(doc_.tokens, src_, "pict")) {
            bool in_object = std::any_of(objects.begin(), objects.end(), [&](const GroupRange& o) {
                return pict.begin > o.begin && pict.end <= o.end;
            });
            if (!in_object)
                Fail("holds a picture outside an embedded object");
        }
    }

    // ---- markers and instructions ----

    std::vector<std::size_t> MainParagraphs() const {
        std::vector<std::size_t> main;
        for (std::size_t i = 0; i < doc_.paragraphs.size(); ++i) {
            if (doc_.paragraphs[i].destination == Destination::kMain)
                main.push_back(i);
        }
        return main;
    }

    void Markers() {
        body_begin_ = 0;
        body_end_ = doc_.paragraphs.size();
        if (role_.kind != Kind::kMarked) {
            if (src_.find(templates::kMarkerStem) != std::string_view::npos)
                Fail("holds a marker but is not a marked document");
            for (const Paragraph& p : doc_.paragraphs) {
                if (p.text == templates::kEditOnlyLine || p.text == templates::kIdentifiersLine) {
                    Fail("holds instruction paragraphs but is not a marked document");
                }
            }
            return;
        }
        const std::string start(templates::MarkerText(role_.marker));
        const std::string stop(templates::kStopMarker);
        std::vector<std::size_t> main = MainParagraphs();
        std::vector<std::size_t> starts, stops;
        for (std::size_t i : main) {
            const std::string& text = doc_.paragraphs[i].text;
            if (text.find(templates::kMarkerStem) == std::string::npos)
                continue;
            if (text == start) {
                starts.push_back(i);
            } else if (text == stop) {
                stops.push_back(i);
            } else {
                Fail("marker not alone in its paragraph or of the wrong kind: \"" + text + "\"");
            }
        }
        if (starts.size() != 1)
            Fail("expected one " + start + " paragraph, found " + std::to_string(starts.size()));
        if (stops.size() != 1)
            Fail("expected one " + stop + " paragraph, found " + std::to_string(stops.size()));
        if (CountOf(src_, templates::kMarkerStem) != 2)
            Fail("marker text outside the two marker paragraphs");
        if (starts.size() != 1 || stops.size() != 1)
            return;
        std::size_t s = starts[0], e = stops[0];
        if (s > e)
            Fail("stop marker before start marker");
        if (main.back() != e)
            Fail("the stop marker's paragraph is not the last paragraph");
        for (std::size_t i : {s, e}) {
            const Paragraph& p = doc_.paragraphs[i];
            bool red = std::all_of(p.format.begin(), p.format.end(), [](const CharFormat& f) { return f.color == 6; });
            bool small =
                std::all_of(p.format.begin(), p.format.end(), [](const CharFormat& f) { return f.half_points == 18; });
            if (!red || !small)
                Fail("marker \"" + p.text + "\" is not red at 9 pt");
            if (p.in_table)
                Fail("marker \"" + p.text + "\" stands in a table");
        }
        instruction_end_ = s;
        if (s > e)
            return;
        body_begin_ = s + 1;
        body_end_ = e;
        int rows = doc_.paragraphs[e].rows_before - doc_.paragraphs[s].rows_before;
        body_rows_ = rows;
        if (role_.marker == StartMarker::kStartT && rows == 0)
            Fail("body after " + std::string(templates::kStartTableMarker) + " holds no table row");
        Instructions(main, s);
        BlockTokens(s, e);
    }

    void Instructions(const std::vector<std::size_t>& main, std::size_t start) {
        std::vector<std::string> before;
        for (std::size_t i : main) {
            if (i >= start)
                break;
            if (!doc_.paragraphs[i].text.empty())
                before.push_back(doc_.paragraphs[i].text);
        }
        if (role_.name == "AAA") {
            if (!before.empty())
                Fail("AAA carries instruction paragraphs");
            return;
        }
        if (before.empty() || before[0] != templates::kEditOnlyLine) {
            Fail("first instruction paragraph is not \"" + std::string(templates::kEditOnlyLine) + "\"");
        }
        auto related = std::find(before.begin(), before.end(), templates::kRelatedLine);
        if (related == before.end())
            return;
        for (auto it = related + 1; it != before.end() && *it != templates::kIdentifiersLine; ++it) {
            std::string name = *it;
            const std::string suffix = " - " + std::string(templates::kDoNotEdit);
            if (name.ends_with(suffix))
                name.erase(name.size() - suffix.size());
            if (templates::FindRole(name) == nullptr)
                Fail("related template \"" + *it + "\" is not in the set");
        }
    }

    void BlockTokens(std::size_t s, std::size_t e) {
        std::size_t from = doc_.paragraphs[s].end_offset, to = doc_.paragraphs[e].end_offset;
        std::string_view body_source = src_.substr(from, to - from);
        for (const auto& [token, form] : BlockTokenForms()) {
            std::size_t in_text = 0;
            for (std::size_t i = s + 1; i < e; ++i) {
                const std::string& text = doc_.paragraphs[i].text;
                std::size_t n = CountOf(text, token);
                if (n > 0 && text != token)
                    Fail(token + " is not alone in its paragraph");
                in_text += n;
            }
            if (in_text != CountOf(body_source, form))
                Fail(token + " is not written as " + form);
        }
    }

    // ---- tokens ----

    void Tokens() {
        for (std::size_t i = 0; i < doc_.paragraphs.size(); ++i) {
            const Paragraph& p = doc_.paragraphs[i];
            // Instruction paragraphs stand before the start marker of a marked document.
            const bool instruction =
                role_.kind == Kind::kMarked && i < instruction_end_ && p.destination == Destination::kMain;
            for (const templates::FoundToken& found : templates::FindTokens(p.text)) {
                const std::string token(found.text);
                const std::size_t at = found.offset;
                if (token == templates::kStartMarker || token == templates::kStartTableMarker ||
                    token == templates::kStopMarker) {
                    continue;  // markers are checked on their own
                }
                if (!std::regex_match(token, kTokenName)) {
                    Fail("malformed token name " + token);
                } else if (instruction ? !IsInstructionToken(token) : !IsContentToken(token)) {
                    Fail("unknown token " + token + (instruction ? " in the instructions" : ""));
                }
                bool whole = std::all_of(p.origin.begin() + static_cast<long>(at),
                                         p.origin.begin() + static_cast<long>(at + token.size()),
                                         [&](int o) { return o == p.origin[at]; });
                if (!whole)
                    Fail("token " + token + " is broken in the source");
            }
        }
    }

    // ---- family rules ----

    std::vector<std::size_t> BodyParagraphs() const {
        std::vector<std::size_t> body;
        for (std::size_t i = body_begin_; i < body_end_ && i < doc_.paragraphs.size(); ++i) {
            if (role_.kind != Kind::kMarked || doc_.paragraphs[i].destination == Destination::kMain)
                body.push_back(i);
        }
        return body;
    }

    void BodyRules() {
        const BodyRule* rule = FindBodyRule(role_.name);
        if (rule == nullptr)
            return;
        if (!rule->exact_bytes.empty() && src_ != rule->exact_bytes)
            Fail("differs from its exact bytes");
        std::string text;
        std::set<std::string> tokens;
        std::vector<std::size_t> body = BodyParagraphs();
        for (std::size_t i : body) {
            text += doc_.paragraphs[i].text + "\n";
            const std::string& t = doc_.paragraphs[i].text;
            for (const templates::FoundToken& found : templates::FindTokens(t))
                tokens.emplace(found.text);
        }
        std::size_t at = 0;
        for (std::string_view expected : rule->texts) {
            std::size_t found = text.find(expected, at);
            if (found == std::string::npos) {
                Fail("body lacks \"" + std::string(expected) + "\" (in order)");
            } else {
                at = found + expected.size();
            }
        }
        if (!rule->tokens.empty()) {
            std::set<std::string> expected(rule->tokens.begin(), rule->tokens.end());
            for (const auto& t : expected) {
                if (!tokens.contains(t))
                    Fail("body lacks token " + t);
            }
            for (const auto& t : tokens) {
                if (!expected.contains(t))
                    Fail("body holds unexpected token " + t);
            }
        }
        if (rule->no_tokens && !tokens.empty())
            Fail("body holds tokens but should hold none");
        for (std::string_view bold_text : rule->bold) {
            bool seen = false;
            for (std::size_t i : body) {
                const Paragraph& p = doc_.paragraphs[i];
                for (std::size_t f = p.text.find(bold_text); f != std::string::npos;
                     f = p.text.find(bold_text, f + 1)) {
                    seen = true;
                    for (std::size_t k = f; k < f + bold_text.size(); ++k) {
                        if (!p.format[k].bold) {
                            Fail("\"" + std::string(bold_text) + "\" is not bold");
                            break;
                        }
                    }
                }
            }
            if (!seen)
                Fail("body lacks bold \"" + std::string(bold_text) + "\"");
        }
        if (!rule->begins.empty()) {
            auto first =
                std::find_if(body.begin(), body.end(), [&](std::size_t i) { return !doc_.paragraphs[i].text.empty(); });
            if (first == body.end() || !doc_.paragraphs[*first].text.starts_with(rule->begins)) {
                Fail("body does not begin with \"" + std::string(rule->begins) + "\"");
            }
        }
        for (std::string_view piece : rule->source) {
            if (src_.find(piece) == std::string_view::npos)
                Fail("source lacks " + std::string(piece));
        }
        for (std::string_view piece : rule->source_lacks) {
            if (src_.find(piece) != std::string_view::npos)
                Fail("source holds " + std::string(piece));
        }
        if (!rule->ends_with.empty() && !src_.ends_with(rule->ends_with)) {
            Fail("does not end with " + std::string(rule->ends_with));
        }
        int rows = role_.kind == Kind::kMarked ? body_rows_ : doc_.total_rows;
        if (rows < rule->min_rows) {
            Fail("body holds " + std::to_string(rows) + " table row(s), expected at least " +
                 std::to_string(rule->min_rows));
        }
    }

    const TemplateRole& role_;
    std::string_view src_;
    std::vector<std::string>& out_;
    Document doc_;
    std::size_t instruction_end_ = 0;
    std::size_t body_begin_ = 0;
    std::size_t body_end_ = 0;
    int body_rows_ = 0;
};

}  // namespace

std::vector<std::string> CheckTemplate(const TemplateRole& role, std::string_view bytes) {
    std::vector<std::string> problems;
    Checker(role, bytes, problems).Run();
    return problems;
}

// The two pieces whose every byte is fixed. Stated here on their own, not read from the generator's closers.h, so
// that this is a second, independent statement of them.
const std::map<std::string_view, std::string_view> kExactPieces = {
    {"HALASTABWYEND", results::kEmpty58},
    {"ZAKRESIMETODAEND", "\\pard \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16 \\par }"},
};

std::vector<std::string> CheckSetRules(const TemplateFiles& files) {
    std::vector<std::string> problems;
    for (const templates::IdenticalGroup& group : templates::IdenticalGroups()) {
        auto first = files.end();
        for (std::string_view name : group.names) {
            auto it = files.find(name);
            if (it == files.end())
                continue;
            if (first == files.end())
                first = it;
            if (it->second != first->second) {
                problems.push_back(std::string(name) + ".rtf: differs from " + first->first +
                                   ".rtf, whose bytes it must share");
            }
            if (it->second.size() != group.bytes) {
                problems.push_back(std::string(name) + ".rtf: " + std::to_string(it->second.size()) +
                                   " bytes, expected " + std::to_string(group.bytes));
            }
        }
    }
    for (const auto& [name, bytes] : kExactPieces) {
        auto it = files.find(name);
        if (it != files.end() && it->second != bytes) {
            problems.push_back(std::string(name) + ".rtf: differs from its fixed bytes");
        }
    }
    return problems;
}

std::vector<std::string> CheckFolder(const TemplateFolder& folder) {
    std::vector<std::string> problems;
    for (const std::string& name : folder.missing)
        problems.push_back(name + ".rtf: missing");
    for (const TemplateRole& role : templates::AllRoles()) {
        auto it = folder.templates.find(role.name);
        if (it == folder.templates.end())
            continue;
        auto found = CheckTemplate(role, it->second);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    auto set_problems = CheckSetRules(folder.templates);
    problems.insert(problems.end(), set_problems.begin(), set_problems.end());
    for (const auto& [name, bytes] : folder.others)
        problems.push_back(name + ".rtf: not a template of the set");
    return problems;
}

}  // namespace templatecheck
