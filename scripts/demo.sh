#!/usr/bin/env bash
# Sets up the machine, builds the suite, lays out a demo station and starts the till on it.
# Usage: scripts/demo.sh [password] [--firm]   (station folder: $QEM_DEMO_STATION, default ./demo-station;
# QEM_DEMO_PUMPS=<maker> picks the pumps' maker, gilbarco by default; QEM_DEMO_TAGS=<reader> has
# the pumps read tags on that reader, which the pumps' simulator serves beside them;
# QEM_DEMO_NO_START=1 only lays it out; what the till prints lands in the station's folder Printed)
set -euo pipefail
for argument in "$@"; do
  if [[ $argument == --help || $argument == -h ]]; then
    sed -n '2,6s/^# \{0,1\}//p' "$0"
    exit 0
  elif [[ $argument == -* && $argument != --firm ]]; then
    echo "demo.sh: unknown option $argument (see scripts/demo.sh --help)" >&2
    exit 2
  fi
done
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${QEM_BUILD_DIR:-build/demo}
bash scripts/configure.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEM_WERROR=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

station=${QEM_DEMO_STATION:-$PWD/demo-station}
maker=${QEM_DEMO_PUMPS:-gilbarco}
tags=()
if [[ -n ${QEM_DEMO_TAGS:-} ]]; then
  tags=(--tags "$QEM_DEMO_TAGS")
fi
"$build/testing/demo/qem-demo-station" --pumps "$maker" "${tags[@]}" "$station" "$@"
echo "Run the programs with QEM_DRIVE_C=$station"

# Start the printers, simulated pumps and the till on the demo station, unless asked only to lay it out.
if [[ -z ${QEM_DEMO_NO_START:-} ]]; then
  # The till's printers print to a queue of a scheduler of the demo's own, run as this user; each
  # job lands as a text file in the station's folder Printed.
  coproc printers { exec "$build/testing/demo/qem-demo-printers" "$station"; }
  printers_pid=$printers_PID
  pumps=
  # The pumps and the printers go when the till goes; the pumps take their port map entry with them.
  trap 'for p in $pumps $printers_pid; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done' EXIT
  if ! read -r -u "${printers[0]}" cups_socket; then
    echo "demo.sh: the demo's print scheduler did not start" >&2
    exit 1
  fi
  echo "Printers ready: receipts, slips and reports land in $station/Printed"
  QEM_DRIVE_C="$station" "$build/testing/simulators/$maker/traffic/qem-$maker-sim" >"$station/pumps.log" 2>&1 &
  pumps=$!
  sleep 1
  if ! kill -0 "$pumps" 2>/dev/null; then
    cat "$station/pumps.log" >&2
    exit 1
  fi
  echo "Simulated pumps running; their customers are logged in $station/pumps.log"
  QEM_DRIVE_C="$station" CUPS_SERVER="$cups_socket" "$build/till/app/QemPos"
fi
