/*
 * Checks the template set as a whole against figures declared in the role tables: each file is
 * parsed once into a Document, then eight checks each return a Proof holding a claim, the figures
 * found and any failures. The envelope kind is judged from the raw bytes and the parsed token
 * structure, and the size check reuses it, cutting the name at its first comma. The vocabulary
 * check uses the start and stop markers to tell instruction paragraphs from the content the host
 * fills in. No check changes the files or the parsed documents, so the order of the returned
 * proofs is only the order of reporting.
 */
#include "tools/templatecheck/whole_set.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <string_view>
#include <type_traits>

#include "tools/templatecheck/rtf_reader.h"
#include "tools/templatecheck/whole_set_names.h"
#include "tools/templategen/roles/conventions.h"
#include "tools/templategen/roles/roles.h"
#include "tools/templategen/roles/set_facts.h"
#include "tools/templategen/roles/tokens.h"

namespace templatecheck {
namespace {

using templates::Family;
using templates::Kind;
using templates::TemplateRole;

// The host's readers expect a real Word header in every complete document: its font table alone, with five
// character-set variants of each font, runs to well over a kilobyte.
constexpr std::size_t kMinCompleteBytes = 2048;

// Sizes fails unless this file is strictly the smallest of the set, with no other file of equal
// size; kLargest is held to the same rule at the top.
constexpr std::string_view kSmallest = "ZAKRESIMETODAEND";
constexpr std::string_view kLargest = "HalasSrodowiskowy";
// Each formula document must hold exactly this many Equation.3 objects, and exactly twice this
// many object and pict groups together.
constexpr int kFormulaObjects = 10;
// The number of fragments with no '\n' byte that OneLineFragments expects.
constexpr std::size_t kFragmentsOnOneLine = 7;

// Every template has contents of its own but the members of an identical group, which share one.
std::size_t DistinctContents() {
    // Each group of n identical names removes n − 1 from the count; for example, 10 templates with
    // one group of 3 give 10 − 2 = 8 distinct contents.
    std::size_t distinct = templates::kTemplateCount;
    for (const templates::IdenticalGroup& group : templates::IdenticalGroups())
        distinct -= group.names.size() - 1;
    return distinct;
}

template <typename Items>
std::string Join(const Items& items, std::string_view separator = ", ") {
    // Numbers go through std::to_string and anything else is appended as it stands. The if
    // constexpr keeps the unused branch from being instantiated, so Items of ints or of strings
    // both compile.
    std::string out;
    for (const auto& item : items) {
        if (!out.empty())
            out += separator;
        if constexpr (std::is_arithmetic_v<typename Items::value_type>) {
            out += std::to_string(item);
        } else {
            out += item;
        }
    }
    return out;
}

// "envelope kinds: 330 marked (140 + 190), 35 whole-layout, ..." from the figures of the set.
std::string EnvelopeClaim() {
    std::string claim = "envelope kinds:";
    // The four kinds appear in this fixed order, the first after a space and the rest after
    // commas. A kind with several envelope rows lists them in parentheses: rows of 140 and 190
    // give " 330 marked (140 + 190)", while a single row gives only its total.
    for (Kind kind : {Kind::kMarked, Kind::kWholeLayout, Kind::kOpening, Kind::kFragment}) {
        std::vector<int> parts;
        for (const templates::Envelope& envelope : templates::kEnvelopeCounts) {
            if (envelope.kind == kind)
                parts.push_back(envelope.templates);
        }
        const int total = std::accumulate(parts.begin(), parts.end(), 0);
        claim += (kind == Kind::kMarked ? " " : ", ") + std::to_string(total) + " " + std::string(KindName(kind));
        if (parts.size() > 1)
            claim += " (" + Join(parts, " + ") + ")";
    }
    return claim;
}

// "families: 16 + 13 + ... = 432, each name in one"
std::string FamilyClaim() {
    std::vector<int> sizes;
    for (const templates::FamilySize& family : templates::kFamilySizes)
        sizes.push_back(family.templates);
    return "families: " + Join(sizes, " + ") + " = " + std::to_string(templates::kTemplateCount) + ", each name in one";
}

// Returns the net brace depth after the last token, opens minus closes. A document whose braces
// all balance gives 0, and one whose outer group is never closed gives 1.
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

// Matches only a paragraph whose whole text equals the given text exactly, not one that merely
// contains it.
bool HasParagraph(const Document& doc, std::string_view text) {
    return std::any_of(doc.paragraphs.begin(), doc.paragraphs.end(),
                       [&](const Paragraph& p) { return p.text == text; });
}

// KindOf returns this for bytes matching no envelope, and EnvelopeKinds groups such files under
// this key.
constexpr std::string_view kUnrecognised = "unrecognised";

// The envelope as the bytes show it, named as templates::EnvelopeName names the expected ones.
std::string KindOf(std::string_view bytes, const Document& doc) {
    using templates::Envelope;
    // The tests run in order. An unclosed outer group wins over any marker, and the table start
    // marker wins over the plain one, so a document holding both counts as table-marked. A
    // complete document with neither marker is a whole layout.
    if (bytes.starts_with("{\\rtf1")) {
        if (Depth(doc.tokens) == 1)
            return templates::EnvelopeName({.kind = Kind::kOpening});
        if (HasParagraph(doc, templates::kStartTableMarker))
            return templates::EnvelopeName({.kind = Kind::kMarked, .marker = templates::StartMarker::kStartT});
        if (HasParagraph(doc, templates::kStartMarker))
            return templates::EnvelopeName({.kind = Kind::kMarked, .marker = templates::StartMarker::kStart});
        return templates::EnvelopeName({.kind = Kind::kWholeLayout});
    }
    // Anything not starting "{\rtf1" is a fragment judged by its first bytes alone. "\pard" and
    // "\trowd" are tried before the bare "{", and a file starting with whitespace or other bytes
    // matches none of them.
    for (auto [opening, bytes_opening] : {std::pair{templates::FragmentOpening::kPard, "\\pard"},
                                          std::pair{templates::FragmentOpening::kTrowd, "\\trowd"},
                                          std::pair{templates::FragmentOpening::kGroup, "{"}}) {
        if (bytes.starts_with(bytes_opening))
            return templates::EnvelopeName({.kind = Kind::kFragment, .opening = opening});
    }
    return std::string(kUnrecognised);
}

// ---- envelope kinds and families ----

Proof EnvelopeKinds(const TemplateFiles& files, const std::map<std::string, Document, std::less<>>& docs) {
    Proof proof{.claim = EnvelopeClaim()};
    std::map<std::string, std::set<std::string>, std::less<>> by_kind;
    // docs.at throws for a name with no parsed document; ProveWholeSet builds docs from these same
    // files, so every name is present.
    for (const auto& [name, bytes] : files)
        by_kind[KindOf(bytes, docs.at(name))].insert(name);
    for (const templates::Envelope& envelope : templates::kEnvelopeCounts) {
        const std::string kind = templates::EnvelopeName(envelope);
        // operator[] inserts an empty set for a kind no file has, so that kind reads as 0 found
        // and is compared rather than skipped.
        const int found = static_cast<int>(by_kind[kind].size());
        proof.figures.push_back(kind + ": " + std::to_string(found));
        if (found != envelope.templates) {
            proof.failures.push_back(kind + ": " + std::to_string(found) + ", expected " +
                                     std::to_string(envelope.templates));
        }
    }
    // The figure line for unrecognised files always appears, with 0 when there are none; files
    // that are present are also listed by name as one failure.
    if (auto unrecognised = by_kind.find(kUnrecognised); unrecognised != by_kind.end()) {
        proof.figures.push_back(std::string(kUnrecognised) + ": " + std::to_string(unrecognised->second.size()));
        proof.failures.push_back("of no kind: " + Join(unrecognised->second));
    } else {
        proof.figures.push_back(std::string(kUnrecognised) + ": 0");
    }
    return proof;
}

Proof Families(const TemplateFiles& files) {
    Proof proof{.claim = FamilyClaim()};
    std::map<Family, int> sizes;
    // These sizes come from the role table, not from the files. The file names are compared with
    // the expected set separately below, through CompareWithSet.
    for (const TemplateRole& role : templates::AllRoles())
        ++sizes[role.family];
    // sizes[family] inserts 0 for a family no role uses, so such a family reports 0 templates
    // instead of being skipped.
    for (const auto& [family, expected] : templates::kFamilySizes) {
        proof.figures.push_back(std::string(templates::FamilyName(family)) + ": " + std::to_string(sizes[family]));
        if (sizes[family] != expected) {
            proof.failures.push_back(std::string(templates::FamilyName(family)) + ": " + std::to_string(sizes[family]) +
                                     " templates, expected " + std::to_string(expected));
        }
    }
    if (templates::AllRoles().size() != templates::kTemplateCount) {
        proof.failures.push_back(std::to_string(templates::AllRoles().size()) + " names, expected " +
                                 std::to_string(templates::kTemplateCount));
    }
    std::set<std::string, std::less<>> present;
    for (const auto& [name, bytes] : files)
        present.insert(name);
    // missing holds expected names with no file, and stray holds files under no expected name.
    // Both are copied into a std::set so each message lists its names sorted and once.
    const templates::SetDifference difference = templates::CompareWithSet(present);
    if (!difference.missing.empty()) {
        proof.failures.push_back("no file: " +
                                 Join(std::set<std::string>(difference.missing.begin(), difference.missing.end())));
    }
    if (!difference.stray.empty()) {
        proof.failures.push_back("in no family: " +
                                 Join(std::set<std::string>(difference.stray.begin(), difference.stray.end())));
    }
    return proof;
}

// The short closers the host pastes after a table are single lines; every other piece is broken into lines.
Proof OneLineFragments(const TemplateFiles& files) {
    Proof proof{.claim = std::to_string(kFragmentsOnOneLine) + " fragments without a line break"};
    std::set<std::string> one_line;
    for (const auto& [name, bytes] : files) {
        // Only fragments count here, that is, files not starting "{\rtf1". Only a '\n' byte counts
        // as a line break, so a fragment whose lines end in '\r' alone counts as one line.
        if (!bytes.starts_with("{\\rtf1") && bytes.find('\n') == std::string::npos)
            one_line.insert(name);
    }
    proof.figures.push_back(std::to_string(one_line.size()) + ": " + Join(one_line));
    if (one_line.size() != kFragmentsOnOneLine) {
        proof.failures.push_back(std::to_string(one_line.size()) + " fragments without a line break, expected " +
                                 std::to_string(kFragmentsOnOneLine));
    }
    return proof;
}

// ---- the placeholder vocabulary ----

struct Vocabulary {
    std::map<std::string, std::set<std::string>> content;       // name -> templates holding it in content
    std::map<std::string, std::set<std::string>> instructions;  // name -> templates mentioning it in instructions
    std::set<std::string> bad_forms;                            // "<TabPodstawa>" in a single pair of brackets...
    // Counts every content token found, repeats included, whereas content counts each name once.
    std::size_t occurrences = 0;
};

// The part of a document the host fills in: for a marked document the paragraphs between its markers, for every
// other kind all of it. Paragraphs before the start marker are instructions.
void CollectTokens(const std::string& name, const Document& doc, Vocabulary& vocabulary) {
    // Both indices start past the end, which means not found. start takes the first main-text
    // start marker of either kind, while stop takes the last stop marker, because each later one
    // overwrites it.
    std::size_t start = doc.paragraphs.size(), stop = doc.paragraphs.size();
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const Paragraph& p = doc.paragraphs[i];
        if (p.destination != Destination::kMain)
            continue;
        if (start == doc.paragraphs.size() &&
            (p.text == templates::kStartMarker || p.text == templates::kStartTableMarker))
            start = i;
        if (p.text == templates::kStopMarker)
            stop = i;
    }
    // A document counts as marked only when a start marker was found. One with only a stop marker
    // is read whole, every destination included.
    const bool marked = start < doc.paragraphs.size();
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const Paragraph& p = doc.paragraphs[i];
        bool instruction = false;
        if (marked) {
            // In a marked document only main-text paragraphs count. The start marker itself and
            // everything from the stop marker on are skipped, and paragraphs before the start are
            // instructions.
            if (p.destination != Destination::kMain || i == start || i >= stop)
                continue;
            instruction = i < start;
        }
        for (const templates::FoundToken& found : templates::FindTokens(p.text)) {
            const std::string token(found.text);
            const bool triple = token.starts_with("<<<");
            // Three brackets are stripped from each side of a triple token and one otherwise, so
            // "<<<X>>>" and "<X>" both give "X" and are recorded under the same name.
            const std::string bare = token.substr(triple ? 3 : 1, token.size() - (triple ? 6 : 2));
            // Names beginning with the marker stem belong to the markers themselves and are left
            // out of the vocabulary.
            if (bare.starts_with(templates::kMarkerStem))
                continue;
            // This flags any name other than TabPodstawa in triple brackets, and TabPodstawa in
            // single ones. The token is still recorded below under its bare name.
            if (triple != (bare == "TabPodstawa"))
                vocabulary.bad_forms.insert(token + " in " + name);
            if (instruction) {
                vocabulary.instructions[bare].insert(name);
            } else {
                vocabulary.content[bare].insert(name);
                ++vocabulary.occurrences;
            }
        }
    }
}

