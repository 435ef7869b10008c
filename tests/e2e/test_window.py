"""The wizard window as the user meets it: caption and taskbar entry, frame, size, every windowed
control, the Next/Back walk, the keyboard and the ways to close it."""

import os
import signal
import subprocess
import time
import unittest

from PIL import Image

import base
import host
import winenv
import wizard
from texts import SHOWN
from winenv import wait_for

INTRO = SHOWN["kIntro"]
MAINICON = winenv.REPO / "app" / "resources" / "mainicon.ico"

# name: (class, parent, left, top, width, height, text); None where the box fits its text.
DESIGN = {
    "Panel1": ("TPanel", None, 0, 0, 185, 206, ""),
    "Panel2": ("TPanel", None, 185, 0, 481, 206, ""),
    "PageControl1": ("TPageControl", "Panel2", 0, 0, 481, 206, ""),
    "StaticText2": ("Static", "TabSheet1", 0, 4, 473, 153, INTRO),
    "StaticText1": ("Static", "TabSheet2", 4, 4, None, None, SHOWN["kSearching"]),
    "StaticText3": ("Static", "TabSheet2", 4, 28, 461, 101, SHOWN["kFoundHeading"]),
    "Edit1": ("Edit", "TabSheet2", 4, 132, 437, 21, ""),
    "BitBtn5": ("Button", "TabSheet2", 442, 132, 25, 21, SHOWN["kBrowse"]),
    "StaticText6": ("Static", "TabSheet3", 4, 4, 461, 125, ""),
    "BitBtn4": ("Button", "TabSheet3", 384, 166, 75, 25, SHOWN["kClose"]),
    "StaticText4": ("Static", "TabSheet3", 4, 136, 461, 17, " "),
    "BitBtn3": ("Button", "Panel2", 16, 172, 75, 25, SHOWN["kCancel"]),
    "BitBtn1": ("Button", "Panel2", 112, 172, 75, 25, SHOWN["kBack"]),
    "BitBtn2": ("Button", "Panel2", 204, 172, 75, 25, SHOWN["kNext"]),
}
# Controls that belong to each page; the navigation buttons and panels are seen on every page.
PAGE_CONTROLS = {
    0: ("StaticText2",),
    1: ("StaticText1", "StaticText3"),
    2: ("StaticText6", "BitBtn4", "StaticText4"),
}

WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_THICKFRAME, WS_SYSMENU, WS_CAPTION = 0x20000, 0x10000, 0x40000, 0x80000, 0xC00000
WS_EX_DLGMODALFRAME, WS_EX_CONTEXTHELP, WS_EX_TOOLWINDOW, WS_EX_APPWINDOW = 0x1, 0x400, 0x80, 0x40000


def x_window_icons(session, title):
    """The images of the _NET_WM_ICON property of the X window that Wine made for the top-level
    window with this title, as RGBA pictures."""
    listed = subprocess.run(["xprop", "-name", title, "-notype", "-f", "_NET_WM_ICON", "32c", " $0+", "_NET_WM_ICON"],
                            env=session.env, capture_output=True, text=True, check=True).stdout
    values = [int(v) for v in listed.partition(" ")[2].replace(",", " ").split()]
    icons = []
    while values:
        width, height = values[0], values[1]
        argb, values = values[2:2 + width * height], values[2 + width * height:]
        icon = Image.new("RGBA", (width, height))
        icon.putdata([(p >> 16 & 255, p >> 8 & 255, p & 255, p >> 24 & 255) for p in argb])
        icons.append(icon)
    return icons


def relative(control, parent):
    r, p = control["rect"], parent["rect"] if parent else {"x": 0, "y": 0}
    return r["x"] - p["x"], r["y"] - p["y"], r["w"], r["h"]


