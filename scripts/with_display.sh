#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, inside a session bus of its own, with
# the software rendering WebKitGTK needs there. Everything started inside (the display,
# the bus and what the command starts on them) ends with the command.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export WEBKIT_DISABLE_COMPOSITING_MODE=1 WEBKIT_DISABLE_DMABUF_RENDERER=1 LIBGL_ALWAYS_SOFTWARE=1
export WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS=1 NO_AT_BRIDGE=1 GTK_A11Y=none
# The toolkit's own libraries keep caches for the life of the process; only leaks from
# the programs' code count.
export LSAN_OPTIONS="suppressions=$here/tests/support/desktop_leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x860x24 -nolisten tcp" "$@"
