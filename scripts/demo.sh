#!/usr/bin/env bash
# Sets up the machine, builds the suite, lays out a demo station and starts the till on it.
# Usage: scripts/demo.sh [password] [--firm] [--server] [--second-till] [--office]
# Station folder: $QEM_DEMO_STATION, default ./demo-station. QEM_DEMO_PUMPS=<maker> picks the pumps'
# maker, gilbarco by default; QEM_DEMO_TAGS=<reader> has the pumps read tags on that reader, which
# the pumps' simulator serves beside them; QEM_DEMO_NO_START=1 only lays it out; what the till
# prints lands in the station's folder Printed.
#   --firm         the till runs in the firm's mode
#   --server       the station's tables live on a PostgreSQL server of the demo's own, started here
#                  and stopped when the demo ends (its data kept in <station>-postgres, its socket
#                  in a private folder, port 54330)
#   --second-till  a second forecourt till, "FC  2 - B", on a computer of its own whose C: drive is
#                  <station>-fc2 and whose drive F: is the main till's: it shares the main till's
#                  permanent tables, has its own shift and its own simulated pumps (pumps.log in
#                  its folder) and prints to the same queue; both tills start
#   --office       the back office, MivoBack, starts beside the till on the same station (log in as
#                  MANAGER with the demo's password) and ends with the demo
set -euo pipefail
server=false
second_till=false
office=false
station_args=()
for argument in "$@"; do
  case $argument in
  --help | -h)
    sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
  --server) server=true ;;
  --second-till) second_till=true ;;
  --office) office=true ;;
  --firm) station_args+=("$argument") ;;
  -*)
    echo "demo.sh: unknown option $argument (see scripts/demo.sh --help)" >&2
    exit 2
    ;;
  *) station_args+=("$argument") ;;
  esac
done
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${QEM_BUILD_DIR:-build/demo}
bash scripts/configure.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEM_WERROR=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

station=${QEM_DEMO_STATION:-$PWD/demo-station}
station=${station%/}
second=$station-fc2
maker=${QEM_DEMO_PUMPS:-gilbarco}
tags=()
if [[ -n ${QEM_DEMO_TAGS:-} ]]; then
  tags=(--tags "$QEM_DEMO_TAGS")
fi

# What the demo starts goes when it ends: its programs, the last started first, then its server.
started=()
server_folder=
stop_demo() {
  for ((at = ${#started[@]} - 1; at >= 0; --at)); do
    kill "${started[at]}" 2>/dev/null || true
    wait "${started[at]}" 2>/dev/null || true
  done
  if [[ -n $server_folder ]]; then bash scripts/private-postgres.sh stop "$server_folder"; fi
}
trap stop_demo EXIT

server_port=54330
server_database=qem_demo
if $server; then
  server_folder=$(bash scripts/private-postgres.sh start --port "$server_port" --data "$station-postgres" \
    --database "$server_database" | head -1)
  echo "PostgreSQL server of the demo on $server_folder (port $server_port, database $server_database)"
fi

# A station's QemServer.Ini, written before its tables are laid out: on the demo's server, computer FC1
# is the main till's and FC2 the second till's, and drive F: stands for FC1's C: drive. Without the
# server the file goes and the station keeps its tables in its folders.
serve_station() { # folder machine
  local file=$1/Windows/QemServer.Ini
  if [[ -z $server_folder ]]; then
    rm -f "$file"
    return
  fi
  mkdir -p "$1/Windows"
  printf '[Server]\nHost=%s\nPort=%s\nDatabase=%s\nUser=postgres\nMachine=%s\n\n[Drives]\nF=FC1\n' \
    "$server_folder" "$server_port" "$server_database" "$2" >"$file"
}

serve_station "$station" FC1
"$build/testing/demo/qem-demo-station" --pumps "$maker" "${tags[@]}" "$station" "${station_args[@]}"
echo "Run the programs with QEM_DRIVE_C=$station"
echo "Start the back office alone with: QEM_DRIVE_C=$station $build/backoffice/app/MivoBack"
# The second till's computer sees the main till's C: drive as its drive F:.
second_drives=(QEM_DRIVE_C="$second" QEM_DRIVE_F="$station")
if $second_till; then
  serve_station "$second" FC2
  firm=()
  if [[ " ${station_args[*]} " == *" --firm "* ]]; then firm=(--firm); fi
  env "${second_drives[@]}" "$build/testing/demo/qem-demo-station" --second-till F --pumps "$maker" "${tags[@]}" \
    "${firm[@]}" "$second"
  echo "Run the second till's programs with ${second_drives[*]}"
fi

# Starts the simulated pumps of the station whose drives are given (NAME=folder ...), logging their
# customers in pumps.log of its folder.
start_pumps() { # folder drives...
  local log=$1/pumps.log
  shift
  env "$@" "$build/testing/simulators/$maker/traffic/qem-$maker-sim" >"$log" 2>&1 &
  started+=($!)
  sleep 1
  if ! kill -0 "${started[-1]}" 2>/dev/null; then
    cat "$log" >&2
    exit 1
  fi
  echo "Simulated pumps running; their customers are logged in $log"
}

# Start the printers, simulated pumps and the tills on the demo station, unless asked only to lay it out.
if [[ -z ${QEM_DEMO_NO_START:-} ]]; then
  # The tills' printers print to a queue of a scheduler of the demo's own, run as this user; each
  # job lands as a text file in the station's folder Printed.
  coproc printers { exec "$build/testing/demo/qem-demo-printers" "$station"; }
  started+=("$printers_PID")
  if ! read -r -u "${printers[0]}" cups_socket; then
    echo "demo.sh: the demo's print scheduler did not start" >&2
    exit 1
  fi
  echo "Printers ready: receipts, slips and reports land in $station/Printed"
  # The pumps take their port map entry with them when they go.
  start_pumps "$station" QEM_DRIVE_C="$station"
  QEM_DRIVE_C="$station" CUPS_SERVER="$cups_socket" "$build/till/app/QemPos" &
  started+=($!)
  tills=($!)
  if $second_till; then
    start_pumps "$second" "${second_drives[@]}"
    env "${second_drives[@]}" CUPS_SERVER="$cups_socket" "$build/till/app/QemPos" &
    started+=($!)
    tills+=($!)
    echo "Second till FC  2 - B running on $second (QEM_DRIVE_F=$station)"
  fi
  if $office; then
    QEM_DRIVE_C="$station" CUPS_SERVER="$cups_socket" "$build/backoffice/app/MivoBack" &
    started+=($!)
    echo "Back office MivoBack running on $station"
  fi
  # The demo ends when its tills have gone.
  wait "${tills[@]}"
fi
