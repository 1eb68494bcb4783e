#!/usr/bin/env bash
# Runs the libFuzzer programs of a fuzz build one after the other.
#   fuzz/run_fuzz.sh BUILD_DIR SECONDS [TARGET...]
# Each target starts from its seeds and regression inputs, keeps its growing
# corpus in BUILD_DIR/fuzz-corpus/TARGET and its findings (crash-*, leak-*,
# timeout-*, oom-*) in BUILD_DIR/fuzz-findings/TARGET; copy a finding into
# fuzz/regression/TARGET once it is mended.  A line per target goes to
# BUILD_DIR/fuzz-summary.txt: target, seconds, executions, corpus size,
# findings.
set -uo pipefail
build=$1
seconds=${2:-600}
shift 2 || true
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$build"/fuzz/fuzz_*; do [ -x "$f" ] && targets+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi
status=0
for t in "${targets[@]}"; do
  corpus=$build/fuzz-corpus/$t
  findings=$build/fuzz-findings/$t
  mkdir -p "$corpus" "$findings"
  log=$build/fuzz-$t.log
  start=$(date +%s)
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$t" "$corpus" "$here/seeds/$t" $( [ -d "$here/regression/$t" ] && echo "$here/regression/$t" ) \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1
  rc=$?
  end=$(date +%s)
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  size=$(find "$corpus" -type f | wc -l)
  found=$(find "$findings" -type f | wc -l)
  [ $rc -ne 0 ] && status=1
  printf '%-16s %6ss %12s execs %6s corpus %3s findings (exit %s)\n' "$t" "$((end - start))" "${execs:-?}" "$size" \
    "$found" "$rc" | tee -a "$build/fuzz-summary.txt"
done
exit $status