// Lists at most four holders in set order, then " and N more"; for example, six holders give four
// names followed by " and 2 more".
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

// Checks both directions: listed names no template holds, gathered into one space-separated
// failure, and found names that are not listed, one failure each with up to four holders.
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
    const std::set<std::string> content = ExpectedContentNames(), instruction_only = ExpectedInstructionOnlyNames();
    Proof proof{.claim = "token names: exactly the " + std::to_string(content.size()) +
                         " listed names in content, the " + std::to_string(instruction_only.size()) +
                         " listed ones only in instructions, <METSRkJ> and <<<TabPodstawa>>> in their exact forms"};
    Vocabulary vocabulary;
    for (const auto& [name, doc] : docs)
        CollectTokens(name, doc, vocabulary);
    // A name counts as instruction-only when it appears in instructions and nowhere in content; a
    // name found in both is judged only against the content list.
    std::map<std::string, std::set<std::string>> found_instruction_only;
    for (const auto& [name, holders] : vocabulary.instructions) {
        if (!vocabulary.content.contains(name))
            found_instruction_only[name] = holders;
    }
    // This is the union of all holders, so a template counts once however many names it holds.
    std::set<std::string> holding;
    for (const auto& [name, holders] : vocabulary.content)
        holding.insert(holders.begin(), holders.end());
    proof.figures.push_back(std::to_string(vocabulary.content.size()) + " distinct names in content, " +
                            std::to_string(vocabulary.occurrences) + " occurrences in " +
                            std::to_string(holding.size()) + " templates");
    proof.figures.push_back(std::to_string(found_instruction_only.size()) + " names only in instruction paragraphs");
    CompareNames(proof, "content", content, vocabulary.content);
    CompareNames(proof, "instructions only", instruction_only, found_instruction_only);
    for (const std::string& fault : vocabulary.bad_forms)
        proof.failures.push_back("wrong form: " + fault);
    return proof;
}

