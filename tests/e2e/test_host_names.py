"""The whole walk into host folders whose names are not plain ASCII: Polish letters, letters no
single-byte Polish code page has, and a character that needs two UTF-16 units. The folder comes
from the registry or from the shell's dialog, and every template must land byte for byte."""

import unittest

import base
import host
import wizard
from test_deploy import SUCCESS_TEXT
from test_location import IDOK, found_text

# (case, host folder, how the wizard learns it)
CASES = [
    ("Polish letters", r"C:\Pracownia Łódź\Sorvanik zażółć gęślą jaźń", "registry"),
    ("outside code page 1250", r"C:\Лабораторія Ωμέγα\Sorvanik", "registry"),
    ("outside the Basic Multilingual Plane", "C:\\Sorvanik \U0001D11E nuty", "registry"),
    ("outside code page 1250, chosen in the dialog", r"C:\Київ\Sorvanik", "dialog"),
]


class HostFolderNameTest(base.WizardTestCase):
    def test_templates_reach_a_host_folder_named_in_any_script(self):
        names = host.manifest_names()
        for case, host_dir, how in CASES:
            with self.subTest(case):
                host.clear_registry(self.session)
                root = self.make_host(host_dir, registered=how == "registry")
                if how == "registry":
                    w = self.start()
                    w.next_to_page(1)
                    self.assertEqual(w.text("StaticText3"), found_text(host_dir))
                else:
                    # The dialog starts at the program's own folder: install it in the host's.
                    w = self.start(wizard.install(self.session, windows_dir=host_dir))
                    w.next_to_page(1)
                    w.click("BitBtn5")
                    w.press_dialog_button(w.wait_dialog(), IDOK)
                    w.wait_page(1)
                    self.assertEqual(w.text("Edit1"), host_dir)
                self.assertTrue(w.enabled("BitBtn2"))
                w.next_to_page(2, timeout=120)
                self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
                folder = root / "SZABLONY"
                written = {p.name: p.read_bytes() for p in folder.iterdir()}
                self.assertEqual(sorted(written), sorted(n + ".rtf" for n in names))
                wrong = [n for n in names if written[n + ".rtf"] != host.template_bytes(n)]
                self.assertEqual(wrong, [], "every template byte for byte")
                self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))


if __name__ == "__main__":
    unittest.main()
