"""The pages on a Windows whose ANSI code page is not 1250: a German one (1252). A bitmap font asked
for with the default character set has no ą, ę, ł, ń there, so "badań" would be drawn as "bada".
What each page draws is read back with Tesseract OCR, and its words with such letters must be
there. (Wine then draws the pages in another font than under pl_PL, which every other end-to-end
test runs under, as the lab PCs do: so no comparison with the reference pictures here.)"""

import re
import shutil
import subprocess
import unittest

from PIL import Image

import base
import host
import winenv
import wizard
from texts import SHOWN

LOCALE = "de_DE.UTF-8"
OUT = winenv.ARTIFACTS / "code-page-1252"
# Letters of Polish that code page 1252 lacks (it has ó).
NOT_IN_1252 = re.compile("[ąćęłńśźżĄĆĘŁŃŚŹŻ]")
SUCCESS_TEXT = SHOWN["kOpening"] + "\r" + SHOWN["kSuccess"] + "\r\r" + SHOWN["kNetworkReminder"]


def words_not_in_1252(text):
    return {w.strip('.,:;!"()') for w in text.split() if NOT_IN_1252.search(w)}


class OtherCodePageTest(base.WizardTestCase):
    def setUp(self):
        super().setUp()
        if shutil.which("tesseract") is None:
            self.skipTest("tesseract-ocr is not installed")
        available = subprocess.run(["locale", "-a"], stdout=subprocess.PIPE, text=True).stdout.split()
        if "de_DE.utf8" not in available:
            self.skipTest(f"the locale {LOCALE} is not generated (tests/run_all.sh makes it)")
        OUT.mkdir(parents=True, exist_ok=True)

    def read_page(self, w, name):
        """The words drawn on the visible page (the page alone, not Wine's caption), by OCR."""
        page = w.hwnd(wizard.PAGES[w.page()])
        image = w.settled_picture(page).image
        png = OUT / f"{name}.png"
        image.resize((image.width * 2, image.height * 2), Image.LANCZOS).save(png)
        read = subprocess.run(["tesseract", str(png), "-", "-l", "pol", "--psm", "6"], capture_output=True,
                              text=True, check=True)
        return {w.strip('.,:;!"()') for w in read.stdout.split()}

    def test_polish_letters_are_drawn_on_every_page(self):
        # Wine takes a program's ANSI code page from the locale it is started in.
        self.make_host()
        w = wizard.Wizard(self.session, self.exe, env=dict(self.session.env, LANG=LOCALE, LC_ALL=LOCALE))
        self.wizards.append(w)
        read = {"page1": self.read_page(w, "page1")}
        w.next_to_page(1)
        read["page2"] = self.read_page(w, "page2")
        w.next_to_page(2, timeout=120)
        read["page3"] = self.read_page(w, "page3")
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))
        expected = {
            "page1": words_not_in_1252(SHOWN["kIntro"]),
            "page2": words_not_in_1252(SHOWN["kSearching"] + " " + SHOWN["kPressNext"]),
            "page3": words_not_in_1252(SUCCESS_TEXT),
        }
        for name, words in expected.items():
            with self.subTest(screen=name):
                # OCR may misread a letter of a small bitmap font now and then; without the glyphs
                # hardly a word comes out right.
                missing = words - read[name]
                self.assertLessEqual(len(missing), len(words) // 4,
                                     f"not read under {LOCALE}: {sorted(missing)}; see {OUT}/{name}.png")


if __name__ == "__main__":
    unittest.main()
