#include "tools/equation/metafile.h"

#include "tools/equation/bytes.h"

#include <algorithm>
#include <vector>

namespace equation {
namespace {

// Record functions.
constexpr uint16_t kEof = 0x0000;
constexpr uint16_t kSetBkMode = 0x0102;
constexpr uint16_t kSetMapMode = 0x0103;
constexpr uint16_t kSetTextAlign = 0x012E;
constexpr uint16_t kSelectObject = 0x012D;
constexpr uint16_t kDeleteObject = 0x01F0;
constexpr uint16_t kSetTextColor = 0x0209;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kCreatePenIndirect = 0x02FA;
constexpr uint16_t kCreateFontIndirect = 0x02FB;
constexpr uint16_t kPolyline = 0x0325;
constexpr uint16_t kExtTextOut = 0x0A32;

constexpr uint16_t kAnisotropic = 8;
constexpr uint16_t kTransparent = 1;
constexpr uint16_t kAlignBaseline = 24;
constexpr uint8_t kAnsiCharset = 0;
constexpr uint8_t kSymbolCharset = 2;
constexpr uint8_t kVariablePitchRoman = 0x12;  // VARIABLE_PITCH | FF_ROMAN
constexpr int kPenWidth = 12;

class RecordWriter {
public:
    // One record: size in 16-bit words, function, then parameters padded to whole words.
    void Record(uint16_t function, const std::string& params) {
        const uint32_t words = 3 + static_cast<uint32_t>((params.size() + 1) / 2);
        out_.U32(words);
        out_.U16(function);
        out_.Append(params);
        if (params.size() % 2 != 0)
            out_.U8(0);
        max_record_ = std::max(max_record_, words);
    }

    const std::string& Bytes() const { return out_.Bytes(); }
    uint32_t MaxRecord() const { return max_record_; }

private:
    ByteWriter out_;
    uint32_t max_record_ = 0;
};

std::string Words(std::initializer_list<int> values) {
    ByteWriter params;
    for (int v : values)
        params.I16(v);
    return params.Take();
}

std::string LogFont(const TextFont& font) {
    const bool symbol = font.face == "Symbol";
    ByteWriter params;
    params.I16(-font.height);  // negative: the em height rather than the cell height
    params.I16(0);             // width chosen by the font mapper
    params.I16(0);             // escapement
    params.I16(0);             // orientation
    params.I16(400);           // normal weight
    params.U8(font.italic ? 1 : 0);
    params.U8(0);  // underline
    params.U8(0);  // strike-out
    params.U8(symbol ? kSymbolCharset : kAnsiCharset);
    params.U8(0);  // default output precision
    params.U8(0);  // default clipping precision
    params.U8(0);  // default quality
    params.U8(kVariablePitchRoman);
    std::string face = font.face;
    face.resize(32, '\0');
    params.Append(face);
    return params.Take();
}

}  // namespace

std::string WriteMetafile(const Picture& picture) {
    RecordWriter records;
    constexpr int kPenSlot = 0;
    ByteWriter pen;
    pen.U16(0);  // solid
    pen.I16(kPenWidth);
    pen.I16(0);
    pen.U32(0);  // black
    records.Record(kSetMapMode, Words({kAnisotropic}));
    records.Record(kSetWindowOrg, Words({0, 0}));
    records.Record(kSetWindowExt, Words({picture.height, picture.width}));
    records.Record(kSetBkMode, Words({kTransparent}));
    records.Record(kSetTextAlign, Words({kAlignBaseline}));
    records.Record(kSetTextColor, std::string(4, '\0'));
    records.Record(kCreatePenIndirect, pen.Take());
    records.Record(kSelectObject, Words({kPenSlot}));

    // The pen keeps slot 0; fonts take slots 1 and 2 in turn, the new one created and selected before
    // the old one is deleted, as the object table hands out the lowest free slot.
    int font_slot = -1;
    TextFont current;
    for (const DrawOp& op : picture.ops) {
        if (!op.is_text) {
            ByteWriter points;
            points.I16(static_cast<int>(op.line.size()));
            for (const Point& p : op.line) {
                points.I16(p.x);
                points.I16(p.y);
            }
            records.Record(kPolyline, points.Take());
            continue;
        }
        if (font_slot < 0 || !(op.font == current)) {
            const int new_slot = font_slot == 1 ? 2 : 1;
            records.Record(kCreateFontIndirect, LogFont(op.font));
            records.Record(kSelectObject, Words({new_slot}));
            if (font_slot > 0)
                records.Record(kDeleteObject, Words({font_slot}));
            font_slot = new_slot;
            current = op.font;
        }
        // Text with the distance to each next character, as the layout measured it.
        ByteWriter text;
        text.I16(op.line[0].y);
        text.I16(op.line[0].x);
        text.I16(static_cast<int>(op.bytes.size()));
        text.U16(0);  // no clipping or opaque rectangle
        text.Append(op.bytes);
        if (op.bytes.size() % 2 != 0)
            text.U8(0);
        for (int advance : op.advances)
            text.I16(advance);
        records.Record(kExtTextOut, text.Take());
    }
    if (font_slot > 0)
        records.Record(kDeleteObject, Words({font_slot}));
    records.Record(kDeleteObject, Words({kPenSlot}));
    records.Record(kEof, "");

    const std::string& body = records.Bytes();
    ByteWriter out;
    out.U16(1);       // kept in memory, not on disk
    out.U16(9);       // header size in words
    out.U16(0x0300);  // version with device-independent bitmaps
    out.U32(static_cast<uint32_t>((18 + body.size()) / 2));
    out.U16(3);  // objects: the pen and at most two fonts at a time
    out.U32(records.MaxRecord());
    out.U16(0);  // unused
    out.Append(body);
    return out.Take();
}

}  // namespace equation
