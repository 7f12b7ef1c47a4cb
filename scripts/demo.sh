#!/usr/bin/env bash
# Sets up the machine, builds the suite, lays out a demo station and starts the till on it.
# Usage: scripts/demo.sh [password]   (station folder: $QEM_DEMO_STATION, default ./demo-station;
# QEM_DEMO_NO_START=1 only lays it out)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${QEM_BUILD_DIR:-build/demo}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

station=${QEM_DEMO_STATION:-$PWD/demo-station}
"$build/testing/demo/qem-demo-station" "$station" "$@"
echo "Run the programs with QEM_DRIVE_C=$station"

# Start the till on the demo station, unless asked only to lay it out.
if [[ -z ${QEM_DEMO_NO_START:-} ]]; then
  QEM_DRIVE_C="$station" exec "$build/till/app/QemPos"
fi
