#!/usr/bin/env bash
# A throw-away PostgreSQL server on a loopback port for the shared bowler database tests.
#
#   scripts/test-postgres.sh start DIR   initialises DIR (which must not exist), starts the
#                                        server and prints the environment for the tests
#   scripts/test-postgres.sh stop DIR    stops the server and removes DIR
#
# The server refuses to run as root, so as root it runs as the "postgres" user. Local
# connections are trusted, except for one role that must give a password, so that the
# tests can show how a password is asked for.
set -euo pipefail

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

server_bin() {
  local bin
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  if [ -z "$bin" ] || [ ! -x "$bin/pg_ctl" ]; then
    echo "test-postgres: no PostgreSQL server is installed" >&2
    exit 1
  fi
  echo "$bin"
}

free_port() {
  local port
  for port in $(seq 54320 54399); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  echo "test-postgres: no free port" >&2
  exit 1
}

start() {
  local dir="$1" bin port password
  bin="$(server_bin)"
  mkdir -p "$dir"
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$dir"; fi
  as_server_user "$bin/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --no-sync >"$dir/initdb.log" 2>&1
  cat >"$dir/data/pg_hba.conf" <<'EOF'
local all all trust
host all nrx_password 127.0.0.1/32 scram-sha-256
host all all 127.0.0.1/32 trust
EOF
  port="$(free_port)"
  as_server_user "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
    -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$dir -c fsync=off" \
    start >/dev/null
  password="$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
  as_server_user "$bin/psql" -h "$dir" -p "$port" -U postgres -d postgres -q -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE nrx_password LOGIN CREATEDB PASSWORD '$password'" >/dev/null
  echo "export NRX_TEST_PG='host=127.0.0.1 port=$port user=postgres'"
  echo "export NRX_TEST_PG_PASSWORD_ROLE='nrx_password $password'"
}

stop() {
  local dir="$1" bin
  [ -d "$dir" ] || return 0
  bin="$(server_bin)"
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_server_user "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}

case "${1:-}" in
  start) start "${2:?a folder}" ;;
  stop) stop "${2:?a folder}" ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
