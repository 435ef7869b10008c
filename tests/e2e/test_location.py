"""Page 2 with the real registry and the real folder dialog: what the page shows for each kind of
registry entry, the error box for a value of the wrong type, a second showing that does not read
again, and choosing the folder in the shell's dialog, down to a drive's root."""

import shutil
import unittest

import base
import host
import winenv
import wizard
from texts import SHOWN

PRESS_NEXT, NOT_FOUND, UNREADABLE = SHOWN["kPressNext"], SHOWN["kNotFound"], SHOWN["kUnreadable"]
IDOK, IDCANCEL = 1, 2
MESSAGE_TEXT_ID, MESSAGE_ICON_ID = 0xFFFF, 0x440  # the static texts of the platform's message box
SS_NOPREFIX = 0x80
WM_ACTIVATE, WA_ACTIVE = 0x0006, 1


def found_text(folder):
    return SHOWN["kLocationPrefix"] + folder + "\r" + PRESS_NEXT


def reg_sz_hex(text):
    """A .reg hex(1) list: the UTF-16LE bytes of text, which may hold NULs, plus the final NUL."""
    data = (text + "\0").encode("utf-16-le")
    return "hex(1):" + ",".join(f"{b:02x}" for b in data)


def assertModalOverEveryWindow(test, w, box):
    """While a modal box is open, both windows of the program are disabled, a close asked of either
    (WM_CLOSE, or the taskbar's close, WM_SYSCOMMAND) only brings the box to the front, and so does a
    click on the taskbar button."""
    app = w.window()["owner"]
    for hwnd, name in ((w.form, "the form"), (app, "the taskbar entry's window")):
        test.assertFalse(w.driver.call("info", hwnd)["window"]["enabled"], f"{name} is disabled")
    for command in ("close", "sysclose"):
        for hwnd in (w.form, app):
            w.driver.call(command, hwnd)
    # The box's own loop reads them in order before the click on its button that the caller posts
    # next, so what they did shows once the box has returned.
    winenv.wait_for(lambda: w.driver.call("focus", box["hwnd"])["active"] == box["hwnd"], what="the box in front")
    test.assertEqual([d["hwnd"] for d in w.dialogs()], [box["hwnd"]])

    # Another program comes to the front, then the user clicks the program's taskbar button: Windows
    # activates the taskbar entry's window, which must hand the activation on to the box, or the user
    # faces a program that answers no click. Wine's own activation of that window records the window
    # as its own last active popup, so the activation message is sent here as Windows sends it.
    def active():
        return w.driver.call("focus", box["hwnd"])["active"]

    taskbar = next(t for t in w.driver.call("toplevel", 0)["windows"] if t["class"] == "Shell_TrayWnd")
    w.driver.call("activate", taskbar["hwnd"])
    winenv.wait_for(lambda: active() == 0, what="another program in front")
    w.driver.call("post", app, WM_ACTIVATE, WA_ACTIVE, 0)
    winenv.wait_for(lambda: active() == box["hwnd"], what="the box active after a click on the taskbar button")
    w.driver.call("activate", box["hwnd"])


