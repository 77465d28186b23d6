#!/usr/bin/env bash
# Checks the formatting, builds everything with warnings as errors, runs every test (on this build
# and again on a Release build), then builds the Debian package, lists what it holds and checks it
# with lintian.
# SUITE_JOBS=N limits the parallel compile and test jobs (machines with little memory).
# --sanitize instead builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs every test there (the fuzz targets have their own instrumented build).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${SUITE_JOBS:-$(nproc)}"
bash scripts/install-deps.sh

if [ "${1:-}" = "--sanitize" ]; then
  # The vptr check cannot see the type information Qt keeps private to its libraries, so it
  # reports Qt's own objects reaching an event filter as of no known type.
  flags="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined"
  flags="$flags -fno-omit-frame-pointer"
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON \
    -DSUITE_BUILD_GUI=ON -DSUITE_BUILD_TESTS=ON -DSUITE_BUILD_BENCH=OFF -DSUITE_FUZZ_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
  # The build runs its own tools (master library, report template) under ASan too.
  ASAN_OPTIONS=detect_leaks=0 cmake --build build-sanitize --parallel "$jobs"
  export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
  # Qt WebEngine's own Chromium code frees objects with a sized delete of another type (not
  # instrumented here, not ours); that check alone is off.
  export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:new_delete_type_mismatch=0"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
  exit 0
fi

bash scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON -DSUITE_BUILD_GUI=ON -DSUITE_BUILD_TESTS=ON -DSUITE_BUILD_BENCH=ON
cmake --build build --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir build --output-on-failure --parallel "$jobs"

# The same suite on a Release (-O3) build in build-release/: a test that passes only when the build
# is slow enough, or a fault that only the optimiser brings out, fails here.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON -DSUITE_BUILD_GUI=ON -DSUITE_BUILD_TESTS=ON -DSUITE_BUILD_BENCH=OFF -DSUITE_FUZZ_TESTS=OFF
cmake --build build-release --parallel "$jobs"
ctest --test-dir build-release --output-on-failure --parallel "$jobs"

# The Debian package: dependencies computed from the binaries, the files a user needs.
rm -f build/pavement-suite_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/pavement-suite_*.deb)
dpkg-deb -I "$deb"
echo "Conteúdo (programas, menus, tipos de arquivo, ícones, manuais, base de materiais, ajuda, modelo de bacias):"
dpkg-deb -c "$deb" | awk '{print $6}' |
  grep -E 'bin/|applications/|mime/packages/|icons/|man1/|pavement-suite/'
dpkg-deb -f "$deb" Depends | grep -q 'libqt6core6' || { echo "dependências não calculadas"; exit 1; }
lintian --fail-on error "$deb"

# Without the widgets the three batch programs still build, and need no Qt GUI library.
cmake -S . -B build-batch -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON -DSUITE_BUILD_GUI=OFF -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF
cmake --build build-batch --parallel "$jobs" --target rodare kelo curvalis
for p in rodare kelo curvalis; do
  if ldd "build-batch/bin/$p" | grep -qE 'libQt6(Gui|Widgets)'; then
    echo "$p sem janela ainda depende de bibliotecas gráficas"; exit 1
  fi
  "build-batch/bin/$p" --help >/dev/null
done
echo "Programas sem janela: rodare, kelo e curvalis compilados com -DSUITE_BUILD_GUI=OFF."