// ---- identical contents ----

Proof IdenticalContents(const TemplateFiles& files) {
    std::size_t grouped = 0;
    for (const templates::IdenticalGroup& group : templates::IdenticalGroups())
        grouped += group.names.size();
    Proof proof{.claim = std::to_string(templates::IdenticalGroups().size()) + " groups of byte-identical templates (" +
                         std::to_string(grouped) + " templates), " + std::to_string(DistinctContents()) +
                         " distinct contents"};
    // The keys are views into the strings owned by files and stay valid while files lives. Equal
    // bytes share one key, so by_bytes.size() is the number of distinct contents.
    std::map<std::string_view, std::set<std::string>> by_bytes;
    for (const auto& [name, bytes] : files)
        by_bytes[bytes].insert(name);
    proof.figures.push_back(std::to_string(by_bytes.size()) + " distinct contents");
    if (by_bytes.size() != DistinctContents()) {
        proof.failures.push_back(std::to_string(by_bytes.size()) + " distinct contents, expected " +
                                 std::to_string(DistinctContents()));
    }
    std::set<std::set<std::string>> expected;
    for (const templates::IdenticalGroup& group : templates::IdenticalGroups()) {
        expected.insert(group.names);
        // The group's first name in set order stands for its bytes. A group whose first file is
        // absent is skipped here, and that absence shows in the Families check as a missing file.
        auto first = files.find(*group.names.begin());
        if (first == files.end())
            continue;
        // The bytes must be held by exactly the group's names: a member with other bytes, or an
        // outside file with the same bytes, fails.
        if (by_bytes[first->second] != group.names) {
            proof.failures.push_back("expected one content for " + Join(group.names) + ", found it in " +
                                     Join(by_bytes[first->second]));
        }
        if (first->second.size() != group.bytes) {
            proof.failures.push_back(Join(group.names) + ": " + std::to_string(first->second.size()) +
                                     " bytes, expected " + std::to_string(group.bytes));
        }
    }
    // Any two or more files sharing bytes that do not form an expected group are reported. An
    // expected pair found as a trio therefore fails both here and above.
    for (const auto& [bytes, names] : by_bytes) {
        if (names.size() > 1 && !expected.contains(names)) {
            proof.failures.push_back("identical, but should not be: " + Join(names));
        }
    }
    return proof;
}

