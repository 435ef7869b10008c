"""Page 3 with real files: the whole walk writes all 432 templates byte for byte, and the run
meets the faults of a real machine: no SZABLONY folder, read-only/hidden/system targets, a target
another program holds open, a disk that fills up part-way, the user's own files under names like
our temporary files, a leftover of a killed run, the longest path a direct write could create and
a template whose size cannot be read."""

import os
import signal
import struct
import subprocess
import time
import unittest

import base
import host
from texts import SHOWN

OPENING, SUCCESS = SHOWN["kOpening"], SHOWN["kSuccess"]
REMINDER, FAILURE = SHOWN["kNetworkReminder"], SHOWN["kFailure"]
SUCCESS_TEXT = OPENING + "\r" + SUCCESS + "\r\r" + REMINDER
FAILURE_TEXT = OPENING + "\r" + FAILURE

READONLY, HIDDEN, SYSTEM, ARCHIVE = 0x1, 0x2, 0x4, 0x20
OLD = b"{\\rtf1 stary szablon}\r\n"
UNRELATED = {"Moj.rtf": b"{\\rtf1 moj}", "notatki.txt": b"nie ruszac", "stare/AAA.rtf": b"{\\rtf1 kopia}"}

NAMES = host.manifest_names()


def relative_path(entry):
    """Entry numbers count from 1, as the manifest does."""
    return "\\SZABLONY\\" + NAMES[entry - 1] + ".rtf"


