#!/usr/bin/env bash
# What starting the two desktop programs costs: for the video box and the game box, the
# time from exec to the program's first window being mapped and to its first paint (the
# first moment its pixels are more than two colours: before the program draws, the
# window shows what lies under it, at most the display's two-colour root pattern), and the proportional set size (PSS)
# of the program and all its descendants (the web and network processes) once every
# pane has loaded, i.e. once the sum has stopped moving (no change over 1 MiB in 2 s,
# at most 60 s). Each program runs against the demo site on a free port, on a fresh
# program folder, with runtime, cache, config and data folders of its own. The bare
# window of eleven related panes (panes_bench) runs too, as the floor to compare with.
#
#   bash bench/desktop_bench.sh [BUILD_DIR]     (default build-rel, a Release build with
#                                                -DWITH_BENCHMARKS=ON)
#
# DESKTOP_BENCH_SHOTS=DIR keeps a picture of each program's window, taken when its PSS was
# measured, in DIR (to look at what had loaded by then).
#
# Without a display it runs itself on a virtual one (scripts/with_display.sh). Everything
# it starts is stopped and every folder it makes is removed when it ends, also on failure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build-rel}" && pwd)"
if [ -z "${DISPLAY:-}" ]; then
  exec "$here/scripts/with_display.sh" bash "$here/bench/desktop_bench.sh" "$build"
fi
for tool in xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "desktop_bench: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d /tmp/desktop_bench.XXXXXX)"
started=()

# The process and all its descendants, parents first.
family() {
  local pid=$1 child
  echo "$pid"
  for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do family "$child"; done
}

stop_tree() {
  local pids
  pids=$(family "$1" | tr '\n' ' ')
  kill -TERM $pids 2>/dev/null || true
  for _ in $(seq 30); do
    kill -0 $pids 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL $pids 2>/dev/null || true
}

finish() {
  local pid
  for pid in "${started[@]}"; do stop_tree "$pid"; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Sum of Pss (KiB) over the process and its descendants, one "name KiB" line per name.
pss_by_name() {
  local pid name kib
  for pid in $(family "$1"); do
    name=$(cat "/proc/$pid/comm" 2>/dev/null) || continue
    kib=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null) || continue
    echo "$name ${kib:-0}"
  done | awk '{sum[$1] += $2} END {for (n in sum) print n, sum[n]}' | sort
}
pss_total() { pss_by_name "$1" | awk '{t += $2} END {print t + 0}'; }

# The demo site on a free port, on a copy of its catalogues and a log of its own.
cp -r "$build/site/data" "$work/site-data"
"$build/site/demo_site" --port 0 --root "$build/site/www" --data "$work/site-data" \
  --log "$work/site.log" >"$work/site.out" 2>&1 &
started+=($!)
site=""
for _ in $(seq 100); do
  site=$(sed -n 's/^demo site on \(http[^ ]*\).*/\1/p' "$work/site.out")
  [ -n "$site" ] && break
  sleep 0.1
done
[ -n "$site" ] || { echo "desktop_bench: the demo site did not start:" >&2; cat "$work/site.out" >&2; exit 1; }

# One program: PROGRAM_FOLDER SECTION LABEL
bench_program() {
  local program=$1 section=$2 label=$3
  local home="$work/$program"
  mkdir -p "$home"/{dir,runtime,cache,config,data}
  chmod 700 "$home/runtime"
  local start pid win="" mapped="" painted="" colours
  start=$(now_ms)
  XDG_RUNTIME_DIR="$home/runtime" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" \
    "$build/$program/play" --program-dir "$home/dir" --site "$site$section" >"$home/out" 2>&1 &
  pid=$!
  started+=("$pid")
  while [ -z "$win" ] && [ $(($(now_ms) - start)) -lt 60000 ]; do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    [ -n "$win" ] || sleep 0.02
  done
  [ -n "$win" ] || { echo "$label: no window within 60 s"; sed 's/^/  /' "$home/out" | tail -n 20; return 0; }
  mapped=$(($(now_ms) - start))
  while [ -z "$painted" ] && [ $(($(now_ms) - start)) -lt 60000 ]; do
    colours=$(xwd -silent -id "$win" 2>/dev/null | convert xwd:- -format '%k' info: 2>/dev/null) || colours=0
    if [ "${colours:-0}" -gt 2 ]; then painted=$(($(now_ms) - start)); else sleep 0.02; fi
  done

  # Every pane has loaded once the sum stops moving.
  local last now settled_since settled="" t0
  t0=$(now_ms)
  last=$(pss_total "$pid")
  settled_since=$(now_ms)
  while [ $(($(now_ms) - t0)) -lt 60000 ]; do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { echo "$label: the program ended early"; tail -n 20 "$home/out"; return 0; }
    now=$(pss_total "$pid")
    if [ $((now > last ? now - last : last - now)) -gt 1024 ]; then
      last=$now
      settled_since=$(now_ms)
    elif [ $(($(now_ms) - settled_since)) -ge 2000 ]; then
      settled=$(($(now_ms) - start))
      break
    fi
  done

  if [ -n "${DESKTOP_BENCH_SHOTS:-}" ]; then
    mkdir -p "$DESKTOP_BENCH_SHOTS"
    xwd -silent -root | convert xwd:- "$DESKTOP_BENCH_SHOTS/$program.png" || true
  fi
  echo "$label ($(xdotool getwindowname "$win" 2>/dev/null || echo '?'))"
  echo "first window mapped:  $mapped ms after exec"
  echo "first window painted: ${painted:-?} ms after exec"
  if [ -n "$settled" ]; then
    echo "PSS settled:          $settled ms after exec"
  else
    echo "PSS settled:          not within 60 s (figures below as of then)"
  fi
  pss_by_name "$pid" | awk '{printf "PSS %-22s %8.1f MiB\n", $1, $2 / 1024; t += $2}
                            END {printf "PSS total                  %8.1f MiB\n", t / 1024}'
  stop_tree "$pid"
  echo
}

echo "desktop_bench on $(nproc) cores, $(uname -m), display $DISPLAY; site $site"
echo
bench_program videobox video/ "video box"
bench_program gamebox game/ "game box"
echo "bare window, eleven related panes (panes_bench)"
"$build/bench/panes_bench"
