#!/usr/bin/python3
"""Starts the Orca screen reader as its own launcher does, for a test.

Two differences, both needed on a shared machine: Orca's debug output (what
it would speak, and why) is written line by line, so that a test can wait for
each utterance; and no other Orca of the same user is looked for, since the
launcher would either refuse to start beside one or, with --replace, kill it
(another test's, or the user's own screen reader). Settings come from the
environment's XDG_DATA_HOME/orca as usual; further settings are given as
NAME=VALUE arguments (Python literals), as the launcher's --enable does.

Usage: orca_headless.py DEBUG_FILE [SETTING=VALUE...]
"""

import ast
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the debug output is set up)

settings = {}
for argument in sys.argv[2:]:
    name, value = argument.split("=", 1)
    settings[name] = ast.literal_eval(value)

manager = orca.getSettingsManager()
manager.activate(None, settings)
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
