#!/bin/bash
# A 300-basin section (the program's limit) made of the five example basins, each deflection
# changed by up to 3 % (fixed seed), back-analysed by curvalis on the cores given; prints the
# wall and processor time. Usage: bench/section-300.sh CURVALIS CORES [THREADS]
# e.g. bench/section-300.sh build/bin/curvalis 2,3 2
set -euo pipefail
curvalis=$1 cores=$2 threads=${3:-0}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Header lines as in the example file, then 300 rows: row i is example basin i mod 5 with each
# deflection scaled by 1 + u, u uniform in [-0,03; 0,03] from a linear congruential generator.
awk -F';' -v OFS=';' '
    NR <= 4 { print; next }
    { base[n++] = $0 }
    END {
        seed = 20261221
        for (i = 0; i < 300; ++i) {
            split(base[i % 5], f, ";")
            f[1] = sprintf("S-%03d", i + 1)
            for (k = 9; k <= 17; ++k) {
                seed = (seed * 1103515245 + 12345) % 2147483648
                u = (seed / 2147483648 * 2 - 1) * 0.03
                f[k] = sprintf("%d", f[k] * (1 + u) + 0.5)
            }
            line = f[1]
            for (k = 2; k <= 17; ++k) line = line OFS f[k]
            print line
        }
    }' "$here/examples/bacias-exemplo.csv" >"$work/section.csv"
/usr/bin/time -f "wall %e s, processor %U s" taskset -c "$cores" "$curvalis" \
    --import "$work/section.csv" --backanalyse all --threads "$threads" >"$work/out.txt" 2>"$work/err.txt"
tail -n 1 "$work/err.txt"
echo "basins: $(tail -n +2 "$work/out.txt" | wc -l), result lines md5 $(md5sum <"$work/out.txt" | cut -c1-8)"
