#include "whole_set.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>

#include "families/families.h"
#include "roles/roles.h"
#include "rtf_reader.h"
#include "whole_set_names.h"

namespace templatecheck {
namespace {

using templates::Family;
using templates::Kind;
using templates::TemplateRole;

// The host's readers expect a real Word header in every complete document: its font table alone, with five
// character-set variants of each font, runs to well over a kilobyte.
constexpr std::size_t kMinCompleteBytes = 2048;

constexpr std::string_view kSmallest = "ZAKRESIMETODAEND";
constexpr std::string_view kLargest = "HalasSrodowiskowy";
constexpr std::size_t kDistinctContents = 415;
constexpr int kFormulaObjects = 10;
constexpr std::size_t kFragmentsOnOneLine = 7;

constexpr std::string_view kStart = "<SZABLONSTART>";
constexpr std::string_view kStartT = "<SZABLONSTARTT>";
constexpr std::string_view kStop = "<SZABLONSTOP>";

struct KindCount {
    std::string_view kind;
    int expected;
};

// Envelope kinds as the bytes show them, with the sub-kinds of marked documents and fragments.
constexpr std::array<KindCount, 8> kKindCounts = {{
    {"marked, <SZABLONSTART>", 140},
    {"marked, <SZABLONSTARTT>", 190},
    {"whole-layout", 35},
    {"opening", 8},
    {"fragment, \\pard", 43},
    {"fragment, \\trowd", 6},
    {"fragment, {", 10},
    {"unrecognised", 0},
}};

constexpr std::array<std::pair<Family, int>, templates::kFamilyCount> kFamilySizes = {{
    {Family::kDocumentFrame, 16},
    {Family::kTitleBlock, 13},
    {Family::kReportSections, 12},
    {Family::kShortReport, 12},
    {Family::kMethodSections, 85},
    {Family::kTabResults, 104},
    {Family::kTabelaResults, 111},
    {Family::kAssessment, 27},
    {Family::kPermissibleValues, 18},
    {Family::kEnvironmentalNoise, 34},
}};

struct IdenticalGroup {
    std::size_t size;
    std::set<std::string> names;
};

const std::vector<IdenticalGroup> kIdenticalGroups = {
    {136, {"ChemiaDiTabela3D", "ChemiaStTabela3E", "MikroklimatUTabela3D", "PylDiTabela3D", "PylStTabela3E"}},
    {138, {"HalasTabela3D", "HalasWTabela3D"}},
    {60, {"DRGOGTABWYEND", "HalasTabela2F", "HalasWTabela2F", "MIKUMTABWYEND", "OSWEWTABOPREND", "WEMTTABWYEND"}},
    {58, {"HALASTABWIDMOEND", "HALASTABWYEND", "HALASWTABWIDMOEND", "HALASWTABWYEND", "HSROWSTEPAZRODLAEND"}},
    {63, {"HSROWYPEND", "WYPEND"}},
    {65, {"NDSCHEMIAEND", "NDSPYLEND", "NDSWLOEND"}},
};

// Placeholder tokens in a paragraph's text, leftmost first: "<<<NAME>>>" where it stands, else "<NAME>". Written
// out rather than as a regular expression, which is slow enough to matter over 432 documents.
std::vector<std::string> TokensIn(const std::string& text) {
    auto nameEnd = [&](std::size_t i) {
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])) != 0)
            ++i;
        return i;
    };
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<')
            continue;
        if (text.compare(i, 3, "<<<") == 0) {
            std::size_t end = nameEnd(i + 3);
            if (end > i + 3 && text.compare(end, 3, ">>>") == 0) {
                tokens.push_back(text.substr(i, end + 3 - i));
                i = end + 2;
                continue;
            }
        }
        std::size_t end = nameEnd(i + 1);
        if (end > i + 1 && end < text.size() && text[end] == '>') {
            tokens.push_back(text.substr(i, end + 1 - i));
            i = end;
        }
    }
    return tokens;
}

std::string Join(const std::set<std::string>& items, std::string_view separator = ", ") {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty())
            out += separator;
        out += item;
    }
    return out;
}

int Depth(const std::vector<Token>& tokens) {
    int depth = 0;
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::kOpen)
            ++depth;
        if (t.kind == TokenKind::kClose)
            --depth;
    }
    return depth;
}

bool HasParagraph(const Document& doc, std::string_view text) {
    return std::any_of(doc.paragraphs.begin(), doc.paragraphs.end(),
                       [&](const Paragraph& p) { return p.text == text; });
}

