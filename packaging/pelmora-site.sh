#!/bin/sh
# Runs the demo site of both programs on 127.0.0.1:18960 in the foreground; the site's
# request log goes to the user's state folder. Extra options go to the server.
set -e
prefix="$(dirname "$(readlink -f "$0")")/.."
state="${XDG_STATE_HOME:-$HOME/.local/state}/pelmora-site"
mkdir -p "$state"
exec "$prefix/lib/pelmora-site/demo_site" --port 18960 --root "$prefix/share/pelmora-site/www" \
  --data "$prefix/share/pelmora-site/data" --log "$state/requests.log" "$@"
