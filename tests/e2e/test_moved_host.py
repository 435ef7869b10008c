"""The wizard where the host is not where the registry says: a folder moved or reinstalled
elsewhere, one without SZABLONY or with a file of that name, a relative value, a network share
that is not there, a trailing space. Page 2 names the registry's folder and offers the folder
dialog, and a folder chosen there gets all 432 templates. And page 3 after several runs: the
newest result is the one drawn in the box."""

import shutil
import subprocess
import time
import unittest

from PIL import Image

import base
import host
import winenv
import wizard
from test_deploy import FAILURE_TEXT, NAMES, SUCCESS_TEXT
from test_location import PRESS_NEXT, found_text
from texts import SHOWN

IDOK = 1
UNC_FOLDER = r"\\nieistniejacy-serwer\udzial\Sorvanik"


def unusable_text(folder):
    return SHOWN["kRegistryFolderUnusableBefore"] + folder + SHOWN["kRegistryFolderUnusableAfter"]


class MovedHostTest(base.WizardTestCase):
    def setUp(self):
        super().setUp()
        # The folder the dialog preselects, the program's own, is where the user points to.
        self.chosen = self.session.unix_path(wizard.INSTALL_DIR) / "SZABLONY"

    def page_2(self, w):
        return {
            "text": w.text("StaticText3"),
            "next": w.enabled("BitBtn2"),
            "browse": (w.visible("Edit1"), w.visible("BitBtn5")),
            "edit": w.text("Edit1"),
        }

    def assertOffersTheDialog(self, w, value):
        self.assertEqual(self.page_2(w), {"text": unusable_text(value), "next": False, "browse": (True, True),
                                          "edit": ""})
        self.assertEqual(w.dialogs(), [], "no message box")

    def test_registry_folder_without_an_installation_then_a_chosen_folder_gets_every_template(self):
        root = self.session.unix_path(base.HOST_DIR)

        def missing():
            shutil.rmtree(root, ignore_errors=True)

        def templates_as_a_file():
            host.make_host(self.session, base.HOST_DIR, with_templates_folder=False)
            (root / "SZABLONY").write_bytes(b"nie folder")

        cases = [
            ("missing folder", missing, base.HOST_DIR, True),
            ("folder without SZABLONY",
             lambda: host.make_host(self.session, base.HOST_DIR, with_templates_folder=False), base.HOST_DIR, True),
            ("SZABLONY is a file", templates_as_a_file, base.HOST_DIR, True),
            # Whatever the program's current folder holds, a relative value names no particular folder.
            ("relative value", lambda: None, "Instalator", False),
            ("trailing space", lambda: host.make_host(self.session, base.HOST_DIR), base.HOST_DIR + " ", False),
            ("unreachable network share", lambda: None, UNC_FOLDER, False),
        ]
        for what, setup, value, then_browse in cases:
            with self.subTest(what):
                host.clear_registry(self.session)
                setup()
                host.set_location(self.session, value)
                w = self.start()
                try:
                    self.walk(w, what, value, then_browse)
                finally:
                    w.kill()  # a failed case leaves no window behind for the next one

    def walk(self, w, what, value, then_browse):
        started = time.monotonic()
        w.next_to_page(1)
        print(f"{what}: page 2 after {time.monotonic() - started:.2f} s")
        self.assertOffersTheDialog(w, value)
        if not then_browse:
            self.assertClosesWithZero(w, w.close_box)
            return
        shutil.rmtree(self.chosen, ignore_errors=True)
        self.chosen.mkdir(parents=True)
        w.click("BitBtn5")
        w.press_dialog_button(w.wait_dialog(), IDOK)
        winenv.wait_for(w.responsive, what="the program after the dialog")
        self.assertEqual(self.page_2(w), {"text": PRESS_NEXT, "next": True, "browse": (True, True),
                                          "edit": wizard.INSTALL_DIR})
        w.next_to_page(2, timeout=120)
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        written = {p.name: p.read_bytes() for p in self.chosen.iterdir()}
        self.assertEqual(sorted(written), sorted(n + ".rtf" for n in NAMES))
        wrong = [n for n in NAMES if written[n + ".rtf"] != host.template_bytes(n)]
        self.assertEqual(wrong, [], "every template byte for byte")
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_later_showings_check_the_registry_folder_again(self):
        # Installed (or the drive connected) while page 2 waits: page 1 and back finds it.
        shutil.rmtree(self.session.unix_path(base.HOST_DIR), ignore_errors=True)
        host.set_location(self.session, base.HOST_DIR)
        w = self.start()
        w.next_to_page(1)
        self.assertOffersTheDialog(w, base.HOST_DIR)
        host.make_host(self.session, base.HOST_DIR)
        w.click("BitBtn1")
        w.wait_page(0)
        w.next_to_page(1)
        self.assertEqual(self.page_2(w), {"text": found_text(base.HOST_DIR), "next": True, "browse": (False, False),
                                          "edit": ""})

        # The run fails, the folder goes: Back shows page 2 offering the dialog, not a dead end.
        held = self.hold_first_target()
        w.next_to_page(2, timeout=120)
        self.assertEqual(w.text("StaticText6"), FAILURE_TEXT)
        self.session.driver.call("release", held)
        shutil.rmtree(self.session.unix_path(base.HOST_DIR))
        w.click("BitBtn1")
        w.wait_page(1)
        self.assertOffersTheDialog(w, base.HOST_DIR)
        self.assertClosesWithZero(w, w.close_box)


class ResultInViewTest(base.WizardTestCase):
    def read_box(self, w, name):
        """The text drawn in StaticText6's box, read by OCR from a screenshot of the box alone."""
        png = winenv.ARTIFACTS / f"{name}.png"
        image = w.settled_picture(w.hwnd("StaticText6")).image
        image.resize((image.width * 2, image.height * 2), Image.LANCZOS).save(png)
        print(f"screenshot: {png}")
        read = subprocess.run(["tesseract", str(png), "-", "-l", "pol", "--psm", "6"], capture_output=True,
                              text=True, check=True)
        return " ".join(read.stdout.split())

    def test_newest_result_is_drawn_in_the_box_after_three_failures_and_a_success(self):
        if shutil.which("tesseract") is None:
            self.skipTest("tesseract-ocr is not installed")
        self.make_host()
        held = self.hold_first_target()
        w = self.start()
        w.next_to_page(1)
        w.next_to_page(2, timeout=120)
        # One run fits the box: drawn from the top, as always.
        self.assertIn("Instalacja nakładki", self.read_box(w, "result-one-failure"))
        for _ in range(2):
            w.click("BitBtn1")
            w.wait_page(1)
            w.next_to_page(2, timeout=120)
        self.session.driver.call("release", held)
        w.click("BitBtn1")
        w.wait_page(1)
        w.next_to_page(2, timeout=120)
        # The caption holds every run; what is drawn must end with the newest.
        self.assertEqual(w.text("StaticText6"), FAILURE_TEXT * 3 + SUCCESS_TEXT)
        shown = self.read_box(w, "result-after-three-failures")
        # Single words: the reading of a small bitmap font may miss a letter here and there.
        self.assertIn("komputerach", shown, "the network reminder's last line is in the box")
        self.assertIn("Zainstalowano", shown, "and the success text above it")
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))


if __name__ == "__main__":
    unittest.main()
