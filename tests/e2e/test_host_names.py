"""The whole walk into host folders whose names are not plain ASCII: Polish letters, letters no
single-byte Polish code page has, and a character that needs two UTF-16 units. Every template
must land byte for byte.

The folder comes from the registry. Wine's folder dialog does not reliably preselect a folder
made just before it opens (it misses some, Cyrillic and plain ASCII names alike, depending on
timing), so it cannot be driven to them the way test_location.py drives it to C:\Instalator."""

import unittest

import base
import host
from test_deploy import SUCCESS_TEXT
from test_location import found_text

CASES = [
    ("Polish letters", r"C:\Pracownia Łódź\Sorvanik zażółć gęślą jaźń"),
    ("outside code page 1250", r"C:\Лабораторія Ωμέγα\Sorvanik"),
    ("outside the Basic Multilingual Plane", "C:\\Sorvanik \U0001D11E nuty"),
]


class HostFolderNameTest(base.WizardTestCase):
    def test_templates_reach_a_host_folder_named_in_any_script(self):
        names = host.manifest_names()
        for case, host_dir in CASES:
            with self.subTest(case):
                host.clear_registry(self.session)
                root = self.make_host(host_dir)
                w = self.start()
                w.next_to_page(1)
                self.assertEqual(w.text("StaticText3"), found_text(host_dir))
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
