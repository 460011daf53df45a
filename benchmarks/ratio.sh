#!/usr/bin/env bash
# Times quorvex-cli's heavy commands against `cat` of the files each one reads,
# in one run, and prints the ratios. Both sides run in turns on the same warm
# page cache, so a loaded machine slows them alike; the medians of several
# runs are compared. Processor time (user + system, children included) is the
# main figure: it changes least when other work shares the machine.
#
#   benchmarks/ratio.sh [-b BUILD] [-w WORKDIR] [-n RUNS] [-l "10000 100000"]
#                       [-r REPORT_LOGS] [-s HISTORY_ROWS] [-t TIMED_SCORES]
#
#   -b  the build folder with quorvex-cli (default: build)
#   -w  where the fixture trees go (default: a new folder under /tmp, removed
#       afterwards); an existing WORKDIR keeps its trees for the next run
#   -n  timed runs of each command (default 5), after one untimed warm-up
#   -l  log counts of the scoreboard pileups (default "10000 100000"); each log
#       holds 120 calls, about a fifth wrong, against 300 valid calls
#   -r  logs whose reports `write-reports --all` writes into an empty Reports
#       folder (default 2000)
#   -s  rows of the installed score history and of its backup for `sync`,
#       half of them for the same pileups (default 2000)
#   -t  on-site and off-site timed-score files each, for `race` and
#       `segments` (default 1000)
#   -c  only these commands, e.g. "race segments" (default: all six)
#
# `startup` times the window program from its start to its main window shown
# and painted (QUORVEX_EXIT_AFTER_SHOW ends it there) against the same for
# benchmarks/bare_window, a bare Qt window with a menu bar: with the demo
# pileups of the build folder, and with a pileup of each log count of -l. It
# needs a display: without DISPLAY the script runs itself under xvfb-run.
# Start-up is mostly waiting (loading libraries, the display server), so its
# main figure is the elapsed time.
set -euo pipefail

build=build
work=
runs=5
log_counts="10000 100000"
report_logs=2000
history_rows=2000
timed_scores=1000
commands="scoreboard race segments write-reports sync startup"
while getopts "b:w:n:l:r:s:t:c:h" option; do
  case $option in
    b) build=$OPTARG ;;
    w) work=$OPTARG ;;
    n) runs=$OPTARG ;;
    l) log_counts=$OPTARG ;;
    r) report_logs=$OPTARG ;;
    s) history_rows=$OPTARG ;;
    t) timed_scores=$OPTARG ;;
    c) commands=$OPTARG ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
  esac
done

if [[ " $commands " == *" startup "* ]] && [ -z "${DISPLAY:-}" ] && [ -z "${QUORVEX_RATIO_UNDER_XVFB:-}" ]; then
  command -v xvfb-run > /dev/null || { echo "startup needs a display or xvfb-run" >&2; exit 1; }
  QUORVEX_RATIO_UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi

cli=$(realpath "$build/quorvex-cli")
[ -x "$cli" ] || { echo "no quorvex-cli in $build: build it first" >&2; exit 1; }
if [ -z "$work" ]; then
  work=$(mktemp -d /tmp/quorvex-ratio.XXXXXX)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"

# --- Fixture trees ---------------------------------------------------------
# Written by awk, plainly: the program's atomic writes would make setting up
# a hundred thousand logs take minutes. Every line ends with CR LF, as the
# program writes them. A tree is made once per set of parameters.

# valid_calls FILE: K0000ABC .. K0299ABC.
valid_calls() {
  awk 'BEGIN { for (i = 0; i < 300; i++) printf "K%04dABC\r\n", i }' > "$1"
}

# logs FOLDER PAPERFOLDER COUNT: COUNT logs of 120 calls; every thousandth
# run also has a paper log.
logs() {
  mkdir -p "$1" "$2"
  awk -v folder="$1" -v paper="$2" -v count="$3" 'BEGIN {
    for (log_ = 0; log_ < count; log_++) {
      name = sprintf("P%06d_2019-03-05-1407.log", log_)
      file = folder "/" name
      for (i = 0; i < 120; i++)
        printf "K%04dABC\r\n", (log_ * 7 + i * 13) % 375 > file
      close(file)
      if (log_ % 1000 == 500) { printf "" > (paper "/" name); close(paper "/" name) }
    }
  }'
}

# timed_scores FOLDER PREFIX COUNT: COUNT runs of forty calls over six minutes.
timed_scores() {
  mkdir -p "$1"
  awk -v folder="$1" -v prefix="$2" -v count="$3" 'BEGIN {
    for (p = 0; p < count; p++) {
      file = sprintf("%s/TS_%s%04dABC_2018-11-29-1530.txt", folder, prefix, p)
      chars = 0
      for (c = 1; c <= 40; c++) {
        chars += 4 + (p + c) % 3
        printf "%d,%d,%d\r\n", c * 8 + p % 7, c, chars > file
      }
      close(file)
    }
  }'
}