class RegistryTest(base.WizardTestCase):
    def show_page_2(self):
        w = self.start()
        w.next_to_page(1)
        return w

    def page_2_state(self, w):
        return {
            "text": w.text("StaticText3"),
            "next": w.enabled("BitBtn2"),
            "back": w.enabled("BitBtn1"),
            "browse": (w.visible("Edit1"), w.visible("BitBtn5")),
        }

    def test_value_found_is_used_unchanged(self):
        s = self.session
        cases = [
            ("REG_SZ", lambda: host.set_location(s, r"C:\Sorvanik"), r"C:\Sorvanik"),
            ("trailing backslash kept", lambda: host.set_location(s, "C:\\Sorvanik\\"), "C:\\Sorvanik\\"),
            # A folder may be named so; expanded, the value would name no folder at all.
            ("REG_EXPAND_SZ not expanded",
             lambda: host.set_location(s, r"C:\%SystemDrive%\Sorvanik", "REG_EXPAND_SZ"),
             r"C:\%SystemDrive%\Sorvanik"),
            ("Polish letters", lambda: host.set_location(s, r"C:\Łódź Żółć\Sorvanik"), r"C:\Łódź Żółć\Sorvanik"),
            # Doubled in the caption, since the static text takes a lone "&" as a mnemonic mark.
            ("an ampersand drawn as it is", lambda: host.set_location(s, r"C:\R&D\Sorvanik"), r"C:\R&&D\Sorvanik"),
            ("cut at a NUL inside",
             lambda: host.import_reg(s, "[HKEY_CURRENT_USER\\ArSorvanik]\r\n\"Lokalizacja\"="
                                     + reg_sz_hex("C:\\Sorvanik\0D:\\Inny") + "\r\n"), r"C:\Sorvanik"),
        ]
        for name, setup, shown in cases:
            with self.subTest(name):
                for earlier in self.wizards:
                    earlier.kill()  # a failed case may leave its window open
                host.clear_registry(s)
                host.make_host(s, shown.replace("&&", "&").rstrip("\\"))
                setup()
                w = self.show_page_2()
                self.assertEqual(self.page_2_state(w),
                                 {"text": found_text(shown), "next": True, "back": True, "browse": (False, False)})
                # What a static text draws is its caption with "&&" as one "&" only without SS_NOPREFIX.
                self.assertFalse(w.control("StaticText3")["style"] & SS_NOPREFIX)
                self.assertClosesWithZero(w, w.close_box)

    def test_a_path_too_wide_for_the_box_without_a_space_is_drawn_shortened_with_its_end(self):
        # A line breaks only where a word may end (a space; Wine breaks before a backslash too): a folder
        # name wider than the box would be drawn cut at the box's right edge, hiding where it ends.
        # Shortened in its middle, the path's start and its end are both drawn; the caption keeps it whole.
        if shutil.which("tesseract") is None:
            self.skipTest("tesseract-ocr is not installed")
        folder = r"C:\Users\Laboratorium_Analiz_Fizykochemicznych_Srodowiskowych_i_Higieny_Pracy_Sorvanik"
        host.make_host(self.session, folder)
        host.set_location(self.session, folder)
        w = self.show_page_2()
        self.assertEqual(w.text("StaticText3"), found_text(folder))
        box = w.settled_picture(w.hwnd("StaticText3"))
        shown = box.read_text()
        box.save_png(winenv.ARTIFACTS / "page2-path-without-spaces.png")
        found = [shown.find(word) for word in ("Lokalizacja", "Users", "Sorvanik", "Dalej")]
        self.assertNotIn(-1, found, f"read {shown!r}; see {winenv.ARTIFACTS}/page2-path-without-spaces.png")
        self.assertEqual(found, sorted(found), f"read {shown!r}")
        self.assertClosesWithZero(w, w.close_box)

    def test_no_location_offers_the_browse_button(self):
        s = self.session
        elsewhere = r"C:\Sorvanik"
        cases = [
            ("no key", lambda: None),
            ("key only under HKEY_LOCAL_MACHINE",
             lambda: (host.set_location(s, elsewhere, key=r"HKLM\ArSorvanik"),
                      host.set_location(s, elsewhere, key=r"HKLM\Software\ArSorvanik"))),
            ("key under Software", lambda: host.set_location(s, elsewhere, key=r"HKCU\Software\ArSorvanik")),
            ("key without the value", lambda: s.wine("reg", "add", host.KEY, "/v", "Inna", "/d", elsewhere, "/f")),
        ]
        for name, setup in cases:
            with self.subTest(name):
                host.clear_registry(s)
                setup()
                w = self.show_page_2()
                self.assertEqual(self.page_2_state(w),
                                 {"text": NOT_FOUND, "next": False, "back": True, "browse": (True, True)})
                self.assertEqual(w.text("Edit1"), "")
                self.assertFalse(w.enabled("Edit1"))
                self.assertEqual(w.dialogs(), [], "no message box")
                self.assertClosesWithZero(w, w.close_box)

    def test_value_without_a_folder_keeps_next_disabled(self):
        # An empty string, and a value of another type without data, name no folder.
        s = self.session
        cases = [
            ("empty REG_SZ", lambda: host.set_location(s, "")),
            ("REG_DWORD without data", lambda: host.import_reg(s, "[HKEY_CURRENT_USER\\ArSorvanik]\r\n"
                                                                  "\"Lokalizacja\"=hex(4):\r\n")),
        ]
        for name, setup in cases:
            with self.subTest(name):
                host.clear_registry(s)
                setup()
                w = self.show_page_2()
                state = self.page_2_state(w)
                self.assertEqual((state["next"], state["browse"]), (False, (True, True)))
                self.assertEqual(w.dialogs(), [], "no message box")
                self.assertClosesWithZero(w, w.close_box)

    def test_value_of_another_type_shows_the_error_box_once_and_offers_the_browse_button(self):
        s = self.session
        for kind, data in (("REG_DWORD", "1"), ("REG_MULTI_SZ", r"C:\Sorvanik")):
            with self.subTest(kind):
                host.clear_registry(s)
                host.set_location(s, data, kind)
                w = self.start()
                w.click("BitBtn2")
                box = w.wait_dialog()
                self.assertEqual(box["text"], wizard.APP_TITLE)
                self.assertIn(box["owner"], [t["hwnd"] for t in w.top_level()], "owned by the program")
                parts = {c["id"]: c for c in w.dialog_children(box)}
                self.assertEqual(parts[MESSAGE_TEXT_ID]["text"], SHOWN["kInvalidDataType"])
                self.assertEqual(parts[IDOK]["text"], "OK")
                self.assertErrorIcon(w, parts[MESSAGE_ICON_ID], kind)
                assertModalOverEveryWindow(self, w, box)
                w.press_dialog_button(box, IDOK)
                w.wait_page(1)
                self.assertIsNone(w.proc.poll(), "the closes asked for while the box was open are not carried out")
                expected = {"text": UNREADABLE, "next": False, "back": True, "browse": (True, True)}
                self.assertEqual(self.page_2_state(w), expected)

                # The search is over: a value fixed in the meantime is not read, no second box.
                host.clear_registry(s)
                host.set_location(s, r"C:\Sorvanik")
                w.click("BitBtn1")
                w.wait_page(0)
                w.next_to_page(1)
                self.assertEqual(w.dialogs(), [])
                self.assertEqual(self.page_2_state(w), expected)
                self.assertClosesWithZero(w, w.close_box)

    def assertErrorIcon(self, w, icon, name):
        # The platform's error icon is the red one (warning is yellow, information blue).
        colours = w.picture(icon["hwnd"]).colours()
        red = sum(n for (r, g, b), n in colours.items() if r > 150 and g < 90 and b < 90)
        self.assertGreater(red, 100, f"error icon for {name}")

    def test_value_changed_between_two_showings_is_not_read_again(self):
        host.make_host(self.session, r"C:\Pierwszy")
        host.make_host(self.session, r"C:\Drugi")
        host.set_location(self.session, r"C:\Pierwszy")
        w = self.show_page_2()
        w.click("BitBtn1")
        w.wait_page(0)
        host.set_location(self.session, r"C:\Drugi")
        w.next_to_page(1)
        self.assertEqual(w.text("StaticText3"), found_text(r"C:\Pierwszy"))
        self.assertClosesWithZero(w, w.close_box)


