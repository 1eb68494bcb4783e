#!/usr/bin/env bash
# clang-tidy with a short, chosen list of checks over the source files of src/
# below the window layers, in a build's compile_commands.json; fails on any
# finding, and shows its progress a file at a time.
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
# The files: those that do not include Qt Widgets, i.e. the computations,
# the readers of outside input, the reports and the command line, where
# these checks find faults.  The windows spend most of clang's time in Qt's
# headers and are run under ASan and UBSan by their own tests instead.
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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# GCC's precompiled headers mean nothing to clang: a copy of the compile
# commands without them, and the list of files to check.
python3 - "$build/compile_commands.json" "$work" "$source" <<'EOF' || exit 1
import json, re, sys
commands, work, source = sys.argv[1], sys.argv[2], sys.argv[3]
entries = json.load(open(commands))
files = []
for e in entries:
    cmd = e.get("command", "")
    cmd = re.sub(r" -Winvalid-pch", "", cmd)
    cmd = re.sub(r" -include \S*cmake_pch\.hxx", "", cmd)
    e["command"] = cmd
    f = e["file"]
    if f.startswith(source + "/src/") and f.endswith(".cpp") and "QtWidgets" not in cmd:
        files.append(f)
json.dump(entries, open(work + "/compile_commands.json", "w"))
open(work + "/files", "w").write("\n".join(sorted(set(files))) + "\n")
EOF
count=$(grep -c . "$work/files")
[ "$count" -gt 0 ] || { echo "no source files of $source/src in $build/compile_commands.json" >&2; exit 1; }
export tidy work checks source count
check_one() {  # file: its findings go to a file of its own
  local f=$1 out
  out="$work/out.$(printf '%s' "$f" | md5sum | cut -c1-16)"
  nice -n 10 "$tidy" -p "$work" --quiet --checks="$checks" --warnings-as-errors='*' \
    --header-filter="^$source/src/" --extra-arg=-Wno-unknown-warning-option \
    --extra-arg=-Wno-unused-command-line-argument "$f" >"$out" 2>&1
  local status=$?
  [ $status -eq 0 ] || echo "$f" >>"$work/failed"
  touch "$out.done"
  local done
  done=$(ls "$work" | grep -c '\.done$')
  echo "clang-tidy [$done/$count] ${f#"$source"/}$([ $status -ne 0 ] && echo '  FINDINGS')"
}
export -f check_one
xargs -P "$jobs" -I{} bash -c 'check_one "$1"' _ {} <"$work/files"
cat $(ls "$work"/out.* | grep -v '\.done$') 2>/dev/null | grep -E "(warning|error):" | sort -u
status=0
[ -s "$work/failed" ] && status=1
echo "clang-tidy: $count files checked, exit $status"
exit $status