std::string_view KindOf(std::string_view bytes, const Document& doc) {
    if (bytes.starts_with("{\\rtf1")) {
        if (Depth(doc.tokens) == 1)
            return "opening";
        if (HasParagraph(doc, kStartT))
            return "marked, <SZABLONSTARTT>";
        if (HasParagraph(doc, kStart))
            return "marked, <SZABLONSTART>";
        return "whole-layout";
    }
    if (bytes.starts_with("\\pard"))
        return "fragment, \\pard";
    if (bytes.starts_with("\\trowd"))
        return "fragment, \\trowd";
    if (bytes.starts_with("{"))
        return "fragment, {";
    return "unrecognised";
}

// ---- envelope kinds and families ----

Proof EnvelopeKinds(const TemplateFiles& files, const std::map<std::string, Document, std::less<>>& docs) {
    Proof proof{.claim =
                    "envelope kinds: 330 marked (140 + 190), 35 whole-layout, 8 opening, 59 fragments (43 + 6 + 10)"};
    std::map<std::string_view, std::set<std::string>> byKind;
    for (const auto& [name, bytes] : files)
        byKind[KindOf(bytes, docs.at(name))].insert(name);
    for (const KindCount& k : kKindCounts) {
        const int found = static_cast<int>(byKind[k.kind].size());
        proof.figures.push_back(std::string(k.kind) + ": " + std::to_string(found));
        if (found != k.expected) {
            proof.failures.push_back(std::string(k.kind) + ": " + std::to_string(found) + ", expected " +
                                     std::to_string(k.expected));
        }
    }
    if (!byKind["unrecognised"].empty()) {
        proof.failures.push_back("of no kind: " + Join(byKind["unrecognised"]));
    }
    return proof;
}

Proof Families(const TemplateFiles& files) {
    Proof proof{.claim = "families: 16 + 13 + 12 + 12 + 85 + 104 + 111 + 27 + 18 + 34 = 432, each name in one"};
    std::map<Family, int> sizes;
    std::set<std::string> named;
    for (const TemplateRole& role : templates::AllRoles()) {
        ++sizes[role.family];
        if (!named.emplace(role.name).second)
            proof.failures.push_back(std::string(role.name) + " named twice");
    }
    for (const auto& [family, expected] : kFamilySizes) {
        proof.figures.push_back(std::string(templates::FamilyName(family)) + ": " + std::to_string(sizes[family]));
        if (sizes[family] != expected) {
            proof.failures.push_back(std::string(templates::FamilyName(family)) + ": " + std::to_string(sizes[family]) +
                                     " templates, expected " + std::to_string(expected));
        }
    }
    std::set<std::string> missing, stray;
    for (const std::string& name : named) {
        if (!files.contains(name))
            missing.insert(name);
    }
    for (const auto& [name, bytes] : files) {
        if (!named.contains(name))
            stray.insert(name);
    }
    if (named.size() != 432)
        proof.failures.push_back(std::to_string(named.size()) + " names, expected 432");
    if (!missing.empty())
        proof.failures.push_back("no file: " + Join(missing));
    if (!stray.empty())
        proof.failures.push_back("in no family: " + Join(stray));
    return proof;
}

// The short closers the host pastes after a table are single lines; every other piece is broken into lines.
Proof OneLineFragments(const TemplateFiles& files) {
    Proof proof{.claim = "seven fragments without a line break"};
    std::set<std::string> oneLine;
    for (const auto& [name, bytes] : files) {
        if (!bytes.starts_with("{\\rtf1") && bytes.find('\n') == std::string::npos)
            oneLine.insert(name);
    }
    proof.figures.push_back(std::to_string(oneLine.size()) + ": " + Join(oneLine));
    if (oneLine.size() != kFragmentsOnOneLine) {
        proof.failures.push_back(std::to_string(oneLine.size()) + " fragments without a line break, expected " +
                                 std::to_string(kFragmentsOnOneLine));
    }
    return proof;
}

// ---- the placeholder vocabulary ----

struct Vocabulary {
    std::map<std::string, std::set<std::string>> content;       // name -> templates holding it in content
    std::map<std::string, std::set<std::string>> instructions;  // name -> templates mentioning it in instructions
    std::set<std::string> badForms;                             // "<TabPodstawa>" in a single pair of brackets...
    std::size_t occurrences = 0;
};

