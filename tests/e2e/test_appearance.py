"""What the user sees, pixel by pixel: the three pages, the folder dialog and the error box at 96
and 144 DPI against the reference pictures in tests/e2e/reference/ (made by
update_reference_pictures.py). Fonts, colours, the yellow-on-silver name and Image2's
transparency are only checked here."""

import unittest

import appearance
import base
import pictures
import winenv


class AppearanceTest(base.WizardTestCase):
    def test_screens_match_their_reference_pictures(self):
        out = winenv.ARTIFACTS / "appearance"
        out.mkdir(parents=True, exist_ok=True)
        for dpi in appearance.DPIS:
            shots = appearance.capture(self.session, self.exe, dpi)
            self.assertEqual(tuple(shots), appearance.SCREENS)
            for name, picture in shots.items():
                with self.subTest(screen=name, dpi=dpi):
                    picture.save_png(out / f"{name}-{dpi}dpi.png")
                    reference = appearance.reference_path(name, dpi)
                    self.assertTrue(reference.exists(),
                                    f"no {reference}: make it with tests/e2e/update_reference_pictures.py")
                    comparison = pictures.Comparison(pictures.read(reference), picture)
                    if not comparison.passes:
                        comparison.save_difference(out / f"{name}-{dpi}dpi-difference.png")
                    self.assertTrue(comparison.passes,
                                    f"{comparison.describe()}; see {out}/{name}-{dpi}dpi-difference.png")


if __name__ == "__main__":
    unittest.main()
