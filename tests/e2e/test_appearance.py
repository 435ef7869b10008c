"""What the user sees, pixel by pixel: the three pages, the folder dialog and the error box at every
scaling from 100 % to 200 % (96 to 192 DPI). At 96, 144 and 192 DPI they are compared with the
reference pictures in tests/e2e/reference/ (made by update_reference_pictures.py); at every DPI the
texts of the pages must be drawn at their size. Fonts, colours, the yellow-on-silver name and
Image2's transparency are only checked here."""

import statistics
import unittest

import appearance
import base
import pictures
import winenv

PAGES = ("page1", "page2", "page3")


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


if __name__ == "__main__":
    unittest.main()