# history FILE FIRST COUNT: COUNT score-history rows for pileups FIRST.. on.
history() {
  awk -v first="$2" -v count="$3" 'BEGIN {
    for (i = first; i < first + count; i++)
      printf "Pileup %06d,K%04dABC,%d,%d,%d,YES,NO,12\r\n", i, i % 10000, 30 + i % 40, 20, 10 + i % 40
  }' > "$1"
}

made() { [ -f "$1/made" ] && [ "$(cat "$1/made")" = "$2" ]; }

for count in $log_counts; do
  tree=$work/scoreboard-$count
  made "$tree" "$count" && continue
  rm -rf "$tree" && mkdir -p "$tree/program/Bench/WavesAndChecks" "$tree/data"
  valid_calls "$tree/program/Bench/WavesAndChecks/calls.txt"
  logs "$tree/data/Bench/Logs" "$tree/data/Bench/PaperLogs" "$count"
  printf 'Bench,P000007,96,80,16,YES,NO,12\r\n' > "$tree/data/ScoreHistory.csv"
  echo "$count" > "$tree/made"
done

tree=$work/review
if ! made "$tree" "$timed_scores $report_logs"; then
  rm -rf "$tree" && mkdir -p "$tree/program/Race/WavesAndChecks" "$tree/program/Rep/WavesAndChecks" "$tree/data/Rep/Reports"
  valid_calls "$tree/program/Race/WavesAndChecks/calls.txt"
  timed_scores "$tree/program/Race/TimedScores" K "$timed_scores"
  timed_scores "$tree/data/Race/TimedScores" W "$timed_scores"
  valid_calls "$tree/program/Rep/WavesAndChecks/calls.txt"
  logs "$tree/data/Rep/Logs" "$tree/data/Rep/PaperLogs" "$report_logs"
  printf 'Rep,P000007,96,80,16,YES,NO,12\r\n' > "$tree/data/ScoreHistory.csv"
  echo "$timed_scores $report_logs" > "$tree/made"
fi

tree=$work/sync
if ! made "$tree" "$history_rows"; then
  rm -rf "$tree" && mkdir -p "$tree/program" "$tree/data"
  history "$tree/program/ScoreHistory.csv" 0 $((history_rows))
  history "$tree/data/ScoreHistoryBackUp.csv" $((history_rows / 2)) $((history_rows))
  echo "$history_rows" > "$tree/made"
fi

# --- Timing ----------------------------------------------------------------

