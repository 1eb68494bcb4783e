#!/usr/bin/env bash
# clang-tidy with a short, chosen list of checks over every source file of
# src/ in a build's compile_commands.json; fails on any finding.
#   run_clang_tidy.sh CLANG_TIDY BUILD_DIR SOURCE_DIR
# The checks: real faults, not style.
#   bugprone-use-after-move, bugprone-infinite-loop, bugprone-sizeof-expression,
#   bugprone-string-constructor, bugprone-suspicious-memset-usage,
#   bugprone-undefined-memory-manipulation, bugprone-dangling-handle,
#   bugprone-signed-char-misuse, bugprone-too-small-loop-variable,
#   clang-analyzer-core.*, clang-analyzer-unix.Malloc
# Left out on purpose: bugprone-integer-division and
# bugprone-misplaced-widening-cast (every finding was a deliberate integer
# half of a pixel size or a limit), clang-analyzer-cplusplus.NewDelete* (it
# loses track of Qt's reference counts and reports inside Qt's headers).
set -uo pipefail
tidy=$1
build=$2
source=$3
checks='-*,bugprone-use-after-move,bugprone-infinite-loop,bugprone-sizeof-expression,'
checks+='bugprone-string-constructor,bugprone-suspicious-memset-usage,bugprone-undefined-memory-manipulation,'
checks+='bugprone-dangling-handle,bugprone-signed-char-misuse,bugprone-too-small-loop-variable,'
checks+='clang-analyzer-core.*,clang-analyzer-unix.Malloc'
jobs=${NOCTURNIA_TIDY_JOBS:-2}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 1; }
files=$(grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed 's/"file": *"//; s/"$//' |
  grep "^$source/src/.*\.cpp$" | sort -u)
[ -n "$files" ] || { echo "no source files of $source/src in $build/compile_commands.json" >&2; exit 1; }
out=$(mktemp)
# GCC's options clang does not know are dropped by --extra-arg.
printf '%s\n' $files | xargs -P "$jobs" -n 4 nice -n 10 "$tidy" -p "$build" --quiet --checks="$checks" \
  --warnings-as-errors='*' --header-filter="^$source/src/" --extra-arg=-Wno-unknown-warning-option \
  --extra-arg=-Wno-unused-command-line-argument >"$out" 2>&1
status=$?
grep -E "(warning|error):" "$out" | sort -u
count=$(printf '%s\n' $files | wc -l)
echo "clang-tidy: $count files checked, exit $status"
rm -f "$out"
exit $status
