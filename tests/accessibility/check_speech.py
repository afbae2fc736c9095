#!/usr/bin/python3
"""Plays one task under the Orca screen reader, speaking German as pupils hear it, and checks what
a blind pupil hears.

Starts speech-dispatcher (espeak-ng, speaking into a file instead of a sound card) and Orca in a
home of their own and a German locale (made with localedef where the machine lacks it), then the
program given as the only argument. Checks in Orca's log that the start speaks the score and the
level; opens a task with Enter, answers it wrongly and checks that Orca spoke, unasked, the
instruction, the task in words and the hint, then the verdict, the pupil's answer read back, the
solution line in words and the score, as the window shows them (read through AT-SPI). Then switches the mode (spoken: the
new mode), shows the help text (spoken: its name and first line), tabs into it past
"Programm-Ende", hides it again and checks that the focus is back on "neue Aufgabe?", where
Enter opens the next task, without the hint again. Needs an X server and a session bus that carries the AT-SPI bus
launcher; run.sh provides both.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from waiting import Failure, stop, wait_for

START_TIMEOUT = 30.0  # speech-dispatcher, Orca or the program until it is ready
SPEECH_TIMEOUT = 15.0  # a key until Orca has spoken its effect
WRONG_ANSWER = "a"  # no task of multiplying out has a single summand as its result
WRONG_VERDICT = "Lösung wird als falsch angesehen!"
SCORE_AFTER_WRONG_START = "Punkte: 0"
ANSWER_READ_BACK = "Deine Eingabe: a."
HINT = "Eingabe von Dach für hoch. Zahlen immer als erster Faktor"
OPERATORS = {"+": "plus", "-": "minus", "^": "hoch", "(": "Klammer auf", ")": "Klammer zu",
             "=": "gleich"}
LOCALE = "de_DE.UTF-8"
START_STATE = "Punkte 0. Einstiegsniveau."
NEW_MODE = "Modus: Faktorisieren"
HELP_SHOWN = "Hilfetext. Quadrel (Rovanta v / mim - vi / mmviii)"
HELP_HIDDEN = "Hilfetext ausgeblendet"
FACTORISE = "Faktorisiere so weit wie sinnvoll!"
NEEDED = [  # file, Debian package
    ("/usr/bin/orca", "orca"),
    ("/usr/bin/speech-dispatcher", "speech-dispatcher"),
    ("/usr/lib/speech-dispatcher-modules/sd_espeak-ng", "speech-dispatcher-espeak-ng"),
    ("/usr/bin/xdotool", "xdotool"),
    ("/usr/bin/localedef", "locales"),
]

HERE = os.path.dirname(os.path.abspath(__file__))
UTTERANCE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)'\s*[\[{]", re.M | re.S)


def squash(text):
    return " ".join(text.split())


def german_locale(work):
    """The environment with the German locale, made in `work` where the machine has none."""
    environment = dict(os.environ, LANG=LOCALE, LC_ALL=LOCALE, LANGUAGE="de")
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "de_DE.utf8" not in installed:
        made = os.path.join(work, "locales", LOCALE)
        os.makedirs(os.path.dirname(made))
        # Exit status 1 means warnings only; the locale is made.
        if subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", made]).returncode > 1:
            raise Failure("localedef could not make the German locale")
        environment["LOCPATH"] = os.path.dirname(made)
    return environment


def in_words(formula):
    """Whether a spoken formula says every operator as a word: none of their signs is left, and
    each sign of `formula` is there as its word."""
    return lambda said: (not any(sign in said for sign in OPERATORS)
                         and all(word in said for sign, word in OPERATORS.items()
                                 if sign in formula))


def alive(process, name):
    if process.poll() is not None:
        raise Failure(f"{name} ended early with exit code {process.returncode}")
    return True


class ScreenReader:
    """Orca speaking through speech-dispatcher, and the utterances it has logged."""

    def __init__(self, work):
        self.work = work
        self.log = os.path.join(work, "orca.log")
        self.speechd = self.orca = None

    def start(self):
        home = os.path.join(self.work, "home")
        os.makedirs(os.path.join(home, ".config", "speech-dispatcher"))
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\nDisableAutoSpawn\n')
        # ALSA's default device is a file: speech is synthesised and played, but never heard.
        with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
            asoundrc.write('pcm.!default { type file; slave.pcm "null"; file "%s"; format "raw" }\n'
                           % os.path.join(self.work, "speech.raw"))
        socket = os.path.join(self.work, "speechd.sock")
        # German speech and messages whatever the machine's locale; settings in memory, not in
        # dconf.
        environment = dict(german_locale(self.work), HOME=home,
                           XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"),
                           SPEECHD_ADDRESS="unix_socket:" + socket, GSETTINGS_BACKEND="memory")
        with open(os.path.join(self.work, "speechd.out"), "w") as out:
            self.speechd = subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--log-level", "1",
                 "--log-dir", self.work, "--communication-method", "unix_socket",
                 "--socket-path", socket, "--pid-file", os.path.join(self.work, "speechd.pid")],
                env=environment, stdout=out, stderr=subprocess.STDOUT)
        wait_for("socket of speech-dispatcher",
                 lambda: alive(self.speechd, "speech-dispatcher") and os.path.exists(socket),
                 START_TIMEOUT)
        with open(os.path.join(self.work, "orca.out"), "w") as out:
            self.orca = subprocess.Popen(
                ["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), self.log],
                env=environment, stdout=out, stderr=subprocess.STDOUT)
        self.wait_to_hear("'Bildschirmleser an' from Orca",
                          lambda said: said.startswith("Bildschirmleser an"), 0, START_TIMEOUT)

    def said(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return [squash(m.group(1)) for m in UTTERANCE.finditer(log.read())]
        except FileNotFoundError:
            return []

    def wait_to_hear(self, what, matches, since, timeout):
        """Waits for an utterance, after the first `since` ones, that matches; returns it."""
        def heard():
            alive(self.orca, "Orca")
            return next((said for said in self.said()[since:] if matches(said)), None)
        return wait_for(what, heard, timeout)

    def stop(self):
        stop(self.orca)
        stop(self.speechd)


def nodes(program):
    """Every accessible object of the program, as AT-SPI exposes it."""
    alive(program, "the program")
    def walk(node):
        for child in node:
            if child is not None:
                yield child
                yield from walk(child)
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == program.pid:
            return list(walk(app))
    return []


def labels(program):
    """The texts of the program's labels, as AT-SPI exposes them."""
    return [node.name for node in nodes(program)
            if node.getRole() == pyatspi.ROLE_LABEL and node.name]


