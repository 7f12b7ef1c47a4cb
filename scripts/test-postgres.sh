#!/usr/bin/env bash
# A private PostgreSQL server for the tests: its own data folder and socket in a temporary folder,
# no TCP listener, trusted local connections only, stopped by the caller.
#   scripts/test-postgres.sh start   prints the folder, then the libpq connection string
#   scripts/test-postgres.sh stop DIR
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
port=54329
as_server() {
  # The server refuses to run as root; it runs as the postgres user.
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case ${1:-} in
start)
  dir=$(mktemp -d /tmp/qem-pg-XXXXXX)
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
  as_server "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C --no-sync >"$dir/initdb.log"
  as_server "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
    -o "-k $dir -p $port -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off" start >/dev/null
  echo "$dir"
  echo "host=$dir port=$port user=postgres dbname=postgres"
  ;;
stop)
  dir=${2:?usage: test-postgres.sh stop DIR}
  as_server "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
  rm -rf "$dir"
  ;;
*)
  echo "usage: $0 start | stop DIR" >&2
  exit 2
  ;;
esac
