#!/usr/bin/env bash
# A private PostgreSQL server: its socket in a fresh private folder, no TCP listener, trusted local
# connections only, run as the postgres user when started as root, stopped by the caller.
#   scripts/private-postgres.sh start [--port PORT] [--data DIR] [--database NAME]
#       prints the private folder, then the libpq connection string;
#       --data keeps the server's data in DIR (made when missing, kept at the stop) instead of in the
#       private folder; --database makes that database when missing and the string names it
#       (the maintenance database otherwise); PORT is 54329 unless given
#   scripts/private-postgres.sh stop FOLDER
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
as_server() {
  # The server refuses to run as root; it runs as the postgres user.
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
usage() {
  echo "usage: $0 start [--port PORT] [--data DIR] [--database NAME] | stop FOLDER" >&2
  exit 2
}
stop() {
  if [[ -f $1/data/postmaster.pid ]]; then as_server "$bin/pg_ctl" -D "$1/data" -m fast -w stop >/dev/null || true; fi
  # A data folder kept elsewhere is only linked from here: removing the link keeps it.
  rm -rf "$1"
}
start() {
  local port=54329 data='' database=''
  while (($#)); do
    case $1 in
    --port | --data | --database) (($# > 1)) || usage ;;&
    --port) port=$2 ;;
    --data) data=$2 ;;
    --database) database=$2 ;;
    *) usage ;;
    esac
    shift 2
  done
  local dir
  dir=$(mktemp -d /tmp/qem-pg-XXXXXX)
  # A server that does not come up leaves nothing behind (the folder is named now: it is local).
  # shellcheck disable=SC2064
  trap "stop '$dir'" EXIT
  if [[ -n $data ]]; then
    mkdir -p "$data"
    ln -s "$(realpath "$data")" "$dir/data"
  fi
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$dir" ${data:+"$dir/data"}; fi
  if [[ ! -f $dir/data/PG_VERSION ]]; then
    as_server "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C --no-sync >"$dir/initdb.log"
  fi
  # No durability (a private server's data is the tests' or the demo's) and no replication. A server
  # whose data goes with it (no --data: the tests') also needs no vacuuming and little cache: each
  # test station's database lives for one test. Together about a tenth of the tests' server time.
  local options="-c fsync=off -c synchronous_commit=off -c full_page_writes=off -c wal_level=minimal -c max_wal_senders=0"
  if [[ -z $data ]]; then options+=" -c autovacuum=off -c shared_buffers=32MB"; fi
  as_server "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
    -o "-k $dir -p $port -c listen_addresses= $options" start >/dev/null
  local connection="host=$dir port=$port user=postgres"
  if [[ -n $database ]] && [[ -z $(as_server "$bin/psql" -d "$connection dbname=postgres" -Atc \
    "SELECT 1 FROM pg_database WHERE datname = '$database'") ]]; then
    as_server "$bin/createdb" -h "$dir" -p "$port" -U postgres -T template0 "$database"
  fi
  trap - EXIT
  echo "$dir"
  echo "$connection dbname=${database:-postgres}"
}
case ${1:-} in
start)
  shift
  start "$@"
  ;;
stop)
  [[ -n ${2:-} ]] || usage
  stop "$2"
  ;;
*)
  usage
  ;;
esac
