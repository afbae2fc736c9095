#!/usr/bin/python3
"""Starts the program argv[1] again and again on an X server of its own and ends it the ways a
pupil or the desktop does: the end button or Esc with a right-click landing in the instant
after, the window manager's close request with a context menu open, the window's destruction by
another client with a context menu open and without, and the signals TERM, INT and HUP. Fails
unless every run ends as it should: status 0 after a close, killed by the signal without a core
file after a signal.

The input goes through the X server's test extension, each sequence flushed at once, so that the
right-click reaches the program while it is still handling the close."""

import ctypes
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

# While the program relied on Qt's own quitting, each race was lost in 17 to 20 runs of 20.
RUNS = 5
# A process left behind waits forever; one that ends takes milliseconds.
BOUND = 10.0

# The end button and the answer field where the window's fixed layout puts them, relative to
# its top left corner.
END_BUTTON = (650, 500)
ANSWER_FIELD = (300, 312)


class Failure(Exception):
    pass


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


class X11:
    """The few Xlib and XTest calls needed to act as the pupil's mouse and keyboard, as a window
    manager and as another client."""

    CLIENT_MESSAGE = 33

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        x, xtest, display = self.x, self.xtest, ctypes.c_void_p
        x.XOpenDisplay.restype = display
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [display, ctypes.c_ulong]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [display, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [display, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.c_void_p]
        x.XDestroyWindow.argtypes = [display, ctypes.c_ulong]
        x.XSync.argtypes = [display, ctypes.c_int]
        x.XCloseDisplay.argtypes = [display]
        for fake in (xtest.XTestFakeKeyEvent, xtest.XTestFakeButtonEvent):
            fake.argtypes = [display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        xtest.XTestFakeMotionEvent.argtypes = [display, ctypes.c_int, ctypes.c_int,
                                               ctypes.c_int, ctypes.c_ulong]
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot open the X display")

    def close(self):
        self.x.XCloseDisplay(self.display)

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)

    def button(self, number, pressed):
        self.xtest.XTestFakeButtonEvent(self.display, number, int(pressed), 0)

    def key(self, keysym, pressed):
        code = self.x.XKeysymToKeycode(self.display, keysym)
        self.xtest.XTestFakeKeyEvent(self.display, code, int(pressed), 0)

    def flush(self):
        self.x.XSync(self.display, 0)

    def request_close(self, window):
        """What a window manager's close button sends: WM_DELETE_WINDOW."""
        event = _Event()
        event.xclient.type = self.CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.flush()

    def destroy(self, window):
        self.x.XDestroyWindow(self.display, window)
        self.flush()


ESCAPE = 0xFF1B


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
    return [int(line) for line in found.stdout.split()]


def wait_for(what, probe, timeout):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise Failure(f"no {what} within {timeout:g} s")
        time.sleep(0.05)


class Program:
    """The program under test, started with core files allowed, in a directory of its own where
    the kernel's default pattern would put one."""

    def __init__(self, path, directory):
        self.log = open(os.path.join(directory, "stderr"), "w+")
        self.process = subprocess.Popen(
            [path], cwd=directory, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=self.log,
            preexec_fn=lambda: resource.setrlimit(
                resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY)))
        self.status = None
        try:
            self.window = wait_for("window", self._window, 30)
        except Failure as failure:
            self.stop()
            raise Failure(f"the program showed no window: {failure}")
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(self.window)],
                                  capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split())
        self.left, self.top = int(values["X"]), int(values["Y"])

    def _window(self):
        if self.process.poll() is not None:
            raise Failure(f"it ended at start: {self.errors()}")
        windows = visible_windows(self.process.pid)
        return windows[0] if windows else None

    def at(self, control):
        return self.left + control[0], self.top + control[1]

    def errors(self):
        self.log.seek(0)
        return self.log.read().strip() or "(nothing on standard error)"

    def wait_for_menu(self):
        wait_for("context menu", lambda: len(visible_windows(self.process.pid)) > 1, 10)

    def ending(self):
        """Waits for the process to end; returns its wait status, or None if it lives on."""
        deadline = time.monotonic() + BOUND
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.process.pid, os.WNOHANG)
            if pid:
                self.process.returncode = 0  # reaped here; keeps Popen from waiting again
                return status
            time.sleep(0.005)
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def right_click(x11, program):
    x11.move(*program.at(ANSWER_FIELD))
    x11.button(3, True)
    x11.button(3, False)


