"""LibreOffice (headless) as the real RTF reader of the template checks: batch conversion and reading its output,
and the test case the LibreOffice checks build on."""

import html
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import templateset

# One soffice run converts a batch in a single process, but LibreOffice 7.4 here quietly stopped after 247
# documents of a longer list (exit code 0, no message), so long lists go in batches of this size.
BATCH = 100
TEXT = "txt:Text (encoded):UTF8"
INSTALL_HINT = "install LibreOffice Writer (apt-get install --no-install-recommends libreoffice-writer-nogui)"


def convert(profile, target, files, outdir):
    """Converts files to target (a filter such as TEXT, "html", "pdf", "odt") into outdir. soffice exits 0 even
    when it could not load a file: look for each output file."""
    outdir.mkdir(parents=True, exist_ok=True)
    files = list(files)
    for first in range(0, len(files), BATCH):
        command = ["soffice", f"-env:UserInstallation={profile.as_uri()}", "--headless", "--convert-to", target,
                   "--outdir", str(outdir)] + [str(f) for f in files[first:first + BATCH]]
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=900, check=False)


def read_output(path):
    """A converted text or HTML file, or None when the reader wrote nothing."""
    if not path.exists() or path.stat().st_size == 0:
        return None
    return path.read_text(encoding="utf-8-sig", errors="replace")


def tables_of(html_text):
    """The text of each table of a converted HTML document."""

    # Character formatting ("a<sub><font ...>hv</font></sub>", "m/s<sup>2</sup>") joins the letters it sits
    # between, as the page shows them; paragraph and cell tags separate words.
    def text(table):
        inline = re.sub(r"</?(?:font|b|i|u|s|strike|sub|sup|span|strong|em)\b[^>]*>", "", table)
        return html.unescape(re.sub(r"<[^>]+>", " ", inline))

    return [text(t) for t in re.findall(r"<table.*?</table>", html_text, re.S)]


def table_holding(html_text, texts):
    """The first table of a converted HTML document that shows all `texts`, as (its words, its row count); (None, 0)
    when no table does."""
    for raw in re.findall(r"<table.*?</table>", html_text, re.S):
        shown = templateset.words(tables_of(raw)[0])
        if all(templateset.words(t) in shown for t in texts):
            return shown, len(re.findall(r"<tr", raw))
    return None, 0


def pdf_text(pdf, *options):
    """The text pdftotext finds in a PDF, or None when there is no PDF."""
    if not pdf.exists():
        return None
    out = subprocess.run(["pdftotext", *options, str(pdf), "-"], stdout=subprocess.PIPE, check=False).stdout
    return out.decode("utf-8", errors="replace")


class ReaderTestCase(unittest.TestCase):
    """A module's documents are written and converted once, in setUpClass (LibreOffice takes seconds per batch);
    the tests then check the outputs. Each check gathers every problem it finds and fails with all of them."""

    # Tools the module needs; missing ones fail the module, or skip it when `skip_without_tools` is set.
    tools = ("soffice",)
    skip_without_tools = False

    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in cls.tools if shutil.which(tool) is None]
        if missing:
            message = f"{', '.join(missing)} not found; {INSTALL_HINT} and poppler-utils"
            if cls.skip_without_tools:
                raise unittest.SkipTest(message)
            raise RuntimeError(message)
        cls.work = Path(tempfile.mkdtemp(prefix="template-reader-"))
        cls.addClassCleanup(shutil.rmtree, cls.work, ignore_errors=True)
        cls.profile = cls.work / "profile"

    @classmethod
    def write_family(cls, in_family):
        """Reads the set, keeps the names `in_family` takes and their complete documents, and writes those to
        work/docs; their paths."""
        cls.sources = templateset.read_sources()
        cls.family = sorted(n for n in cls.sources if in_family(n))
        cls.complete = templateset.complete_documents(cls.sources, cls.family)
        return cls.write("docs", {n: cls.sources[n] for n in cls.complete})

    @classmethod
    def write(cls, folder, documents):
        """Writes {name: RTF text} into work/folder; the paths, in the order given."""
        target = cls.work / folder
        target.mkdir(parents=True, exist_ok=True)
        paths = []
        for name, src in documents.items():
            path = target / f"{name}.rtf"
            path.write_bytes(src.encode("ascii"))
            paths.append(path)
        return paths

    @classmethod
    def convert(cls, target, files, folder):
        convert(cls.profile, target, files, cls.work / folder)

    @classmethod
    def output(cls, folder, name, extension):
        return read_output(cls.work / folder / f"{name}.{extension}")

    def assertNoProblems(self, problems):
        if problems:
            self.fail(f"{len(problems)} problem(s):\n" + "\n".join(problems))
