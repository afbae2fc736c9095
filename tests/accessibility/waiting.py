"""What the checks beside this file share: waiting for the window, and ending a process."""

import subprocess
import time

from gi.repository import GLib


class Failure(Exception):
    pass


def wait_for(what, probe, timeout):
    """Polls probe() until it returns something true, and returns that; fails with the last
    error seen (an object that went away while it was read)."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except GLib.Error as error:
            last = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last})" if last else ""
            raise Failure(f"no {what} within {timeout:g} s{detail}")
        time.sleep(0.05)


def stop(process):
    """Ends a process that still runs: TERM, then KILL after three seconds."""
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
