"""What the user sees, pixel by pixel: the three pages, the folder dialog and the error box at every
scaling from 100 % to 200 % (96 to 192 DPI). At 96, 144 and 192 DPI they are compared with the
reference pictures in tests/e2e/reference/ (made by update_reference_pictures.py); at every DPI the
texts of the pages must be drawn at their size. Fonts, colours, the yellow-on-silver name and
Image2's transparency are only checked here."""

import shutil
import statistics
import unittest

import appearance
import base
import pictures
import winenv

PAGES = ("page1", "page2", "page3")
NAVY = (0, 0, 128)
RESOURCES = winenv.REPO / "app" / "resources"
# The side panel's pictures: where each lies (design pixels of the client area), its bitmap, and the
# colours of the bitmap that are not drawn on the navy panel (Image2's key, the grey of its bottom-left
# pixel). Each is looked for in its box widened by MARGIN but for its bottom, where Label8 begins below
# Image2.
SIDE_PANEL_PICTURES = (
    ("Image1", (8, 8), RESOURCES / "image1.bmp", {NAVY}),
    ("Image2", (132, 56), RESOURCES / "image2.bmp", {NAVY, (195, 195, 195)}),
)
MARGIN = 4
# Page 2's result text (StaticText3), in design pixels of the client area.
RESULT_BOX = (193, 32, 654, 133)
# Words of each long-path screen, in the order they are drawn: the text before the path, the path's
# start, and the last lines after it. (The path's end, the host's folder glued to the capitals before it,
# is not read reliably at 96 and 120 DPI; the reference pictures hold it.)
LONG_PATH_WORDS = {
    "page2-long-path": ("Lokalizacja", "Program", "Dalej"),
    "page2-long-path-unusable": ("rejestrze", "Program", "sieciowy", "przyciskiem"),
}


class AppearanceTest(base.WizardTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.out = winenv.ARTIFACTS / "appearance"
        cls.out.mkdir(parents=True, exist_ok=True)
        cls.shots = {}
        for dpi in appearance.DPIS:
            if dpi >= appearance.LARGE_SCREEN_FROM_DPI and not cls.session.own_display:
                continue  # a display given from outside has the size it has
            cls.shots[dpi] = appearance.capture(cls.session, cls.exe, dpi)
            for name, picture in cls.shots[dpi].items():
                picture.save_png(cls.out / f"{name}-{dpi}dpi.png")

    def test_screens_match_their_reference_pictures(self):
        for dpi in appearance.REFERENCE_DPIS:
            if dpi not in self.shots:
                continue
            self.assertEqual(tuple(self.shots[dpi]), appearance.SCREENS)
            for name, picture in self.shots[dpi].items():
                with self.subTest(screen=name, dpi=dpi):
                    reference = appearance.reference_path(name, dpi)
                    self.assertTrue(reference.exists(),
                                    f"no {reference}: make it with tests/e2e/update_reference_pictures.py")
                    comparison = pictures.Comparison(pictures.read(reference), picture)
                    if not comparison.passes:
                        comparison.save_difference(self.out / f"{name}-{dpi}dpi-difference.png")
                    self.assertTrue(comparison.passes,
                                    f"{comparison.describe()}; see {self.out}/{name}-{dpi}dpi-difference.png")

    def test_page_texts_are_drawn_at_their_size_at_every_scaling(self):
        # A font the system cannot draw at the size asked for can come out with its letters at a
        # smaller size, spread to the larger one's spacing: the lines keep their places and
        # lengths, so only the height of what is drawn tells.
        for dpi, shots in self.shots.items():
            smallest = 0.6 * appearance.scaled(appearance.TEXT_HEIGHT, dpi)
            for name in PAGES:
                with self.subTest(screen=name, dpi=dpi):
                    heights = appearance.text_line_heights(shots[name], dpi)
                    self.assertGreaterEqual(len(heights), 4, "the page and the side panel show lines of text")
                    self.assertGreaterEqual(statistics.median(heights), smallest,
                                            f"lines drawn {heights} px high; see {self.out}/{name}-{dpi}dpi.png")

    def test_side_panel_pictures_grow_with_the_window_at_every_scaling(self):
        # Left at their 96-DPI size, the pictures shrink beside the name, which grows with the window.
        for dpi, shots in self.shots.items():
            for name, (left, top), bitmap, background in SIDE_PANEL_PICTURES:
                with self.subTest(picture=name, dpi=dpi):
                    content = pictures.read(bitmap)
                    x0, y0, x1, y1 = content.extent(background)
                    size = content.width
                    area = appearance.client_area(shots["page1"], dpi,
                                                  (left - MARGIN, top - MARGIN, left + size + MARGIN, top + size))
                    drawn = area.extent(background)
                    dx, dy = (appearance.scaled(v, dpi) - appearance.scaled(v - MARGIN, dpi) for v in (left, top))
                    expected = (dx + x0 * dpi // 96, dy + y0 * dpi // 96, dx + x1 * dpi // 96, dy + y1 * dpi // 96)
                    self.assertIsNotNone(drawn)
                    for got, want in zip(drawn, expected):
                        self.assertAlmostEqual(got, want, delta=2, msg=f"drawn at {drawn}, not {expected}; see "
                                               f"{self.out}/page1-{dpi}dpi.png")

    def test_page2_names_the_longest_path_and_shows_every_line_at_every_scaling(self):
        # The path is shortened in its middle as far as the box needs: its start and its end are drawn,
        # and so are the lines after it, which a path drawn whole pushes out of the box.
        if shutil.which("tesseract") is None:
            self.skipTest("tesseract-ocr is not installed")
        for dpi, shots in self.shots.items():
            for name, words in LONG_PATH_WORDS.items():
                with self.subTest(screen=name, dpi=dpi):
                    shown = appearance.client_area(shots[name], dpi, RESULT_BOX).read_text()
                    found = [shown.find(word) for word in words]
                    self.assertNotIn(-1, found, f"read {shown!r}; see {self.out}/{name}-{dpi}dpi.png")
                    self.assertEqual(found, sorted(found), f"in this order: {words}; read {shown!r}")


if __name__ == "__main__":
    unittest.main()