// The part of a document the host fills in: for a marked document the paragraphs between its markers, for every
// other kind all of it. Paragraphs before the start marker are instructions.
void CollectTokens(const std::string& name, const Document& doc, Vocabulary& vocabulary) {
    std::size_t start = doc.paragraphs.size(), stop = doc.paragraphs.size();
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const Paragraph& p = doc.paragraphs[i];
        if (p.destination != Destination::kMain)
            continue;
        if (start == doc.paragraphs.size() && (p.text == kStart || p.text == kStartT))
            start = i;
        if (p.text == kStop)
            stop = i;
    }
    const bool marked = start < doc.paragraphs.size();
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const Paragraph& p = doc.paragraphs[i];
        bool instruction = false;
        if (marked) {
            if (p.destination != Destination::kMain || i == start || i >= stop)
                continue;
            instruction = i < start;
        }
        for (const std::string& token : TokensIn(p.text)) {
            const bool triple = token.starts_with("<<<");
            const std::string bare = token.substr(triple ? 3 : 1, token.size() - (triple ? 6 : 2));
            if (bare.starts_with("SZABLONST"))
                continue;
            if (triple != (bare == "TabPodstawa"))
                vocabulary.badForms.insert(token + " in " + name);
            if (instruction) {
                vocabulary.instructions[bare].insert(name);
            } else {
                vocabulary.content[bare].insert(name);
                ++vocabulary.occurrences;
            }
        }
    }
}

std::string Holders(const std::set<std::string>& templates) {
    const std::size_t kShown = 4;
    std::string out;
    std::size_t n = 0;
    for (const std::string& t : templates) {
        if (n++ == kShown) {
            out += " and " + std::to_string(templates.size() - kShown) + " more";
            break;
        }
        out += (out.empty() ? "" : ", ") + t;
    }
    return out;
}

void CompareNames(Proof& proof,
                  std::string_view what,
                  const std::set<std::string>& expected,
                  const std::map<std::string, std::set<std::string>>& found) {
    std::set<std::string> missing;
    for (const std::string& name : expected) {
        if (!found.contains(name))
            missing.insert("<" + name + ">");
    }
    if (!missing.empty()) {
        proof.failures.push_back(std::string(what) + ": " + std::to_string(missing.size()) +
                                 " listed name(s) found nowhere: " + Join(missing, " "));
    }
    for (const auto& [name, holders] : found) {
        if (!expected.contains(name)) {
            proof.failures.push_back(std::string(what) + ": <" + name + "> is not a listed name (" + Holders(holders) +
                                     ")");
        }
    }
}

Proof TokenVocabulary(const std::map<std::string, Document, std::less<>>& docs) {
    Proof proof{.claim =
                    "token names: exactly the 598 listed names in content, the 71 listed ones only in "
                    "instructions, <METSRkJ> and <<<TabPodstawa>>> in their exact forms"};
    Vocabulary vocabulary;
    for (const auto& [name, doc] : docs)
        CollectTokens(name, doc, vocabulary);
    std::map<std::string, std::set<std::string>> instructionOnly;
    for (const auto& [name, holders] : vocabulary.instructions) {
        if (!vocabulary.content.contains(name))
            instructionOnly[name] = holders;
    }
    std::set<std::string> holding;
    for (const auto& [name, holders] : vocabulary.content)
        holding.insert(holders.begin(), holders.end());
    proof.figures.push_back(std::to_string(vocabulary.content.size()) + " distinct names in content, " +
                            std::to_string(vocabulary.occurrences) + " occurrences in " +
                            std::to_string(holding.size()) + " templates");
    proof.figures.push_back(std::to_string(instructionOnly.size()) + " names only in instruction paragraphs");
    CompareNames(proof, "content", ExpectedContentNames(), vocabulary.content);
    CompareNames(proof, "instructions only", ExpectedInstructionOnlyNames(), instructionOnly);
    for (const std::string& fault : vocabulary.badForms)
        proof.failures.push_back("wrong form: " + fault);
    return proof;
}

// ---- identical contents ----

