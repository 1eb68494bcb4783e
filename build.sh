#!/usr/bin/env bash
# Nocturnia developer entry point.
#   ./build.sh run    install the packages, build, start the program
#   ./build.sh test   install the packages, build, run every test
#                     (a normal build and an ASan+UBSan build)
#   ./build.sh package  build the Debian package (build-package/nocturnia_*.deb)
#   ./build.sh fuzz [SECONDS]
#                     build the fuzz targets with clang (libFuzzer, ASan,
#                     UBSan) in build-fuzz and run each for SECONDS (600)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
  libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev xz-utils
  fonts-dejavu-core desktop-file-utils appstream cppcheck clang-tidy qt6-svg-dev
  libssl-dev libnova-dev liberfa-dev)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

configure_and_build() {  # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
  run)
    install_packages
    configure_and_build build -DNOCTURNIA_BUILD_TESTS=OFF
    exec ./build/app/nocturnia "${@:2}"
    ;;
  test)
    install_packages
    # Large optional data: the published VSOP2013 files, when present beside the project.
    if [ -z "${NOCTURNIA_VSOP2013_DATA:-}" ] && [ -d ../shared/data/theories/vsop2013 ]; then
      export NOCTURNIA_VSOP2013_DATA="$(cd ../shared/data/theories/vsop2013 && pwd)"
    fi
    export QT_QPA_PLATFORM=offscreen
    configure_and_build build
    (cd build && ctest --output-on-failure -j "$jobs")
    NOCTURNIA_TIDY_JOBS=$jobs tests/static/run_clang_tidy.sh clang-tidy build "$PWD"
    configure_and_build build-asan -DNOCTURNIA_SANITIZE=ON -DNOCTURNIA_BUILD_BENCH=OFF
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
       ctest --output-on-failure -j "$jobs")
    ;;
  package)
    PACKAGES+=(dpkg-dev)
    install_packages
    # Debian's hardening flags (fortified functions, stack protector, full
    # RELRO with immediate binding), as a distribution build would set them.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    cflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    ldflags="$(dpkg-buildflags --get LDFLAGS)"
    configure_and_build build-package -DCMAKE_BUILD_TYPE=Release \
      -DNOCTURNIA_BUILD_TESTS=OFF -DNOCTURNIA_BUILD_BENCH=OFF -DNOCTURNIA_WERROR=OFF \
      -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
    rm -f build-package/nocturnia_*.deb
    (cd build-package && cpack -G DEB)
    deb=$(ls build-package/nocturnia_*.deb)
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
