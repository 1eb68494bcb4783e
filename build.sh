#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Nocturnia developer entry point.
#   ./build.sh run    install the packages, build, start the program
#   ./build.sh test   install the packages, build, run every test
#                     (a normal build whose tests run in the Russian locale,
#                     clang-tidy, and an ASan+UBSan build whose tests run in
#                     C.UTF-8), then print how long each phase took
#   ./build.sh package  build the Debian package (build-package/nocturnia_*.deb)
#   ./build.sh fuzz [SECONDS]
#                     build the fuzz targets with clang (libFuzzer, ASan,
#                     UBSan) in build-fuzz and run each for SECONDS (600)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
  libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev xz-utils
  fonts-dejavu-core desktop-file-utils appstream cppcheck clang-tidy qt6-svg-dev
  libssl-dev mold liberfa-dev qt6-translations-l10n libnova-dev)
# What the tests use beyond the build: the Russian locale they run in, the
# QR reader that reads back our codes, the manual-page checker.
TEST_PACKAGES=(locales zbar-tools man-db)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# The locale of our users, generated once (Debian's "locales" ships it
# commented out in /etc/locale.gen).
ensure_russian_locale() {
  locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' && return 0
  if grep -q '^# *ru_RU.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $sudo sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
  locale -a | grep -qix 'ru_RU.utf8' || { echo "build.sh: could not generate ru_RU.UTF-8" >&2; exit 1; }
}

jobs=${jobs:-$(nproc 2>/dev/null || echo 2)}
# Many tests wait on a child process, a timer or a test server: ctest runs
# twice as many at once as there are cores (at most 16, for the memory of the
# sanitizer build).
ctest_jobs=$((jobs * 2 < 16 ? jobs * 2 : 16))

# NOCTURNIA_CONFIGURE_ONLY=1 stops each command after its first configure
# (the test of this script uses it: `run` then `test` must give the tests).
configure_and_build() {  # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" || return
  [ "${NOCTURNIA_CONFIGURE_ONLY:-0}" = 1 ] && exit 0
  cmake --build "$dir" -j "$jobs"
}

