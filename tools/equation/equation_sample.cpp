// Writes, into the folder given, the documents that the check with a real reader converts:
// formulas.rtf (every formula object, each after its description), pictures.rtf (the same pictures
// on their own, without the objects, spaced apart so that each can be found on the page),
// pictures.txt (each picture's width and height in twips) and formulas.txt (the expected formula
// text, one a line).

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "base/cp1250.h"
#include "base/utf.h"
#include "tools/equation/equation.h"

namespace {

constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1250\\uc1 \\deff0\\deflang1033\\deflangfe1045\r\n"
    "{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2 Times New Roman;}}\r\n"
    "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417\r\n";

// Only ASCII goes into RTF: the Polish letters of a description as escapes of code page 1250.
std::string RtfText(const std::string& utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char32_t c : base::ToUtf32(utf8)) {
        const auto byte = base::ToCp1250(c);
        if (!byte)
            throw std::invalid_argument("not in code page 1250: " + utf8);
        if (*byte >= 0x80) {
            out += std::string("\\'") + kHex[*byte >> 4] + kHex[*byte & 0xF];
            continue;
        }
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += static_cast<char>(*byte);
    }
    return out;
}

// The \result picture of an object on its own.
std::string PictureOnly(const std::string& object) {
    const size_t start = object.find("{\\pict");
    const size_t end = object.rfind("}}}");
    return object.substr(start, end - start + 1);
}

int Goal(const std::string& object, const std::string& word) {
    return std::stoi(object.substr(object.find(word) + word.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: equation_sample OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ofstream formulas(folder + "/formulas.rtf", std::ios::binary);
    std::ofstream pictures(folder + "/pictures.rtf", std::ios::binary);
    std::ofstream expected(folder + "/formulas.txt", std::ios::binary);
    std::ofstream sizes(folder + "/pictures.txt", std::ios::binary);
    formulas << kHeader;
    pictures << kHeader;
    for (const equation::Formula& formula : equation::EnvironmentalNoiseFormulas()) {
        const std::string object = equation::RtfObject(formula);
        formulas << "\\pard\\plain\\f0\\fs22 " << RtfText(formula.description) << "\\par\r\n"
                 << "\\pard\\qc " << object << "\\par\r\n";
        pictures << "\\pard\\qc\\sb480 " << PictureOnly(object) << "\\par\r\n";
        expected << equation::StarMathOf(formula) << "\n";
        sizes << Goal(object, "\\picwgoal") << " " << Goal(object, "\\pichgoal") << "\n";
    }
    formulas << "}";
    pictures << "}";
    return formulas && pictures && expected && sizes ? 0 : 1;
}