def end_button_then_right_click(x11, program):
    x11.move(*program.at(END_BUTTON))
    x11.button(1, True)
    x11.button(1, False)
    right_click(x11, program)
    x11.flush()


def escape_then_right_click(x11, program):
    x11.move(*program.at(ANSWER_FIELD))
    x11.flush()
    x11.key(ESCAPE, True)
    x11.button(3, True)
    x11.key(ESCAPE, False)
    x11.button(3, False)
    x11.flush()


def with_menu_open(close):
    def run(x11, program):
        right_click(x11, program)
        x11.flush()
        program.wait_for_menu()
        close(x11, program)
    return run


def request_close(x11, program):
    x11.request_close(program.window)


def destroy(x11, program):
    x11.destroy(program.window)


def signal_sender(number):
    def run(x11, program):
        program.process.send_signal(number)
    return run


CLOSINGS = [
    ("end button, then a right-click into the answer field", end_button_then_right_click, RUNS),
    ("Esc, then a right-click into the answer field", escape_then_right_click, RUNS),
    ("the window manager's close request, with a context menu open",
     with_menu_open(request_close), 1),
    ("the window destroyed by another client", destroy, 1),
    ("the window destroyed by another client, with a context menu open",
     with_menu_open(destroy), 1),
]
SIGNALS = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]


def check(x11, program_path, name, act, expect_signal=None):
    """Starts the program, acts on it and checks how it ends; returns how long that took."""
    with tempfile.TemporaryDirectory(prefix="quadrel-closing.") as directory:
        program = Program(program_path, directory)
        try:
            start = time.monotonic()
            act(x11, program)
            status = program.ending()
            took = time.monotonic() - start
            if status is None:
                raise Failure(f"{name}: the process lives on after {BOUND:g} s")
            if expect_signal is None:
                if os.WIFSIGNALED(status) or os.WEXITSTATUS(status) != 0:
                    raise Failure(f"{name}: ended with wait status {status:#x}, expected exit "
                                  f"status 0: {program.errors()}")
            else:
                if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != expect_signal:
                    raise Failure(f"{name}: ended with wait status {status:#x}, expected to be "
                                  f"killed by signal {int(expect_signal)}")
                cores = [f for f in os.listdir(directory) if f.startswith("core")]
                if os.WCOREDUMP(status) or cores:
                    raise Failure(f"{name}: left a core file")
            return took
        finally:
            program.stop()


def with_x_server(run):
    """Runs run(x11) on an Xvfb of its own. The server picks a free display itself, and keeps
    running as it is when its last client goes, so the next start finds it ready."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0",
                               "1024x768x24", "-nolisten", "tcp"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        os.environ["DISPLAY"] = f":{number}"
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            os.environ.pop(name, None)
        x11 = X11()
        try:
            return run(x11)
        finally:
            x11.close()
    finally:
        server.terminate()
        server.wait()


def main():
    program = os.path.abspath(sys.argv[1])

    def run(x11):
        for name, act, runs in CLOSINGS:
            longest = max(check(x11, program, name, act) for _ in range(runs))
            print(f"PASS: {name} ({runs} run(s), ended within {longest * 1000:.0f} ms)")
        for number in SIGNALS:
            name = f"{signal.Signals(number).name}"
            took = check(x11, program, name, signal_sender(number), expect_signal=number)
            print(f"PASS: {name} (killed within {took * 1000:.0f} ms, no core file)")

    try:
        with_x_server(run)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
