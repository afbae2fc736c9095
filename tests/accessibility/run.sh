#!/bin/bash
# Runs one of the checks beside it (check_accessibility.py, check_speech.py) against the real
# program with everything a screen reader would have: its own X server (on-own-x-server), or with
# --wayland its own headless Wayland compositor (weston) and no X server at all, its own D-Bus
# session and the AT-SPI bus on it. Nothing it starts outlives it, whether the check passes,
# fails or is interrupted.
# Usage: run.sh [--wayland] CHECK PATH/TO/quadrel
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
limit=75  # seconds for the whole run; the check's own waits add up to well below

fail() {
  echo "${check:-run.sh}: $*" >&2
  exit 1
}

if [[ ${1-} == --in-session ]]; then
  # Second stage, inside the private D-Bus session and X server or Wayland compositor.
  platform=$2
  check=$3
  program=$4
  "$launcher" --launch-immediately &
  launcher_pid=$!
  trap 'kill -TERM "$launcher_pid" 2>/dev/null || true; wait "$launcher_pid" 2>/dev/null || true' EXIT
  if [[ $platform == wayland ]]; then
    weston --backend=headless-backend.so --socket=quadrel-test --idle-time=0 \
      >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
    compositor_pid=$!
    trap 'kill -TERM "$launcher_pid" "$compositor_pid" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
    for try in $(seq 50); do
      [[ -S $XDG_RUNTIME_DIR/quadrel-test ]] && break
      kill -0 "$compositor_pid" 2>/dev/null || fail "weston died at start: $(cat "$XDG_RUNTIME_DIR/weston.log")"
      [[ $try -lt 50 ]] || fail "weston opened no socket within 5 s"
      sleep 0.1
    done
    export WAYLAND_DISPLAY=quadrel-test QT_QPA_PLATFORM=wayland
  else
    export QT_QPA_PLATFORM=xcb
  fi
  # Qt asks the session bus for org.a11y.Bus to find the AT-SPI bus; wait until it is there.
  for try in $(seq 50); do
    reply=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>&1 || true)
    [[ $reply == *"boolean true"* ]] && break
    kill -0 "$launcher_pid" 2>/dev/null || fail "the AT-SPI bus launcher died at start"
    [[ $try -lt 50 ]] || fail "the AT-SPI bus launcher did not take org.a11y.Bus within 5 s: $reply"
    sleep 0.1
  done
  "$python" "$here/$check" "$program"
  exit
fi

platform=x11
if [[ ${1-} == --wayland ]]; then
  platform=wayland
  shift
fi
check=${1-}
[[ $# -eq 2 && -f $here/$check && -x $2 ]] ||
  fail "usage: run.sh [--wayland] CHECK PATH/TO/quadrel (CHECK a script beside run.sh, then an executable)"
display_tools=(Xvfb)
[[ $platform == x11 ]] || display_tools=(weston)
for tool in "${display_tools[@]}" dbus-run-session dbus-send timeout "$launcher" "$python"; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing (Debian packages xvfb, weston, dbus, at-spi2-core, python3)"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (Debian package python3-pyatspi)"

# True while a process of group $1 still runs; zombies left for init to reap do not count.
group_alive() {
  local stat line state pgrp
  for stat in /proc/[0-9]*/stat; do
    read -r line <"$stat" 2>/dev/null || continue
    read -r state _ pgrp _ <<<"${line##*) }"
    [[ $pgrp == "$1" && $state != Z ]] && return 0
  done
  return 1
}

# Ends what is left of process group $1: TERM, then KILL after three seconds.
stop_group() {
  group_alive "$1" || return 0
  kill -TERM -- "-$1" 2>/dev/null || true
  for _ in $(seq 30); do
    group_alive "$1" || return 0
    sleep 0.1
  done
  kill -KILL -- "-$1" 2>/dev/null || true
  while group_alive "$1"; do sleep 0.1; done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/quadrel-a11y.XXXXXX")
group=
cleanup() {
  local status=$?
  [[ -z $group ]] || stop_group "$group"
  if [[ $status -ne 0 && -s $work/xvfb.log ]]; then
    echo "$check: X server log:" >&2
    cat "$work/xvfb.log" >&2
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Whatever the tools below keep under TMPDIR goes with the rest of $work.
export TMPDIR=$work
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# timeout leads a process group of its own that holds everything started below: the session
# bus, the X server or compositor, the bus launcher with its bus and registry, the program. When
# time is up timeout signals that group; cleanup ends whatever of it is still there. The X server
# chooses a free display itself, so parallel runs never meet; a compositor's socket lies in this
# run's own XDG_RUNTIME_DIR.
display=("$here/../on-own-x-server" -e "$work/xvfb.log" 1024x768x24)
[[ $platform == x11 ]] || display=()
timeout -k 5 "$limit" dbus-run-session -- \
  "${display[@]}" "$BASH" "$here/run.sh" --in-session "$platform" "$check" "$2" &
group=$!
status=0
wait "$group" || status=$?
[[ $status -ne 124 ]] || fail "gave up after $limit s"
exit "$status"
