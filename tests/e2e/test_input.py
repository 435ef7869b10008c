"""Real input, as a user gives it: mouse clicks at points of the screen and keys through the input
queue, never a message posted to a button. Page 1's Next and page 2's Next lie at the same place
and the focus stays on them, so a double-click, a second quick Enter or Space, or a held Enter on
page 1 must press nothing on page 2, which says where the templates will go; a deliberate press
there starts the run at once. And the keyboard alone leads from page 1 to a written SZABLONY, the
folder chosen in the shell's dialog, with the focus where each page leads on, also after the error
box."""

import time
import unittest

import base
import host
from texts import SHOWN
from winenv import wait_for

IDCANCEL = 2
TEMPLATES = len(host.manifest_names())
# Longer than the system's double-click time (500 ms, the prefix keeps Windows' default): a user
# who has read what a press has shown never presses again sooner. Two presses of a key closer than
# that are one gesture, and a gesture begun on an earlier page presses nothing.
READING = 0.6


def centre(w, name):
    r = w.control(name)["window_rect"]
    return r["x"] + r["w"] // 2, r["y"] + r["h"] // 2


class InputTest(base.WizardTestCase):
    def written(self, root):
        return len(host.snapshot(root / "SZABLONY"))

    def assertStaysOnPage2(self, w, root, what):
        """A run started by a stray press would be under way within this time: page 3 shown and
        files written."""
        time.sleep(1.5)
        self.assertIsNone(w.proc.poll(), f"{what}: the program has not been closed")
        wait_for(lambda: w.page() is not None and w.responsive(), 60, what="the program, idle")
        self.assertEqual((w.page(), w.buttons()), (1, (True, True, True)), what)
        self.assertEqual(self.written(root), 0, what)

    def assertRunsOnce(self, w, root):
        w.wait_page(2, timeout=120)
        self.assertIn(SHOWN["kSuccess"], w.text("StaticText6"))
        self.assertEqual(w.text("StaticText6").count("W2QX"), 1, "one run only")
        self.assertEqual(self.written(root), TEMPLATES)

    def test_presses_begun_on_page_1_never_start_the_run_and_a_deliberate_one_does(self):
        # (what, the double or held press on page 1's Next, the deliberate press on page 2's)
        def double_click(w):
            x, y = centre(w, "BitBtn2")
            return w.driver.call("double_click_at", x, y, w.hwnd("TabSheet1"))

        def twice(key):
            return lambda w: w.driver.call("key_twice", w.form, key, w.hwnd("TabSheet1"))

        def click(w):
            w.driver.call("click_at", *centre(w, "BitBtn2"))

        cases = [
            ("double-click", double_click, click),
            ("Enter twice quickly", twice("ENTER"), lambda w: w.key("ENTER")),
            ("Space twice quickly", twice("SPACE"), lambda w: w.key("SPACE")),
            # Windows' longest repeat delay: the first repeat comes well after the double-click time.
            ("Enter held down", lambda w: w.driver.call("key_hold", w.form, "ENTER", 2000, 1000),
             lambda w: w.key("ENTER")),
        ]
        for what, first, deliberate in cases:
            with self.subTest(what):
                for earlier in self.wizards:
                    earlier.kill()  # a failed case may leave its window open
                root = self.make_host()
                w = self.start()
                done = first(w)
                if "between_ms" in done:
                    # The second press came at double-click speed, once page 2 was on the screen.
                    self.assertLess(done["between_ms"], done["double_click_ms"])
                    self.assertTrue(done["saw_hidden"], "page 1 was gone before the second press")
                else:
                    self.assertGreater(done["repeats"], 5)
                self.assertStaysOnPage2(w, root, what)
                deliberate(w)
                self.assertRunsOnce(w, root)
                self.assertEqual(w.focus(), w.hwnd("BitBtn4"), "the focus on Zamknij.")
                time.sleep(READING)
                self.assertClosesWithZero(w, lambda: w.key("ENTER"))

    def test_keyboard_alone_from_page_1_to_written_templates_through_the_folder_dialog(self):
        root = self.make_host(registered=False)
        w = self.start()
        self.assertEqual(w.focus(), w.hwnd("BitBtn2"))
        w.key("ENTER")
        w.wait_page(1)
        # No folder known: the focus is on "...", and Tab walks Back, Cancel (Next is disabled)
        # and back to "...".
        wait_for(lambda: w.focus() == w.hwnd("BitBtn5"), what='the focus on "..."')
        for expected in ("BitBtn1", "BitBtn3", "BitBtn5"):
            w.key("TAB")
            wait_for(lambda: w.focus() == w.hwnd(expected), what=f"the focus on {expected}")

        w.key("ENTER")
        dialog = w.wait_dialog()
        self.choose_host_folder_with_keys(w, dialog)
        w.driver.call("wait_gone", dialog["hwnd"], 10000)
        wait_for(w.responsive, what="the program after the dialog")
        self.assertEqual((w.text("Edit1"), w.enabled("BitBtn2")), (base.HOST_DIR, True))
        wait_for(lambda: w.focus() == w.hwnd("BitBtn5"), what='the focus back on "..."')

        for expected in ("BitBtn1", "BitBtn2"):
            w.key("TAB")
            wait_for(lambda: w.focus() == w.hwnd(expected), what=f"the focus on {expected}")
        w.key("ENTER")
        self.assertRunsOnce(w, root)
        self.assertEqual(host.snapshot(root / "SZABLONY")["AAA.rtf"], host.template_bytes("AAA"))
        wait_for(lambda: w.focus() == w.hwnd("BitBtn4"), what="the focus on Zamknij.")
        time.sleep(READING)
        self.assertClosesWithZero(w, lambda: w.key("ENTER"))

    def test_after_the_error_box_of_page_2_the_focus_is_on_the_browse_button(self):
        # A registry value of another type: the error box comes while page 2 is being shown, takes
        # the activation, and gives it back once Enter has closed it.
        host.set_location(self.session, "1", "REG_DWORD")
        w = self.start()
        w.key("ENTER")
        box = w.wait_dialog()
        time.sleep(READING)
        w.driver.call("key", box["hwnd"], "ENTER")
        w.driver.call("wait_gone", box["hwnd"], 10000)
        w.wait_page(1)
        wait_for(lambda: w.focus() == w.hwnd("BitBtn5"), what='the focus on "..."')
        time.sleep(READING)
        w.key("ENTER")
        dialog = w.wait_dialog()
        self.assertIn(SHOWN["kBrowsePrompt"], [c["text"] for c in w.dialog_children(dialog)], "the folder dialog")
        w.press_dialog_button(dialog, IDCANCEL)
        self.assertClosesWithZero(w, w.close_box)

    def choose_host_folder_with_keys(self, w, dialog):
        """Wine's dialog opens with the focus on OK and the program's own folder selected; Shift+Tab
        goes to the folder tree, typing a name selects the folder of that name beside it, and Enter
        confirms."""
        keys = lambda spec: w.driver.call("key", dialog["hwnd"], spec)
        tree = [c for c in w.dialog_children(dialog) if c["class"] == "SysTreeView32"][0]
        keys("SHIFT+TAB")
        wait_for(lambda: w.driver.call("focus", dialog["hwnd"])["focus"] == tree["hwnd"], what="the focus on the tree")
        w.driver.call("type", dialog["hwnd"], base.HOST_DIR.rsplit("\\", 1)[1])
        keys("ENTER")


if __name__ == "__main__":
    unittest.main()
