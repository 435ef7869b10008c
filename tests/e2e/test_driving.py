"""Driving the program from outside fails as the program does: a program that ends on the way to a
page fails its test with its own exit code, not with a broken pipe or a window that is gone; and
wizdrive, when it has ended (a crash, a lost display), says why and is started again for the tests
after, which would otherwise all fail for it."""

import unittest

import base
import winenv


class DrivingTest(base.WizardTestCase):
    def test_a_program_that_ends_on_the_way_to_a_page_fails_with_its_exit_code(self):
        self.make_host()
        w = self.start()
        w.proc.kill()
        w.proc.wait()
        with self.assertRaisesRegex(AssertionError, "the program ended with exit code -9 .* for page 2"):
            w.next_to_page(1)

    def test_wizdrive_that_has_ended_says_so_and_is_started_again(self):
        self.session.driver._proc.kill()
        with self.assertRaisesRegex(winenv.DriverError, "wizdrive ended while running 'ping': exit code -9"):
            self.session.driver.call("ping")
        self.session.revive()
        self.assertTrue(self.session.driver.call("ping")["ok"])


if __name__ == "__main__":
    unittest.main()
