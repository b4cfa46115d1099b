#!/usr/bin/env bash
# Builds the libFuzzer harnesses (in the asan build, which carries libFuzzer's coverage) and runs each
# for a fixed time, two at a time. Fails on any crash, sanitizer report, broken round trip, hang or
# runaway memory; the input that did it is kept under build/asan/artifacts/.
#
#   tools/fuzz.sh [seconds per harness, default 20] [harness...]
#
# FUZZ_PARALLEL sets how many harnesses run at once (default 2); FUZZ_ARGS adds libFuzzer options (for
# example -len_control=0 to try long inputs at once). Each harness keeps the corpus it grows
# in build/asan/corpus/<harness>/, so a later run starts where the last one stopped.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift $(($# > 0 ? 1 : 0))
parallel=${FUZZ_PARALLEL:-2}
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=(level_file levels_database level_play save_archive preference_store json_reader desktop_script)
fi

cmake --preset asan >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

build=build/asan
mkdir -p "$build/artifacts" "$build/logs"

# Longest input per harness: the level play runs a game per input, and the preference store's open time
# grows faster than its file.
max_len() {
  case "$1" in
    level_play) echo 2048 ;;
    preference_store) echo 4096 ;;
    *) echo 8192 ;;
  esac
}
dict() {
  case "$1" in
    desktop_script) echo fuzz/script.dict ;;
    save_archive) echo "" ;;
    *) echo fuzz/json.dict ;;
  esac
}

run() {
  local name=$1 corpus="$build/corpus/$1" dictionary
  dictionary=$(dict "$name")
  mkdir -p "$corpus"
  "$build/fuzz/fuzz_$name" "$corpus" "$build/fuzz/seeds/$name" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$name")" \
    ${dictionary:+-dict="$dictionary"} -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name-" ${FUZZ_ARGS:-} >"$build/logs/$name.log" 2>&1
}

declare -A pids=()
failed=0
report() {
  local name=$1 status=$2
  local runs rate
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/logs/$name.log")
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$name: ${runs:-?} runs, ${rate:-?}/s"
  else
    echo "fuzz_$name: FAILED (status $status); log: $build/logs/$name.log"
    grep -E "ERROR|SUMMARY|fuzz check failed|assertion failed|Test unit written" "$build/logs/$name.log" | head -20 || true
    failed=1
  fi
}
finish_one() {
  local done_pid status=0 name
  wait -n -p done_pid "${!pids[@]}" || status=$?
  name=${pids[$done_pid]}
  unset "pids[$done_pid]"
  report "$name" "$status"
}

for name in "${harnesses[@]}"; do
  while [ ${#pids[@]} -ge "$parallel" ]; do finish_one; done
  run "$name" &
  pids[$!]=$name
done
while [ ${#pids[@]} -gt 0 ]; do finish_one; done
exit $failed