def focused(program):
    """The name of the object that has the keyboard focus, or None."""
    return next((node.name for node in nodes(program)
                 if node.getState().contains(pyatspi.STATE_FOCUSED)), None)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def in_order(parts):
    """Whether an utterance speaks every one of `parts`, in this order."""
    def matches(said):
        position = 0
        for part in map(squash, parts):
            position = said.find(part, position)
            if position < 0:
                return False
            position += len(part)
        return True
    return matches


def check(reader, program):
    reader.wait_to_hear("'neue Aufgabe?' from Orca when the window takes the focus",
                        lambda said: said.startswith("neue Aufgabe?"), 0, START_TIMEOUT)
    reader.wait_to_hear(f"the start state {START_STATE!r}", lambda said: START_STATE in said, 0,
                        SPEECH_TIMEOUT)
    at_start = set(wait_for("labels of the window", lambda: labels(program), START_TIMEOUT))

    since = len(reader.said())
    xdotool("key", "Return")

    def task_shown():
        new = [text for text in labels(program) if text not in at_start]
        instruction = [text for text in new if text.startswith("Multipliziere aus!")]
        task = [text for text in new if text not in instruction
                and not text.startswith("Eingabe von ^")]
        return instruction + task if len(instruction) == 1 and len(task) == 1 else None

    instruction, task = wait_for("instruction and task in the window after Enter", task_shown,
                                 SPEECH_TIMEOUT)
    # The task in words: its numbers and letters in their order, its signs as words.
    said = reader.wait_to_hear(
        f"utterance of the instruction, the task {squash(task)!r} in words and the hint",
        in_order([instruction, *re.findall(r"[0-9]+|[a-z]", task), HINT]), since, SPEECH_TIMEOUT)
    spoken_task = said[said.index(squash(instruction)) + len(squash(instruction)):said.index(HINT)]
    if not in_words(task)(spoken_task):
        raise Failure(f"the task {squash(task)!r} is spoken as {spoken_task!r}, not in words")

    xdotool("type", "--delay", "50", WRONG_ANSWER)
    since = len(reader.said())
    xdotool("key", "Return")
    solution = wait_for("solution line '= …' in the window after the wrong answer",
                        lambda: [text for text in labels(program) if text.startswith("= ")],
                        SPEECH_TIMEOUT)
    if WRONG_VERDICT not in labels(program):
        raise Failure(f"the window does not show {WRONG_VERDICT!r} after {WRONG_ANSWER!r}")
    verdict = [WRONG_VERDICT, ANSWER_READ_BACK, "gleich",
               *re.findall(r"[0-9]+|[a-z]", solution[0]), SCORE_AFTER_WRONG_START]
    said = reader.wait_to_hear(
        f"utterance of verdict, answer read back, solution in words and score {verdict}",
        in_order(verdict), since, SPEECH_TIMEOUT)
    if not in_words(solution[0])(said):
        raise Failure(f"the solution {squash(solution[0])!r} is spoken as {said!r}, not in words")
    heard_once(reader, "Eingabe?", 0)

    since = len(reader.said())
    xdotool("key", "alt+m")
    reader.wait_to_hear(f"the new mode {NEW_MODE!r} after Alt+M", lambda said: NEW_MODE in said,
                        since, SPEECH_TIMEOUT)
    wait_for("focus on 'neue Aufgabe?' after Alt+M",
             lambda: focused(program) == "neue Aufgabe?", SPEECH_TIMEOUT)

    since = len(reader.said())
    xdotool("key", "alt+d")
    reader.wait_to_hear(f"the help text's name and first line {HELP_SHOWN!r} after Alt+D",
                        lambda said: HELP_SHOWN in said, since, SPEECH_TIMEOUT)

    # Into the help text with Tab; the way passes "Programm-Ende".
    passed_end = False
    now = focused(program)
    for _ in range(len(nodes(program))):
        since = len(reader.said())
        xdotool("key", "Tab")
        # A busy machine may still show the old focus; the next Tab waits until it has moved,
        # and until Orca has taken the key: keys that reach it faster than it keeps up make it
        # drop the changes of focus they cause.
        before = now
        now = wait_for("the focus to move on after Tab",
                       lambda: (name := focused(program)) != before and name, SPEECH_TIMEOUT)
        reader.wait_to_hear("Orca's echo of Tab", lambda said: said.lower() == "tab", since,
                            SPEECH_TIMEOUT)
        passed_end = passed_end or now == "Programm-Ende"
        if now == "Hilfetext":
            break
    else:
        raise Failure("Tab never reached the help text")
    if not passed_end:
        raise Failure("the way into the help text did not pass 'Programm-Ende'")
    reader.wait_to_hear("the help text's name as the focus reaches it",
                        lambda said: said.startswith("Hilfetext"), since, SPEECH_TIMEOUT)
    since = len(reader.said())
    xdotool("key", "Down")
    reader.wait_to_hear("a line of the help text after Down", lambda said: len(said) > 0, since,
                        SPEECH_TIMEOUT)

    since = len(reader.said())
    xdotool("key", "alt+h")
    reader.wait_to_hear(f"{HELP_HIDDEN!r} after Alt+H", lambda said: HELP_HIDDEN in said, since,
                        SPEECH_TIMEOUT)
    reader.wait_to_hear("'neue Aufgabe?' from Orca as the focus returns",
                        lambda said: said.startswith("neue Aufgabe?"), since, SPEECH_TIMEOUT)
    if focused(program) != "neue Aufgabe?":
        raise Failure(f"after the help text the focus is on {focused(program)!r}, "
                      "not on 'neue Aufgabe?' where it was when the help text was shown")

    since = len(reader.said())
    xdotool("key", "Return")
    reader.wait_to_hear(f"a task to factorise ({FACTORISE!r}) after Enter",
                        lambda said: FACTORISE in said, since, SPEECH_TIMEOUT)
    heard_once(reader, "Eingabe?", since)
    # The field's arrival was spoken before the task: the hint came with the first task only.
    heard_once(reader, HINT, 0)
    # Where-am-I tells it again, once the field, withholding it as the focus arrives, gives it.
    wait_for("the hint as the focused field's description",
             lambda: any(node.description == HINT for node in nodes(program)
                         if node.getState().contains(pyatspi.STATE_FOCUSED)), SPEECH_TIMEOUT)
    since = len(reader.said())
    xdotool("key", "KP_Enter")
    reader.wait_to_hear(f"the hint {HINT!r} on where-am-I", lambda said: HINT in said, since,
                        SPEECH_TIMEOUT)


