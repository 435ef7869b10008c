"""COM, which only the shell's folder dialog needs, is left out of the start-up: the program's own
start-up code, run by the start-up probe, makes no COM apartment before the window is shown. (The
system's input method starts one of its own when the window is activated, so the probe cannot
tell who starts it after that.) The dialog starts COM for itself when first opened; that it works
each time it is opened is held by test_location."""

import unittest

import base
import winenv

PROBE_EXE = winenv.DRIVEN_BUILD / "tests" / "bench" / "startup_probe.exe"
COM_LINE = "COM started in: "


class StartUpTest(base.WizardTestCase):
    def test_start_up_makes_no_com_apartment_before_the_window_is_shown(self):
        if not PROBE_EXE.exists():
            self.skipTest(f"{PROBE_EXE} is not built")
        output = self.session.wine("Z:" + str(PROBE_EXE).replace("/", "\\"))[1].splitlines()
        steps = [line.partition(" ")[2] for line in output if not line.startswith(COM_LINE)]
        started_in = [line[len(COM_LINE):] for line in output if line.startswith(COM_LINE)]
        self.assertEqual(len(started_in), 1, output)
        shown = steps.index("show and first paint")
        self.assertNotIn(started_in[0], steps[:shown], "COM started before the window was shown")


if __name__ == "__main__":
    unittest.main()
