#!/usr/bin/python3
"""Starts the Orca screen reader as /usr/bin/orca does, with its debug log in the file given as
the only argument, written line by line so that what Orca says can be followed while it runs.

Unlike /usr/bin/orca it does not refuse to start while the same user runs another Orca: this
one has a session bus and an X server of its own.
"""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8", buffering=1)

from orca import orca  # noqa: E402  (reads the debug settings when it is imported)

manager = orca.getSettingsManager()
manager.activate()
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
