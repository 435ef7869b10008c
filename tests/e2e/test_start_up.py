"""COM, which only the shell's folder dialog needs, is left out of the start-up: the program's own
start-up code, run by the start-up probe, makes no COM apartment before the window is shown (the
system's input method starts one when the window is activated), and the folder dialog, which
starts COM for itself, works every time it is opened."""

import unittest

import base
import winenv
import wizard

IDOK = 1
PROBE_EXE = winenv.BUILD_WIN32 / "tests" / "bench" / "startup_probe.exe"
COM_LINE = "COM started in: "


class ComTest(base.WizardTestCase):
    def test_start_up_makes_no_com_apartment_before_the_window_is_shown(self):
        if not PROBE_EXE.exists():
            self.skipTest(f"{PROBE_EXE} is not built")
        output = self.session.wine("Z:" + str(PROBE_EXE).replace("/", "\\"))[1].splitlines()
        steps = [line.partition(" ")[2] for line in output if not line.startswith(COM_LINE)]
        started_in = [line[len(COM_LINE):] for line in output if line.startswith(COM_LINE)]
        shown = steps.index("show and first paint")
        self.assertEqual(len(started_in), 1, output)
        self.assertNotIn(started_in[0], steps[:shown], "COM started before the window was shown")

    def test_folder_dialog_starts_com_for_itself_every_time(self):
        # No registry entry, so page 2 offers the dialog; the program's own folder, which the
        # dialog preselects, holds a SZABLONY folder as the host's would.
        (self.session.unix_path(wizard.INSTALL_DIR) / "SZABLONY").mkdir(exist_ok=True)
        w = self.start()
        w.next_to_page(1)
        for _ in range(2):
            w.click("BitBtn5")
            w.press_dialog_button(w.wait_dialog(), IDOK)
            winenv.wait_for(w.responsive, what="the program after the dialog")
            self.assertEqual((w.text("Edit1"), w.enabled("BitBtn2")), (wizard.INSTALL_DIR, True))
        self.assertClosesWithZero(w, w.close_box)


if __name__ == "__main__":
    unittest.main()