class WindowTest(base.WizardTestCase):
    def type_while_stopped(self, w, keys):
        """Types the keys while the program is stopped: it reads them only after what it is doing now,
        however fast that is, as with a user typing ahead of a slow machine."""
        os.kill(w.proc.pid, signal.SIGSTOP)
        try:
            for key in keys:
                w.key(key)
        finally:
            os.kill(w.proc.pid, signal.SIGCONT)

    def test_window_frame_caption_taskbar_and_focus(self):
        w = self.start()
        form = w.window()
        self.assertEqual(form["text"], wizard.FORM_CAPTION)
        self.assertEqual((form["client_rect"]["w"], form["client_rect"]["h"]), (666, 206))
        style, exstyle = form["style"], form["exstyle"]
        self.assertEqual(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU)
        self.assertEqual(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0, "only the close box")
        self.assertTrue(exstyle & WS_EX_DLGMODALFRAME)
        self.assertFalse(exstyle & (WS_EX_CONTEXTHELP | WS_EX_APPWINDOW))

        # Centred on the 1280 x 1024 virtual screen.
        r = form["window_rect"]
        self.assertAlmostEqual(r["x"] + r["w"] / 2, 640, delta=2)
        self.assertAlmostEqual(r["y"] + r["h"] / 2, 512, delta=2)

        # The taskbar entry is the unowned application window titled "Instalator", which owns the form.
        owner = w.driver.call("info", form["owner"])["window"]
        self.assertEqual((owner["class"], owner["text"]), ("TApplication", wizard.APP_TITLE))
        self.assertEqual(owner["owner"], 0)
        taskbar = [t for t in w.top_level() if t["visible"] and not t["exstyle"] & WS_EX_TOOLWINDOW
                   and (t["owner"] == 0 or t["exstyle"] & WS_EX_APPWINDOW)]
        self.assertEqual([t["text"] for t in taskbar], [wizard.APP_TITLE])
        # Its icon, as Wine hands it to the X desktop's taskbar, is MAINICON: the 32 x 32 image
        # itself, and any smaller one made from it.
        icons = x_window_icons(self.session, wizard.APP_TITLE)
        self.assertIn((32, 32), [icon.size for icon in icons])
        with Image.open(MAINICON) as file:
            main_icon = file.convert("RGBA")
        for icon in icons:
            with self.subTest(icon=icon.size):
                made = main_icon if icon.size == main_icon.size else main_icon.resize(icon.size, Image.NEAREST)
                differing = sum(a != b for a, b in zip(icon.getdata(), made.getdata()))
                # A smaller image is the system's own scaling, which rounds some pixels otherwise.
                allowed = 0 if icon.size == main_icon.size else icon.width * icon.height // 4
                self.assertLessEqual(differing, allowed)

        self.assertEqual(w.focus(), w.hwnd("BitBtn2"), "Next has the focus at start")

    def test_every_control_has_its_design_text_and_rectangle(self):
        w = self.start()
        controls = w.controls()
        for name, (cls, parent, left, top, width, height, text) in DESIGN.items():
            with self.subTest(control=name):
                c = controls[name]
                self.assertEqual(c["class"].lower(), cls.lower())
                x, y, cw, ch = relative(c, controls[parent] if parent else None)
                self.assertEqual((x, y), (left, top))
                if width is not None:
                    self.assertEqual((cw, ch), (width, height))
                self.assertEqual(wizard.normalise(c["text"]), text)
        page_area = controls["PageControl1"]["rect"]
        for page in wizard.PAGES:
            r = controls[page]["rect"]
            self.assertTrue(page_area["x"] <= r["x"] and r["x"] + r["w"] <= page_area["x"] + page_area["w"])
            self.assertTrue(page_area["y"] <= r["y"] and r["y"] + r["h"] <= page_area["y"] + page_area["h"])
        # Edit1 starts empty, disabled and hidden; BitBtn5 hidden (page 2 is not searched yet).
        self.assertFalse(controls["Edit1"]["enabled"])
        self.assertFalse(controls["Edit1"]["own_visible"])
        self.assertFalse(controls["BitBtn5"]["own_visible"])

    def test_walk_next_back_to_success_with_button_states_and_screenshots(self):
        self.make_host()
        w = self.start()
        # (action, page after it, (Back, Next, Cancel) after it)
        walk = [
            (None, 0, (False, True, True)),
            ("BitBtn2", 1, (True, True, True)),
            ("BitBtn1", 0, (False, True, True)),
            ("BitBtn2", 1, (True, True, True)),
            ("BitBtn2", 2, (False, False, False)),
        ]
        design_rects = {name: c["rect"] for name, c in w.controls().items()}
        for step, (button, page, states) in enumerate(walk):
            if button:
                w.click(button)
                w.wait_page(page, timeout=60)
            with self.subTest(step=step, button=button):
                self.assertEqual(w.page(), page)
                self.assertEqual(w.buttons(), states)
                controls = w.controls()
                for index, names in PAGE_CONTROLS.items():
                    for name in names:
                        self.assertEqual(controls[name]["visible"], index == page, name)
                for name in ("BitBtn1", "BitBtn2", "BitBtn3"):
                    self.assertTrue(controls[name]["visible"], name)
                # Nothing moves or resizes as the pages change.
                self.assertEqual({name: c["rect"] for name, c in controls.items()}, design_rects)
            if step in (0, 1):
                w.screenshot(f"page{page + 1}")
        self.assertTrue(w.enabled("BitBtn4"))
        w.screenshot("page3")
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_escape_does_nothing_and_ctrl_tab_never_changes_the_page(self):
        # Keys are handled in order, so Space on the focused Next after them shows what they did:
        # exactly one page further means they changed neither the page nor the focus.
        self.make_host()
        w = self.start()
        for page in (0, 1):
            with self.subTest(page=page):
                for keys in ("ESC", "CTRL+TAB", "CTRL+SHIFT+TAB", "ESC", "SPACE"):
                    w.key(keys)
                w.wait_page(page + 1, timeout=60)
                self.assertEqual(w.page(), page + 1)
                self.assertEqual(w.buttons(), [(True, True, True), (False, False, False)][page])
                self.assertIsNone(w.proc.poll())
        self.assertEqual(w.text("StaticText6").count("W2QX"), 1, "one run only")

    def test_keys_act_on_the_focused_button_only(self):
        self.make_host()
        for keys in ("ENTER", "SPACE"):
            with self.subTest(keys=keys):
                w = self.start()
                w.key(keys)
                w.wait_page(1)
                self.assertEqual(w.buttons(), (True, True, True))
                self.assertClosesWithZero(w, w.close_box)
        # Tab moves the focus from Next to Cancel (Back is disabled); Enter there ends the program.
        w = self.start()
        w.key("TAB")
        wait_for(lambda: w.focus() == w.hwnd("BitBtn3"), what="focus on Anuluj")
        self.assertClosesWithZero(w, lambda: w.key("ENTER"))

    def test_keys_typed_before_the_result_is_shown_never_close_the_window(self):
        # The user types ahead, faster than the handlers: the program is stopped while the keys
        # are typed, so every key after the one that changes the page is read only once the new
        # page is on screen, however fast it is. By then the focus is on the button the page leads
        # on with ("Zamknij." after a run, "..." without a folder), and the Tab typed blind moves it
        # on: to Back after a failure, when Back is enabled. An Enter, Space or Alt+F4 typed before
        # the page was shown must not press a button or close the window, so a second Enter
        # never starts the run; the Tab itself is still read.
        success, failure, not_found = SHOWN["kSuccess"], SHOWN["kFailure"], SHOWN["kNotFound"]
        cases = [
            # (what, host: registered / first target free, start page, keys, page, text that must show, focus then)
            ("Enter, Tab, Enter on page 2", (True, True), 1, ["ENTER", "TAB", "ENTER"], 2, ("StaticText6", success),
             "BitBtn4"),
            ("Space, Tab, Space on page 2", (True, True), 1, ["SPACE", "TAB", "SPACE"], 2, ("StaticText6", success),
             "BitBtn4"),
            # The Tab moves the focus from Next to Cancel; page 2 says where the run would write.
            ("Enter four times from page 1, Tab, Enter", (True, True), 0, ["ENTER"] * 4 + ["TAB", "ENTER"], 1,
             ("StaticText3", SHOWN["kLocationPrefix"]), "BitBtn3"),
            ("Enter, Alt+F4, Tab on page 2", (True, True), 1, ["ENTER", "ALT+F4", "TAB"], 2, ("StaticText6", success),
             "BitBtn4"),
            ("Enter, Tab, Enter on page 2, the run fails", (True, False), 1, ["ENTER", "TAB", "ENTER"], 2,
             ("StaticText6", failure), "BitBtn1"),
            # The second Enter would open the folder dialog from "...".
            ("Enter twice from page 1, no location, Tab", (False, True), 0, ["ENTER", "ENTER", "TAB"], 1,
             ("StaticText3", not_found), "BitBtn1"),
        ]
        for what, (registered, templates), start, keys, page, (name, text), focus in cases:
            with self.subTest(what):
                for earlier in self.wizards:
                    earlier.kill()  # a failed case may leave its window open
                host.clear_registry(self.session)
                self.make_host(registered=registered)
                if not templates:
                    self.hold_first_target()
                w = self.start()
                if start:
                    w.next_to_page(start)
                self.type_while_stopped(w, keys)
                gone = lambda: not w.driver.call("state", w.form, check=False)["ok"]
                wait_for(lambda: gone() or (w.page() == page and w.responsive()), 60, what=f"page {page + 1}")
                wait_for(lambda: gone() or w.focus() == w.hwnd(focus), what=f"focus on {focus}")
                time.sleep(0.5)  # a key read after the Tab would have pressed or closed by now
                self.assertFalse(gone(), "the window stays open")
                self.assertEqual((w.page(), w.focus()), (page, w.hwnd(focus)))
                self.assertIn(text, w.text(name))
                if page == 2:
                    self.assertEqual(w.text("StaticText6").count("W2QX"), 1, "one run only")
                self.assertEqual(w.dialogs(), [])
                self.assertClosesWithZero(w, w.close_box)

    def test_keys_typed_during_the_run_still_act_but_none_closes_or_presses(self):
        # The program is stopped right after Next is clicked on page 2, so the keys are queued
        # before the run has shown its result, however fast it is. Tab still moves the focus
        # afterwards; Enter, Space and Alt+F4 typed with it press and close nothing. A key typed
        # once the result is on screen acts as always.
        cases = [
            # (what, first target free (the run succeeds), keys typed during the run)
            ("Tab, Enter", True, ["TAB", "ENTER"]),
            ("Tab, Space", True, ["TAB", "SPACE"]),
            ("Alt+F4, then Tab", True, ["ALT+F4", "TAB"]),
            ("Tab, Enter on the enabled Back, Tab", False, ["TAB", "ENTER", "TAB"]),
        ]
        for what, templates, keys in cases:
            with self.subTest(what):
                host.clear_registry(self.session)
                self.make_host()
                if not templates:
                    self.hold_first_target()
                w = self.start()
                w.next_to_page(1)
                w.click("BitBtn2")
                self.type_while_stopped(w, keys)
                w.wait_page(2, timeout=60)
                wait_for(lambda: w.proc.poll() is not None or w.focus() == w.hwnd("BitBtn4"),
                         what="focus on Zamknij.")
                time.sleep(0.5)  # an Enter read after the Tab would have ended the program by now
                self.assertIsNone(w.proc.poll(), "the window stays open")
                self.assertEqual(w.page(), 2)
                self.assertEqual(w.buttons()[0], not templates, "Back is enabled after a failure only")
                self.assertClosesWithZero(w, lambda: w.key("ENTER"))

    def test_clicks_sent_to_buttons_the_user_cannot_reach_do_nothing(self):
        # Posted BM_CLICKs, as any program may send them: to disabled buttons, to the hidden
        # "Zamknij." on page 1 and to the hidden browse button when the registry gave the folder.
        # Each step ends with something whose effect shows that the clicks before it have been
        # read: a click on a usable button (posted messages are read in order), or a typed TAB
        # (read after every posted message).
        self.make_host()
        w = self.start()
        for name in ("BitBtn1", "BitBtn4"):
            w.click(name)
        w.next_to_page(1)
        self.assertEqual((w.buttons(), w.dialogs()), ((True, True, True), []))

        w.click("BitBtn5")
        w.click("BitBtn1")
        w.wait_page(0)
        self.assertEqual((w.buttons(), w.dialogs()), ((False, True, True), []))

        w.next_to_page(1)
        w.next_to_page(2, timeout=60)
        for name in ["BitBtn2"] * 10 + ["BitBtn3", "BitBtn1"]:
            w.click(name)
        w.key("TAB")
        wait_for(lambda: w.proc.poll() is not None or w.focus() == w.hwnd("BitBtn4"), what="focus on Zamknij.")
        self.assertIsNone(w.proc.poll())
        self.assertEqual((w.page(), w.buttons()), (2, (False, False, False)))
        self.assertEqual(w.text("StaticText6").count("W2QX"), 1, "one run only")
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_close_box_and_alt_f4_end_the_program_on_every_page(self):
        self.make_host()
        for page in (0, 1, 2):
            with self.subTest(page=page):
                w = self.start()
                for index in range(1, page + 1):
                    w.next_to_page(index)
                self.assertClosesWithZero(w, w.close_box)
        w = self.start()
        self.assertClosesWithZero(w, lambda: w.key("ALT+F4"))

    def test_cancel_ends_the_program_without_writing(self):
        root = self.make_host()
        for page in (0, 1):
            with self.subTest(page=page):
                w = self.start()
                if page:
                    w.next_to_page(1)
                self.assertClosesWithZero(w, lambda: w.click("BitBtn3"))
        self.assertEqual(host.snapshot(root), {})


