/*
 * Builds the near-empty body of a placeholder template, chosen by role.kind. Marked and
 * whole-layout documents hold one empty paragraph or table row, an opening is a header with one
 * empty paragraph, and a fragment is chosen by how it opens.
 */
#include "../rtf/document.h"
#include "closers.h"
#include "families.h"

namespace templates::families {

using namespace templates::rtf;

std::string PlaceholderTemplate(const TemplateRole& role) {
    const RunStyle text = Calibri(role, 20);
    switch (role.kind) {
        case Kind::kMarked:
            // Every marked placeholder except "AAA" sets editOnlyLine, and the lambda writes the
            // whole body that MarkedDocument receives.
            return MarkedDocument(role, Instructions{.editOnlyLine = role.name != "AAA"}, [&](Writer& w) {
                if (role.marker == StartMarker::kStartT) {
                    // Bodies after the table marker are rows of a table.
                    TableRow(w, Row{.cells = {TextCell(9070, "", text)}, .fallbackFont = role.calibriFont});
                } else {
                    EmptyParagraph(w, text);
                }
            });
        case Kind::kWholeLayout:
            return WholeLayoutDocument(role, [&](Writer& w) { EmptyParagraph(w, text); });
        case Kind::kOpening: {
            Writer w;
            WriteHeader(w, role);
            EmptyParagraph(w, Calibri(role, 22));
            return w.Take();
        }
        case Kind::kFragment:
            switch (role.opening) {
                case FragmentOpening::kTrowd:
                    return Fragment([&](Writer& w) {
                        TableRow(w, Row{.cells = {TextCell(9070, "", text)}});
                        EmptyParagraph(w, text);
                    });
                case FragmentOpening::kGroup:
                    return Fragment([&](Writer& w) { w.Control("{\\f16 \\par }"); });
                case FragmentOpening::kPard:
                case FragmentOpening::kNone:
                    // Fragments opened by pard, or with no opening, reuse the closer that
                    // SharedCloser finds for the role name; when it finds none,
                    // kEmptyCalibri8Closer is used.
                    return std::string(SharedCloser(role.name).value_or(kEmptyCalibri8Closer));
            }
    }
    // Reached when a kind or a fragment opening matches no case above, which yields an empty
    // string.
    return {};
}

}  // namespace templates::families
