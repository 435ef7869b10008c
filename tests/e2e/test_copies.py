"""Two copies of the program never break each other. In one session a second start brings the
first copy's window to the front and ends with 0, also when both start at the same instant. Two
copies writing into one folder at once (two users of one PC, each in a session of their own, or of
one network folder) both succeed and leave every template byte-exact: that is page 3's run alone,
with the program's own file operations, run twice at the same instant, since the rule of one copy
per session keeps the wizard itself from running twice here."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import base
import host
import winenv
import wizard
from texts import SHOWN

DEPLOY_ALONE_EXE = winenv.DRIVEN_BUILD / "tests" / "copies" / "deploy_alone.exe"
WRITE_RACE_EXE = winenv.DRIVEN_BUILD / "tests" / "copies" / "write_race.exe"
MUTEX_PROBE_EXE = winenv.DRIVEN_BUILD / "tests" / "copies" / "mutex_probe.exe"
# The single-instance mutex's name, without its namespace (app/single_instance_win32.cpp).
MUTEX_NAME = "Tovra.Instalator.SingleInstance"
IDOK, IDCANCEL = 1, 2
SUCCESS_TEXT = SHOWN["kOpening"] + "\r" + SHOWN["kSuccess"] + "\r\r" + SHOWN["kNetworkReminder"]
ROUNDS = 10
OLD = b"{\\rtf1 stary szablon}\r\n"


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


class OneSessionTest(base.WizardTestCase):
    def foreground(self, w):
        return self.session.driver.call("focus", w.form)["foreground"]

    def test_two_copies_started_at_the_same_instant_leave_one_wizard(self):
        root = self.make_host()
        for round_number in range(ROUNDS):
            with self.subTest(round=round_number):
                codes, w = wizard.start_two_at_once(self.session, self.exe)
                try:
                    self.assertEqual(codes, [0])
                    self.assertEqual(len(wizard.forms_on_screen(self.session)), 1)
                    if round_number == ROUNDS - 1:
                        w.next_to_page(1)
                        w.next_to_page(2, timeout=120)
                        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
                        self.assertEqual(sorted(host.snapshot(root / "SZABLONY").items()),
                                         sorted((n + ".rtf", host.template_bytes(n)) for n in host.manifest_names()))
                        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))
                    else:
                        self.assertClosesWithZero(w, lambda: w.click("BitBtn3"))
                finally:
                    if w:
                        w.kill()

    def test_a_second_start_brings_the_first_window_or_its_open_box_to_the_front_and_ends(self):
        # With the folder dialog or the error box open, the form is disabled: the box is what the user
        # must answer, so it comes to the front, not the form behind it.
        s = self.session
        cases = [  # what the first copy has open: the registry it finds, how it opens it, how it is closed
            ("page 2", self.make_host, lambda w: (w.next_to_page(1), w.form)[-1], lambda w, front: None),
            ("the folder dialog", lambda: None,
             lambda w: (w.next_to_page(1), w.click("BitBtn5"), w.wait_dialog()["hwnd"])[-1],
             lambda w, front: w.press_dialog_button({"hwnd": front}, IDCANCEL)),
            ("the error box", lambda: host.set_location(s, "1", "REG_DWORD"),
             lambda w: (w.click("BitBtn2"), w.wait_dialog()["hwnd"])[-1],
             lambda w, front: (w.press_dialog_button({"hwnd": front}, IDOK), w.wait_page(1))),
        ]
        for name, registry, open_it, close_it in cases:
            with self.subTest(name):
                for earlier in self.wizards:
                    earlier.kill()  # a failed case may leave its window open
                host.clear_registry(s)
                registry()
                w = self.start()
                front = open_it(w)
                page = w.page()
                # Another program's window comes to the front over the wizard.
                notepad = subprocess.Popen(["wine", "notepad"], env=s.env, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    other = s.driver.call("find", "Notepad", "", 20000)["window"]["hwnd"]
                    winenv.wait_for(lambda: self.foreground(w) == other, what="the other window in front")
                    second = wizard.start(s, self.exe)
                    self.assertEqual(second.wait(timeout=30), 0)
                    winenv.wait_for(lambda: self.foreground(w) == front, what=f"{name} of the first copy in front")
                    self.assertEqual(len(wizard.forms_on_screen(s)), 1)
                    self.assertEqual(w.page(), page, "the first copy goes on where it was")
                finally:
                    notepad.kill()
                    notepad.wait(10)
                close_it(w, front)
                self.assertClosesWithZero(w, lambda: w.click("BitBtn3"))

    def test_a_copy_whose_mutex_may_not_be_opened_counts_as_running(self):
        # A copy run as administrator (the manifest's highestAvailable) makes the mutex with an access
        # list a user's copy may not open: told "access denied", a second start ends with 0 and no
        # wizard of its own, as for a copy it can see.
        if not MUTEX_PROBE_EXE.exists():
            self.skipTest(f"{MUTEX_PROBE_EXE} is not built")
        holder = subprocess.Popen(["wine", windows_path(MUTEX_PROBE_EXE), "hold", MUTEX_NAME], env=self.session.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(holder.stdout.close)
        self.addCleanup(holder.wait, 10)
        self.addCleanup(holder.stdin.close)
        self.assertEqual(holder.stdout.readline().strip(), b"held")
        second = wizard.start(self.session, self.exe)
        try:
            # It looks for the other copy's window for 10 s before it gives up.
            code = second.wait(timeout=60)
        except subprocess.TimeoutExpired:
            code = None
        forms = wizard.forms_on_screen(self.session)
        if second.poll() is None:
            second.kill()
            second.wait()
        self.assertEqual((code, forms), (0, []), "a wizard of its own beside a copy it may not see")

    def test_the_running_copy_names_its_mutex_in_the_session_namespace(self):
        # Each logged-on user (fast user switching, a terminal server) has a session of their own, and a
        # wizard of their own: the mutex is in the session's namespace (Local\), never the machine's
        # (Global\), where a second user's start would find the first user's copy and end.
        if not MUTEX_PROBE_EXE.exists():
            self.skipTest(f"{MUTEX_PROBE_EXE} is not built")
        w = self.start()
        self.assertEqual(self.session.wine(windows_path(MUTEX_PROBE_EXE), "find", MUTEX_NAME)[1].strip(),
                         "local 1 global 0")
        self.assertClosesWithZero(w, lambda: w.click("BitBtn3"))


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

    def test_a_temporary_name_the_other_copy_lets_go_meanwhile_is_passed_over(self):
        # Two copies at the same instant meet this once in a hundred runs: the first temporary name is
        # taken when asked for and free again a moment later. The fixture makes it come round
        # thousands of times a second.
        if not WRITE_RACE_EXE.exists():
            self.skipTest(f"{WRITE_RACE_EXE} is not built")
        folder = Path(tempfile.mkdtemp(prefix="race-", dir=self.session.drive_c))
        self.addCleanup(shutil.rmtree, folder, True)
        run = subprocess.run(["wine", windows_path(WRITE_RACE_EXE), windows_path(folder)], env=self.session.env,
                             stdin=subprocess.DEVNULL, capture_output=True, timeout=300)
        self.assertEqual((run.stdout.decode().strip(), run.returncode), ("0 of 3000 writes failed", 0))
        self.assertEqual([p.name for p in folder.iterdir()], ["AAA.rtf"], "no temporary file left")
        self.assertEqual((folder / "AAA.rtf").read_bytes(), b"{\\rtf1 szablon}\r\n")


if __name__ == "__main__":
    unittest.main()
