"""Deployment benchmark: the wizard's deployment span (first to last template written, read from
the files' times) against a bare loop of the same file operations over the same embedded
templates with no window (goal: at most 1.0 times), Next on page 2 to the success text against
Wine's own `copy` of the same 432 files and a native `cp`, on the same disk; and the wizard's peak
memory during the run against its size before it; then where the run's time goes, step by step,
from a probe that runs page 3 of the program's own window one part at a time. Prints figures and
ratios, asserts none."""

import shutil
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

import host  # noqa: E402
import winenv  # noqa: E402
import wizard  # noqa: E402

ROUNDS = 5
MEMORY_ROUNDS = 2  # runs of the wizard watched for their memory, apart from the timed ones
BARE_PER_ROUND = 2  # a bare run takes a fraction of a second
BENCH_HOST = r"C:\BenchHost"
PROBE_HOSTS = (r"C:\BenchHostParts", r"C:\BenchHostRun")
BARE_LOOP_EXE = winenv.DRIVEN_BUILD / "tests" / "bench" / "bare_deploy_loop.exe"
PROBE_EXE = winenv.DRIVEN_BUILD / "tests" / "bench" / "deployment_probe.exe"


def status_kib(pid, field):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    raise KeyError(field)


class AnonSampler(threading.Thread):
    """Samples the process's anonymous resident memory (its heap and stacks, not the pages of its
    own executable that reading the templates maps in) until stopped; keeps the peak."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.pid = pid
        self.peak = status_kib(pid, "RssAnon")
        self._done = threading.Event()

    def run(self):
        while not self._done.is_set():
            self.peak = max(self.peak, status_kib(self.pid, "RssAnon"))
            time.sleep(0.001)

    def stop(self):
        self._done.set()
        self.join()


def wizard_run(session, exe=None, sample_memory=False):
    """Seconds from Next on page 2 to the success text, and memory figures in KiB: anonymous
    memory before and at its peak during the run (sampled only when asked: sampling every
    millisecond slows the run it watches by a few per cent), resident size before and at its peak."""
    host.clear_registry(session)
    host.make_host(session, BENCH_HOST)
    host.set_location(session, BENCH_HOST)
    w = wizard.Wizard(session, wizard.install(session, exe))
    try:
        w.next_to_page(1)
        pid = w.proc.pid  # the wine loader execs the program in place: this is its process
        anon_before = status_kib(pid, "RssAnon")
        rss_before = status_kib(pid, "VmRSS")
        Path(f"/proc/{pid}/clear_refs").write_text("5")  # restart the peak count from here
        sampler = AnonSampler(pid)
        if sample_memory:
            sampler.start()
        started = time.monotonic()
        w.click("BitBtn2")
        winenv.wait_for(lambda: w.page() == 2 and w.responsive() and "W2QY" in w.text("StaticText6"),
                        timeout=120, interval=0.005, what="the success text")
        elapsed = time.monotonic() - started
        if sample_memory:
            sampler.stop()
        rss_peak = status_kib(pid, "VmHWM")
    finally:
        w.kill()
    return elapsed, anon_before, sampler.peak, rss_before, rss_peak, write_span(session)


def write_span(session):
    """Seconds from the first to the last template written in the bench host, by the files'
    modification times: the same yardstick for the wizard and the bare loop."""
    folder = session.unix_path(BENCH_HOST) / "SZABLONY"
    times = [(folder / (name + ".rtf")).stat().st_mtime_ns for name in host.manifest_names()]
    return (max(times) - min(times)) / 1e9


def bare_loop(session):
    """The bare loop's span by the files' times, and by its own clock."""
    host.make_host(session, BENCH_HOST)
    exe = "Z:" + str(BARE_LOOP_EXE).replace("/", "\\")
    _, output = session.wine(exe, BENCH_HOST)
    return write_span(session), float(output.split()[-1]) / 1000


def probe_run(session):
    """The probe's steps: {step: milliseconds} and {what: count}."""
    for folder in PROBE_HOSTS:
        host.make_host(session, folder)
    _, output = session.wine("Z:" + str(PROBE_EXE).replace("/", "\\"), *PROBE_HOSTS)
    steps, counts = {}, {}
    for line in output.splitlines():
        value, _, what = line.strip().partition(" ")
        try:
            number = float(value)
        except ValueError:
            continue
        if what.startswith("count: "):
            counts[what[len("count: "):]] = number
        else:
            steps[what] = number
    return steps, counts


