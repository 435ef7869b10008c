"""Page 2 with the real registry and the real folder dialog: what the page shows for each kind of
registry entry, the error box for a value of the wrong type, a second showing that does not read
again, and choosing the folder in the shell's dialog, down to a drive's root."""

import shutil
import unittest

import base
import host
import winenv
import wizard

PRESS_NEXT = "Naciśnij przycisk \"Dalej >>\" aby zainstalować nakładkę."
NOT_FOUND = ("Nie odnaleziono rejestru!!!\rProblem z określeniem lokalizacji programu \"Sorvnik\". "
             "Określ lokalizację programu na dysku lub skontaktuj się ze sprzedawcą.")
IDOK, IDCANCEL = 1, 2
MESSAGE_TEXT_ID, MESSAGE_ICON_ID = 0xFFFF, 0x440  # the static texts of the platform's message box


def found_text(folder):
    return "Lokalizacja: " + folder + "\r" + PRESS_NEXT


def reg_sz_hex(text):
    """A .reg hex(1) list: the UTF-16LE bytes of text, which may hold NULs, plus the final NUL."""
    data = (text + "\0").encode("utf-16-le")
    return "hex(1):" + ",".join(f"{b:02x}" for b in data)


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
            ("REG_EXPAND_SZ not expanded",
             lambda: host.set_location(s, r"%SystemDrive%\Sorvanik", "REG_EXPAND_SZ"), r"%SystemDrive%\Sorvanik"),
            ("Polish letters", lambda: host.set_location(s, r"C:\Łódź Żółć\Sorvanik"), r"C:\Łódź Żółć\Sorvanik"),
            ("cut at a NUL inside",
             lambda: host.import_reg(s, "[HKEY_CURRENT_USER\\ArSorvanik]\r\n\"Lokalizacja\"="
                                     + reg_sz_hex("C:\\Sorvanik\0D:\\Inny") + "\r\n"), r"C:\Sorvanik"),
        ]
        for name, setup, folder in cases:
            with self.subTest(name):
                host.clear_registry(s)
                setup()
                w = self.show_page_2()
                self.assertEqual(self.page_2_state(w),
                                 {"text": found_text(folder), "next": True, "back": True, "browse": (False, False)})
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

    def test_value_of_another_type_shows_the_error_box_and_is_searched_again(self):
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
                self.assertFalse(w.window()["enabled"], "the box is modal")
                parts = {c["id"]: c for c in w.dialog_children(box)}
                self.assertEqual(parts[MESSAGE_TEXT_ID]["text"], "Invalid data type for 'Lokalizacja'")
                self.assertEqual(parts[IDOK]["text"], "OK")
                self.assertErrorIcon(w, parts[MESSAGE_ICON_ID], kind)
                w.press_dialog_button(box, IDOK)
                w.wait_page(1)
                # The texts stay as before the showing; no folder is known, so Next stays off.
                self.assertEqual(self.page_2_state(w),
                                 {"text": "Odnaleziono:", "next": False, "back": True, "browse": (True, True)})

                # Leaving the page resets it; the next showing searches again and finds the fixed value.
                w.click("BitBtn1")
                w.wait_page(0)
                self.assertEqual((w.text("StaticText3"), w.control("Edit1")["own_visible"],
                                  w.control("BitBtn5")["own_visible"]), ("", False, False))
                host.clear_registry(s)
                host.set_location(s, r"C:\Sorvanik")
                w.next_to_page(1)
                self.assertEqual(self.page_2_state(w), {"text": found_text(r"C:\Sorvanik"), "next": True,
                                                        "back": True, "browse": (False, False)})
                self.assertClosesWithZero(w, w.close_box)

    def assertErrorIcon(self, w, icon, name):
        # The platform's error icon is the red one (warning is yellow, information blue).
        colours = w.picture(icon["hwnd"]).colours()
        red = sum(n for (r, g, b), n in colours.items() if r > 150 and g < 90 and b < 90)
        self.assertGreater(red, 100, f"error icon for {name}")

    def test_value_changed_between_two_showings_is_not_read_again(self):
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
            tree = [c for c in w.dialog_children(dialog) if c["class"] == "SysTreeView32"][0]
            w.driver.call("tree_parent", tree["hwnd"])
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
        self.assertIn("Wybierz folder:", texts)
        self.assertFalse(w.window()["enabled"], "the wizard is disabled while the dialog is open")
        self.assertIn(dialog["owner"], [t["hwnd"] for t in w.top_level()], "owned by the program")
        w.screenshot("folder-dialog", dialog["hwnd"])
        w.press_dialog_button(dialog, IDCANCEL)
        winenv.wait_for(w.responsive, what="the program after the dialog")
        self.assertEqual(self.page(w)[0::2], ("", False))

        # OK at once takes the preselected folder: the program's own.
        self.browse(w, IDOK)
        self.assertEqual(self.page(w), (self.own, PRESS_NEXT, True))

        # Up one level to the drive's root, which holds no SZABLONY: no folder, Next off.
        self.browse(w, IDOK, up=True)
        edit, text, next_on = self.page(w)
        self.assertEqual((edit, next_on), ("C:", False))
        self.assertIn("SZABLONY", text)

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
