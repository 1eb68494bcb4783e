#!/usr/bin/env bash
# `./build.sh run` configures without the tests; a `./build.sh test` after it,
# in the README's order, must still configure them (it once found "No tests
# were found!!!" and passed).  In a scratch clone, only the configure steps.
#   run_then_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  # The working tree as it is, committed or not.
  git clone -q "$source_dir" "$scratch/clone"
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$source_dir" && xargs -0 cp --parents -t "$scratch/clone" 2>/dev/null || true)
else
  mkdir "$scratch/clone"
  (cd "$source_dir" && tar --exclude='./build*' -cf - .) | tar -C "$scratch/clone" -xf -
fi
cd "$scratch/clone"
rm -rf build
NOCTURNIA_CONFIGURE_ONLY=1 ./build.sh run >run.log 2>&1 || { cat run.log; exit 1; }
grep -q '^NOCTURNIA_BUILD_TESTS:BOOL=OFF' build/CMakeCache.txt || { echo "run did not configure without tests"; exit 1; }
NOCTURNIA_CONFIGURE_ONLY=1 ./build.sh test >test.log 2>&1 || { cat test.log; exit 1; }
grep -q '^NOCTURNIA_BUILD_TESTS:BOOL=ON' build/CMakeCache.txt || { echo "test left the tests off"; exit 1; }
grep -q 'calculations_tests' build/build.ninja || { echo "test configured no test program"; exit 1; }
echo "run then test: the tests are configured"