// ---- sizes ----

Proof Sizes(const TemplateFiles& files, const std::map<std::string, Document, std::less<>>& docs) {
    Proof proof{.claim = std::string(kSmallest) + " the smallest file, " + std::string(kLargest) +
                         " the largest, every complete document at least " + std::to_string(kMinCompleteBytes) +
                         " bytes"};
    std::vector<std::pair<std::size_t, std::string>> by_size;
    std::map<std::string, std::pair<std::size_t, std::size_t>> ranges;  // kind -> smallest, largest
    std::map<std::string, std::size_t> totals;
    std::set<std::string> too_small;
    for (const auto& [name, bytes] : files) {
        by_size.emplace_back(bytes.size(), name);
        std::string kind = KindOf(bytes, docs.at(name));
        // Cuts the kind name at its first comma so the variants of one kind share one range and
        // total. A name with no comma stays whole, because find returns npos.
        kind = kind.substr(0, kind.find(','));
        // try_emplace seeds a new kind with this file's size as both ends. For a kind already
        // present it changes nothing, and the min and max below widen the range.
        auto [range, added] = ranges.try_emplace(kind, bytes.size(), bytes.size());
        range->second.first = std::min(range->second.first, bytes.size());
        range->second.second = std::max(range->second.second, bytes.size());
        totals[kind] += bytes.size();
        // Only complete documents, those starting "{\rtf1", must reach kMinCompleteBytes;
        // fragments may be any size.
        if (bytes.starts_with("{\\rtf1") && bytes.size() < kMinCompleteBytes) {
            too_small.insert(name + " (" + std::to_string(bytes.size()) + ")");
        }
    }
    // With no files there is nothing to rank, so the proof returns with its claim and no figures
    // or failures.
    if (by_size.empty())
        return proof;
    // The pairs sort by size and then by name, so front and back are the smallest and largest
    // files.
    std::sort(by_size.begin(), by_size.end());
    std::size_t all = 0;
    for (const auto& [size, name] : by_size)
        all += size;
    for (const auto& [kind, range] : ranges) {
        proof.figures.push_back(std::string(kind) + ": " + std::to_string(range.first) + " to " +
                                std::to_string(range.second) + " bytes, " + std::to_string(totals[kind]) + " in all");
    }
    proof.figures.push_back(std::to_string(all) + " bytes in all");
    const auto& smallest = by_size.front();
    const auto& largest = by_size.back();
    // This fails unless kSmallest comes first and the next file is strictly larger. A tie, say two
    // files of 120 bytes, fails even when the named file sorts first.
    if (smallest.second != kSmallest || (by_size.size() > 1 && by_size[1].first == smallest.first)) {
        proof.failures.push_back("the smallest file is " + smallest.second + " (" + std::to_string(smallest.first) +
                                 " bytes), not " + std::string(kSmallest) + " alone");
    }
    if (largest.second != kLargest || (by_size.size() > 1 && by_size[by_size.size() - 2].first == largest.first)) {
        proof.failures.push_back("the largest file is " + largest.second + " (" + std::to_string(largest.first) +
                                 " bytes), not " + std::string(kLargest) + " alone");
    }
    if (!too_small.empty()) {
        proof.failures.push_back(std::to_string(too_small.size()) + " complete document(s) under " +
                                 std::to_string(kMinCompleteBytes) + " bytes: " + Join(too_small));
    }
    return proof;
}

