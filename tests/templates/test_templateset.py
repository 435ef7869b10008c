"""The shared helpers whose mistakes would hide faults from every reader check: a wrong cut of the page furniture
drops text a reader must show, or keeps text it cannot."""

import unittest

import templateset as ts


class PageFurniture(unittest.TestCase):
    def test_only_properties_headers_and_footers_are_cut(self):
        cases = [  # source, what is left
            ("a{\\header <NAGLOWEK1>}b", "ab"),
            ("a{\\headerl x}{\\headerr y}{\\headerf z}{\\footerl p}{\\footerr q}{\\footerf r}b", "ab"),
            ("a{\\footer x{\\b y}z}b", "ab"),
            ("{\\info{\\title Sprawozdanie z bada\\'f1}{\\author Lab}}<NRC>", "<NRC>"),
            ("a{\\footer x\\}y\\{z}b", "ab"),
            ("{\\headery a}{\\footnote b}{\\*\\header c}", "{\\headery a}{\\footnote b}{\\*\\header c}"),
            ("a{\\header x}{\\b <LP>}{\\footer y}b", "a{\\b <LP>}b"),
        ]
        for src, left in cases:
            with self.subTest(src=src):
                self.assertEqual(ts.without_page_furniture(src), left)

    def test_every_template_keeps_its_kind_and_its_tokens_but_the_page_ones(self):
        page_tokens = {f"<{kind}{n}>" for kind in ("NAGLOWEK", "STOPKA") for n in (1, 2, 3)}
        problems = []
        for name, src in ts.read_sources().items():
            cut = ts.without_page_furniture(src)
            if ts.kind_of(cut) != ts.kind_of(src):
                problems.append(f"{name}: becomes a {ts.kind_of(cut)} document")
            lost = set(ts.TOKEN.findall(src)) - page_tokens - set(ts.TOKEN.findall(cut))
            if lost:
                problems.append(f"{name}: tokens lost {sorted(lost)}")
        self.assertEqual(problems, [])


if __name__ == "__main__":
    unittest.main()
