#!/usr/bin/env bash
# Builds everything and starts the design program. Without a display (or when the design
# program has no window yet) it runs the design program's batch mode on the shipped example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
bin=build/bin
example=examples/pavimento-novo.pvt
if [ -x "$bin/rodare" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && "$bin/rodare" --has-window >/dev/null 2>&1; then
    exec "$bin/rodare"
  fi
  if [ -f "$example" ]; then
    exec "$bin/rodare" --design "$example" --report "${TMPDIR:-/tmp}/rodare-exemplo.htm"
  fi
  exec "$bin/rodare" --design --new --mode novo
fi
exec "$bin/engine-demo"