# Phases of `test`, timed; the table is printed at the end, also on failure.
PHASES=()
phase() {  # name, command...
  local name=$1; shift
  local start=$SECONDS status=0
  echo "=== $name"
  "$@" || status=$?
  PHASES+=("$(printf '%-34s %5d s%s' "$name" $((SECONDS - start)) "$([ $status -ne 0 ] && echo '  FAILED')")")
  return $status
}
print_phases() {
  [ ${#PHASES[@]} -gt 0 ] || return 0
  echo "=== phases"
  printf '%s\n' "${PHASES[@]}"
  printf '%-34s %5d s\n' "total" $((SECONDS - TEST_START))
}

# Parameterised cases must carry readable names, the same in every build and
# run: no printed bytes or addresses of their parameters.
check_test_names() {  # build dir
  local bad
  bad=$(cd "$1" && ctest -N | grep -E 'Test +#' | grep -E '[0-9]+-byte object|0x[0-9a-fA-F]{6,}|GetParam\(\)' || true)
  if [ -n "$bad" ]; then
    echo "build.sh: test names that hold raw memory:" >&2
    echo "$bad" >&2
    return 1
  fi
}

# ctest in a locale, in a temporary folder of its own that must be empty
# again afterwards (tests leave nothing behind); no test found is a failure.
run_ctest() {  # build dir, LANG, extra environment...
  local dir=$1 lang=$2; shift 2
  local tmp
  tmp=$(mktemp -d)
  local status=0
  (cd "$dir" && env -u LC_ALL -u LANGUAGE LANG="$lang" TMPDIR="$tmp" XDG_RUNTIME_DIR="$tmp/runtime" "$@" \
     ctest --output-on-failure --no-tests=error -j "$ctest_jobs") || status=$?
  rm -rf "$tmp/runtime"
  local left
  left=$(find "$tmp" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | head -20)
  if [ -n "$left" ]; then
    echo "build.sh: the tests left these behind in the temporary folder:" >&2
    echo "$left" >&2
    status=1
  fi
  rm -rf "$tmp"
  return $status
}

case "${1:-}" in
  run)
    install_packages
    configure_and_build build -DNOCTURNIA_BUILD_TESTS=OFF
    exec ./build/app/nocturnia "${@:2}"
    ;;
  test)
    TEST_START=$SECONDS
    trap print_phases EXIT
    PACKAGES+=("${TEST_PACKAGES[@]}")
    phase "packages and locale" install_packages
    phase "locale ru_RU.UTF-8" ensure_russian_locale
    # Large optional data: the published VSOP2013 files, when present beside the project.
    if [ -z "${NOCTURNIA_VSOP2013_DATA:-}" ] && [ -d ../shared/data/theories/vsop2013 ]; then
      export NOCTURNIA_VSOP2013_DATA="$(cd ../shared/data/theories/vsop2013 && pwd)"
    fi
    export QT_QPA_PLATFORM=offscreen
    # The tests are on whatever an earlier `run` left in the cache.
    # Line tables are enough for a failing test's backtrace, and build faster.
    phase "build" configure_and_build build -DNOCTURNIA_BUILD_TESTS=ON \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    phase "test names" check_test_names build
    phase "tests (LANG=ru_RU.UTF-8)" run_ctest build ru_RU.UTF-8
    phase "clang-tidy" env NOCTURNIA_TIDY_JOBS="$jobs" tests/static/run_clang_tidy.sh clang-tidy build "$PWD"
    # The sanitizers find their faults as well at -O1, with line tables only
    # for the reports, and build in half the time.
    phase "sanitizer build" configure_and_build build-asan -DNOCTURNIA_SANITIZE=ON -DNOCTURNIA_BUILD_TESTS=ON \
      -DNOCTURNIA_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
    phase "sanitizer tests (LANG=C.UTF-8)" run_ctest build-asan C.UTF-8 \
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    ;;
  package)
    PACKAGES+=(dpkg-dev)
    install_packages
    # Every time stamp in the package (files, archives, the screenshots'
    # moment) is the last commit's, so that two runs give the same bytes.
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
      SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 1766001600)
    fi
    export SOURCE_DATE_EPOCH
    # Debian's hardening flags (fortified functions, stack protector, full
    # RELRO with immediate binding), as a distribution build would set them.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    cflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    ldflags="$(dpkg-buildflags --get LDFLAGS)"
    configure_and_build build-package -DCMAKE_BUILD_TYPE=Release \
      -DNOCTURNIA_BUILD_TESTS=OFF -DNOCTURNIA_BUILD_BENCH=OFF -DNOCTURNIA_WERROR=OFF -DNOCTURNIA_MOLD=OFF \
      -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
    rm -f build-package/nocturnia_*.deb
    (cd build-package && cpack -G DEB)
    deb=$(ls build-package/nocturnia_*.deb)
    # Reproducible: the package made again, with the programs linked anew,
    # the screenshots taken anew and the staging tree removed, must have the
    # same bytes.
    mv "$deb" "$deb.first"
    rm -rf build-package/packaging/screenshots build-package/_CPack_Packages \
      build-package/app/nocturnia build-package/tools/cli/nocturnia-cli
    cmake --build build-package -j "$jobs"
    (cd build-package && cpack -G DEB)
    if ! cmp "$deb.first" "$deb"; then
      echo "build.sh: two builds of the package differ (diffoscope $deb.first $deb shows where)" >&2
      exit 1
    fi
    rm -f "$deb.first"
    echo "build.sh: two builds of the package are byte-identical"
    dpkg-deb --info "$deb"
    if command -v lintian >/dev/null; then lintian --display-info "$deb" || true; fi
    ;;
  fuzz)
    PACKAGES+=(clang libclang-rt-dev)
    install_packages
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DNOCTURNIA_FUZZ=ON -DNOCTURNIA_SANITIZE=ON \
      -DNOCTURNIA_BUILD_TESTS=OFF -DNOCTURNIA_BUILD_BENCH=OFF
    cmake --build build-fuzz -j "$jobs" --target fuzz_all
    exec fuzz/run_fuzz.sh build-fuzz "${2:-600}"
    ;;
  *)
    echo "usage: $0 run|test|package|fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
