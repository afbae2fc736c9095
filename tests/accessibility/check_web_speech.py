#!/usr/bin/python3
"""Plays one task of the browser edition in Chromium under the Orca screen reader and checks
what a blind pupil hears, the words the desktop program says: the score and the level at the
start, the instruction, the task in words and the hint after Enter, the verdict, the answer read
back, the solution in words and the score after a wrong answer, the help text's name and first
line, and its hiding. Serves the site folder given as the only argument on 127.0.0.1 and shows
it in Debian's Chromium with its accessibility on, as for any screen reader. Needs an X server
and a session bus that carries the AT-SPI bus launcher; run.sh provides both.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from check_speech import (ANSWER_READ_BACK, HELP_SHOWN, HINT, SCORE_AFTER_WRONG_START,
                          SPEECH_TIMEOUT, START_STATE, START_TIMEOUT, WRONG_VERDICT, ScreenReader,
                          alive, in_order, xdotool)
from waiting import Failure, stop, wait_for

CHROMIUM = os.environ.get("QUADREL_CHROMIUM", "/usr/bin/chromium")
# Orca reads a page that has loaded for a moment, its caret following what it reads; a key in
# that moment may land where the caret went. A pupil listens first.
SETTLE = 2.0
WRONG_ANSWER = "a"  # no task of multiplying out has a single summand as its result


def serve(site, work):
    """A static web server for the site on a free port; returns it and the page's address."""
    out = open(os.path.join(work, "server.out"), "w+")
    server = subprocess.Popen(
        ["/usr/bin/python3", "-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
         site, "0"], stdout=out, stderr=subprocess.STDOUT)

    def port():
        alive(server, "the web server")
        out.seek(0)
        found = re.search(r"port (\d+)", out.read())
        return found and found.group(1)
    return server, f"http://127.0.0.1:{wait_for('the web server', port, START_TIMEOUT)}/"


def manage_windows(work):
    """A window manager, as on a desktop: without one Chromium's window is never activated,
    and Orca, which follows the active window, moves its own caret through the page."""
    with open(os.path.join(work, "openbox.out"), "w") as out:
        return subprocess.Popen(["openbox", "--sm-disable"], stdout=out, stderr=subprocess.STDOUT)


def browse(url, work):
    """Chromium showing `url` in a window of its own, its accessibility on for Orca."""
    arguments = [CHROMIUM, "--force-renderer-accessibility", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-quic", "--window-size=1280,800",
                 f"--user-data-dir={os.path.join(work, 'profile')}", f"--app={url}"]
    if os.geteuid() == 0:
        arguments.insert(1, "--no-sandbox")  # Chromium refuses to start as root without it
    with open(os.path.join(work, "chromium.out"), "w") as out:
        return subprocess.Popen(arguments, stdout=out, stderr=subprocess.STDOUT)


def check(reader, browser):
    def hear(what, matches, since):
        alive(browser, "Chromium")
        return reader.wait_to_hear(what, matches, since, SPEECH_TIMEOUT)

    reader.wait_to_hear(f"the start state {START_STATE!r}", lambda said: START_STATE in said, 0,
                        START_TIMEOUT)
    time.sleep(SETTLE)
    since = len(reader.said())
    xdotool("key", "Return")
    said = hear("the instruction, the task and the hint after Enter",
                lambda said: said.startswith("Multipliziere aus!") and HINT in said, since)
    task = said[len("Multipliziere aus!"):said.index(HINT)].strip(" .")
    # Every task to multiply out has a bracket; in words it has no sign.
    if "Klammer auf" not in task or any(sign in task for sign in "()^+="):
        raise Failure(f"the task is not spoken in words: {said!r}")
    if any("read only" in said for said in reader.said()[since:]):
        raise Failure("the answer field, open for the answer, was called read-only")
    time.sleep(SETTLE)

    xdotool("type", "--delay", "50", WRONG_ANSWER)
    since = len(reader.said())
    xdotool("key", "Return")
    said = hear("verdict, answer read back, solution in words and score after the wrong answer",
                in_order([WRONG_VERDICT, ANSWER_READ_BACK, "gleich", SCORE_AFTER_WRONG_START]),
                since)
    if "=" in said:
        raise Failure(f"the solution is not spoken in words: {said!r}")

    since = len(reader.said())
    xdotool("key", "alt+d")
    hear(f"the help text's name and first line {HELP_SHOWN!r} after Alt+D",
         lambda said: said.startswith(HELP_SHOWN), since)
    since = len(reader.said())
    xdotool("key", "alt+h")
    hear("'Hilfetext ausgeblendet.' after Alt+H", lambda said: "Hilfetext ausgeblendet." in said,
         since)


def main():
    if len(sys.argv) != 2 or not os.path.isfile(os.path.join(sys.argv[1], "index.html")):
        sys.exit("usage: check_web_speech.py PATH/TO/site")
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="web-screen-reader.")
    reader = ScreenReader(work)
    server = browser = manager = None
    try:
        manager = manage_windows(work)
        reader.start()
        server, url = serve(sys.argv[1], work)
        browser = browse(url, work)
        check(reader, browser)
    except (Failure, subprocess.CalledProcessError) as error:
        print(f"web screen reader check FAILED: {error}", file=sys.stderr)
        print("Orca said:\n  " + "\n  ".join(reader.said()), file=sys.stderr)
        return 1
    finally:
        stop(browser)
        stop(server)
        stop(manager)
        reader.stop()
        shutil.rmtree(work, ignore_errors=True)
    print(f"web screen reader check passed in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
