#!/usr/bin/env bash
# Installs what is missing, builds in Release, starts the demo server in the
# background and the terminal client connected to it. The server stops when
# the client ends. Extra arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

build_dir=${VIRODI_BUILD_DIR:-build}
address=${VIRODI_DEMO_ADDRESS:-127.0.0.1}
port=${VIRODI_DEMO_PORT:-22425}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --target virodi32 virodi-demo-server

work_dir="$build_dir/demo-server-work"
mkdir -p "$work_dir"
log="$work_dir/server.log"
"$build_dir/bin/virodi-demo-server" --listen "$address" --port "$port" --work-dir "$work_dir" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

# Wait until the server says it listens (or gives up, e.g. the port is taken).
for _ in $(seq 1 50); do
    if grep -q "listening on" "$log" 2>/dev/null; then
        break
    fi
    if ! kill -0 "$server" 2>/dev/null; then
        echo "The demo server did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
done
echo "Demo server on $address:$port (log: $log)"

"$build_dir/bin/virodi32" -s "$address" -p "$port" "$@"
