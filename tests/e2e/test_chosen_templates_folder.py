"""A user asked for the host's folder often picks its SZABLONY folder instead: the folder above it
is then taken as the host's folder, the page says so, and the run writes every template into the
very folder that was picked. Chosen through the real folder dialog."""

import os
import shutil
import time
import unittest

import base
import host
import wizard
import winenv
from texts import SHOWN

IDOK = 1
SUCCESS_TEXT = SHOWN["kOpening"] + "\r" + SHOWN["kSuccess"] + "\r\r" + SHOWN["kNetworkReminder"]


class ChosenTemplatesFolderTest(base.WizardTestCase):
    def test_the_hosts_templates_folder_chosen_gives_the_folder_above_it(self):
        root = self.make_host(registered=False)
        # The program was saved into a folder inside SZABLONY, so that the dialog, which opens at the
        # program's own folder, is one level up from SZABLONY itself.
        exe = wizard.install(self.session, windows_dir=base.HOST_DIR + r"\SZABLONY\Pobrane")
        self.addCleanup(shutil.rmtree, root / "SZABLONY" / "Pobrane", True)
        # Made a day ago, as a host's folders are made long before: Wine's dialog, asked once, then
        # fails to select the folder it opens at; folders made a moment ago it finds at once.
        a_day_ago = time.time() - 24 * 3600
        for folder in (root, root / "SZABLONY", root / "SZABLONY" / "Pobrane"):
            os.utime(folder, (a_day_ago, a_day_ago))
        w = self.start(exe)
        w.next_to_page(1)
        self.assertEqual(w.text("StaticText3"), SHOWN["kNotFound"])
        w.click("BitBtn5")
        dialog = w.wait_dialog()
        w.choose_folder_above(dialog)
        w.press_dialog_button(dialog, IDOK)
        winenv.wait_for(w.responsive, what="the program after the dialog")
        self.assertEqual((w.text("Edit1"), w.text("StaticText3"), w.enabled("BitBtn2")),
                         (base.HOST_DIR, SHOWN["kTemplatesFolderChosen"] + "\r" + SHOWN["kPressNext"], True))
        w.screenshot("templates-folder-chosen")
        w.next_to_page(2, timeout=120)
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        written = {p.name: p.read_bytes() for p in (root / "SZABLONY").iterdir() if p.is_file()}
        self.assertEqual(written, {n + ".rtf": host.template_bytes(n) for n in host.manifest_names()})
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))


if __name__ == "__main__":
    unittest.main()
