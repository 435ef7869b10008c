"""The shipped 32-bit Instalator.exe itself, started under Wine, where the kernel starts no 32-bit
program and the end-to-end tests run the 64-bit build: what only a 32-bit build can get wrong (a
structure's size or packing, a value cut to 32 bits, code for 32 bits only, the 32-bit toolchain's
exceptions, a resource or manifest of its link) shows on these paths.

- The whole walk from the registry's folder: page 2 names it, all 432 templates byte for byte,
  page 3's texts, the closing button, exit code 0; each page pixel for pixel as its 96-DPI
  reference picture.
- A run that fails (the host's SZABLONY gone after page 2): the failure text, nothing written; back
  to page 2, "..." and the shell's folder dialog (as its reference picture) choose a folder, and
  the run writes there.
- The registry's cases that go through the platform's own calls: a host key users may only read still
  gives the host's folder; a value of another type gives the standard error box, in English, and page 2
  then offers "...".
- Real input on the shipped file: two copies started at once leave one wizard; a double-click on
  page 1's Next stops on page 2; the keyboard alone runs and closes.

Run through qemu, from the repository:
  tools/with_qemu_i386.sh /usr/bin/python3 -m unittest discover -s tests/e2e_i386 -t tests/e2e_i386 -v
(the test command does so where the kernel starts no 32-bit program)."""

import time
import unittest

import shipped  # first: it puts tests/e2e on the path
import appearance
import base
import host
import pictures
import test_location
import winenv
import wizard
from texts import SHOWN

IDOK = 1
MESSAGE_TEXT_ID = 0xFFFF  # the static text of the platform's message box
OUT = winenv.ARTIFACTS / "i386"