class HighDpiTest(base.WizardTestCase):
    DESKTOP = r"HKCU\Control Panel\Desktop"

    def setUp(self):
        super().setUp()
        self.session.wine("reg", "add", self.DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "144", "/f")
        self.addCleanup(self.session.wine, "reg", "delete", self.DESKTOP, "/v", "LogPixels", "/f")

    def test_window_and_controls_scale_to_144_dpi(self):
        w = self.start()
        client = w.window()["client_rect"]
        self.assertEqual((client["w"], client["h"]), (999, 309))
        controls = w.controls()
        for name in ("Panel1", "BitBtn3", "BitBtn1", "BitBtn2"):
            cls, parent, left, top, width, height, _ = DESIGN[name]
            x, y, cw, ch = relative(controls[name], None)
            base_x = left + (185 if parent == "Panel2" else 0)
            for got, want in zip((x, y, cw, ch), (base_x, top, width, height)):
                self.assertAlmostEqual(got, want * 1.5, delta=1, msg=name)
        w.screenshot("page1-144dpi")
        self.assertClosesWithZero(w, w.close_box)


class SixtyFourBitTest(base.WizardTestCase):
    def test_64_bit_build_starts_and_closes(self):
        if not winenv.INSTALATOR_EXE_64.exists():
            self.skipTest(f"{winenv.INSTALATOR_EXE_64} is not built")
        exe = wizard.install(self.session, winenv.INSTALATOR_EXE_64, r"C:\Instalator64")
        w = self.start(exe)
        self.assertEqual(w.window()["text"], wizard.FORM_CAPTION)
        self.assertEqual(w.text("StaticText2"), INTRO)
        self.assertClosesWithZero(w, w.close_box)


if __name__ == "__main__":
    unittest.main()