// ---- formula objects and fields ----

int FormulaObjects(std::string_view bytes, const Document& doc) {
    int count = 0;
    // An object group counts only when its bytes hold both the Equation.3 class and a result
    // holding a metafile picture. FindGroups gives byte offsets, and begin to end spans the group.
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
    Proof proof{.claim = std::to_string(kFormulaObjects) + " Equation.3 objects with metafile pictures in each of " +
                         Join(templates::kFormulaDocuments, " and ") + ", the NUMPAGES field in " +
                         std::string(templates::kFieldDocument) + ", no other object, picture or field"};
    for (const auto& [name, bytes] : files) {
        const Document& doc = docs.at(name);
        const bool formulas = templates::HoldsFormulas(name);
        const int objects = FormulaObjects(bytes, doc);
        const std::size_t groups =
            FindGroups(doc.tokens, bytes, "object").size() + FindGroups(doc.tokens, bytes, "pict").size();
        // With kFormulaObjects at 10, a formula document needs 10 such objects and exactly 20
        // object and pict groups together: one picture per object and no other object or picture.
        if (formulas && (objects != kFormulaObjects || groups != 2 * kFormulaObjects)) {
            proof.failures.push_back(name + ": " + std::to_string(objects) + " formula objects, expected " +
                                     std::to_string(kFormulaObjects) + ", each with its picture and nothing else");
        }
        if (!formulas && groups != 0)
            proof.failures.push_back(name + ": holds an object or a picture");
        const auto fields = FindGroups(doc.tokens, bytes, "field");
        // The field document must have exactly one field group, and that group must contain
        // NUMPAGES. Every other document must have no field at all.
        if (name == templates::kFieldDocument) {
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
    // Joins every paragraph of every destination and removes spaces and tabs, so a document whose
    // only text is its own name, however spaced, matches that name.
    std::string text;
    for (const Paragraph& p : doc.paragraphs)
        text += p.text;
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; }), text.end());
    return text;
}

Proof NoProvisional(const TemplateFiles& files, const std::map<std::string, Document, std::less<>>& docs) {
    Proof proof{.claim = "no provisional document: none just shows its own name"};
    std::set<std::string> name_only;
    for (const auto& [name, bytes] : files) {
        if (VisibleText(docs.at(name)) == name)
            name_only.insert(name);
    }
    proof.figures.push_back(std::to_string(name_only.size()) + " documents showing only their name");
    if (!name_only.empty())
        proof.failures.push_back("showing only their name: " + Join(name_only));
    return proof;
}

}  // namespace

// Parses each file once, and every check shares this map, keyed by the same names as files, so
// docs.at in the checks always finds its document.
std::vector<Proof> ProveWholeSet(const TemplateFiles& files) {
    std::map<std::string, Document, std::less<>> docs;
    for (const auto& [name, bytes] : files)
        docs.emplace(name, Read(bytes));
    return {EnvelopeKinds(files, docs),   OneLineFragments(files),   Families(files),
            TokenVocabulary(docs),        IdenticalContents(files),  Sizes(files, docs),
            EmbeddedContent(files, docs), NoProvisional(files, docs)};
}

}  // namespace templatecheck
