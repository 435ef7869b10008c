"""A release as tools/release.sh makes it, signed with a throwaway certificate made here.

- The program it builds (in a folder of its own, from a copy of the tracked files) has the same bytes as the one in
  build-win32, which must be up to date: two clean builds in two folders agree. It names neither folder, and its
  PE checksum is right before and after signing.
- The signature verifies against the throwaway certificate and no other; SHA256SUMS names the signed file.
- The signed program keeps its manifest, version resource and templates, and under Wine writes all 432 templates
  byte for byte. (Where the machine cannot start Wine's 32-bit loader, the 64-bit build of the same sources is
  signed the same way and run as the end-to-end tests do, and the signed 32-bit program is walked once through
  qemu, as tests/e2e_i386 walks the shipped one.)
- The notes give the version and figures the program carries, and their template lines check a SZABLONY folder.

Run after the cross build: /usr/bin/python3 -m unittest discover -s tests/release -t tests/release -v
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

import pefile

import base
import host
import test_deploy
import test_executable
import winenv
import wizard

RELEASE_TEST = winenv.BUILD_WIN32 / "release-test"
OUT = RELEASE_TEST / "out"
WORK = RELEASE_TEST / "work"
BUILT = WORK / "build" / "app" / "Instalator.exe"
SIGNED = OUT / "Instalator.exe"
PASSWORD = "haslo testowe"
NAMES = host.manifest_names()
TEMPLATE_LINE = re.compile(r"^[0-9a-f]{64}  \S+\.rtf$", re.MULTILINE)


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


def run(*args, **kwargs):
    return subprocess.run([str(a) for a in args], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          **kwargs)


def make_certificate(name, common_name):
    """A self-signed code signing certificate: (its PEM file, a PKCS#12 file of it and its key)."""
    key, pem, pfx = (RELEASE_TEST / f"{name}.{ext}" for ext in ("key", "pem", "pfx"))
    for command in (
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", pem, "-days", "2",
         "-subj", f"/CN={common_name}", "-addext", "extendedKeyUsage=codeSigning"],
        ["openssl", "pkcs12", "-export", "-inkey", key, "-in", pem, "-out", pfx, "-passout", "pass:" + PASSWORD],
    ):
        done = run(*command)
        if done.returncode != 0:
            raise RuntimeError(done.stdout)
    return pem, pfx


def setUpModule():
    if not winenv.INSTALATOR_EXE_32.exists():
        raise unittest.SkipTest(f"{winenv.INSTALATOR_EXE_32} is not built")
    shutil.rmtree(RELEASE_TEST, ignore_errors=True)
    RELEASE_TEST.mkdir(parents=True)
    global MAKER_CERTIFICATE, MAKER_PFX, OTHER_CERTIFICATE
    MAKER_CERTIFICATE, MAKER_PFX = make_certificate("maker", "Pracownia Miarka (test)")
    OTHER_CERTIFICATE, _ = make_certificate("other", "Ktos inny")
    env = dict(os.environ, INSTALATOR_SIGN_PFX=str(MAKER_PFX), INSTALATOR_SIGN_PASSWORD=PASSWORD,
               INSTALATOR_RELEASE_WORK=str(WORK))
    env.pop("INSTALATOR_SIGN_TIMESTAMP_URL", None)  # no network here
    done = run(winenv.REPO / "tools" / "release.sh", "--uncommitted", OUT, env=env)
    print(done.stdout, file=sys.stderr)
    if done.returncode != 0:
        raise RuntimeError(f"tools/release.sh failed:\n{done.stdout}")


