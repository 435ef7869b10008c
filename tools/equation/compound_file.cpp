#include "tools/equation/compound_file.h"

#include "tools/equation/bytes.h"

#include <algorithm>
#include <stdexcept>

namespace equation {
namespace {

constexpr uint32_t kSectorSize = 512;
constexpr uint32_t kMiniSectorSize = 64;
constexpr uint32_t kMiniStreamCutoff = 4096;
constexpr uint32_t kEntrySize = 128;
constexpr uint32_t kEntriesPerSector = kSectorSize / kEntrySize;
constexpr uint32_t kIdsPerSector = kSectorSize / 4;

constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

constexpr uint8_t kTypeStream = 2;
constexpr uint8_t kTypeRoot = 5;
constexpr uint8_t kRed = 0;
constexpr uint8_t kBlack = 1;

uint32_t CeilDiv(size_t value, uint32_t unit) {
    return static_cast<uint32_t>((value + unit - 1) / unit);
}

char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// Sibling order in a storage: shorter names first, then by upper-cased characters.
bool NameLess(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size())
        return a.size() < b.size();
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i]))
            return Upper(a[i]) < Upper(b[i]);
    }
    return false;
}

struct DirEntry {
    std::u16string name;
    uint8_t type = 0;
    uint8_t color = kBlack;
    uint32_t left = kNoStream;
    uint32_t right = kNoStream;
    uint32_t child = kNoStream;
    ClassId class_id{};
    uint32_t start = kEndOfChain;
    uint32_t size = 0;
};

// Builds a balanced search tree over entries sorted[lo, hi) and returns its root. Nodes on the
// deepest level are red when that level is incomplete, which keeps every path's black count equal.
uint32_t BuildTree(std::vector<DirEntry>& entries,
                   const std::vector<uint32_t>& sorted,
                   int lo,
                   int hi,
                   int depth,
                   int red_depth) {
    if (lo >= hi)
        return kNoStream;
    const int mid = (lo + hi) / 2;
    DirEntry& node = entries[sorted[mid]];
    node.color = depth == red_depth ? kRed : kBlack;
    node.left = BuildTree(entries, sorted, lo, mid, depth + 1, red_depth);
    node.right = BuildTree(entries, sorted, mid + 1, hi, depth + 1, red_depth);
    return sorted[mid];
}

void WriteEntry(ByteWriter& out, const DirEntry& entry) {
    const size_t start = out.Size();
    for (char16_t c : entry.name)
        out.U16(c);
    out.Zeros(64 - 2 * entry.name.size());
    out.U16(entry.name.empty() ? 0 : static_cast<uint32_t>(2 * (entry.name.size() + 1)));
    out.U8(entry.type);
    out.U8(entry.type == 0 ? 0 : entry.color);
    out.U32(entry.left);
    out.U32(entry.right);
    out.U32(entry.child);
    for (uint8_t b : entry.class_id)
        out.U8(b);
    out.U32(0);     // state bits
    out.Zeros(16);  // creation and modification times: left empty so the bytes never change
    out.U32(entry.type == 0 ? 0 : entry.start);
    out.U32(entry.size);
    out.U32(0);  // high half of the size, zero in version 3
    if (out.Size() - start != kEntrySize)
        throw std::logic_error("directory entry size");
}

void PadToSector(ByteWriter& out) {
    const size_t rest = out.Size() % kSectorSize;
    if (rest != 0)
        out.Zeros(kSectorSize - rest);
}

}  // namespace

