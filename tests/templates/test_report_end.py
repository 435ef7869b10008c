#!/usr/bin/env python3
"""The report's last piece, "KONIEC  SPRAWOZDANIA", printed at every height of a page by LibreOffice: the table it ends
with is the report's last, and whatever follows it must not start a blank page when the table ends at the page foot."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import gallery_check  # noqa: E402  (puts tools/preview on the path)
import libreoffice  # noqa: E402
import report  # noqa: E402

COARSE = range(0, 16001, 400)  # twips of space above the last piece: from the page's top to past its foot
FINE = 20  # one point: the step over the 400 twips where the last piece leaves the first page


def spaced(report_rtf, twips):
    """The report with an empty paragraph of `twips` space before its last table."""
    at = report_rtf.rindex("\\trowd", 0, report_rtf.index("KONIEC  SPRAWOZDANIA"))
    spacer = f"\\pard \\sb{twips}\\sa0\\sl-20\\slmult0 {{\\f16\\fs2 \\par }}\r\n"
    return report_rtf[:at] + spacer + report_rtf[at:]


@unittest.skipIf(shutil.which("soffice") is None or shutil.which("pdftotext") is None,
                 "LibreOffice and poppler-utils are needed")
class ReportEndTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="report-end-"))
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        sample = {"opening": "START", "pieces": ["OSTATNIAKONIEC"]}
        self.report = report.assemble_sample(report.load_templates(), sample)
        # The page header and footer print on a blank page too.
        self.furniture = gallery_check.furniture(sample, report.load_json(report.SAMPLES / "common.json"))

    def printed(self, spaces):
        """{space: [page texts]} of the report printed with each space above its last piece."""
        files = []
        for twips in spaces:
            path = self.folder / f"end{twips:05d}.rtf"
            path.write_text(spaced(self.report, twips), encoding="ascii", newline="")
            files.append(path)
        libreoffice.convert(self.folder / "profile", "pdf", files, self.folder)
        return {twips: gallery_check.page_texts(path.with_suffix(".pdf")) for twips, path in zip(spaces, files)}

    def test_the_last_piece_at_the_page_foot_leaves_no_blank_page(self):
        coarse = self.printed(COARSE)
        last_on_first = max(twips for twips, pages in coarse.items() if len(pages) == 1)
        self.assertLess(last_on_first, COARSE[-1], "the space never moved the last piece onto a second page")
        fine = self.printed(range(last_on_first, last_on_first + COARSE.step + 1, FINE))
        for twips, pages in fine.items():
            with self.subTest(space=twips):
                # The first page holds only the space when the piece has moved on: the last one is what counts.
                problems = gallery_check.layout_problems(f"{twips} twips above the last piece", pages, self.furniture)
                self.assertNotIn(f"{twips} twips above the last piece: page {len(pages)} is blank", problems)


if __name__ == "__main__":
    unittest.main()
