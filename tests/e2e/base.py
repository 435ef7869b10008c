"""The test case every end-to-end test builds on: a shared Wine session, a clean registry, a demo
host installation and a running wizard that is always ended afterwards."""

import unittest

import host
import winenv
import wizard

HOST_DIR = r"C:\Sorvanik"


class SessionTestCase(unittest.TestCase):
    """Each test starts with the session's registry cleared and ends with every wizard it put in `self.wizards`
    killed. The class's setUpClass sets `session`: the shared Wine session here, the emulated 32-bit one for the
    shipped program."""

    def setUp(self):
        self.session.revive()
        host.clear_registry(self.session)
        self.wizards = []

    def tearDown(self):
        for w in self.wizards:
            w.kill()


class WizardTestCase(SessionTestCase):
    @classmethod
    def setUpClass(cls):
        if not winenv.INSTALATOR_EXE.exists():
            raise unittest.SkipTest(f"{winenv.INSTALATOR_EXE} is not built")
        cls.session = winenv.session()
        cls.exe = wizard.install(cls.session)

    def start(self, exe=None):
        w = wizard.Wizard(self.session, exe or self.exe)
        self.wizards.append(w)
        return w

    def make_host(self, windows_dir=HOST_DIR, registered=True, with_templates_folder=True):
        root = host.make_host(self.session, windows_dir, with_templates_folder)
        if registered:
            host.set_location(self.session, windows_dir)
        return root

    def hold_first_target(self):
        """Another program holds the host's first template open, with old contents in it: a run fails at
        once. Released when the test ends; returns its Windows path, to release it earlier."""
        name = host.manifest_names()[0] + ".rtf"
        (self.session.unix_path(HOST_DIR) / "SZABLONY" / name).write_bytes(b"{\\rtf1 stary}")
        held = HOST_DIR + "\\SZABLONY\\" + name
        self.session.driver.call("hold", held)
        self.addCleanup(self.session.driver.call, "release", held, check=False)
        return held

    def assertClosesWithZero(self, w, how):
        how()
        self.assertEqual(w.wait_exit(), 0)
