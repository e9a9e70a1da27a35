#!/usr/bin/env bash
# Builds the book with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there. The voice cues are not spoken again
# (the tests play them through a recording sink) and the benchmarks are left out;
# warnings stop the build, as in ./test.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/dependances.sh" test
cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON \
      -DGENERATE_SOUNDS=OFF -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=OFF -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$racine/build-asan" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# No strict string checks: libxkbcommon, which Qt loads on a real X display,
# reads past a string it did not end, and that is not ours to mend.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$racine/scripts/fuites-tolerees.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$racine/build-asan" --output-on-failure -j"$(nproc)"
