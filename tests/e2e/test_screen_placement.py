"""Where the window opens on a screen too small for it: centred where it fits, and never starting
off the work area where it does not (its caption and close box stay in reach)."""

import unittest

import appearance
import base

# Xvfb has no taskbar, so the work area is the whole screen.
SCREEN = (800, 600)
# (DPI, whether the window is wider than the screen); it is never higher.
CASES = ((96, False), (120, True), (192, True))


class ScreenPlacementTest(base.WizardTestCase):
    def test_window_is_centred_where_it_fits_and_starts_at_the_work_area_where_not(self):
        if not self.session.own_display:
            self.skipTest("the display was given from outside and keeps its size")
        with self.session.screen(f"{SCREEN[0]}x{SCREEN[1]}"):
            for dpi, wider in CASES:
                with self.subTest(dpi=dpi):
                    appearance.set_dpi(self.session, dpi)
                    try:
                        w = self.start()
                        rect = w.window()["window_rect"]
                    finally:
                        appearance.set_dpi(self.session, 96)
                        for started in self.wizards:
                            started.kill()
                        self.wizards.clear()
                    self.assertEqual(rect["w"] > SCREEN[0], wider, rect)
                    self.assertLess(rect["h"], SCREEN[1], rect)
                    for start, extent, screen in ((rect["x"], rect["w"], SCREEN[0]),
                                                  (rect["y"], rect["h"], SCREEN[1])):
                        if extent <= screen:
                            self.assertAlmostEqual(start + extent / 2, screen / 2, delta=1, msg=rect)
                        else:
                            self.assertEqual(start, 0, rect)


if __name__ == "__main__":
    unittest.main()