TIMEFORMAT='%3R %3U %3S'
# seconds COMMAND...: "wall cpu" of one run, output thrown away.
seconds() {
  local times
  times=$( { time "$@" > /dev/null 2> /dev/null; } 2>&1 ) || { echo "failed: $*" >&2; exit 1; }
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<< "$times"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cat_files() { xargs -0 cat -- < "$1"; }
# A step run before every timed run of a command, untimed.
before=true
clear_reports() { find "$reports" -mindepth 1 -delete; }

# measure LABEL FILELIST COMMAND...: COMMAND against cat of the files listed
# (NUL-separated) in FILELIST, taking turns; only the commands asked for.
measure() {
  local label=$1 list=$2
  shift 2
  [[ " $commands " == *" ${label%% *} "* ]] || return 0
  samples=$work/samples
  : > "$samples"
  $before && cat_files "$list" > /dev/null && "$@" > /dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  for ((run = 0; run < runs; run++)); do
    echo "cat $(seconds cat_files "$list")" >> "$samples"
    $before
    echo "cli $(seconds "$@")" >> "$samples"
  done
  report "$label" "$(tr -cd '\0' < "$list" | wc -c)"
}

# report LABEL FILES: the medians of the "cat" (the floor) and "cli" samples
# and their ratios, one line.
report() {
  local cat_wall cat_cpu cli_wall cli_cpu
  cat_wall=$(awk '$1 == "cat" { print $2 }' "$samples" | median)
  cat_cpu=$(awk '$1 == "cat" { print $3 }' "$samples" | median)
  cli_wall=$(awk '$1 == "cli" { print $2 }' "$samples" | median)
  cli_cpu=$(awk '$1 == "cli" { print $3 }' "$samples" | median)
  awk -v l="$1" -v n="$2" -v a="$cat_cpu" -v b="$cli_cpu" -v c="$cat_wall" -v d="$cli_wall" \
    'BEGIN { printf "%-34s %7s %8.3f %8.3f %6.1fx %8.3f %8.3f %6.1fx\n", l, n, a, b, (a > 0 ? b / a : 0), c, d, (c > 0 ? d / c : 0) }'
}

files() { find "$@" -type f -print0; }

echo "quorvex-cli: $cli"
echo "runs: $runs (medians), load average at start: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
printf '%-34s %7s %8s %8s %7s %8s %8s %7s\n' "command" "files" "cat cpu" "cli cpu" "ratio" "cat wall" "cli wall" "ratio"

for count in $log_counts; do
  tree=$work/scoreboard-$count
  files "$tree/data/Bench/Logs" "$tree/program/Bench/WavesAndChecks" "$tree/data/ScoreHistory.csv" > "$work/list"
  measure "scoreboard ($count logs)" "$work/list" \
    "$cli" --program-folder "$tree/program" --data-folder "$tree/data" scoreboard Bench
done

tree=$work/review
files "$tree/program/Race/TimedScores" "$tree/data/Race/TimedScores" > "$work/list"
measure "race ($timed_scores + $timed_scores timed scores)" "$work/list" \
  "$cli" --program-folder "$tree/program" --data-folder "$tree/data" race Race
measure "segments ($timed_scores + $timed_scores)" "$work/list" \
  "$cli" --program-folder "$tree/program" --data-folder "$tree/data" segments Race

files "$tree/data/Rep/Logs" "$tree/program/Rep/WavesAndChecks" "$tree/data/ScoreHistory.csv" > "$work/list"
reports=$tree/data/Rep/Reports
before=clear_reports
measure "write-reports --all ($report_logs logs)" "$work/list" \
  "$cli" --program-folder "$tree/program" --data-folder "$tree/data" write-reports Rep --all
before=true

tree=$work/sync
files "$tree/program/ScoreHistory.csv" "$tree/data/ScoreHistoryBackUp.csv" > "$work/list"
measure "sync ($history_rows + $history_rows rows)" "$work/list" \
  "$cli" --program-folder "$tree/program" --data-folder "$tree/data" sync

# --- Start-up to the window shown --------------------------------------------

# measure_start LABEL DATAFOLDER PROGRAM: PROGRAM (a copy of quorvex) started
# on DATAFOLDER as its data folder, against the bare window, taking turns.
measure_start() {
  local label=$1 data=$2 program=$3
  local docs=$work/startup-docs
  rm -rf "$docs" && mkdir -p "$docs/Tavrik"
  ln -s "$data" "$docs/Tavrik/Quorvex"
  samples=$work/samples
  : > "$samples"
  # The first start sets up the data folder; it is not timed.
  for ((run = -1; run < runs; run++)); do
    local floor program_time
    floor=$(QUORVEX_EXIT_AFTER_SHOW=1 seconds timeout 60 "$bare")
    program_time=$(QUORVEX_EXIT_AFTER_SHOW=1 QUORVEX_SHARED_DOCUMENTS=$docs SDL_AUDIODRIVER=dummy \
                   seconds timeout 60 "$program")
    if ((run >= 0)); then
      echo "cat $floor" >> "$samples"
      echo "cli $program_time" >> "$samples"
    fi
  done
  report "$label" -
}

if [[ " $commands " == *" startup "* ]]; then
  bare=$(realpath "$build/benchmarks/bare_window")
  [ -x "$bare" ] || { echo "no benchmarks/bare_window in $build: build it first" >&2; exit 1; }
  echo
  echo "start-up to the window shown; the floor (\"cat\" columns) is benchmarks/bare_window"
  # The demo pileups beside the program in the build folder, and a data
  # folder of its own.
  mkdir -p "$work/startup-demo"
  measure_start "startup (demo pileups)" "$work/startup-demo" "$(realpath "$build/quorvex")"
  # A program folder of its own for the pileup of many logs: the program
  # takes the folder of its executable.
  program_folder=$work/startup-program
  if [ ! -x "$program_folder/quorvex" ] || [ "$build/quorvex" -nt "$program_folder/quorvex" ]; then
    rm -rf "$program_folder" && mkdir -p "$program_folder/Bench/WavesAndChecks"
    cp "$build/quorvex" "$build"/Practice*Instruct.txt "$program_folder/"
    valid_calls "$program_folder/Bench/WavesAndChecks/calls.txt"
    printf 'RIFF' > "$program_folder/Bench/WavesAndChecks/bench.wav"
    printf 'Bench,P000007,96,80,16,YES,NO,12\r\n' > "$program_folder/ScoreHistory.csv"
  fi
  for count in $log_counts; do
    measure_start "startup ($count logs)" "$work/scoreboard-$count/data" "$program_folder/quorvex"
  done
fi

echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
