#include "tools/templatecheck/layout/kept_rows.h"

#include <algorithm>
#include <regex>

#include "tools/templatecheck/layout/table_reader.h"
#include "tools/templategen/roles/roles.h"

namespace templatecheck::layout {
namespace {

// Tokens the host fills with a description the user writes in a form, of any length.
constexpr std::string_view kFreeTexts[] = {"<CHARAKTERDZIALALNOSCI>", "<OPISZRODEL>", "<OPISLOKALIZACJI>",
                                           "<WARUNKIMETEOOPIS>"};

// \trrh of the row whose definition starts at `offset` (its absolute value: negative means "exactly"); 0 when none.
int RowHeight(std::string_view source, std::size_t offset) {
    std::size_t end = source.find("\\pard", offset);
    std::string definition(
        source.substr(offset, end == std::string_view::npos ? std::string_view::npos : end - offset));
    static const std::regex kHeight("\\\\trrh(-?[0-9]+)");
    std::smatch m;
    if (!std::regex_search(definition, m, kHeight))
        return 0;
    return std::abs(std::stoi(m.str(1)));
}

// The index of the cell headed "podpis" in a row, or -1.
int SignatureColumn(const TableRow& row) {
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        if (Trimmed(row.cells[c].Text()) == "podpis")
            return static_cast<int>(c);
    }
    return -1;
}

bool IsItemNumber(const std::string& text) {
    static const std::regex kNumber("[0-9]+\\.");
    return std::regex_match(text, kNumber);
}

}  // namespace

std::vector<std::string> CheckKeptRows(std::string_view name, std::string_view bytes) {
    std::vector<std::string> out;
    auto fail = [&](const std::string& message) { out.push_back(std::string(name) + ".rtf: " + message); };
    Layout layout = ReadLayout(bytes);
    for (std::size_t t = 0; t < layout.tables.size(); ++t) {
        const std::vector<TableRow>& rows = layout.tables[t].rows;
        const TableCell* signature = nullptr;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const TableRow& row = rows[r];
            if (int c = SignatureColumn(row); c >= 0 && signature == nullptr)
                signature = &row.cells[static_cast<std::size_t>(c)];
        }
        if (signature != nullptr) {
            bool under_heading = false;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const TableRow& row = rows[r];
                if (!row.keep)
                    fail("a row of the signature table may split across pages (no \\trkeep)" + Where(t, r));
                if (r + 1 < rows.size() && !row.keep_next)
                    fail("the signature table may break after this row (no \\keepn)" + Where(t, r));
                if (SignatureColumn(row) >= 0) {
                    under_heading = true;
                    continue;
                }
                bool signs = under_heading && std::any_of(row.cells.begin(), row.cells.end(), [&](const TableCell& c) {
                                 return c.left == signature->left && c.right == signature->right;
                             });
                int height = RowHeight(bytes, row.offset);
                if (signs && height < kSignatureRowTwips)
                    fail("a row that takes a signature is " + std::to_string(height) + " twips high, less than the " +
                         std::to_string(kSignatureRowTwips) + " a signature and a stamp need" + Where(t, r));
            }
        }
        // The environmental-noise report frames its numbered items; the short report's items hold the texts of
        // the settings form, of any length.
        const templates::TemplateRole* role = templates::FindRole(name);
        if (role == nullptr || role->family != templates::Family::kEnvironmentalNoise)
            continue;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const TableRow& row = rows[r];
            if (row.cells.size() < 3 || row.keep || !IsItemNumber(Trimmed(row.cells.front().Text())))
                continue;
            std::string content = row.cells.back().Text();
            bool free_text = std::any_of(std::begin(kFreeTexts), std::end(kFreeTexts), [&](std::string_view token) {
                return content.find(token) != std::string::npos;
            });
            if (!free_text)
                fail("the numbered item \"" + Trimmed(row.cells.front().Text()) + "\" may split across pages (no " +
                     "\\trkeep); only a description the user writes may" + Where(t, r));
        }
    }
    return out;
}

}  // namespace templatecheck::layout
