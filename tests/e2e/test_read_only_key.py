"""A host key that an administrator has made read-only for users: the open with all access is
denied (error 5), yet the value can be read, so page 2 finds the host as from any other key. Wine
enforces a key's access list, so the list is set for real, as an administrator would set it."""

import unittest

import base
import host
from texts import SHOWN



class ReadOnlyKeyTest(base.WizardTestCase):
    def key_access(self, access):
        return host.key_access(self.session, access)

    def test_a_key_users_may_only_read_still_gives_the_host_folder(self):
        if not host.KEY_ACCESS_EXE.exists():
            self.skipTest(f"{host.KEY_ACCESS_EXE} is not built")
        self.make_host()
        self.addCleanup(self.key_access, "all")  # so that the next test can remove the key
        self.assertEqual(self.key_access("read"), "5", "all access is denied")
        w = self.start()
        w.next_to_page(1)
        self.assertEqual(w.text("StaticText3"),
                         SHOWN["kLocationPrefix"] + base.HOST_DIR + "\r" + SHOWN["kPressNext"])
        self.assertTrue(w.enabled("BitBtn2"))
        self.assertFalse(w.visible("BitBtn5"))
        self.assertClosesWithZero(w, lambda: w.click("BitBtn3"))


if __name__ == "__main__":
    unittest.main()
