# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Debian's Orca as /usr/bin/orca would, for one test session.

Orca refuses to start while another Orca of the same user runs, and names its process "orca"
so that others see it. Tests of other sessions may run their own Orca on their own buses at the
same time, so this launcher keeps Orca's own start-up but skips both, and switches off braille
(no display here) and key echo (the transcript then holds what the program says, not the keys),
and writes its debug file line by line, so the test can follow it.
Arguments are Orca's own, e.g. --debug-file F -u PREFSDIR.
"""
import builtins
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
module_plan = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(module_plan)
loader.exec_module(launcher)

launcher.otherOrcas = lambda: []
# The test reads the debug file while Orca runs: have Orca open it line-buffered.
launcher.open = lambda path, mode="r": builtins.open(path, mode, buffering=1)
launcher.setProcessName = lambda name: False

from orca import settings  # noqa: E402  (the launcher puts Orca's modules on the path)

settings.enableBraille = False
settings.enableBrailleMonitor = False
settings.enableKeyEcho = False

sys.exit(launcher.main())
