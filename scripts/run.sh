#!/usr/bin/env bash
# Builds everything and starts the design program on the shipped example. The design program
# runs in batch mode (its window is not built yet): it designs the example, prints the summary
# and writes the HTML report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
report="${TMPDIR:-/tmp}/rodare-exemplo.htm"
status=0
build/bin/rodare --design examples/pavimento-novo.pvt --report "$report" || status=$?
[ -f "$report" ] && echo "Relatório: $report"
exit "$status"
