#!/usr/bin/env bash
# Manual check (needs root for the mount): every writer of the three programs saves onto a full
# 64 KiB tmpfs. Each must fail with its message and leave the previous file byte for byte.
#   sudo scripts/full-disk-check.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "${1:-build}")/bin"
src="$PWD"
work=$(mktemp -d)
disk="$work/disco"
mkdir -p "$disk" "$work/lib"
mount -t tmpfs -o size=64k tmpfs "$disk"
trap 'umount "$disk"; rm -rf "$work"' EXIT
cp "$bin/rodare.md_" "$work/lib/Rodare.mdb" && chmod u+w "$work/lib/Rodare.mdb"
export QT_QPA_PLATFORM=offscreen

# The earlier files, then the disk filled to its last block.
cp "$src/rodare/project/tests/data/two_layers_v1100.pvt" "$disk/projeto.pvt"
cp "$src/kelo/tests/data/type3001_standard_axle.pKL" "$disk/kelo.pKL"
cp "$src/kelo/tests/data/type3001_standard_axle.pKL" "$disk/DadosRodare.pKL"
echo "anterior" > "$disk/tabela.csv"
cp "$src/curvalis/tests/data/bac_fixed_markers_two_basins.bac" "$disk/trecho.bac"
echo "anterior" > "$disk/relatorio.csv"
echo "anterior" > "$disk/relatorio.htm"
echo "anterior" > "$disk/relatorio.pdf"
dd if=/dev/zero of="$disk/enche" bs=1k 2>/dev/null || true
sync
(cd "$disk" && sha256sum projeto.pvt kelo.pKL DadosRodare.pKL tabela.csv trecho.bac relatorio.csv \
  relatorio.htm relatorio.pdf) \
  > "$work/before"

failures=0
check() {  # name, command...
  local name=$1; shift
  if "$@" > /dev/null 2> "$work/out"; then
    echo "FALHOU  $name: terminou com sucesso num disco cheio"; failures=$((failures + 1))
  else
    # Standard error: the message, then the file and the system's reason.
    echo "ok      $name: $(tr '\n' ' ' < "$work/out")"
  fi
}
check "rodare --save" "$bin/rodare" --evaluate --new --save "$disk/projeto.pvt" --library "$work/lib"
check "rodare --report" "$bin/rodare" --evaluate --new --report "$disk/relatorio.htm" \
  --library "$work/lib"
check "rodare --pdf" "$bin/rodare" --evaluate --new --pdf "$disk/relatorio.pdf" --library "$work/lib"
check "rodare --export-kelo" "$bin/rodare" --export-kelo "$disk/DadosRodare.pKL" \
  "$src/rodare/project/tests/data/two_layers_v1100.pvt" --library "$work/lib"
check "kelo --save" "$bin/kelo" --calculate "$src/kelo/tests/data/type3001_standard_axle.pKL" \
  --save "$disk/kelo.pKL"
check "kelo --csv" "$bin/kelo" --calculate "$src/kelo/tests/data/type3001_standard_axle.pKL" \
  --csv "$disk/tabela.csv"
check "curvalis --save" "$bin/curvalis" --import "$src/curvalis/Modelo_Arquivo_Bacias.csv" \
  --save "$disk/trecho.bac"
check "curvalis --report" "$bin/curvalis" --open "$src/curvalis/tests/data/bac_fixed_markers_two_basins.bac" \
  --report "$disk/relatorio.csv"
if (cd "$disk" && sha256sum --quiet -c "$work/before"); then
  echo "ok      os arquivos anteriores continuam iguais byte a byte"
else
  echo "FALHOU  algum arquivo anterior mudou"; failures=$((failures + 1))
fi
exit "$failures"
