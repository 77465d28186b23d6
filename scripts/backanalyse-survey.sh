#!/usr/bin/env bash
# Back-analyses every basin file (*.csv) of a folder, one Curvalis batch job per file, several at
# once with GNU parallel. Each section S.csv gives S.bac (the project Rodare imports), S-relatorio.csv
# (the report) and S.log (the basin lines and the messages).
#
#   scripts/backanalyse-survey.sh [-j JOBS] [-t THREADS] PASTA
#
# JOBS sections at a time (default: SUITE_JOBS, else 1 per 4 cores); THREADS search threads per
# section (default: cores / JOBS). CURVALIS names the program (default: build/bin/curvalis, then
# curvalis on the PATH). Exit status 0 only when every section was back-analysed and every log
# written; a section whose file holds more than 300 basins is refused by Curvalis and counts as
# failed. A log or the joblog of an earlier run is replaced only by a complete new one.
set -euo pipefail

usage() { echo "Uso: $0 [-j TAREFAS] [-t LINHAS] PASTA" >&2; exit 2; }
cores=$(nproc)
jobs="${SUITE_JOBS:-$(( cores >= 4 ? cores / 4 : 1 ))}"
threads=""
while getopts "j:t:h" opt; do
  case "$opt" in
    j) jobs="$OPTARG" ;;
    t) threads="$OPTARG" ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] && [ -d "$1" ] || usage
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "Número de tarefas inválido: $jobs" >&2; exit 2; }
[ -n "$threads" ] || threads=$(( cores / jobs > 0 ? cores / jobs : 1 ))
command -v parallel >/dev/null || { echo "GNU parallel não está instalado (apt-get install parallel)." >&2; exit 2; }

here="$(cd "$(dirname "$0")/.." && pwd)"
program="${CURVALIS:-}"
if [ -z "$program" ]; then
  if [ -x "$here/build/bin/curvalis" ]; then program="$here/build/bin/curvalis"
  else program="$(command -v curvalis || true)"; fi
fi
[ -n "$program" ] && [ -x "$program" ] || { echo "Programa curvalis não encontrado." >&2; exit 2; }

folder="$1"
[ "$folder" = / ] || folder="${folder%/}"
shopt -s nullglob
files=("$folder"/*.csv)
sections=()
for f in "${files[@]}"; do
  case "$f" in *-relatorio.csv) continue ;; esac  # reports of an earlier run
  sections+=("$f")
done
[ ${#sections[@]} -gt 0 ] || { echo "Nenhum arquivo de bacias (*.csv) em $folder" >&2; exit 1; }

# Every file of the survey is written beside its final name first; a folder that takes no new
# file is said at once, before any section runs.
joblog="$folder/levantamento.joblog"
if ! newjoblog=$(mktemp "$joblog.XXXXXX" 2>/dev/null); then
  echo "Não é possível gravar na pasta $folder (somente leitura, sem permissão ou disco cheio): nenhuma seção foi retroanalisada." >&2
  exit 1
fi
trap 'rm -f "$newjoblog"' EXIT
# mktemp makes files only their owner may read; the logs get the mode a redirection gives.
CURVALIS_LOG_MODE=$(printf '%o' $(( 0666 & ~0$(umask) )))
chmod "$CURVALIS_LOG_MODE" "$newjoblog"

# One section: Curvalis with its messages into a new log (live, for tail -f), which replaces the
# earlier one only when every byte of it was written (tee says when a write failed); otherwise the
# messages go to the survey's standard error. Exit status: Curvalis's, or 1 when the log could not
# be written.
section() {
  local csv="$1" base="${1%.csv}" output codes status
  # Global, for the trap: a section stopped with the survey leaves no new log behind.
  section_log=$(mktemp "$base.log.XXXXXX" 2>/dev/null) || {
    echo "Não foi possível gravar o registro de $csv; o anterior foi mantido." >&2; return 1; }
  trap 'rm -f "$section_log"' EXIT
  local log="$section_log"
  chmod "$CURVALIS_LOG_MODE" "$log"
  # The last line is the exit status of Curvalis and of tee.
  output=$("$CURVALIS_PROGRAM" --import "$csv" --backanalyse all --threads "$CURVALIS_THREADS" \
             --save "$base.bac" --report "$base-relatorio.csv" 2>&1 | tee "$log"
           printf '\n%s %s' "${PIPESTATUS[0]}" "${PIPESTATUS[1]}")
  codes=${output##*$'\n'}
  output=${output%$'\n'*}
  status=${codes% *}
  if [ "${codes#* }" -ne 0 ] || ! mv -f "$log" "$base.log"; then
    rm -f "$log"
    printf '%s\n' "$output" >&2
    echo "Não foi possível gravar $base.log (disco cheio?); o registro anterior foi mantido." >&2
    [ "$status" -ne 0 ] || status=1
  fi
  return "$status"
}
export -f section
export CURVALIS_PROGRAM="$program" CURVALIS_THREADS="$threads" CURVALIS_LOG_MODE

# One line per section in the joblog; the basin lines and messages of each go to its .log.
status=0
printf '%s\n' "${sections[@]}" |
  PARALLEL_SHELL=bash parallel --jobs "$jobs" --halt never --joblog "$newjoblog" section {} ||
  status=$?
# parallel writes the joblog as the sections end; it is complete with its heading and one line
# per section.
if [ "$(wc -l < "$newjoblog")" -eq $(( ${#sections[@]} + 1 )) ] && mv -f "$newjoblog" "$joblog"; then
  echo "Seções: ${#sections[@]}; registro das tarefas: $joblog"
else
  echo "Seções: ${#sections[@]}; não foi possível gravar o registro das tarefas $joblog (o anterior foi mantido)." >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
