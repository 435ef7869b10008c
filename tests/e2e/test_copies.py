"""Two copies of the program never break each other. Two copies writing into one folder at once
(two users of one PC, each in a session of their own, or of one network folder) both succeed and
leave every template byte-exact: page 3's run alone, with the program's own file operations, run
twice at the same instant, as the rule of one copy per session would not let the wizard itself."""

import subprocess
import tempfile
import unittest
from pathlib import Path

import base
import host
import winenv
from texts import SHOWN

DEPLOY_ALONE_EXE = winenv.DRIVEN_BUILD / "tests" / "copies" / "deploy_alone.exe"
SUCCESS_TEXT = SHOWN["kOpening"] + "\r" + SHOWN["kSuccess"] + "\r\r" + SHOWN["kNetworkReminder"]
ROUNDS = 10
OLD = b"{\\rtf1 stary szablon}\r\n"


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


class TwoSessionsTest(base.WizardTestCase):
    def test_two_runs_into_one_folder_at_the_same_instant_both_succeed(self):
        if not DEPLOY_ALONE_EXE.exists():
            self.skipTest(f"{DEPLOY_ALONE_EXE} is not built")
        names = host.manifest_names()
        templates = {name: host.template_bytes(name) for name in names}
        exe = windows_path(DEPLOY_ALONE_EXE)
        for round_number in range(ROUNDS):
            with self.subTest(round=round_number):
                root = self.make_host(registered=False)
                folder = root / "SZABLONY"
                # Old contents on every other round: the runs replace files as well as create them.
                if round_number % 2:
                    for name in names:
                        (folder / (name + ".rtf")).write_bytes(OLD)
                go = Path(tempfile.mktemp(prefix="go-", dir=self.session.drive_c))
                copies = [subprocess.Popen(["wine", exe, base.HOST_DIR, windows_path(go)], env=self.session.env,
                                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                           stderr=subprocess.DEVNULL) for _ in range(2)]
                try:
                    for c in copies:
                        self.assertEqual(c.stdout.readline().strip(), b"ready")
                    go.touch()
                    results = [(c.communicate(timeout=120)[0].decode("utf-8"), c.returncode) for c in copies]
                finally:
                    for c in copies:
                        if c.poll() is None:
                            c.kill()
                    go.unlink(missing_ok=True)
                for text, code in results:
                    self.assertEqual((text.replace("\r\n", "\r"), code), (SUCCESS_TEXT, 0))
                self.assertEqual(sorted(p.name for p in folder.iterdir()), sorted(n + ".rtf" for n in names),
                                 "exactly the templates, no temporary file left")
                wrong = [n for n in names if (folder / (n + ".rtf")).read_bytes() != templates[n]]
                self.assertEqual(wrong, [])


if __name__ == "__main__":
    unittest.main()