class FolderDialogTest(base.WizardTestCase):
    def setUp(self):
        super().setUp()
        # The program's own folder holds a SZABLONY folder, as the host's would.
        self.own = wizard.INSTALL_DIR
        (self.session.unix_path(self.own) / "SZABLONY").mkdir(exist_ok=True)

    def browse(self, w, then, up=False):
        w.click("BitBtn5")
        dialog = w.wait_dialog()
        if up:
            w.choose_folder_above(dialog)
        w.press_dialog_button(dialog, then)
        winenv.wait_for(w.responsive, what="the program after the dialog")
        return dialog

    def page(self, w):
        return w.text("Edit1"), w.text("StaticText3"), w.enabled("BitBtn2")

    def test_dialog_starts_at_the_program_folder_every_time(self):
        w = self.start()
        w.next_to_page(1)

        # Cancel before any choice: still no folder.
        w.click("BitBtn5")
        dialog = w.wait_dialog()
        texts = [c["text"] for c in w.dialog_children(dialog)]
        self.assertIn(SHOWN["kBrowsePrompt"], texts)
        self.assertFalse(w.window()["enabled"], "the wizard is disabled while the dialog is open")
        self.assertIn(dialog["owner"], [t["hwnd"] for t in w.top_level()], "owned by the program")
        w.screenshot("folder-dialog", dialog["hwnd"])
        w.press_dialog_button(dialog, IDCANCEL)
        winenv.wait_for(w.responsive, what="the program after the dialog")
        self.assertEqual(self.page(w)[0::2], ("", False))

        # OK at once takes the preselected folder: the program's own. Closes asked for while the
        # dialog is open change nothing, and the choice is kept.
        w.click("BitBtn5")
        dialog = w.wait_dialog()
        assertModalOverEveryWindow(self, w, dialog)
        w.press_dialog_button(dialog, IDOK)
        winenv.wait_for(w.responsive, what="the program after the dialog")
        self.assertIsNone(w.proc.poll())
        self.assertEqual(self.page(w), (self.own, PRESS_NEXT, True))
        self.assertTrue(w.window()["enabled"])
        self.assertTrue(w.driver.call("info", w.window()["owner"])["window"]["enabled"])
        # The shell, once loaded for the dialog, stays loaded.
        self.assertIn("shell32.dll", w.driver.call("modules", w.pid)["modules"])

        # Up one level to the drive's root, which holds no SZABLONY: no folder, Next off.
        self.browse(w, IDOK, up=True)
        self.assertEqual(self.page(w), ("C:", SHOWN["kNoTemplatesFolder"], False))

        # The dialog starts at the program's folder again, not at the last choice.
        self.browse(w, IDOK)
        self.assertEqual(self.page(w), (self.own, PRESS_NEXT, True))

        # Cancel after a choice keeps it.
        self.browse(w, IDCANCEL)
        self.assertEqual(self.page(w), (self.own, PRESS_NEXT, True))
        self.assertTrue(w.visible("BitBtn5"), "the browse button stays")
        self.assertClosesWithZero(w, w.close_box)

    def test_program_on_a_drive_root_gives_a_two_character_folder(self):
        drive_dir = self.session.drive_folder("r")
        for old in drive_dir.iterdir():
            shutil.rmtree(old) if old.is_dir() else old.unlink()
        (drive_dir / "SZABLONY").mkdir()
        shutil.copyfile(winenv.INSTALATOR_EXE, drive_dir / "Instalator.exe")

        w = self.start(r"R:\Instalator.exe")
        w.next_to_page(1)
        self.browse(w, IDOK)
        self.assertEqual(self.page(w), ("R:", PRESS_NEXT, True))
        # And the run writes below that root.
        w.next_to_page(2, timeout=120)
        self.assertIn("W2QY", w.text("StaticText6"))
        self.assertEqual((drive_dir / "SZABLONY" / "AAA.rtf").read_bytes(), host.template_bytes("AAA"))
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))


if __name__ == "__main__":
    unittest.main()
