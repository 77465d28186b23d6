#!/usr/bin/env bash
# scripts/backanalyse-survey.sh on a folder it cannot write: a full disk keeps the earlier log,
# joblog and project byte for byte (and says so), a read-only folder is said at once; both fail.
# The folders are a 64 KiB tmpfs and a read-only bind mount in a user and mount namespace of
# their own (unshare), so the test needs no privilege; without unshare it is skipped (77).
#   survey_unwritable.sh SOURCE WORK CURVALIS
set -u
if [ "${1:-}" != --inside ]; then
  unshare -rm true 2>/dev/null || { echo "unshare -rm não está disponível: teste pulado"; exit 77; }
  exec unshare -rm bash "$0" --inside "$@"
fi
shift
src=$1 work=$2 program=$3
survey="$src/scripts/backanalyse-survey.sh"
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FALHOU: $*"; failures=$((failures + 1)); }

# Full disk. The section's 120 basins have a zero first deflection: Curvalis passes over them at
# once, and the log it writes is longer than the earlier log's page, so a log written in place
# would be cut and the earlier one lost.
disk="$work/cheio"
mkdir -p "$disk"
mount -t tmpfs -o size=64k tmpfs "$disk"
{
  head -n 4 "$src/curvalis/Modelo_Arquivo_Bacias.csv"
  for i in $(seq 1 120); do echo "E$i;25;30;4100,0;$i;0;D;E;0;300;250;180;130;100;80;60;40"; done
} > "$disk/trecho.csv"
printf 'log anterior\n' > "$disk/trecho.log"
printf 'joblog anterior\n' > "$disk/levantamento.joblog"
cp "$src/curvalis/tests/data/bac_fixed_markers_two_basins.bac" "$disk/trecho.bac"
dd if=/dev/zero of="$disk/enche" bs=1k 2>/dev/null
(cd "$disk" && sha256sum trecho.csv trecho.log levantamento.joblog trecho.bac) > "$work/antes"
out="$work/cheio.saida" err="$work/cheio.erros"
CURVALIS="$program" bash "$survey" -j 1 -t 1 "$disk" > "$out" 2> "$err"
rc=$?
[ "$rc" -ne 0 ] || fail "disco cheio: a pesquisa terminou com 0"
(cd "$disk" && sha256sum --quiet -c "$work/antes") || fail "disco cheio: um arquivo anterior mudou"
left=$(cd "$disk" && ls -A | sort | tr '\n' ' ')
[ "$left" = "enche levantamento.joblog trecho.bac trecho.csv trecho.log " ] ||
  fail "disco cheio: sobraram arquivos: $left"
grep -q "trecho.log (disco cheio?); o registro anterior foi mantido" "$err" ||
  fail "disco cheio: o registro não mantido não foi dito"
grep -q "não foi possível gravar o registro das tarefas" "$err" ||
  fail "disco cheio: o joblog não mantido não foi dito"
umount "$disk"

# Read-only folder: said before any section runs, and no joblog is named as written.
ro="$work/leitura"
mkdir -p "$ro"
head -n 5 "$src/curvalis/Modelo_Arquivo_Bacias.csv" > "$ro/trecho.csv"
mount --bind "$ro" "$ro" && mount -o remount,bind,ro "$ro"
out="$work/leitura.saida" err="$work/leitura.erros"
CURVALIS="$program" bash "$survey" -j 1 -t 1 "$ro" > "$out" 2> "$err"
rc=$?
[ "$rc" -eq 1 ] || fail "somente leitura: código $rc, esperado 1"
grep -q "Não é possível gravar na pasta $ro" "$err" || fail "somente leitura: não foi dito"
if grep -q "registro das tarefas" "$out" "$err"; then
  fail "somente leitura: um registro das tarefas é anunciado"
fi
[ "$(ls -A "$ro")" = "trecho.csv" ] || fail "somente leitura: a pasta mudou"
umount "$ro"

if [ "$failures" -ne 0 ]; then
  for f in "$work"/*.saida "$work"/*.erros; do echo "--- $f:"; cat "$f"; done
  exit 1
fi
echo "ok"
