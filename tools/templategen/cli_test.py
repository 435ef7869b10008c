"""The command line of templategen, as the template tests and a developer rely on it:

- `--verify` fails (exit 1) and names the file for each kind of difference between a folder and the set: a
  template missing, one with other bytes, a file that is no template of the set; a folder that holds the set
  passes.
- an option it does not know ("--help", "--where" without a name) prints the usage, exits 2 and writes nothing.
- `--where NAME` gives the exact lines (numbered from 1, as an editor shows them) of the roles table and of the
  family's writer.

Run by ctest with the built program: templategen_cli, or
TEMPLATEGEN=build-asan/tools/templategen/templategen /usr/bin/python3 tools/templategen/cli_test.py
"""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
TEMPLATEGEN = str(Path(os.environ.get("TEMPLATEGEN", REPO / "build-asan" / "tools" / "templategen" / "templategen"))
                  .resolve())


def run(*args):
    return subprocess.run([TEMPLATEGEN, *map(str, args)], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def lines_holding(relative, needle):
    """Numbers (from 1) of the lines of a generator source that hold needle, read here, not by the tool."""
    text = (HERE / relative).read_text(encoding="utf-8").splitlines()
    return [n for n, line in enumerate(text, 1) if needle in line]


class VerifyTest(unittest.TestCase):
    def test_each_difference_fails_and_names_its_file(self):
        cases = [  # name, what is done to a copy of templates/, exit code, the line on stderr
            ("intact", lambda d: None, 0, None),
            ("a template missing", lambda d: (d / "AAA.rtf").unlink(), 1, "AAA.rtf: missing"),
            ("a template changed", lambda d: (d / "AAA.rtf").write_bytes((d / "AAA.rtf").read_bytes() + b" "), 1,
             "AAA.rtf: differs from the generator's output"),
            # One character changed, the size kept: only a comparison of the bytes sees it.
            ("a character changed at the same length", lambda d: (d / "AAA.rtf").write_bytes(
                (d / "AAA.rtf").read_bytes().replace(b"rtf1", b"rtf2", 1)), 1,
             "AAA.rtf: differs from the generator's output"),
            ("a file of no template", lambda d: (d / "INNY.rtf").write_bytes(b"{\\rtf1 }"), 1,
             "INNY.rtf: not a template of the set"),
        ]
        for name, change, code, line in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                folder = Path(tmp) / "templates"
                shutil.copytree(REPO / "templates", folder)
                change(folder)
                done = run(folder, "--verify")
                self.assertEqual(done.returncode, code, done.stderr)
                if line:
                    self.assertIn(f"{folder / line}\n", done.stderr)
                else:
                    self.assertEqual(done.stderr, "")


class UsageTest(unittest.TestCase):
    def test_an_option_it_does_not_know_writes_nothing(self):
        for args in [("--help",), ("--where",), ("--verify",), ("-h", "--verify")]:
            with self.subTest(args), tempfile.TemporaryDirectory() as tmp:
                done = subprocess.run([TEMPLATEGEN, *args], cwd=tmp, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                      text=True)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn("usage: templategen", done.stderr)
                self.assertEqual(list(Path(tmp).iterdir()), [])


class WhereTest(unittest.TestCase):
    def test_names_the_exact_lines(self):
        cases = [  # template, its writer, that writer's file
            ("HALASTABNAG", "WriteTabResults", "families/tab_results.cpp"),
            ("HalasTabela3D", "WriteTabelaResults", "families/tabela_results.cpp"),
        ]
        for name, writer, writer_file in cases:
            with self.subTest(name):
                done = run("--where", name)
                self.assertEqual(done.returncode, 0, done.stderr)
                roles = lines_holding("roles/roles.cpp", f'"{name}"')
                writes = lines_holding(writer_file, writer + "(")
                self.assertEqual(len(roles), 1)
                self.assertIn(f"\n  roles table: tools/templategen/roles/roles.cpp:{roles[0]}\n", done.stdout)
                self.assertIn(f"\n  writer:      {writer} in tools/templategen/{writer_file}:"
                              + ", ".join(map(str, writes[:4])) + "\n", done.stdout)


if __name__ == "__main__":
    unittest.main()
