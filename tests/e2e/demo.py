"""The README's run command, after the build: a private Wine prefix with a demo host installation
(the registry value and its SZABLONY folder), then the wizard.

With a display (DISPLAY set) the wizard is left to the user. Without one it runs on a virtual
display, is walked Next, Next to the success text, and a screenshot of each page is saved."""

import os
import sys

import host
import winenv
import wizard

DEMO_ROOT = winenv.BUILD_WIN32 / "demo"
DEMO_HOST = r"C:\Sorvanik"


def prepare(session):
    host.clear_registry(session)
    root = host.make_host(session, DEMO_HOST)
    host.set_location(session, DEMO_HOST)
    return root


def walk(session, shots):
    w = wizard.Wizard(session, wizard.install(session))
    try:
        paths = [w.screenshot("page1", folder=shots)]
        w.next_to_page(1)
        paths.append(w.screenshot("page2", folder=shots))
        w.next_to_page(2, timeout=120)
        paths.append(w.screenshot("page3", folder=shots))
        print("StaticText6:", w.text("StaticText6").replace("\r", "\n             "))
    finally:
        w.kill()
    return paths


def main():
    display = os.environ.get("DISPLAY")
    session = winenv.Session(DEMO_ROOT, display=display, reuse=True, managed=bool(display))
    try:
        root = prepare(session)
        if display:
            print(f"The wizard is on display {display}; the demo host is {DEMO_HOST} ({root}).")
            w = wizard.Wizard(session, wizard.install(session))
            code = w.proc.wait()
            print(f"The wizard ended with exit code {code}.")
        else:
            shots = DEMO_ROOT / "screenshots"
            shots.mkdir(parents=True, exist_ok=True)
            print(f"No display: the wizard runs on virtual display {session.display} and is walked to the end.")
            walk(session, shots)
        written = sorted(p.name for p in (root / "SZABLONY").iterdir())
        print(f"{len(written)} templates are in {DEMO_HOST}\\SZABLONY ({root / 'SZABLONY'}).")
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
