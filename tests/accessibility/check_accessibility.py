#!/usr/bin/python3
"""Reads the Quadrel window the way a screen reader does: through AT-SPI.

Starts the program given as the only argument, waits for it on the accessibility desktop,
checks that every control is exposed with its visible text and state, then presses buttons
through the action interface and follows their effect. Needs an X server and a session bus
that carries the AT-SPI bus launcher; run.sh provides both.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from waiting import Failure, stop, wait_for

APPEAR_TIMEOUT = 15.0  # program start until its window is on the desktop
CHANGE_TIMEOUT = 5.0  # a press until the window shows its effect
EXIT_TIMEOUT = 5.0  # "Programm-Ende" until the process is gone

LABELS = [
    "Quadrel²",
    "Punkte",
    "0",
    "=",
    "Einstiegsniveau",
    "version 2.1\nRovanta vi/mmviii",
    "Freeware-Adresse:\nwww.example.org/quadrel",
]
BUTTONS = [
    "neue Aufgabe?",
    "Teste die Eingabe",
    "Programm-Ende",
    "Doku-Text",
    "Modus: Multiplizieren",
    "Eingabe löschen",
]
FIELD_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def describe(node):
    return f"{node.getRoleName()} {node.name!r}"


def inventory(window):
    return "\n  ".join(describe(node) for node in descendants(window))


HINT = "Eingabe von Dach für hoch. Zahlen immer als erster Faktor"


def named(window, roles, name):
    return [n for n in descendants(window) if n.getRole() in roles and n.name == name]


def find(window, roles, name):
    matches = named(window, roles, name)
    if len(matches) != 1:
        kinds = "/".join(Atspi.role_get_name(role) for role in roles)
        raise Failure(
            f"expected one {kinds} named {name!r}, found {len(matches)}; the window exposes:\n  "
            + inventory(window))
    return matches[0]


def has_state(node, state):
    return node.getState().contains(state)


def is_enabled(node):
    return has_state(node, pyatspi.STATE_ENABLED) and has_state(node, pyatspi.STATE_SENSITIVE)


def text_of(node):
    return node.queryText().getText(0, -1)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{describe(button)} offers no Press action, only {names}")
    if not action.doAction(names.index("Press")):
        raise Failure(f"{describe(button)} refused the Press action")


def expect(condition, message):
    if not condition:
        raise Failure(message)


def check(program):
    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == program.pid and app.childCount > 0:
                return app
        expect(program.poll() is None, f"the program exited early with code {program.returncode}")
        return None

    app = wait_for("application of the started process on the AT-SPI desktop", application,
                   APPEAR_TIMEOUT)
    expect(app.name == "Quadrel", f"application is named {app.name!r}, not 'Quadrel'")
    windows = [child for child in app if child is not None]
    expect([w.name for w in windows] == ["Quadrel²"],
           f"expected one window 'Quadrel²', the application shows {[describe(w) for w in windows]}")
    window = windows[0]
    expect(window.getRole() == pyatspi.ROLE_FRAME,
           f"the window is exposed as {Atspi.role_get_name(window.getRole())}, not as a frame")

    for name in LABELS:
        find(window, (pyatspi.ROLE_LABEL,), name)
    buttons = {name: find(window, (pyatspi.ROLE_PUSH_BUTTON,), name) for name in BUTTONS}
    field = find(window, FIELD_ROLES, "Eingabe")
    for node in descendants(window):
        if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON,) + FIELD_ROLES and has_state(
                node, pyatspi.STATE_SHOWING):
            expect(node.name, f"a visible {node.getRoleName()} has no accessible name")

    # What the play cycle changes reaches the screen reader through a notification, which it
    # reads out whenever it appears.
    notifications = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_NOTIFICATION]
    expect(len(notifications) == 1,
           "expected one notification, the window exposes:\n  " + inventory(window))
    notification = notifications[0]
    expect("Multipliziere" not in notification.name,
           f"the notification tells a task before any task: {notification.name!r}")

    # The title opens the dedication when clicked; a screen reader clicks it through its action.
    title = find(window, (pyatspi.ROLE_LABEL,), "Quadrel²")
    dedication = find(window, FIELD_ROLES, "Widmung")
    action = title.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    expect(names == ["Press"], f"the title offers the actions {names}, not 'Press'")
    # Qt's own texts are German once a screen reader is on, its descriptions of actions too.
    descriptions = [action.getDescription(i) for i in range(action.nActions)]
    expect(descriptions == ["Aktion auslösen"],
           f"the title's action is described as {descriptions}, not 'Aktion auslösen'")
    action.doAction(0)
    wait_for("dedication showing after the title's action",
             lambda: has_state(dedication, pyatspi.STATE_SHOWING), CHANGE_TIMEOUT)
    wait_for("notification 'Widmung' after the title's action",
             lambda: notification.name.startswith("Widmung.\n"), CHANGE_TIMEOUT)
    action.doAction(0)
    wait_for("dedication hidden after the title's second action",
             lambda: not has_state(dedication, pyatspi.STATE_SHOWING), CHANGE_TIMEOUT)

    new_task, test = buttons["neue Aufgabe?"], buttons["Teste die Eingabe"]
    expect(is_enabled(new_task), "'neue Aufgabe?' is not reported enabled at start")
    expect(not is_enabled(test), "'Teste die Eingabe' is reported enabled before any task")
    expect(has_state(field, pyatspi.STATE_READ_ONLY),
           "the field 'Eingabe' is not reported read-only before any task")

    press(new_task)
    wait_for("enabled 'Teste die Eingabe' after pressing 'neue Aufgabe?'",
             lambda: is_enabled(test), CHANGE_TIMEOUT)
    wait_for("text 'Eingabe?' in the field 'Eingabe'",
             lambda: text_of(field) == "Eingabe?", CHANGE_TIMEOUT)
    expect(not has_state(field, pyatspi.STATE_READ_ONLY),
           "the field 'Eingabe' stays read-only during a task")
    expect(not is_enabled(new_task), "'neue Aufgabe?' stays enabled during a task")
    wait_for("label 'Multipliziere aus!'",
             lambda: named(window, (pyatspi.ROLE_LABEL,), "Multipliziere aus!"), CHANGE_TIMEOUT)
    wait_for("notification showing 'Multipliziere aus!' and the task",
             lambda: has_state(notification, pyatspi.STATE_SHOWING)
             and notification.name.startswith("Multipliziere aus!\n"), CHANGE_TIMEOUT)
    # Withheld while the focus arrives, so that it is not spoken again at every arrival; then
    # there for where-am-I.
    wait_for("the hint as the field's description", lambda: field.description == HINT,
             CHANGE_TIMEOUT)
    extents = notification.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    expect((extents.width, extents.height) == (0, 0),
           f"the notification covers {extents.width} x {extents.height} pixels of the window")

    help_button = buttons["Doku-Text"]
    help_text = find(window, FIELD_ROLES, "Hilfetext")
    expect(not has_state(help_text, pyatspi.STATE_SHOWING), "the help text shows at start")
    press(help_button)
    wait_for("button caption 'Hilfetext ausblenden' after pressing 'Doku-Text'",
             lambda: help_button.name == "Hilfetext ausblenden", CHANGE_TIMEOUT)
    expect(has_state(help_text, pyatspi.STATE_SHOWING), "the help text does not show")

    try:
        press(buttons["Programm-Ende"])
    except GLib.Error:
        pass  # the reply may be lost when the program quits at once; its exit decides
    try:
        code = program.wait(EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program still runs {EXIT_TIMEOUT:g} s after 'Programm-Ende'")
    expect(code == 0, f"the program ended with exit code {code} after 'Programm-Ende'")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_accessibility.py PATH/TO/quadrel")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    started = time.monotonic()
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        check(program)
    except (Failure, GLib.Error) as error:
        print(f"accessibility check FAILED: {error}", file=sys.stderr)
        return 1
    finally:
        stop(program)
    print(f"accessibility check passed in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
