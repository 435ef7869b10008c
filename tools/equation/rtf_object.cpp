// The RTF group that embeds one formula: the object data in hexadecimal and, as its result, the
// metafile picture that readers without an equation editor show.

#include "tools/equation/equation.h"
#include "tools/equation/layout.h"
#include "tools/equation/metafile.h"

#include <string>

namespace equation {
namespace {

constexpr std::string_view kNewLine = "\r\n";
constexpr size_t kHexPerLine = 128;

// Hex digits wrapped into lines; a line break inside hexadecimal data is ignored by readers.
std::string HexLines(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    size_t column = 0;
    for (unsigned char b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
        column += 2;
        if (column == kHexPerLine) {
            out += kNewLine;
            column = 0;
        }
    }
    if (column != 0)
        out += kNewLine;
    return out;
}

// Picture sizes: \picw and \pich in hundredths of a millimetre, the goals in twips.
int Himetric(int twips) {
    return (twips * 2540 + 720) / 1440;
}

}  // namespace

std::string Metafile(const Node& root) {
    return WriteMetafile(LayOut(root));
}

std::string RtfObject(const Formula& formula) {
    const Picture picture = LayOut(formula.root);
    const std::string width = std::to_string(picture.width);
    const std::string height = std::to_string(picture.height);
    std::string rtf;
    rtf += "{\\object\\objemb{\\*\\objclass Equation.3}\\objw" + width + "\\objh" + height;
    rtf += "{\\*\\objdata";
    rtf += kNewLine;
    rtf += HexLines(OleObjectData(formula.root));
    rtf += "}{\\result{\\pict\\wmetafile8\\picw" + std::to_string(Himetric(picture.width)) + "\\pich" +
           std::to_string(Himetric(picture.height)) + "\\picwgoal" + width + "\\pichgoal" + height;
    rtf += kNewLine;
    rtf += HexLines(WriteMetafile(picture));
    rtf += "}}}";
    return rtf;
}

}  // namespace equation