class ReproducibleBuildTest(unittest.TestCase):
    def test_a_second_build_in_another_folder_has_the_same_bytes(self):
        first, second = winenv.INSTALATOR_EXE_32.read_bytes(), BUILT.read_bytes()
        differing = [i for i, (a, b) in enumerate(zip(first, second)) if a != b]
        self.assertEqual((len(second), differing[:10]), (len(first), []),
                         f"{BUILT} differs from {winenv.INSTALATOR_EXE_32}")

    def test_no_build_folder_is_named_in_the_program(self):
        folders = [winenv.REPO, WORK / "src", WORK / "build", winenv.BUILD_WIN32]
        for program in (BUILT, SIGNED):
            data = program.read_bytes()
            for folder in folders:
                for encoding in ("utf-8", "utf-16-le"):
                    with self.subTest(program=program.name, folder=str(folder), encoding=encoding):
                        self.assertFalse(str(folder).encode(encoding) in data, "a build path in the program")

    def test_pe_checksum_is_right_before_and_after_signing(self):
        for program in (BUILT, SIGNED):
            with self.subTest(program=str(program)):
                pe = pefile.PE(str(program))
                self.assertNotEqual(pe.OPTIONAL_HEADER.CheckSum, 0)
                self.assertTrue(pe.verify_checksum())


class SignatureTest(unittest.TestCase):
    def test_verifies_against_the_signing_certificate_only(self):
        cases = [  # program, certificate, verifies
            (SIGNED, MAKER_CERTIFICATE, True),
            (SIGNED, OTHER_CERTIFICATE, False),
            (BUILT, MAKER_CERTIFICATE, False),
        ]
        for program, certificate, verifies in cases:
            with self.subTest(program=str(program), certificate=certificate.name):
                done = run("osslsigncode", "verify", "-CAfile", certificate, "-in", program)
                self.assertEqual(done.returncode == 0, verifies, done.stdout)
                if verifies:
                    self.assertIn("Message digest algorithm  : SHA256\n", done.stdout)

    def test_sha256sums_names_the_signed_program(self):
        done = run("sha256sum", "-c", "SHA256SUMS", cwd=OUT)
        self.assertEqual(done.returncode, 0, done.stdout)
        self.assertIn(f"{sha256(SIGNED)}  Instalator.exe\n", (OUT / "SHA256SUMS").read_text())
        self.assertNotEqual(sha256(SIGNED), sha256(BUILT))
        self.assertEqual(sorted(p.name for p in OUT.iterdir()), ["Instalator.exe", "SHA256SUMS", "release-notes.txt"])


class SignedExecutableTest(test_executable.ExecutableTest):
    """Every check of the built executables, on the signed program; and the templates' bytes."""

    @classmethod
    def setUpClass(cls):
        cls.built = {"signed": pefile.PE(str(SIGNED))}
        # The folder the release was built in, whose configuration the program must carry.
        cls.builds = {"signed": WORK / "build"}

    def test_every_template_keeps_its_bytes(self):
        pe = self.built["signed"]
        wrong = [name for n, name in enumerate(NAMES, 1)
                 if test_executable.resource_bytes(pe, test_executable.RT_RCDATA, f"PLIK{n}T")
                 != host.template_bytes(name)]
        self.assertEqual(wrong, [])


class ReleaseNotesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.notes = (OUT / "release-notes.txt").read_text(encoding="utf-8")

    def test_version_commit_and_figures(self):
        version = test_executable.configured(WORK / "build", "INSTALATOR_VERSION")
        self.assertIn(f"\nVersion (from the program's version resource): {version}\n", self.notes)
        head = run("git", "-C", winenv.REPO, "rev-parse", "HEAD").stdout.strip()
        self.assertRegex(self.notes, rf"\nCommit: {head}( |\n)")
        self.assertIn(f"before any signature: SHA-256 {sha256(BUILT)}\n", self.notes)
        total = sum(len(host.template_bytes(n)) for n in NAMES)
        self.assertIn(f"\nTemplates carried by the program: {len(NAMES)} documents, {total} bytes\n", self.notes)
        kinds = re.findall(r"^ +(\d+) [^,\n]+, (\d+) bytes$", self.notes, re.MULTILINE)
        self.assertEqual(len(kinds), 4, "four kinds")
        self.assertEqual(sum(int(count) for count, _ in kinds), len(NAMES))
        self.assertEqual(sum(int(size) for _, size in kinds), total)

    def test_template_lines_check_a_templates_folder(self):
        lines = TEMPLATE_LINE.findall(self.notes)
        self.assertEqual(len(lines), len(NAMES))
        (RELEASE_TEST / "templates.sha256").write_text("\n".join(lines) + "\n")
        folder = RELEASE_TEST / "SZABLONY"
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(winenv.REPO / "templates", folder)
        changed = folder / (NAMES[99] + ".rtf")
        cases = [  # what is done to the folder first, the files sha256sum -c reports as failed
            (lambda: None, []),
            (lambda: changed.write_bytes(changed.read_bytes() + b" "), [changed.name]),
        ]
        for change, failed in cases:
            with self.subTest(failed=failed):
                change()
                done = run("sha256sum", "-c", "--quiet", RELEASE_TEST / "templates.sha256", cwd=folder,
                           env=dict(os.environ, LC_ALL="C"))  # its messages in English, to be read here
                self.assertEqual(re.findall(r"^(\S+): FAILED$", done.stdout, re.MULTILINE), failed, done.stdout)
                self.assertEqual(done.returncode != 0, bool(failed))


class SignedProgramUnderWineTest(base.WizardTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        signed = SIGNED
        if not winenv.RUNS_32BIT:
            signed = RELEASE_TEST / "Instalator-64.exe"
            signed.unlink(missing_ok=True)  # osslsigncode writes no file over another
            done = run("osslsigncode", "sign", "-pkcs12", MAKER_PFX, "-pass", PASSWORD, "-h", "sha256", "-n",
                       "Instalator", "-in", winenv.INSTALATOR_EXE_64, "-out", signed)
            if done.returncode != 0:
                raise RuntimeError(done.stdout)
        cls.exe = wizard.install(cls.session, signed, r"C:\Wydanie")

    def test_whole_walk_writes_every_template_byte_for_byte(self):
        root = self.make_host()
        w = self.start()
        w.next_to_page(1)
        w.next_to_page(2, timeout=120)
        self.assertEqual(w.text("StaticText6"), test_deploy.SUCCESS_TEXT)
        folder = root / "SZABLONY"
        self.assertEqual(sorted(p.name for p in folder.iterdir()), sorted(n + ".rtf" for n in NAMES))
        wrong = [n for n in NAMES if (folder / (n + ".rtf")).read_bytes() != host.template_bytes(n)]
        self.assertEqual(wrong, [])
        self.assertClosesWithZero(w, lambda: w.click("BitBtn4"))


class SignedShippedProgramThroughQemuTest(unittest.TestCase):
    """Where the kernel starts no 32-bit program, the signed 32-bit program itself, once, through qemu
    (tools/with_qemu_i386.sh), in the session of the 32-bit walk (tests/e2e_i386)."""

    def test_whole_walk_of_the_signed_32bit_program_writes_every_template(self):
        if winenv.RUNS_32BIT:
            self.skipTest("the kernel runs 32-bit programs: SignedProgramUnderWineTest ran the signed program itself")
        done = run(winenv.REPO / "tools" / "with_qemu_i386.sh", "/usr/bin/python3",
                   winenv.REPO / "tests" / "e2e_i386" / "walk.py", SIGNED)
        if done.returncode == 125:
            self.skipTest("NOTE: the signed 32-bit program cannot be started here: " + done.stdout.strip())
        self.assertEqual(done.returncode, 0, done.stdout)
        found = json.loads(done.stdout.strip().splitlines()[-1])
        self.assertEqual((found["page3"][0], found["wrong"], found["extra"], found["exit_code"]),
                         (test_deploy.SUCCESS_TEXT, [], [], 0))


if __name__ == "__main__":
    unittest.main()
