/*
 * Tests for the compound-file writer, the equation object and the formula renderers, checked by
 * small strict readers rather than against stored output. CompoundFileReader reads back what
 * WriteCompoundFile and CompoundFile produce. ReadMtef walks the binary records that
 * EquationNative writes. ReadMetafile walks the records of Metafile and tracks its object table.
 * The RtfObject test unpacks the hexadecimal groups and compares each one with the function that
 * makes its bytes, so the whole chain of builders is checked end to end.
 */
#include "tools/equation/equation.h"
#include "tools/equation/compound_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace equation {
namespace {

// Little-endian: the bytes 0x34 0x12 at `at` give 0x1234; `at` is bounds-checked.
uint32_t U16At(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b.at(at)) | static_cast<uint8_t>(b.at(at + 1)) << 8;
}
// Two little-endian 16-bit halves, with the low half first.
uint32_t U32At(const std::string& b, size_t at) {
    return U16At(b, at) | U16At(b, at + 2) << 16;
}

// Chain terminator in both allocation tables.
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
// An absent child in a directory entry.
constexpr uint32_t kNoStream = 0xFFFFFFFF;

// A small, strict reader of compound files: follows the FAT and mini FAT chains, checks that the
// directory tree is a proper red-black search tree, and returns each stream of the root storage.
class CompoundFileReader {
public:
    // The header checks come first because every offset used below assumes 512-byte sectors,
    // 64-byte mini sectors and a cutoff of 4096.
    explicit CompoundFileReader(std::string file) : file_(std::move(file)) {
        EXPECT_EQ(file_.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
        EXPECT_EQ(U16At(file_, 0x1A), 3u);       // major version
        EXPECT_EQ(U16At(file_, 0x1C), 0xFFFEu);  // byte order
        EXPECT_EQ(U16At(file_, 0x1E), 9u);       // 512-byte sectors
        EXPECT_EQ(U16At(file_, 0x20), 6u);       // 64-byte mini sectors
        EXPECT_EQ(U32At(file_, 0x38), 4096u);    // mini stream cutoff
        EXPECT_EQ(file_.size() % 512, 0u);
        // The FAT sector ids are read from the header's table at 0x4C, four bytes each, and every
        // sector holds 128 entries.
        const uint32_t fat_sectors = U32At(file_, 0x2C);
        for (uint32_t i = 0; i < fat_sectors; ++i) {
            const std::string sector = Sector(U32At(file_, 0x4C + 4 * i));
            for (size_t at = 0; at < 512; at += 4)
                fat_.push_back(U32At(sector, at));
        }
        // Sectors after the header need one FAT sector per 128. A 2048-byte file has 3, which
        // needs (3 + 127) / 128 = 1.
        EXPECT_EQ(fat_.size() / 128, (file_.size() / 512 - 1 + 127) / 128) << "FAT covers the file";
        // The directory is the whole FAT chain joined, so entry n starts at n * 128.
        directory_ = Chain(fat_, U32At(file_, 0x30), [&](uint32_t s) { return Sector(s); });
        // An end-of-chain start means there is no mini FAT, and then every mini stream lookup
        // fails the chain check.
        const std::string mini_fat_bytes = U32At(file_, 0x3C) == kEndOfChain
                                               ? ""
                                               : Chain(fat_, U32At(file_, 0x3C), [&](uint32_t s) { return Sector(s); });
        for (size_t at = 0; at + 4 <= mini_fat_bytes.size(); at += 4)
            mini_fat_.push_back(U32At(mini_fat_bytes, at));
        // Entry 0 must be the root, and its start sector and size (0x74, 0x78) locate the mini
        // stream that holds the small streams.
        EXPECT_EQ(Name(0), u"Root Entry");
        EXPECT_EQ(directory_.at(0x42), 5);  // root storage
        mini_stream_ = Chain(fat_, U32At(directory_, 0x74), [&](uint32_t s) { return Sector(s); });
        EXPECT_GE(mini_stream_.size(), U32At(directory_, 0x78));
    }

    std::string RootClassId() const { return directory_.substr(0x50, 16); }

    // Streams of the root storage, in the tree's in-order sequence.
    std::vector<std::pair<std::u16string, std::string>> Streams() const {
        // Collects streams during an in-order walk while checking both red-black rules.
        std::vector<std::pair<std::u16string, std::string>> streams;
        // This is set at the first leaf reached, and every later leaf must match it.
        int black_height = -1;
        std::function<void(uint32_t, int, bool)> walk = [&](uint32_t id, int blacks, bool parent_red) {
            if (id == kNoStream) {
                if (black_height < 0)
                    black_height = blacks;
                EXPECT_EQ(blacks, black_height) << "every path holds as many black nodes";
                return;
            }
            const size_t at = id * 128;
            // Colour byte 0 is red, and any other value counts as black.
            const bool red = directory_.at(at + 0x43) == 0;
            EXPECT_FALSE(red && parent_red) << "a red node has a red child";
            walk(U32At(directory_, at + 0x44), blacks + (red ? 0 : 1), red);
            // Only stream entries are expected under the root, so a nested storage fails here.
            EXPECT_EQ(directory_.at(at + 0x42), 2) << "stream entry";
            streams.emplace_back(Name(id), Read(id));
            walk(U32At(directory_, at + 0x48), blacks + (red ? 0 : 1), red);
        };
        // The root's child pointer at 0x4C is the top of the sibling tree.
        walk(U32At(directory_, 0x4C), 0, false);
        return streams;
    }

private:
    // Sector ids count from just after the 512-byte header, so sector 0 is bytes 512 to 1023.
    std::string Sector(uint32_t id) const {
        // `file_.size() + 1` lets a sector that ends exactly at end of file pass, and substr
        // shortens any sector that runs past it.
        EXPECT_LT(512 + static_cast<size_t>(id) * 512, file_.size() + 1) << "sector inside the file";
        return file_.substr(512 + static_cast<size_t>(id) * 512, 512);
    }

    // `read` turns each id into its bytes, so one routine serves both FAT sectors and mini
    // sectors.
    static std::string Chain(const std::vector<uint32_t>& table,
                             uint32_t start,
                             const std::function<std::string(uint32_t)>& read) {
        std::string out;
        std::set<uint32_t> seen;
        for (uint32_t id = start; id != kEndOfChain; id = table[id]) {
            // `seen` stops a cyclic chain, and the range check stops an id that would index past
            // the table.
            if (id >= table.size() || !seen.insert(id).second) {
                ADD_FAILURE() << "chain leaves the table or loops at " << id;
                break;
            }
            out += read(id);
        }
        return out;
    }

    // Field 0x40 is the name's byte length including its terminating null, so "Root Entry" gives
    // 22 and the loop reads 10 units.
    std::u16string Name(uint32_t id) const {
        const size_t at = id * 128;
        const uint32_t length = U16At(directory_, at + 0x40);
        std::u16string name;
        for (uint32_t i = 0; i + 2 < length; i += 2)
            name += static_cast<char16_t>(U16At(directory_, at + i));
        return name;
    }

    std::string Read(uint32_t id) const {
        const size_t at = id * 128;
        // The high 32 bits of the size must be zero, since only 32-bit sizes are read.
        const uint32_t size = U32At(directory_, at + 0x78);
        EXPECT_EQ(U32At(directory_, at + 0x7C), 0u);
        if (size == 0)
            return "";
        const uint32_t start = U32At(directory_, at + 0x74);
        // Below the 4096 cutoff the data lives in the mini stream in 64-byte pieces, and otherwise
        // in whole sectors.
        std::string data = size < 4096
                               ? Chain(mini_fat_, start, [&](uint32_t s) { return mini_stream_.substr(s * 64, 64); })
                               : Chain(fat_, start, [&](uint32_t s) { return Sector(s); });
        // A 65-byte mini stream must take exactly 2 mini sectors, so a chain that is too long or
        // too short fails.
        EXPECT_EQ((data.size() + 63) / 64, (size + 63) / 64) << "chain length fits the stream size";
        // Trailing slack of the last sector or mini sector is cut away.
        return data.substr(0, size);
    }

    // The whole file as read, and the source of every sector.
    std::string file_;
    // FAT entries gathered from all the FAT sectors named in the header.
    std::vector<uint32_t> fat_;
    std::vector<uint32_t> mini_fat_;
    // Every directory sector joined, 128 bytes per entry.
    std::string directory_;
    // Every piece of the root's chain, addressed in 64-byte mini sectors.
    std::string mini_stream_;
};

// Sibling order in a storage: by length, then by upper-cased name.
bool SiblingLess(std::u16string a, std::u16string b) {
    // Shorter names come first, so "B" sorts before "bb" and "ee" before "ccc".
    if (a.size() != b.size())
        return a.size() < b.size();
    // Only ASCII a to z is upper-cased, so "a" and "B" compare as "A" and "B".
    for (auto* s : {&a, &b}) {
        for (char16_t& c : *s)
            c = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    }
    return a < b;
}

// Bytes step by 7 from the seed and wrap modulo 256, so misplaced sectors or offsets show up as
// wrong data.
std::string Pattern(size_t size, char seed) {
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>(seed + i * 7);
    return data;
}

TEST(CompoundFile, ReadsBackWhatWasWritten) {
    // Stream sets chosen for the edges: empty and exactly one mini sector, a full and an uneven
    // directory tree, enough streams to need a second mini FAT sector.
    const std::vector<std::vector<StreamEntry>> cases = {
        {{u"only", Pattern(1, 'a')}},
        {{u"empty", ""}, {u"one", Pattern(64, 'b')}, {u"two", Pattern(65, 'c')}},
        {{u"a", Pattern(4095, 'd')},
         {u"bb", Pattern(100, 'e')},
         {u"B", Pattern(3, 'f')},
         {u"ccc", "x"},
         {u"d", "y"},
         {u"ee", "z"},
         {u"ff", "w"}},
        {{u"s1", Pattern(4000, 'g')},
         {u"s2", Pattern(4000, 'h')},
         {u"s3", Pattern(4000, 'i')},
         {u"s4", Pattern(4000, 'j')},
         {u"s5", Pattern(300, 'k')}},
    };
    // Each byte of the class id differs (i * 13), so a reversed or shifted copy would not match.
    ClassId id{};
    for (size_t i = 0; i < id.size(); ++i)
        id[i] = static_cast<uint8_t>(i * 13);
    for (const auto& streams : cases) {
        // With four 4000-byte streams and 300 bytes more, the last set needs 4 * 63 + 5 = 257 mini
        // sectors, beyond the 128 entries of one mini FAT sector.
        const CompoundFileReader reader(WriteCompoundFile(id, streams));
        EXPECT_EQ(reader.RootClassId(), std::string(id.begin(), id.end()));
        std::map<std::u16string, std::string> expected;
        for (const StreamEntry& s : streams)
            expected[s.name] = s.data;
        const auto found = reader.Streams();
        // ASSERT here because indexing `found` below depends on the count.
        ASSERT_EQ(found.size(), streams.size());
        for (size_t i = 0; i < found.size(); ++i) {
            // `expected[...]` inserts an empty string for an unknown name, so an unexpected stream
            // compares against "" and fails.
            EXPECT_EQ(found[i].second, expected[found[i].first]);
            if (i > 0) {
                // Strict order also rejects two equal names in one storage.
                EXPECT_TRUE(SiblingLess(found[i - 1].first, found[i].first)) << "in-order walk is sorted";
            }
        }
    }
}

// The formulas are built once and shared by all the tests, and `at` fails on a bad index.
const Formula& NoiseFormula(size_t index) {
    static const std::vector<Formula> formulas = EnvironmentalNoiseFormulas();
    return formulas.at(index);
}

TEST(EquationObject, StorageHoldsWhatAnEquationEditorWrites) {
    const Node& root = NoiseFormula(0).root;
    const CompoundFileReader reader(CompoundFile(root));
    // The equation object's class id, which must also appear inside the CompObj stream.
    const std::string equation_class("\x02\xCE\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
    EXPECT_EQ(reader.RootClassId(), equation_class);
    std::map<std::u16string, std::string> streams;
    for (auto& [name, data] : reader.Streams())
        streams[name] = data;
    // Exactly the four streams that are looked up below.
    ASSERT_EQ(streams.size(), 4u);
    const std::string comp_obj = streams.at(
        u"\x01"
        "CompObj");
    // The class id sits at offset 12 of CompObj.
    EXPECT_EQ(comp_obj.substr(12, 16), reader.RootClassId());
    for (const std::string text : {"Microsoft Equation 3.0", "DS Equation", "Equation.3"}) {
        // Each of these strings is null-terminated and preceded by a 32-bit length that counts the
        // null.
        const size_t at = comp_obj.find(std::string(text) + '\0');
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(U32At(comp_obj, at - 4), std::string(text).size() + 1) << text;
    }
    EXPECT_EQ(streams
                  .at(u"\x01"
                      "Ole")
                  .size(),
              20u);
    EXPECT_EQ(U32At(streams.at(u"\x01"
                               "Ole"),
                    0),
              0x02000001u);
    EXPECT_EQ(streams
                  .at(u"\x03"
                      "ObjInfo")
                  .size(),
              6u);
    // The native stream is compared byte for byte with EquationNative, whose record layout the
    // next test checks.
    EXPECT_EQ(streams.at(u"Equation Native"), EquationNative(root));
}

// Walks binary equation records and returns the characters and template selectors met, checking
// that every object list is closed and that the data ends exactly with the closing END.
struct MtefContent {
    // Characters in the order their records appear.
    std::u16string chars;
    // Template selectors in the order their records appear.
    std::vector<int> templates;
};

MtefContent ReadMtef(const std::string& native) {
    MtefContent content;
    // The 28-byte header starts with its own length, and at offset 8 gives the byte count of the
    // records after it.
    EXPECT_EQ(U16At(native, 0), 28u);
    EXPECT_EQ(U32At(native, 2), 0x00020000u);
    EXPECT_EQ(U32At(native, 8), native.size() - 28);
    const std::string mtef = native.substr(28);
    EXPECT_EQ(mtef.substr(0, 5), std::string("\x03\x01\x01\x03\x00", 5));  // v3, Windows, Equation Editor 3.0
    size_t at = 5;
    // Reads one object list up to its END and recurses into nested lists, advancing the shared
    // `at`.
    std::function<void()> list = [&] {
        while (at < mtef.size()) {
            const auto tag = static_cast<uint8_t>(mtef[at++]);
            // The low nibble of the tag is the record type.
            switch (tag & 0x0F) {
                case 0:
                    return;
                case 1:
                    // With bit 0x10 set, the record opens no nested list.
                    if (!(tag & 0x10))
                        list();
                    break;
                case 2:
                    // The typeface byte must be 129 or higher, and the next 16 bits are the
                    // character.
                    EXPECT_GE(static_cast<uint8_t>(mtef.at(at)), 129) << "typeface is one of the styles";
                    content.chars += static_cast<char16_t>(U16At(mtef, at + 1));
                    at += 3;
                    break;
                // The selector byte is recorded and two more bytes are skipped before the
                // template's own list of slots.
                case 3:
                    content.templates.push_back(static_cast<uint8_t>(mtef.at(at)));
                    at += 3;
                    list();
                    break;
                // Tags 10 to 14 carry no data here and are passed over.
                case 10:
                case 11:
                case 12:
                case 13:
                case 14:
                    break;
                // An unknown tag stops the walk, since its length is unknown.
                default:
                    ADD_FAILURE() << "unexpected record " << int(tag) << " at " << at - 1;
                    return;
            }
        }
        // Reached only when the bytes run out before an END.
        ADD_FAILURE() << "data ends inside an object list";
    };
    // The peek does not advance, so the 0x0A is consumed inside `list` like any other size record.
    EXPECT_EQ(mtef.at(at), 0x0A) << "starts at full size";
    list();  // the equation's records, closed by the final END
    // Bytes after the final END would show as an extra record.
    EXPECT_EQ(at, mtef.size());
    return content;
}

// The expected sequences follow the order in which the writer emits slots, not reading order. For
// a sum, the summand comes before the limits and the sign.
TEST(EquationNative, RecordsFollowTheFormulaTree) {
    const struct {
        Node root;
        std::u16string chars;
        std::vector<int> templates;
    } cases[] = {
        {Row({Frac(Var("a"), Num("2"))}), u"a2", {14}},
        {Row({Sqrt(Var("x"))}), u"x", {13}},
        {Row({SubSup(Var("u"), Txt("B"), Num("2"))}), u"uB2", {15}},
        {Row({Sum(Var("i"), Var("m"), Var("t"))}), u"tim\x2211", {29}},  // summand, lower, upper, sign
        {Row({Log(Parens(Var("x")))}), u"logx()()", {1, 1}},
        {NoiseFormula(2).root, u"\x0394L=LAk\x2212Lt", {15, 15}},
    };
    for (const auto& c : cases) {
        const MtefContent content = ReadMtef(EquationNative(c.root));
        EXPECT_EQ(content.chars, c.chars);
        EXPECT_EQ(content.templates, c.templates);
    }
    // The ten shipped formulas only need to parse cleanly.
    for (size_t i = 0; i < 10; ++i)
        ReadMtef(EquationNative(NoiseFormula(i).root));
}

// One metafile record, where `params` is everything after the 6-byte size and function fields.
struct MetafileRecord {
    uint32_t words;
    uint16_t function;
    std::string params;
};

// Checks the header, walks the records by their word counts, and replays the object table.
std::vector<MetafileRecord> ReadMetafile(const std::string& wmf) {
    EXPECT_EQ(U16At(wmf, 0), 1u);  // in memory
    EXPECT_EQ(U16At(wmf, 2), 9u);  // header words
    EXPECT_EQ(U16At(wmf, 4), 0x0300u);
    // The file size in the header counts 16-bit words.
    EXPECT_EQ(U32At(wmf, 6) * 2, wmf.size());
    std::vector<MetafileRecord> records;
    uint32_t max_words = 0;
    // The header is 9 words, so records start at byte 18.
    for (size_t at = 18; at < wmf.size();) {
        const uint32_t words = U32At(wmf, at);
        EXPECT_GE(words, 3u);
        // A record under 3 words would not advance past its own fields, so the walk stops.
        if (words < 3 || at + 2 * words > wmf.size()) {
            ADD_FAILURE() << "record overruns the file";
            break;
        }
        records.push_back({words, static_cast<uint16_t>(U16At(wmf, at + 4)), wmf.substr(at + 6, 2 * words - 6)});
        max_words = std::max(max_words, words);
        at += 2 * words;
    }
    // The header must hold the size of the largest record.
    EXPECT_EQ(U32At(wmf, 12), max_words);
    EXPECT_FALSE(records.empty());
    if (!records.empty()) {
        // The last record must be the 3-word record with function 0.
        EXPECT_EQ(records.back().function, 0);
        EXPECT_EQ(records.back().words, 3u);
    }
    // Object table: creations take the lowest free slot, selections and deletions name a live one.
    std::vector<bool> slots(U16At(wmf, 10), false);
    // The two creation codes fill the lowest free slot. The next two codes must name a live slot,
    // and the second of them frees it.
    for (const MetafileRecord& r : records) {
        if (r.function == 0x02FB || r.function == 0x02FA) {
            const auto free_slot = std::find(slots.begin(), slots.end(), false);
            if (free_slot == slots.end()) {
                ADD_FAILURE() << "more objects than the header declares";
                break;
            }
            *free_slot = true;
        } else if (r.function == 0x012D || r.function == 0x01F0) {
            const uint32_t slot = U16At(r.params, 0);
            EXPECT_TRUE(slot < slots.size() && slots[slot]) << "object " << slot << " is not live";
            if (r.function == 0x01F0 && slot < slots.size())
                slots[slot] = false;
        }
    }
    return records;
}

TEST(Metafile, IsWellFormedAndDrawsTheFormula) {
    for (size_t i = 0; i < 10; ++i)
        ReadMetafile(Metafile(NoiseFormula(i).root));

    // The window check is made on formula 9.
    const std::vector<MetafileRecord> records = ReadMetafile(Metafile(NoiseFormula(9).root));  // U95 = k u_c = 2 u_c
    std::string text;
    int lines = 0;
    bool window_set = false;
    for (const MetafileRecord& r : records) {
        // For the text record, the length is at params offset 4 and options at 6. The string is
        // padded to even length and then followed by one 16-bit advance per character. A count of
        // 3 gives 8 + 4 + 6 = 18 bytes.
        if (r.function == 0x0A32) {
            const uint32_t count = U16At(r.params, 4);
            EXPECT_EQ(U16At(r.params, 6), 0u) << "no rectangle";
            EXPECT_EQ(r.params.size(), 8 + (count + 1) / 2 * 2 + 2 * count) << "string and one advance per character";
            text += r.params.substr(8, count);
        }
        if (r.function == 0x0325)
            ++lines;
        if (r.function == 0x020C)
            window_set = U16At(r.params, 0) > 0 && U16At(r.params, 2) > U16At(r.params, 0);
    }
    EXPECT_EQ(text, "U95=k\xD7uc=2\xD7uc");  // '=' and the dot drawn in the Symbol font
    // No polyline records: this formula has no bar, radical or bracket.
    EXPECT_EQ(lines, 0);
    EXPECT_TRUE(window_set);

    int bars = 0;
    // A root over a fraction should give exactly two polylines.
    for (const MetafileRecord& r : ReadMetafile(Metafile(Row({Sqrt(Frac(Var("a"), Var("b")))})))) {
        if (r.function == 0x0325)
            ++bars;
    }
    EXPECT_EQ(bars, 2) << "a fraction bar and a radical sign";
}

// Pairs of hex digits become bytes, and an odd trailing digit is dropped.
std::string Unhex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The hexadecimal data of the group that begins with `opening`, without its line breaks.
std::string HexAfter(const std::string& rtf, const std::string& opening) {
    // An empty result means the group was not found.
    size_t at = rtf.find(opening);
    if (at == std::string::npos)
        return "";
    // The hex begins on the line after the opening and runs up to the first closing brace.
    at = rtf.find("\r\n", at) + 2;
    std::string hex;
    for (; at < rtf.size() && rtf[at] != '}'; ++at) {
        if (rtf[at] != '\r' && rtf[at] != '\n')
            hex += rtf[at];
    }
    return hex;
}

TEST(RtfObject, IsAsciiGroupWithBothDataAndPicture) {
    std::set<std::string> distinct;
    for (size_t i = 0; i < 10; ++i) {
        const Formula& formula = NoiseFormula(i);
        const std::string rtf = RtfObject(formula);
        // Building the object twice must give the same bytes, and all ten formulas must differ.
        EXPECT_EQ(rtf, RtfObject(formula)) << "same bytes every run";
        distinct.insert(rtf);
        // `rfind(..., 0)` matches only at offset 0, so this is a prefix test.
        EXPECT_EQ(rtf.rfind("{\\object\\objemb{\\*\\objclass Equation.3}\\objw", 0), 0u);
        int depth = 0;
        for (size_t k = 0; k < rtf.size(); ++k) {
            const auto c = static_cast<unsigned char>(rtf[k]);
            // Only 7-bit bytes are allowed, and CR and LF must always come as a CRLF pair.
            ASSERT_LT(c, 0x80) << "formula " << i << " byte " << k;
            if (c == '\r') {
                ASSERT_EQ(rtf.at(k + 1), '\n');
            }
            if (c == '\n') {
                ASSERT_EQ(rtf.at(k - 1), '\r');
            }
            if (c == '{')
                ++depth;
            if (c == '}') {
                ASSERT_GE(--depth, 0);
            }
            // Depth must not reach zero before the last byte, so the output is one group and
            // nothing follows it.
            ASSERT_FALSE(depth == 0 && k + 1 < rtf.size()) << "the group closes only at its end";
        }
        EXPECT_EQ(depth, 0);
        // Lines break only inside hexadecimal data or right after a complete control word.
        static const std::regex kLine("[0-9a-f]{1,200}|.*\\\\objdata|.*\\\\pichgoal[0-9]+");
        size_t start = 0;
        for (size_t end; (end = rtf.find("\r\n", start)) != std::string::npos; start = end + 2) {
            EXPECT_TRUE(std::regex_match(rtf.substr(start, end - start), kLine)) << rtf.substr(start, end - start);
        }
        // Whatever follows the last CRLF must be exactly the three closing braces.
        EXPECT_EQ(rtf.substr(start), "}}}");
        const std::string objdata = Unhex(HexAfter(rtf, "{\\*\\objdata"));
        EXPECT_EQ(objdata, OleObjectData(formula.root));
        EXPECT_EQ(objdata.substr(0, 8), std::string("\x01\x05\x00\x00\x02\x00\x00\x00", 8));
        // The length 11 covers "Equation.3" and its null, so the fields run from 12 to 23, two
        // zero words follow, the native size is at 31 and the data starts at 35.
        EXPECT_EQ(U32At(objdata, 8), 11u);
        EXPECT_EQ(objdata.substr(12, 11), std::string("Equation.3\0", 11));
        EXPECT_EQ(U32At(objdata, 23), 0u);
        EXPECT_EQ(U32At(objdata, 27), 0u);
        const uint32_t native_size = U32At(objdata, 31);
        EXPECT_EQ(objdata.substr(35, native_size), CompoundFile(formula.root));
        // The picture group's hex must equal the metafile exactly.
        EXPECT_EQ(Unhex(HexAfter(rtf, "{\\result{\\pict\\wmetafile8")), Metafile(formula.root));
    }
    EXPECT_EQ(distinct.size(), 10u);
}

TEST(Formulas, TenWithDescriptions) {
    const std::vector<Formula> formulas = EnvironmentalNoiseFormulas();
    // ASSERT stops the loop if the count is wrong.
    ASSERT_EQ(formulas.size(), 10u);
    for (const Formula& f : formulas) {
        // Each description must be longer than 20 bytes and end with ':', since it leads into the
        // formula.
        EXPECT_GT(f.description.size(), 20u);
        EXPECT_EQ(f.description.back(), ':') << "introduces the formula that follows";
    }
}

TEST(StarMath, WritesEachStructure) {
    const struct {
        Node root;
        const char* starmath;
    } cases[] = {
        {Row({Var("x"), Op("\xE2\x88\x92"), Frac(Num("1"), Var("n"))}), "x - {1} over {n}"},
        {Row({Sqrt(SubSup(Var("u"), Txt("B"), Num("2")))}), "sqrt{u_{B}^{2}}"},
        {Row({Sum(Row({Var("i"), Op("="), Num("1")}), Var("m"), Var("t"))}), "sum from{i = 1} to{m} {t}"},
        {Row({Greek("\xCE\x94"), Log(Var("x"))}), "%DELTA log left( x right)"},
    };
    // The description is empty because only the tree affects the output.
    for (const auto& c : cases)
        EXPECT_EQ(StarMathOf({"", c.root}), c.starmath);
}

}  // namespace
}  // namespace equation