class ShippedProgramTest(base.SessionTestCase):
    @classmethod
    def setUpClass(cls):
        reason = shipped.available()
        if reason:
            raise unittest.SkipTest(reason)
        cls.session = shipped.session()
        cls.exe = wizard.install(cls.session, winenv.INSTALATOR_EXE_32)
        OUT.mkdir(parents=True, exist_ok=True)

    def start(self):
        w = shipped.start(self.session, self.exe)
        self.wizards.append(w)
        return w

    def assertLooksLikeItsReference(self, name, picture):
        comparison = pictures.Comparison(pictures.read(appearance.reference_path(name, 96)), picture)
        picture.save_png(OUT / f"{name}-96dpi.png")
        if not comparison.passes:
            comparison.save_difference(OUT / f"{name}-96dpi-difference.png")
        self.assertTrue(comparison.passes, f"{name}: {comparison.describe()}; see {OUT}/{name}-96dpi-difference.png")

    def test_whole_walk_writes_every_template_and_draws_each_page_as_its_reference(self):
        shots = {}
        figures = shipped.whole_walk(self.session, self.exe, shots)
        shipped.record(figures)
        print(f"\nshipped 32-bit program through qemu: window after {figures['to_window']:.1f} s, whole walk"
              f" {figures['seconds']:.1f} s")
        self.assertEqual(figures["page2"], test_location.found_text(shipped.HOST_DIR))
        self.assertEqual(figures["page3"], (shipped.SUCCESS_TEXT, "", (False, False, False)))
        self.assertEqual((figures["wrong"], figures["extra"]), ([], []))
        self.assertEqual(figures["exit_code"], 0)
        for name in ("page1", "page2", "page3"):
            with self.subTest(screen=name):
                self.assertLooksLikeItsReference(name, shots[name])

    def failed_run_then_back_to_page2(self, root):
        """The registry's host loses its SZABLONY after page 2: the run fails and writes nothing, and
        back on page 2, where the folder is checked again, Next stays disabled; returns the running program."""
        w = self.start()
        w.next_to_page(1, timeout=shipped.STEP)
        (root / "SZABLONY").rmdir()
        w.next_to_page(2, timeout=shipped.STEP)
        self.assertEqual(w.text("StaticText6"), shipped.FAILURE_TEXT)
        self.assertEqual(w.buttons(), (True, False, False))
        self.assertEqual(list(root.iterdir()), [], "no folder made, nothing written")

        # Back on page 2 the folder is checked again: it holds no SZABLONY now, so "..." is offered.
        w.click("BitBtn1")
        w.wait_page(1, timeout=shipped.STEP)
        # As a user reads the page before choosing: the emulated program takes seconds to finish
        # showing it, and a click posted meanwhile is not one a person could make.
        winenv.wait_for(w.responsive, timeout=shipped.STEP, what="page 2 shown whole")
        self.assertFalse(w.enabled("BitBtn2"))
        return w

    def test_failed_run_writes_nothing_and_offers_the_folder_button(self):
        root = host.make_host(self.session, shipped.HOST_DIR)
        host.set_location(self.session, shipped.HOST_DIR)
        w = self.failed_run_then_back_to_page2(root)
        self.assertTrue(w.visible("BitBtn5"))
        w.click("BitBtn3")
        self.assertEqual(w.wait_exit(timeout=shipped.STEP), 0)

    def test_failed_run_then_a_folder_chosen_in_the_dialog_is_written(self):
        root = host.make_host(self.session, shipped.HOST_DIR)
        host.set_location(self.session, shipped.HOST_DIR)
        chosen = self.session.unix_path(wizard.INSTALL_DIR) / "SZABLONY"
        chosen.mkdir(exist_ok=True)
        for old in chosen.iterdir():
            old.unlink()
        w = self.failed_run_then_back_to_page2(root)
        w.click("BitBtn5")
        dialog = w.wait_dialog(timeout=shipped.STEP)
        picture = appearance.folder_dialog_picture(w, dialog)
        # OK at once takes the folder the dialog starts at: the program's own.
        w.press_dialog_button(dialog, IDOK)
        winenv.wait_for(w.responsive, timeout=shipped.STEP, what="the program after the dialog")
        self.assertEqual((w.text("Edit1"), w.enabled("BitBtn2")), (wizard.INSTALL_DIR, True))
        w.next_to_page(2, timeout=shipped.STEP)
        self.assertEqual(w.text("StaticText6"), shipped.FAILURE_TEXT + shipped.SUCCESS_TEXT)
        self.assertEqual(shipped.written_wrong(chosen), ([], []))
        self.assertEqual(list(root.iterdir()), [])
        w.click("BitBtn4")
        self.assertEqual(w.wait_exit(timeout=shipped.STEP), 0)
        self.assertLooksLikeItsReference("folder-dialog", picture)


    def key_access(self, access):
        return host.key_access(self.session, access)

    def test_a_key_users_may_only_read_still_gives_the_host_folder(self):
        if not host.KEY_ACCESS_EXE.exists():
            self.skipTest(f"{host.KEY_ACCESS_EXE} is not built")
        host.make_host(self.session, shipped.HOST_DIR)
        host.set_location(self.session, shipped.HOST_DIR)
        self.addCleanup(self.key_access, "all")  # so that the next test can remove the key
        self.assertEqual(self.key_access("read"), "5", "all access is denied")
        w = self.start()
        w.next_to_page(1, timeout=shipped.STEP)
        self.assertEqual((w.text("StaticText3"), w.enabled("BitBtn2"), w.visible("BitBtn5")),
                         (test_location.found_text(shipped.HOST_DIR), True, False))
        w.click("BitBtn3")
        self.assertEqual(w.wait_exit(timeout=shipped.STEP), 0)

    def test_a_value_of_another_type_shows_the_english_error_box_then_offers_the_folder_button(self):
        host.set_location(self.session, "1", "REG_DWORD")
        w = self.start()
        w.click("BitBtn2")
        box = w.wait_dialog(timeout=shipped.STEP)
        parts = {c["id"]: c for c in w.dialog_children(box)}
        self.assertEqual((box["text"], parts[MESSAGE_TEXT_ID]["text"], parts[IDOK]["text"]),
                         (wizard.APP_TITLE, SHOWN["kInvalidDataType"], "OK"))
        w.driver.call("click", parts[IDOK]["hwnd"])
        w.driver.call("wait_gone", box["hwnd"], shipped.STEP * 1000)
        w.wait_page(1, timeout=shipped.STEP)
        self.assertEqual((w.text("StaticText3"), w.enabled("BitBtn2"), w.visible("BitBtn5")),
                         (SHOWN["kUnreadable"], False, True))
        w.click("BitBtn3")
        self.assertEqual(w.wait_exit(timeout=shipped.STEP), 0)

    def test_two_copies_at_once_then_a_double_click_and_the_keyboard_alone_write_every_template(self):
        root = host.make_host(self.session, shipped.HOST_DIR)
        host.set_location(self.session, shipped.HOST_DIR)
        # Two copies started at the same instant, as a double-click on the program's icon with a
        # slow start does: one ends with 0 and leaves the other's window alone on the screen.
        codes, w = wizard.start_two_at_once(self.session, self.exe, timeout=shipped.START,
                                            start_timeout=shipped.START)
        if w:
            self.wizards.append(w)
        self.assertEqual(codes, [0])
        self.assertEqual(len(wizard.forms_on_screen(self.session)), 1)
        winenv.wait_for(w.responsive, timeout=shipped.STEP, what="page 1 shown whole")

        # A double-click on page 1's Next: page 2, which says where the templates go, stays; the
        # emulated program may take both presses before it has drawn page 2, and still only the
        # first one acts.
        r = w.control("BitBtn2")["window_rect"]
        w.driver.call("double_click_at", r["x"] + r["w"] // 2, r["y"] + r["h"] // 2, w.hwnd("TabSheet1"))
        winenv.wait_for(lambda: w.page() not in (None, 0), timeout=shipped.STEP, what="page 1 gone")
        time.sleep(5)  # a run started by the second press would be under way by now
        winenv.wait_for(w.responsive, timeout=shipped.STEP, what="the program, idle")
        self.assertEqual((w.page(), w.buttons()), (1, (True, True, True)))
        self.assertEqual(list((root / "SZABLONY").iterdir()), [])

        # The keyboard alone from here: Enter on the focused Next runs, Enter on "Zamknij." closes.
        winenv.wait_for(lambda: w.focus() == w.hwnd("BitBtn2"), timeout=shipped.STEP, what="the focus on Next")
        w.key("ENTER")
        w.wait_page(2, timeout=shipped.STEP)
        self.assertEqual(w.text("StaticText6"), shipped.SUCCESS_TEXT)
        self.assertEqual(shipped.written_wrong(root / "SZABLONY"), ([], []))
        winenv.wait_for(lambda: w.focus() == w.hwnd("BitBtn4"), timeout=shipped.STEP, what="the focus on Zamknij.")
        time.sleep(1)  # past the double-click time: a press of its own, not the end of the last one
        w.key("ENTER")
        self.assertEqual(w.wait_exit(timeout=shipped.STEP), 0)


if __name__ == "__main__":
    unittest.main()
