// The embedded object around the equation: the storage an equation editor writes (its class id,
// "\1CompObj", "\1Ole", "\3ObjInfo", "Equation Native") and the OLE 1.0 record that RTF's \objdata
// wraps around that storage.

#include "tools/equation/bytes.h"
#include "tools/equation/compound_file.h"
#include "tools/equation/equation.h"

namespace equation {
namespace {

constexpr std::string_view kProgId = "Equation.3";
constexpr std::string_view kUserType = "Microsoft Equation 3.0";
constexpr std::string_view kClipboardFormat = "DS Equation";

// {0002CE02-0000-0000-C000-000000000046}, stored as its three numbers low byte first, then eight bytes.
constexpr ClassId kEquationClassId = {0x02, 0xCE, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

void AnsiString(ByteWriter& out, std::string_view text) {
    out.U32(static_cast<uint32_t>(text.size() + 1));
    out.Append(text);
    out.U8(0);
}

std::string CompObjStream() {
    ByteWriter out;
    out.U32(0xFFFE0001);  // reserved, as every writer sets it
    out.U32(0x00000A03);  // version
    out.U32(0xFFFFFFFF);
    for (uint8_t b : kEquationClassId)
        out.U8(b);
    AnsiString(out, kUserType);
    AnsiString(out, kClipboardFormat);
    AnsiString(out, kProgId);
    out.U32(0x71B239F4);  // marks the Unicode strings, all three empty
    out.U32(0);
    out.U32(0);
    out.U32(0);
    return out.Take();
}

std::string OleStream() {
    ByteWriter out;
    out.U32(0x02000001);  // version
    out.U32(0);           // embedded, not linked
    out.U32(0);           // link update option: none for an embedded object
    out.U32(0);           // reserved
    out.U32(0);           // no moniker follows
    return out.Take();
}

std::string ObjInfoStream() {
    ByteWriter out;
    out.U16(0x0000);  // shown as its content, not as an icon
    out.U16(0x0003);  // presentation kept as a metafile picture
    out.U16(0x0004);
    return out.Take();
}

}  // namespace

std::string CompoundFile(const Node& root) {
    return WriteCompoundFile(kEquationClassId, {{u"\x01"
                                                 "CompObj",
                                                 CompObjStream()},
                                                {u"\x01"
                                                 "Ole",
                                                 OleStream()},
                                                {u"\x03"
                                                 "ObjInfo",
                                                 ObjInfoStream()},
                                                {u"Equation Native", EquationNative(root)}});
}

std::string OleObjectData(const Node& root) {
    const std::string storage = CompoundFile(root);
    ByteWriter out;
    out.U32(0x00000501);  // OLE 1.0 stream version
    out.U32(2);           // embedded object
    AnsiString(out, kProgId);
    out.U32(0);  // topic name: empty
    out.U32(0);  // item name: empty
    out.U32(static_cast<uint32_t>(storage.size()));
    out.Append(storage);
    // No presentation in the record: the RTF \result carries the picture.
    out.U32(0x00000501);
    out.U32(0);
    return out.Take();
}

}  // namespace equation
