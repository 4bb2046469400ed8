#!/usr/bin/env bash
# Runs the two executables the way a user does and checks they start and stop cleanly.
#   smoke.sh KESTRUNE SAMPLE_SERVER
set -euo pipefail
kestrune="$1"
server="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The client on a fresh data folder, against the in-process sample server.
"$kestrune" --run-for 2 --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err"
grep -qx "scene Loading" "$tmp/out" || { echo "no 'scene Loading' in the screen log"; cat "$tmp/out" "$tmp/err"; exit 1; }
grep -q "Static data loaded: " "$tmp/err" || { echo "the static data did not load"; cat "$tmp/err"; exit 1; }

# The sample server alone: it answers a static-data GET and stops on SIGTERM.
"$server" --port 0 >"$tmp/server" 2>&1 &
pid=$!
for _ in $(seq 50); do grep -q "listening on" "$tmp/server" && break; sleep 0.1; done
url=$(sed -n 's/^sample server listening on //p' "$tmp/server")
[ -n "$url" ] || { echo "the sample server did not start"; cat "$tmp/server"; kill "$pid"; exit 1; }
curl -sf "$url/Skarvel/MakeVips.do" >/dev/null || { echo "no static data from $url"; kill "$pid"; exit 1; }
kill -TERM "$pid"
wait "$pid"
grep -q "sample server stopped" "$tmp/server"
# A latency that does not read stops both before they start, saying why.
if KESTRUNE_SAMPLE_LATENCY_MS=slow "$kestrune" --run-for 0 --data-dir "$tmp/data" >/dev/null 2>"$tmp/err"; then
  echo "kestrune started with an unreadable KESTRUNE_SAMPLE_LATENCY_MS"; exit 1
fi
grep -q "KESTRUNE_SAMPLE_LATENCY_MS must be" "$tmp/err" || { echo "no message for the bad latency"; cat "$tmp/err"; exit 1; }
if "$server" --latency slow >/dev/null 2>"$tmp/err"; then
  echo "the sample server started with --latency slow"; exit 1
fi
grep -q -- "--latency must be" "$tmp/err" || { echo "no message for the bad --latency"; cat "$tmp/err"; exit 1; }

echo "smoke test passed"
