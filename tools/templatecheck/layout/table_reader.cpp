#include "tools/templatecheck/layout/table_reader.h"

#include <algorithm>
#include <set>

#include "tools/templategen/roles/conventions.h"
#include "tools/templategen/rtf/cp1250.h"

namespace templatecheck::layout {
namespace {

// Destinations whose text is not laid out on the page.
const std::set<std::string, std::less<>> kSkipped = {
    "fonttbl", "colortbl", "stylesheet", "info",      "listtable", "listoverridetable", "pict",     "object",
    "objdata", "objclass", "fldinst",    "datafield", "themedata", "generator",         "footnote", "pntext",
    "pntxta",  "pntxtb",   "listtext",   "xmlnstbl",  "rsidtbl",   "latentstyles",      "revtbl",   "filetbl",
};

bool IsBorderSide(std::string_view w) {
    return w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr";
}

}  // namespace

bool TableCell::Blank() const {
    for (const TextRun& p : paragraphs)
        if (p.text.find_first_not_of(" \t\xc2\xa0") != std::string::npos)
            return false;
    return true;
}

std::string TableCell::Text() const {
    std::string all;
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        all += (i > 0 ? "\n" : "") + paragraphs[i].text;
    return all;
}

std::map<int, std::string> ReadFontTable(std::string_view source) {
    std::map<int, std::string> fonts;
    std::vector<Token> tokens = Tokenize(source);
    std::vector<GroupRange> groups = FindGroups(tokens, source, "fonttbl");
    if (groups.empty())
        return fonts;
    int depth = 0;
    int number = -1;
    std::string name;
    for (const Token& t : tokens) {
        if (t.offset < groups[0].begin || t.offset >= groups[0].end)
            continue;
        if (t.kind == TokenKind::kOpen) {
            ++depth;
            number = -1;
            name.clear();
        } else if (t.kind == TokenKind::kClose) {
            --depth;
        } else if (t.kind == TokenKind::kWord && t.word == "f" && t.hasParam && depth == 2) {
            number = static_cast<int>(t.param);
        } else if (t.kind == TokenKind::kText && number >= 0 && depth == 2) {
            name += t.word;
            std::size_t semicolon = name.find(';');
            if (semicolon != std::string::npos) {
                std::string clean = name.substr(0, semicolon);
                clean.erase(0, clean.find_first_not_of(' '));
                fonts[number] = clean;
                number = -1;
            }
        }
    }
    return fonts;
}

Layout ReadLayout(std::string_view source) {
    Layout layout;
    layout.fonts = ReadFontTable(source);
    std::vector<Token> tokens = Tokenize(source);

    struct State {
        bool skip = false;
        bool headerOrFooter = false;
        bool script = false;  // superscript or subscript: set smaller than the run's size
        CharFormat format;
    };
    std::vector<State> stack{State{}};
    bool starOpen = false;
    bool groupStart = false;

    // Paragraph properties last given after \pard; they are not scoped by groups in the documents we read.
    bool inTable = false;
    bool keepNext = false;
    int indentLeft = 0;
    int indentRight = 0;

    // The row definition being read and the row whose cells are being filled.
    TableRow definition;
    TableCell cellDefinition;
    bool borderSide = false;  // the last \clbrdrX still takes its \brdrw
    TableRow filling;
    std::size_t cellIndex = 0;
    TextRun paragraph;

    Table current;
    bool continueNext = false;  // a table start marker was just read

    auto endTable = [&] {
        if (!current.rows.empty())
            layout.tables.push_back(std::move(current));
        current = Table{};
    };
    auto cellAt = [&]() -> TableCell* {
        if (filling.cells.empty())
            filling = definition;
        return cellIndex < filling.cells.size() ? &filling.cells[cellIndex] : nullptr;
    };
    auto endParagraph = [&](bool cell) {
        paragraph.markHalfPoints = stack.back().format.halfPoints;
        if (inTable || cell) {
            if (TableCell* c = cellAt()) {
                filling.keepNext = filling.keepNext || keepNext;
                c->paragraphs.push_back(std::move(paragraph));
                c->indentLeft = std::max(c->indentLeft, indentLeft);
                c->indentRight = std::max(c->indentRight, indentRight);
            }
            if (cell)
                ++cellIndex;
        } else {
            bool marker = paragraph.text.find(templates::kStartTableMarker) != std::string::npos;
            endTable();
            continueNext = marker;
        }
        paragraph = TextRun{};
    };
    auto addText = [&](const std::string& utf8) {
        if (stack.back().skip)
            return;
        for (char ch : utf8) {
            paragraph.text += ch;
            CharFormat f = stack.back().format;
            // Word and LibreOffice set raised and lowered text at about two thirds of the size.
            if (stack.back().script)
                f.halfPoints = f.halfPoints * 2 / 3;
            paragraph.format.push_back(f);
        }
    };

    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        bool wasGroupStart = groupStart;
        groupStart = false;
        switch (t.kind) {
            case TokenKind::kOpen:
                stack.push_back(stack.back());
                groupStart = true;
                break;
            case TokenKind::kClose:
                if (stack.size() > 1)
                    stack.pop_back();
                starOpen = false;
                break;
            case TokenKind::kLineBreak:
                break;
            case TokenKind::kHex:
                addText(templates::rtf::Cp1250ToUtf8(static_cast<unsigned char>(t.hexValue)));
                break;
            case TokenKind::kText:
                addText(t.word);
                break;
            case TokenKind::kSymbol:
                if (t.word == "*") {
                    if (wasGroupStart)
                        starOpen = true;
                } else if (t.word == "\\" || t.word == "{" || t.word == "}") {
                    addText(t.word);
                } else if (t.word == "~") {
                    addText("\xc2\xa0");  // a space that does not break the line
                } else if (t.word == "_") {
                    addText("\xe2\x80\x91");  // a hyphen that does not break the line
                }
                break;
            case TokenKind::kWord: {
                State& st = stack.back();
                const std::string& w = t.word;
                if (starOpen) {
                    st.skip = true;
                    starOpen = false;
                    break;
                }
                if (kSkipped.contains(w)) {
                    st.skip = true;
                    break;
                }
                if (st.skip)
                    break;
                if (w.starts_with("header") || w.starts_with("footer")) {
                    if (!st.headerOrFooter)
                        endTable();
                    st.headerOrFooter = true;
                } else if (w == "par") {
                    endParagraph(false);
                } else if (w == "cell") {
                    endParagraph(true);
                } else if (w == "row") {
                    if (!filling.cells.empty() || !definition.cells.empty()) {
                        if (filling.cells.empty())
                            filling = definition;
                        if (!current.rows.empty() && current.inHeaderOrFooter != st.headerOrFooter)
                            endTable();
                        current.inHeaderOrFooter = st.headerOrFooter;
                        // A piece that opens with heading rows is the head of its table.
                        filling.continuesPiece = current.rows.empty() && continueNext && !filling.heading;
                        current.rows.push_back(std::move(filling));
                        continueNext = false;
                    }
                    filling = TableRow{};
                    cellIndex = 0;
                    paragraph = TextRun{};
                } else if (w == "trowd") {
                    definition = TableRow{.offset = t.offset};
                    cellDefinition = TableCell{};
                    borderSide = false;
                } else if (w == "trgaph") {
                    definition.gap = static_cast<int>(t.param);
                } else if (w == "trleft") {
                    definition.left = static_cast<int>(t.param);
                } else if (w == "trhdr") {
                    definition.heading = true;
                } else if (w == "trkeep") {
                    definition.keep = true;
                } else if (IsBorderSide(w)) {
                    borderSide = true;
                } else if (w == "brdrw" && borderSide) {
                    cellDefinition.maxBorder = std::max(cellDefinition.maxBorder, static_cast<int>(t.param));
                } else if (w.starts_with("trbrdr")) {
                    borderSide = false;
                } else if (w == "clvmgf") {
                    cellDefinition.mergeFirst = true;
                } else if (w == "clvmrg" || w == "clmrg") {
                    cellDefinition.mergeContinue = true;
                } else if (w == "trpaddl") {
                    definition.padLeft = static_cast<int>(t.param);
                } else if (w == "trpaddr") {
                    definition.padRight = static_cast<int>(t.param);
                } else if (w == "clpadl") {
                    cellDefinition.padLeft = static_cast<int>(t.param);
                } else if (w == "clpadr") {
                    cellDefinition.padRight = static_cast<int>(t.param);
                } else if (w == "cellx") {
                    cellDefinition.right = static_cast<int>(t.param);
                    cellDefinition.left = definition.cells.empty() ? definition.left : definition.cells.back().right;
                    definition.cells.push_back(cellDefinition);
                    cellDefinition = TableCell{};
                    borderSide = false;
                } else if (w == "pard") {
                    inTable = false;
                    keepNext = false;
                    indentLeft = 0;
                    indentRight = 0;
                } else if (w == "intbl") {
                    inTable = true;
                } else if (w == "keepn") {
                    keepNext = true;
                } else if (w == "li") {
                    indentLeft = static_cast<int>(t.param);
                } else if (w == "ri") {
                    indentRight = static_cast<int>(t.param);
                } else if (w == "plain") {
                    st.format = CharFormat{};
                    st.script = false;
                } else if (w == "super" || w == "sub") {
                    st.script = true;
                } else if (w == "nosupersub") {
                    st.script = false;
                } else if (w == "f") {
                    st.format.font = static_cast<int>(t.param);
                } else if (w == "fs") {
                    st.format.halfPoints = static_cast<int>(t.param);
                } else if (w == "b") {
                    st.format.bold = !t.hasParam || t.param != 0;
                } else if (w == "i") {
                    st.format.italic = !t.hasParam || t.param != 0;
                } else if (w == "tab") {
                    addText("\t");
                } else if (w == "line") {
                    addText(" ");
                }
                break;
            }
        }
    }
    endTable();
    return layout;
}

}  // namespace templatecheck::layout