def heard_once(reader, text, since):
    """Fails when Orca spoke `text` more than once since the first `since` utterances."""
    count = sum(said.count(text) for said in reader.said()[since:])
    if count > 1:
        raise Failure(f"Orca spoke {text!r} {count} times where it is shown once")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_speech.py PATH/TO/quadrel")
    for path, package in NEEDED:
        if not os.path.exists(path):
            sys.exit(f"screen reader check: {path} is missing (Debian package {package})")
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="screen-reader.")
    reader = ScreenReader(work)
    program = None
    try:
        reader.start()
        with open(os.path.join(work, "program.out"), "w") as out:
            environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            program = subprocess.Popen([sys.argv[1]], env=environment, stdout=out,
                                       stderr=subprocess.STDOUT)
        check(reader, program)
    except (Failure, GLib.Error, subprocess.CalledProcessError) as error:
        print(f"screen reader check FAILED: {error}", file=sys.stderr)
        print("Orca said:\n  " + "\n  ".join(reader.said()), file=sys.stderr)
        if program is not None:
            with open(os.path.join(work, "program.out"), errors="replace") as out:
                print("The program printed:\n" + out.read()[-2000:], file=sys.stderr)
        return 1
    finally:
        stop(program)
        reader.stop()
        shutil.rmtree(work, ignore_errors=True)
    print(f"screen reader check passed in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