Proof IdenticalContents(const TemplateFiles& files) {
    Proof proof{.claim = "six groups of byte-identical templates (23 templates), 415 distinct contents"};
    std::map<std::string_view, std::set<std::string>> byBytes;
    for (const auto& [name, bytes] : files)
        byBytes[bytes].insert(name);
    proof.figures.push_back(std::to_string(byBytes.size()) + " distinct contents");
    if (byBytes.size() != kDistinctContents) {
        proof.failures.push_back(std::to_string(byBytes.size()) + " distinct contents, expected " +
                                 std::to_string(kDistinctContents));
    }
    std::set<std::set<std::string>> expected;
    for (const IdenticalGroup& group : kIdenticalGroups) {
        expected.insert(group.names);
        auto first = files.find(*group.names.begin());
        if (first == files.end())
            continue;
        if (byBytes[first->second] != group.names) {
            proof.failures.push_back("expected one content for " + Join(group.names) + ", found it in " +
                                     Join(byBytes[first->second]));
        }
        if (first->second.size() != group.size) {
            proof.failures.push_back(Join(group.names) + ": " + std::to_string(first->second.size()) +
                                     " bytes, expected " + std::to_string(group.size));
        }
    }
    for (const auto& [bytes, names] : byBytes) {
        if (names.size() > 1 && !expected.contains(names)) {
            proof.failures.push_back("identical, but should not be: " + Join(names));
        }
    }
    return proof;
}

// ---- sizes ----

Proof Sizes(const TemplateFiles& files, const std::map<std::string, Document, std::less<>>& docs) {
    Proof proof{.claim =
                    "ZAKRESIMETODAEND the smallest file, HalasSrodowiskowy the largest, every complete "
                    "document at least " +
                    std::to_string(kMinCompleteBytes) + " bytes"};
    std::vector<std::pair<std::size_t, std::string>> bySize;
    std::map<std::string_view, std::pair<std::size_t, std::size_t>> ranges;  // kind -> smallest, largest
    std::map<std::string_view, std::size_t> totals;
    std::set<std::string> tooSmall;
    for (const auto& [name, bytes] : files) {
        bySize.emplace_back(bytes.size(), name);
        std::string_view kind = KindOf(bytes, docs.at(name));
        kind = kind.substr(0, kind.find(','));
        auto [range, added] = ranges.try_emplace(kind, bytes.size(), bytes.size());
        range->second.first = std::min(range->second.first, bytes.size());
        range->second.second = std::max(range->second.second, bytes.size());
        totals[kind] += bytes.size();
        if (bytes.starts_with("{\\rtf1") && bytes.size() < kMinCompleteBytes) {
            tooSmall.insert(name + " (" + std::to_string(bytes.size()) + ")");
        }
    }
    if (bySize.empty())
        return proof;
    std::sort(bySize.begin(), bySize.end());
    std::size_t all = 0;
    for (const auto& [size, name] : bySize)
        all += size;
    for (const auto& [kind, range] : ranges) {
        proof.figures.push_back(std::string(kind) + ": " + std::to_string(range.first) + " to " +
                                std::to_string(range.second) + " bytes, " + std::to_string(totals[kind]) + " in all");
    }
    proof.figures.push_back(std::to_string(all) + " bytes in all");
    const auto& smallest = bySize.front();
    const auto& largest = bySize.back();
    if (smallest.second != kSmallest || (bySize.size() > 1 && bySize[1].first == smallest.first)) {
        proof.failures.push_back("the smallest file is " + smallest.second + " (" + std::to_string(smallest.first) +
                                 " bytes), not " + std::string(kSmallest) + " alone");
    }
    if (largest.second != kLargest || (bySize.size() > 1 && bySize[bySize.size() - 2].first == largest.first)) {
        proof.failures.push_back("the largest file is " + largest.second + " (" + std::to_string(largest.first) +
                                 " bytes), not " + std::string(kLargest) + " alone");
    }
    if (!tooSmall.empty()) {
        proof.failures.push_back(std::to_string(tooSmall.size()) + " complete document(s) under " +
                                 std::to_string(kMinCompleteBytes) + " bytes: " + Join(tooSmall));
    }
    return proof;
}

// ---- formula objects and fields ----

int FormulaObjects(std::string_view bytes, const Document& doc) {
    int count = 0;
    for (const GroupRange& object : FindGroups(doc.tokens, bytes, "object")) {
        std::string_view group = bytes.substr(object.begin, object.end - object.begin);
        if (group.find("{\\*\\objclass Equation.3}") != std::string_view::npos &&
            group.find("{\\result{\\pict\\wmetafile8") != std::string_view::npos) {
            ++count;
        }
    }
    return count;
}

