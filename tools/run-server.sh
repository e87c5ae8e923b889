#!/bin/bash
# Starts the backend server on a PostgreSQL cluster of its own, made on the first run:
#   tools/run-server.sh [server flags...]   (make run-server)
#   tools/run-server.sh stop                 stops the cluster
# Without --config the server trusts PROXY headers from 127.0.0.1, haproxy's address in the
# set-up with several servers behind src/server/haproxy.cfg, and counts its caps per client.
# The cluster runs as an unprivileged user (PostgreSQL refuses root), listens on a Unix socket in
# its folder and on the loopback address only, and keeps its data in build/server-pg (or
# $ZORV_SERVER_HOME). The server takes the rest of its settings from src/server/server.example.json.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
home=${ZORV_SERVER_HOME:-$root/build/server-pg}
port=${ZORV_PG_PORT:-5433}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL is not installed (make deps)" >&2; exit 1; }

as_owner() {
    if [ "$(id -u)" = 0 ]; then setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; else "$@"; fi
}

if [ "${1:-}" = stop ]; then
    as_owner "$bin/pg_ctl" -D "$home/data" -m fast stop
    exit 0
fi

if [ ! -d "$home/data" ]; then
    mkdir -p "$home"
    [ "$(id -u)" = 0 ] && chown nobody:nogroup "$home"
    as_owner "$bin/initdb" -D "$home/data" -A trust -U zorv -E UTF8 --no-instructions >/dev/null
    echo "Created a PostgreSQL cluster in $home"
fi
# A chat message's unit reads its clan's last hundred lines: with PostgreSQL's default limits that
# read is kept as a lock on the whole table, and every other write meanwhile collides with it.
predicate_limits="-c max_pred_locks_per_relation=4096 -c max_pred_locks_per_page=64"
if ! as_owner "$bin/pg_ctl" -D "$home/data" status >/dev/null 2>&1; then
    as_owner "$bin/pg_ctl" -D "$home/data" -l "$home/log" -w \
        -o "-k $home -c listen_addresses=127.0.0.1 -p $port $predicate_limits" start >/dev/null
fi
if ! as_owner "$bin/psql" -h "$home" -p "$port" -U zorv -d postgres -Atc \
        "SELECT 1 FROM pg_database WHERE datname = 'zorv'" | grep -q 1; then
    as_owner "$bin/createdb" -h "$home" -p "$port" -U zorv zorv
fi
for arg in "$@"; do
    case $arg in --config | --config=*) exec "$root/build/bin/zorv_backend_server" "$@" ;; esac
done
exec "$root/build/bin/zorv_backend_server" --config "$root/src/server/server.example.json" \
    --postgres "host=$home port=$port user=zorv dbname=zorv" --trusted-proxies 127.0.0.1 "$@"