std::string WriteCompoundFile(const ClassId& root_class, const std::vector<StreamEntry>& streams) {
    // Mini stream: each stream padded to whole 64-byte mini sectors, chained in the mini FAT.
    std::string mini_stream;
    std::vector<uint32_t> mini_fat;
    std::vector<DirEntry> entries(1);
    entries[0].name = u"Root Entry";
    entries[0].type = kTypeRoot;
    entries[0].class_id = root_class;
    for (const StreamEntry& stream : streams) {
        if (stream.data.size() >= kMiniStreamCutoff || stream.name.size() > 31) {
            throw std::invalid_argument("stream too large for the mini stream or name too long");
        }
        DirEntry entry;
        entry.name = stream.name;
        entry.type = kTypeStream;
        entry.size = static_cast<uint32_t>(stream.data.size());
        const uint32_t count = CeilDiv(stream.data.size(), kMiniSectorSize);
        if (count > 0) {
            entry.start = static_cast<uint32_t>(mini_fat.size());
            for (uint32_t i = 0; i < count; ++i) {
                mini_fat.push_back(i + 1 < count ? entry.start + i + 1 : kEndOfChain);
            }
            mini_stream += stream.data;
            mini_stream.append(count * kMiniSectorSize - stream.data.size(), '\0');
        }
        entries.push_back(entry);
    }

    // Siblings under the root as a red-black tree.
    std::vector<uint32_t> sorted;
    for (uint32_t i = 1; i < entries.size(); ++i)
        sorted.push_back(i);
    std::sort(sorted.begin(), sorted.end(),
              [&](uint32_t a, uint32_t b) { return NameLess(entries[a].name, entries[b].name); });
    int levels = 0;
    while ((1u << levels) - 1 < sorted.size())
        ++levels;
    const bool full = (1u << levels) - 1 == sorted.size();
    entries[0].child = BuildTree(entries, sorted, 0, static_cast<int>(sorted.size()), 0, full ? -1 : levels - 1);

    // Sector plan: FAT, directory, mini FAT, mini stream.
    const uint32_t dir_sectors = CeilDiv(entries.size(), kEntriesPerSector);
    const uint32_t mini_fat_sectors = CeilDiv(mini_fat.size() * 4, kSectorSize);
    const uint32_t mini_stream_sectors = CeilDiv(mini_stream.size(), kSectorSize);
    const uint32_t data_sectors = dir_sectors + mini_fat_sectors + mini_stream_sectors;
    uint32_t fat_sectors = 1;
    while (fat_sectors * kIdsPerSector < fat_sectors + data_sectors)
        ++fat_sectors;
    if (fat_sectors > 109)
        throw std::invalid_argument("compound file too large");

    const uint32_t dir_start = fat_sectors;
    const uint32_t mini_fat_start = dir_start + dir_sectors;
    const uint32_t mini_stream_start = mini_fat_start + mini_fat_sectors;
    entries[0].start = mini_stream_sectors > 0 ? mini_stream_start : kEndOfChain;
    entries[0].size = static_cast<uint32_t>(mini_stream.size());

    std::vector<uint32_t> fat(fat_sectors * kIdsPerSector, kFreeSector);
    for (uint32_t i = 0; i < fat_sectors; ++i)
        fat[i] = kFatSector;
    auto chain = [&](uint32_t start, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i)
            fat[start + i] = i + 1 < count ? start + i + 1 : kEndOfChain;
    };
    chain(dir_start, dir_sectors);
    chain(mini_fat_start, mini_fat_sectors);
    chain(mini_stream_start, mini_stream_sectors);

    ByteWriter out;
    out.Append(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    out.Zeros(16);    // header class id
    out.U16(0x003E);  // minor version
    out.U16(0x0003);  // major version 3: 512-byte sectors
    out.U16(0xFFFE);  // byte order mark
    out.U16(9);       // sector shift
    out.U16(6);       // mini sector shift
    out.Zeros(6);
    out.U32(0);  // directory sectors: always 0 in version 3
    out.U32(fat_sectors);
    out.U32(dir_start);
    out.U32(0);  // transaction signature
    out.U32(kMiniStreamCutoff);
    out.U32(mini_fat_sectors > 0 ? mini_fat_start : kEndOfChain);
    out.U32(mini_fat_sectors);
    out.U32(kEndOfChain);  // no DIFAT sectors beyond the header
    out.U32(0);
    for (uint32_t i = 0; i < 109; ++i)
        out.U32(i < fat_sectors ? i : kFreeSector);

    for (uint32_t id : fat)
        out.U32(id);
    for (const DirEntry& entry : entries)
        WriteEntry(out, entry);
    for (size_t i = entries.size(); i < dir_sectors * kEntriesPerSector; ++i)
        WriteEntry(out, DirEntry{});
    for (uint32_t id : mini_fat)
        out.U32(id);
    for (size_t i = mini_fat.size(); i < mini_fat_sectors * kIdsPerSector; ++i)
        out.U32(kFreeSector);
    out.Append(mini_stream);
    PadToSector(out);
    return out.Take();
}

}  // namespace equation
