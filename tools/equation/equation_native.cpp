// The "Equation Native" stream: the equation editor's 28-byte header followed by the equation in
// its binary format, version 3 (the format of Equation Editor 3.x). Records are written in the
// order and with the size changes that the editor itself writes, so that readers that only know
// real objects follow them.

#include "base/utf.h"
#include "tools/equation/bytes.h"
#include "tools/equation/equation.h"

namespace equation {
namespace {

// Record tags: type in the low four bits, options in the high four.
constexpr uint8_t kEnd = 0x00;
constexpr uint8_t kLine = 0x01;
constexpr uint8_t kChar = 0x02;
constexpr uint8_t kTemplate = 0x03;
constexpr uint8_t kNullLine = 0x11;  // a slot left empty: no object list follows
constexpr uint8_t kAutoFlag = 0x10;  // character may be part of a recognised function name
constexpr uint8_t kSizeBase = 0x0A;  // FULL, SUB, SUB2, SYM, SUBSYM follow in this order

enum class Size : uint8_t { kFull = 0, kSub = 1, kSub2 = 2, kSymbol = 3 };

// Typeface values, stored biased by 128.
constexpr uint8_t kFaceText = 1;
constexpr uint8_t kFaceFunction = 2;
constexpr uint8_t kFaceVariable = 3;
constexpr uint8_t kFaceLowerGreek = 4;
constexpr uint8_t kFaceUpperGreek = 5;
constexpr uint8_t kFaceSymbol = 6;
constexpr uint8_t kFaceNumber = 8;

// Template selectors and the variations used here.
constexpr uint8_t kSelParens = 1;     // variation 0: both brackets
constexpr uint8_t kSelRoot = 13;      // variation 0: square root
constexpr uint8_t kSelFraction = 14;  // variation 0: full-size slots
constexpr uint8_t kSelScript = 15;    // variation 0 superscript, 1 subscript, 2 both
constexpr uint8_t kSelSum = 29;       // variation 1: both limits; slots summand, lower, upper

constexpr char16_t kSumSign = 0x2211;

Size Smaller(Size size) {
    return size == Size::kFull ? Size::kSub : Size::kSub2;
}

uint8_t FaceOf(Style style, char32_t point) {
    switch (style) {
        case Style::kVariable:
            return kFaceVariable;
        case Style::kText:
            return kFaceText;
        case Style::kNumber:
            return point >= '0' && point <= '9' ? kFaceNumber : kFaceText;
        case Style::kFunction:
            return kFaceFunction;
        case Style::kGreek:
            return point >= 0x3B1 ? kFaceLowerGreek : kFaceUpperGreek;
        case Style::kOperator:
            return kFaceSymbol;
    }
    return kFaceText;
}

class MtefWriter {
public:
    std::string Write(const Node& root) {
        out_.U8(3);  // format version
        out_.U8(1);  // written on Windows
        out_.U8(1);  // by the Equation Editor
        out_.U8(3);  // product version 3.0
        out_.U8(0);
        SetSize(Size::kFull);
        Line(root, Size::kFull);
        out_.U8(kEnd);
        return out_.Take();
    }

private:
    void SetSize(Size size) {
        if (current_size_ == static_cast<int>(size))
            return;
        out_.U8(kSizeBase + static_cast<uint8_t>(size));
        current_size_ = static_cast<int>(size);
    }

    void Char(uint8_t face, char32_t point, Size size, bool automatic = false) {
        SetSize(size);
        out_.U8(automatic ? kChar | kAutoFlag : kChar);
        out_.U8(face + 128);
        out_.U16(static_cast<uint32_t>(point));
    }

    void Line(const Node& content, Size size) {
        if (content.Empty()) {
            out_.U8(kNullLine);
            return;
        }
        out_.U8(kLine);
        Objects(content, size);
        out_.U8(kEnd);
    }

    void Template(uint8_t selector, uint8_t variation) {
        out_.U8(kTemplate);
        out_.U8(selector);
        out_.U8(variation);
        out_.U8(0);  // options: fences centred on the math axis
    }

    void Objects(const Node& node, Size size) {
        switch (node.kind) {
            case NodeKind::kSymbols:
                for (char32_t point : base::ToUtf32(node.text)) {
                    Char(FaceOf(node.style, point), point, size, node.style == Style::kFunction);
                }
                break;
            case NodeKind::kRow:
                for (const Node& item : node.items)
                    Objects(item, size);
                break;
            case NodeKind::kFraction:
                Template(kSelFraction, 0);
                Line(node.items[0], size);
                Line(node.items[1], size);
                out_.U8(kEnd);
                break;
            case NodeKind::kRoot:
                Template(kSelRoot, 0);
                Line(node.items[0], size);
                Line(Row({}), size);  // no index on a square root
                out_.U8(kEnd);
                break;
            case NodeKind::kScript: {
                Objects(node.items[0], size);
                const bool has_sub = !node.items[1].Empty();
                const bool has_sup = !node.items[2].Empty();
                Template(kSelScript, has_sub && has_sup ? 2 : has_sub ? 1 : 0);
                Line(node.items[1], Smaller(size));
                Line(node.items[2], Smaller(size));
                out_.U8(kEnd);
                break;
            }
            case NodeKind::kSum:
                Template(kSelSum, 1);
                Line(node.items[2], size);
                Line(node.items[0], Smaller(size));
                Line(node.items[1], Smaller(size));
                Char(kFaceSymbol, kSumSign, size == Size::kFull ? Size::kSymbol : size);
                out_.U8(kEnd);
                break;
            case NodeKind::kParens:
                Template(kSelParens, 0);
                Line(node.items[0], size);
                Char(kFaceSymbol, '(', size);
                Char(kFaceSymbol, ')', size);
                out_.U8(kEnd);
                break;
        }
    }

    ByteWriter out_;
    int current_size_ = -1;
};

// Clipboard format number that the editor records for its "MathType EF" format; the header keeps
// the number it had when the object was written.
constexpr uint16_t kMathTypeClipboardFormat = 0xC1D5;

}  // namespace

std::string EquationNative(const Node& root) {
    const std::string mtef = MtefWriter().Write(root);
    ByteWriter out;
    out.U16(28);          // header size
    out.U32(0x00020000);  // header version 2.0
    out.U16(kMathTypeClipboardFormat);
    out.U32(static_cast<uint32_t>(mtef.size()));
    out.Zeros(16);  // four reserved values
    out.Append(mtef);
    return out.Take();
}

}  // namespace equation