def with_resource_size_zero(exe, name):
    """A copy of the executable's bytes in which the RCDATA resource `name` has the size 0, so
    that SizeofResource answers 0 for it while FindResource still finds it."""
    data = bytearray(exe)
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    directories = optional + (96 if struct.unpack_from("<H", data, optional)[0] == 0x10B else 112)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]

    def offset(rva):
        for i in range(sections):
            size, address, _, raw = struct.unpack_from("<IIII", data, optional + optional_size + 40 * i + 8)
            if address <= rva < address + size:
                return rva - address + raw
        raise ValueError(f"RVA {rva:#x} is in no section")

    base = offset(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", data, base + directory + 12)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * i)
            if key & 0x80000000:
                at = base + (key & 0x7FFFFFFF)
                length = struct.unpack_from("<H", data, at)[0]
                key = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield key, target

    def child(directory, key):
        return next(target for k, target in entries(directory) if k == key) & 0x7FFFFFFF

    names = child(0, 10)  # RT_RCDATA
    languages = child(names, name)
    for _, data_entry in entries(languages):
        struct.pack_into("<I", data, base + data_entry + 4, 0)
    return bytes(data)


class DeploymentTest(base.WizardTestCase):
    def setUp(self):
        super().setUp()
        self.templates = {name: host.template_bytes(name) for name in NAMES}

    def run_wizard(self, w):
        w.next_to_page(1)
        w.next_to_page(2, timeout=120)

    def target(self, root, entry):
        return root / "SZABLONY" / (NAMES[entry - 1] + ".rtf")

    def windows_target(self, entry, host_dir=base.HOST_DIR):
        return host_dir + relative_path(entry)

    def put_unrelated(self, root):
        for rel, data in UNRELATED.items():
            path = root / "SZABLONY" / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)

    def assertAllWritten(self, root):
        folder = root / "SZABLONY"
        on_disk = {p.name for p in folder.iterdir() if p.is_file()}
        # Exact names, letter case included, and nothing else left behind (no temporary files).
        self.assertEqual(on_disk - {"Moj.rtf", "notatki.txt"}, {n + ".rtf" for n in NAMES})
        wrong = [n for n in NAMES if (folder / (n + ".rtf")).read_bytes() != self.templates[n]]
        self.assertFalse(wrong, f"{len(wrong)} templates differ from templates/, e.g. {wrong[:5]}")

    def test_whole_walk_writes_every_template_and_leaves_other_files_alone(self):
        # Every target is there before the run, dated long ago: every other one with old bytes,
        # the rest already with the template's own bytes. Each must come out with the template's
        # bytes and the time of this run, so no entry can be skipped unseen, not even one whose
        # file already held the right bytes. The user's own files keep their bytes and their time.
        root = self.make_host()
        self.put_unrelated(root)
        for entry in range(1, 433):
            self.target(root, entry).write_bytes(OLD if entry % 2 else self.templates[NAMES[entry - 1]])
        long_ago = time.mktime((2001, 1, 1, 12, 0, 0, 0, 0, -1))
        old_files = [self.target(root, e) for e in range(1, 433)] + [root / "SZABLONY" / rel for rel in UNRELATED]
        for path in old_files:
            os.utime(path, (long_ago, long_ago))
        started = time.time() - 1  # the file system's clock may round down
        w = self.start()
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        self.assertEqual(w.text("StaticText4"), "")
        self.assertEqual(w.buttons(), (False, False, False))
        self.assertTrue(w.enabled("BitBtn4"))
        self.assertAllWritten(root)
        stale = [e for e in range(1, 433) if self.target(root, e).stat().st_mtime < started]
        self.assertEqual(stale, [], "entries whose target this run did not write")
        for rel, data in UNRELATED.items():
            path = root / "SZABLONY" / rel
            self.assertEqual((path.read_bytes(), path.stat().st_mtime), (data, long_ago), rel)
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_progress_line_repaints_while_input_waits_for_the_end(self):
        # While the run goes on the program's thread answers nothing, so the screen is watched
        # directly; a click on Anuluj during the run must only be seen after it, when Next's
        # handler has disabled that button. The whole run takes less time than a few pictures
        # of the screen, so the program is stopped while each is taken and then let run a few
        # milliseconds: the line is seen at many points of one run.
        self.make_host()
        w = self.start()
        w.next_to_page(1)
        form, cancel, progress = w.window(), w.control("BitBtn3"), w.hwnd("StaticText4")
        cancel_x = cancel["client_rect"]["x"] + cancel["client_rect"]["w"] // 2
        cancel_y = cancel["client_rect"]["y"] + cancel["client_rect"]["h"] // 2
        self.assertTrue(form["enabled"])
        blank = w.picture(progress).rows
        def cancel_enabled():  # asked without a message, which the busy program would not answer
            return w.driver.call("state", cancel["hwnd"])["enabled"]

        w.click("BitBtn2")
        seen, clicked_during_run = [], False
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            os.kill(w.proc.pid, signal.SIGSTOP)
            try:
                if not cancel_enabled():
                    break
                rows = w.picture(progress).rows
                if rows != blank and rows not in seen:
                    seen.append(rows)
                if len(seen) == 2 and not clicked_during_run:
                    w.driver.call("click_at", cancel_x, cancel_y)
                    clicked_during_run = cancel_enabled()
            finally:
                os.kill(w.proc.pid, signal.SIGCONT)
            time.sleep(0.002)
        w.wait_page(2)
        self.assertGreaterEqual(len(seen), 3, "the progress line shows the paths as it goes")
        self.assertTrue(clicked_during_run, "the click came while the run was going on")
        self.assertIsNone(w.proc.poll(), "the click on Anuluj was not handled during the run")
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_the_last_path_and_the_end_of_the_run_are_painted(self):
        # The progress line is painted no more than once a frame, however often its text changes.
        # Whatever the run ends with must still reach the screen before the user looks: what is
        # shown after the run is what the window paints when asked to paint itself whole again.
        # A failure part-way leaves its template's path on the line, a success an empty line.
        failing_entry = 300
        cases = [("success", None, "", SUCCESS_TEXT), ("failure part-way", failing_entry,
                                                        relative_path(failing_entry), FAILURE_TEXT)]
        for what, held_entry, progress_text, result_text in cases:
            with self.subTest(what):
                root = self.make_host()
                if held_entry:
                    self.target(root, held_entry).write_bytes(OLD)
                    held = self.windows_target(held_entry)
                    self.session.driver.call("hold", held)
                w = self.start()
                try:
                    self.run_wizard(w)
                    self.assertEqual((w.text("StaticText6"), w.text("StaticText4")), (result_text, progress_text))
                    progress = w.hwnd("StaticText4")
                    after_run = w.settled_picture(progress)
                    self.session.driver.call("redraw", progress)
                    repainted = w.settled_picture(progress)
                    self.assertTrue(after_run.same_as(repainted), "the line shows what the run ended with")
                    self.assertEqual(len(after_run.colours()) > 1, bool(progress_text), "a path is drawn")
                finally:
                    w.kill()
                    if held_entry:
                        self.session.driver.call("release", held)

    def test_registry_folder_with_a_trailing_backslash_still_reaches_its_templates_folder(self):
        # The value is used unchanged, so every target path has a doubled backslash.
        root = self.make_host(registered=False)
        host.set_location(self.session, base.HOST_DIR + "\\")
        w = self.start()
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        self.assertAllWritten(root)
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_templates_folder_gone_before_the_run_writes_nothing(self):
        # Page 2 finds the folder; it is removed before Next is pressed.
        root = self.make_host()
        w = self.start()
        w.next_to_page(1)
        (root / "SZABLONY").rmdir()
        w.next_to_page(2, timeout=120)
        self.assertEqual(w.text("StaticText6"), FAILURE_TEXT)
        self.assertEqual(w.text("StaticText4"), relative_path(1))
        self.assertEqual(w.buttons(), (True, False, False))
        self.assertEqual(list(root.iterdir()), [], "no folder created, nothing written")
        self.assertClosesWithZero(w, w.close_box)

    def test_read_only_hidden_and_system_targets_are_overwritten(self):
        root = self.make_host()
        attributes = {1: READONLY, 2: HIDDEN, 3: SYSTEM, 167: READONLY | HIDDEN | SYSTEM}
        for entry, attrs in attributes.items():
            self.target(root, entry).write_bytes(OLD)
            self.session.driver.call("setattrib", self.windows_target(entry), attrs)
            got = self.session.driver.call("attrib", self.windows_target(entry))["attributes"]
            self.assertEqual(got & attrs, attrs, "set up")
        w = self.start()
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        for entry in attributes:
            got = self.session.driver.call("attrib", self.windows_target(entry))["attributes"]
            self.assertEqual(got & (READONLY | HIDDEN | SYSTEM), 0, NAMES[entry - 1])
        self.assertAllWritten(root)
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_target_held_open_fails_at_that_entry_then_back_and_next_complete(self):
        root = self.make_host()
        k = 100
        for entry in (k, k + 1):
            self.target(root, entry).write_bytes(OLD)
        held = self.windows_target(k)
        self.session.driver.call("hold", held)
        self.addCleanup(self.session.driver.call, "release", held, check=False)

        w = self.start()
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), FAILURE_TEXT)
        self.assertEqual(w.text("StaticText4"), relative_path(k))
        self.assertEqual(w.buttons(), (True, False, False))
        written = [e for e in range(1, 433) if self.target(root, e).exists()
                   and self.target(root, e).read_bytes() == self.templates[NAMES[e - 1]]]
        self.assertEqual(written, list(range(1, k)), "entries before k written, none after")
        self.assertEqual(self.target(root, k).read_bytes(), OLD, "the held target keeps its contents")
        self.assertEqual(self.target(root, k + 1).read_bytes(), OLD, "later targets untouched")
        self.assertEqual(len(list((root / "SZABLONY").iterdir())), k + 1, "no temporary file left")

        self.session.driver.call("release", held)
        w.click("BitBtn1")
        w.wait_page(1)
        self.assertEqual(w.buttons(), (True, True, True))
        w.next_to_page(2, timeout=120)
        self.assertEqual(w.text("StaticText6"), FAILURE_TEXT + SUCCESS_TEXT)
        self.assertEqual(w.buttons(), (False, False, False))
        self.assertAllWritten(root)
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_users_files_under_temporary_names_are_left_alone(self):
        # A file or a folder of the user's named as a temporary file is now, or was before, named:
        # nothing of it is overwritten, moved or removed, and the run is not stopped by it.
        root = self.make_host()
        folder = root / "SZABLONY"
        theirs = {"AAA.rtf.tv~": b"moje notatki", "AAA.~00": b"moje", NAMES[2] + ".~00": b"{\\rtf1 moj}"}
        for name, data in theirs.items():
            (folder / name).write_bytes(data)
        for name in (NAMES[1] + ".rtf.tv~", NAMES[1] + ".~00", NAMES[1] + ".~01"):
            (folder / name).mkdir()
            (folder / name / "w.txt").write_bytes(b"w folderze")
        before = host.snapshot(folder)
        w = self.start()
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        after = host.snapshot(folder)
        self.assertEqual({k: v for k, v in after.items() if k in before}, before)
        self.assertEqual(set(after) - set(before), {n + ".rtf" for n in NAMES} - set(before), "nothing else left")
        self.assertEqual([n for n in NAMES if after[n + ".rtf"] != self.templates[n]], [])
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_leftover_of_a_killed_run_does_not_block_and_is_removed(self):
        root = self.make_host()
        self.put_unrelated(root)
        folder = root / "SZABLONY"
        first, second = NAMES[0], NAMES[1]
        (folder / (first + ".~00")).write_bytes(self.templates[first][: len(self.templates[first]) // 2])
        (folder / (second + ".~00")).write_bytes(b"")
        w = self.start()
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        self.assertAllWritten(root)
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_longest_target_a_direct_write_could_create_is_written(self):
        # The host folder is as deep as it can be for the longest target to stay within 259
        # characters; the temporary file beside it must fit as well. Wine takes longer paths than
        # Windows does, so the temporary name's length itself is checked by the native tests.
        longest = max(len(relative_path(e)) for e in range(1, 433))
        host_dir = base.HOST_DIR + "\\"
        while len(host_dir) + 51 + longest < 259:
            host_dir += "G" * 50 + "\\"
        host_dir += "g" * (259 - longest - len(host_dir))
        self.assertEqual(len(host_dir) + longest, 259)
        root = self.make_host(host_dir)
        w = self.start()
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), SUCCESS_TEXT)
        self.assertAllWritten(root)
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))

    def test_template_whose_size_cannot_be_read_is_a_failure(self):
        k = 5
        exe = self.session.unix_path(r"C:\Zepsuty") / "Instalator.exe"
        exe.parent.mkdir(exist_ok=True)
        exe.write_bytes(with_resource_size_zero(self.exe_bytes(), f"PLIK{k}T"))
        root = self.make_host()
        self.target(root, k).write_bytes(OLD)
        w = self.start(r"C:\Zepsuty\Instalator.exe")
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), FAILURE_TEXT)
        self.assertEqual(w.text("StaticText4"), relative_path(k - 1), "the failure struck opening entry k")
        self.assertEqual(self.target(root, k).read_bytes(), OLD)
        self.assertEqual(sorted(p.name for p in (root / "SZABLONY").iterdir()),
                         sorted(NAMES[e - 1] + ".rtf" for e in range(1, k + 1)))
        self.assertClosesWithZero(w, w.close_box)

    def exe_bytes(self):
        return self.session.unix_path(self.exe).read_bytes()

    def test_disk_filling_up_part_way_leaves_no_template_truncated(self):
        # A small tmpfs behind drive X: fills up for real. Every target starts as a hard link to
        # one old file, so replacing one frees nothing and the disk runs out part-way; a target
        # written in place instead would change all of them at once.
        mount_point = self.session.drive_folder("x")
        pages = 2 + sum(-(-len(self.templates[n]) // 4096) for n in NAMES[:150])
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={pages * 4096}", "tmpfs", str(mount_point)],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if mounted.returncode != 0:
            self.skipTest("cannot mount a tmpfs here (needs root)")
        self.addCleanup(subprocess.run, ["umount", "-l", str(mount_point)])
        host_dir = r"X:\Host"
        folder = mount_point / "Host" / "SZABLONY"
        folder.mkdir(parents=True)
        old = mount_point / "Host" / "old.rtf"
        old.write_bytes(OLD)
        for name in NAMES:
            os.link(old, folder / (name + ".rtf"))
        host.set_location(self.session, host_dir)

        w = self.start()
        self.run_wizard(w)
        self.assertEqual(w.text("StaticText6"), FAILURE_TEXT)
        self.assertEqual(w.buttons(), (True, False, False))
        state = []
        for name in NAMES:
            data = (folder / (name + ".rtf")).read_bytes()
            self.assertTrue(data in (OLD, self.templates[name]), f"{name} is neither the old nor the new template")
            state.append(data == self.templates[name])
        new_count = state.index(False) if False in state else len(state)
        self.assertTrue(1 < new_count < len(NAMES), f"the disk should fill up part-way, not after {new_count}")
        self.assertNotIn(True, state[new_count:], "entries after the failure untouched")
        self.assertEqual(w.text("StaticText4"), relative_path(new_count + 1))
        self.assertEqual(sorted(p.name for p in folder.iterdir()), sorted(n + ".rtf" for n in NAMES),
                         "no temporary file left")
        self.assertClosesWithZero(w, w.close_box)


if __name__ == "__main__":
    unittest.main()