Proof EmbeddedContent(const TemplateFiles& files, const std::map<std::string, Document, std::less<>>& docs) {
    Proof proof{.claim =
                    "ten Equation.3 objects with metafile pictures in each of HSROWSTEPF and HalasSrodowiskowy, "
                    "the NUMPAGES field in OSTATNIAZAWARTOSC, no other object, picture or field"};
    for (const auto& [name, bytes] : files) {
        const Document& doc = docs.at(name);
        const bool formulas = name == "HSROWSTEPF" || name == "HalasSrodowiskowy";
        const int objects = FormulaObjects(bytes, doc);
        const std::size_t groups =
            FindGroups(doc.tokens, bytes, "object").size() + FindGroups(doc.tokens, bytes, "pict").size();
        if (formulas && (objects != kFormulaObjects || groups != 2 * kFormulaObjects)) {
            proof.failures.push_back(name + ": " + std::to_string(objects) + " formula objects, expected " +
                                     std::to_string(kFormulaObjects) + ", each with its picture and nothing else");
        }
        if (!formulas && groups != 0)
            proof.failures.push_back(name + ": holds an object or a picture");
        const auto fields = FindGroups(doc.tokens, bytes, "field");
        if (name == "OSTATNIAZAWARTOSC") {
            const bool numpages =
                fields.size() == 1 && bytes.substr(fields[0].begin, fields[0].end - fields[0].begin).find("NUMPAGES") !=
                                          std::string_view::npos;
            if (!numpages)
                proof.failures.push_back(name + ": expected one field, NUMPAGES");
        } else if (!fields.empty()) {
            proof.failures.push_back(name + ": holds a field");
        }
    }
    return proof;
}

// ---- provisional documents ----

std::string VisibleText(const Document& doc) {
    std::string text;
    for (const Paragraph& p : doc.paragraphs)
        text += p.text;
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; }), text.end());
    return text;
}

// What the family's own writer makes of a role; std::nullopt while the family leaves it to the placeholder.
std::optional<std::string> FamilyDocument(const TemplateRole& role) {
    namespace f = templates::families;
    switch (role.family) {
        case Family::kDocumentFrame:
            return f::WriteDocumentFrame(role);
        case Family::kTitleBlock:
            return f::WriteTitleBlock(role);
        case Family::kReportSections:
            return f::WriteReportSections(role);
        case Family::kShortReport:
            return f::WriteShortReport(role);
        case Family::kMethodSections:
            return f::WriteMethodSections(role);
        case Family::kTabResults:
            return f::WriteTabResults(role);
        case Family::kTabelaResults:
            return f::WriteTabelaResults(role);
        case Family::kAssessment:
            return f::WriteAssessment(role);
        case Family::kPermissibleValues:
            return f::WritePermissibleValues(role);
        case Family::kEnvironmentalNoise:
            return f::WriteEnvironmentalNoise(role);
    }
    return std::nullopt;
}

// A file is provisional when it holds the placeholder of its kind and its family does not write those very bytes
// (an empty opening document or a shared empty closer may be both).
bool IsPlaceholder(const TemplateRole& role, const std::string& bytes) {
    if (bytes != templates::families::PlaceholderTemplate(role))
        return false;
    std::optional<std::string> own = FamilyDocument(role);
    return !own || *own != bytes;
}

Proof NoProvisional(const TemplateFiles& files, const std::map<std::string, Document, std::less<>>& docs) {
    Proof proof{.claim = "no provisional document: none is the generator's placeholder or just shows its own name"};
    std::set<std::string> placeholders, nameOnly;
    for (const auto& [name, bytes] : files) {
        const TemplateRole* role = templates::FindRole(name);
        if (role == nullptr)
            continue;
        if (IsPlaceholder(*role, bytes))
            placeholders.insert(name);
        if (VisibleText(docs.at(name)) == name)
            nameOnly.insert(name);
    }
    proof.figures.push_back(std::to_string(placeholders.size()) + " placeholders, " + std::to_string(nameOnly.size()) +
                            " documents showing only their name");
    if (!placeholders.empty()) {
        proof.failures.push_back(std::to_string(placeholders.size()) + " placeholder(s) left: " + Join(placeholders));
    }
    if (!nameOnly.empty())
        proof.failures.push_back("showing only their name: " + Join(nameOnly));
    return proof;
}

}  // namespace

std::vector<Proof> ProveWholeSet(const TemplateFiles& files) {
    std::map<std::string, Document, std::less<>> docs;
    for (const auto& [name, bytes] : files)
        docs.emplace(name, Read(bytes));
    return {EnvelopeKinds(files, docs),   OneLineFragments(files),   Families(files),
            TokenVocabulary(docs),        IdenticalContents(files),  Sizes(files, docs),
            EmbeddedContent(files, docs), NoProvisional(files, docs)};
}

}  // namespace templatecheck