def print_breakdown(probes, bare_clock_s):
    """The median of each step over the probe's runs, per template beside it."""
    templates = len(host.manifest_names())
    names = list(probes[0][0])
    width = max(len(n) for n in names) + 2
    print(f"Where the deployment's time goes (page 3 of the program's window, each part over the {templates}"
          f" templates), median of {len(probes)} runs:")
    print(f"  {'step':{width}} {'ms':>8} {'us/template':>12}")
    for name in names:
        ms = statistics.median(p[0][name] for p in probes if name in p[0])
        print(f"  {name:{width}} {ms:8.1f} {ms * 1000 / templates:12.1f}")
    file_ops = statistics.median(p[0]["the file operations"] for p in probes)
    whole = statistics.median(p[0]["the whole run, as the page makes it"] for p in probes)
    print(f"  ratio whole run / the file operations alone {whole / file_ops:.2f};"
          f" whole run / bare loop (its own clock) {whole / (bare_clock_s * 1000):.2f} (goal <= 1.0)")
    for what in probes[0][1]:
        count = statistics.median(p[1][what] for p in probes)
        print(f"  {what:{width}} {count:8.0f} times")


def wine_copy(session):
    target = host.make_host(session, BENCH_HOST) / "SZABLONY"
    source = "Z:" + str(winenv.REPO / "templates").replace("/", "\\")
    started = time.monotonic()
    session.wine("cmd", "/c", "copy", "/y", source + "\\*.rtf", BENCH_HOST + "\\SZABLONY\\")
    elapsed = time.monotonic() - started
    assert len(list(target.iterdir())) == len(host.manifest_names())
    return elapsed


def native_cp(session):
    target = host.make_host(session, BENCH_HOST) / "SZABLONY"
    files = [str(p) for p in sorted((winenv.REPO / "templates").glob("*.rtf"))]
    started = time.monotonic()
    subprocess.run(["cp", *files, str(target)], check=True)
    return time.monotonic() - started


def main():
    session = winenv.session()
    # Taken in turns, so that a machine busy with other work slows both alike.
    runs, bare, probes = [], [], []
    for _ in range(ROUNDS):
        runs.append(wizard_run(session))
        bare.extend(bare_loop(session) for _ in range(BARE_PER_ROUND))
        probes.append(probe_run(session))
    memory_runs = [wizard_run(session, sample_memory=True) for _ in range(MEMORY_ROUNDS)]
    wizard_s = statistics.median(r[0] for r in runs)
    span_s = statistics.median(r[5] for r in runs)
    bare_span_s = statistics.median(b[0] for b in bare)
    bare_clock_s = statistics.median(b[1] for b in bare)
    # The least of each is the one least disturbed by whatever else the machine was doing.
    best_ratio = min(r[5] for r in runs) / min(b[0] for b in bare)
    copy_s = statistics.median(wine_copy(session) for _ in range(ROUNDS))
    cp_s = statistics.median(native_cp(session) for _ in range(ROUNDS))
    for folder in (BENCH_HOST, *PROBE_HOSTS):
        shutil.rmtree(session.unix_path(folder), ignore_errors=True)
    largest = max(len(host.template_bytes(n)) for n in host.manifest_names()) / 1024
    anon_growth = max(r[2] - r[1] for r in memory_runs)
    rss_growth = max(r[4] - r[3] for r in memory_runs)
    print(f"Deployment of 432 templates, median of {ROUNDS} runs:")
    print(f"  wizard, first to last file    {span_s * 1000:8.1f} ms")
    print(f"  bare loop, first to last file {bare_span_s * 1000:8.1f} ms   ratio wizard/bare loop"
          f" {span_s / bare_span_s:.2f} (goal <= 1.0), of the fastest runs {best_ratio:.2f}")
    print(f"  bare loop by its own clock    {bare_clock_s * 1000:8.1f} ms   (median of {len(bare)} runs)")
    print(f"  wizard, Next to success text  {wizard_s * 1000:8.1f} ms")
    print(f"  wine cmd /c copy              {copy_s * 1000:8.1f} ms   ratio wizard/copy {wizard_s / copy_s:.2f}"
          " (goal <= 1)")
    print(f"  native cp                     {cp_s * 1000:8.1f} ms   ratio wizard/cp   {wizard_s / cp_s:.1f}")
    print(f"Memory of the wizard process before the run: {memory_runs[0][1]} KiB anonymous,"
          f" {memory_runs[0][3]} KiB resident")
    print(f"  largest growth during a run: anonymous {anon_growth} KiB, resident {rss_growth} KiB"
          f" (resident counts the executable's template pages read; largest template {largest:.0f} KiB)")
    print_breakdown(probes, bare_clock_s)


if __name__ == "__main__":
    main()
