#!/usr/bin/env bash
# The second half of ./test.sh: a clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer (KELVARA_FUZZ) in build-fuzz/, a short run of
# every fuzz harness over its seed corpus, and the test suite under both
# sanitizers. Sourced after scripts/setup.sh.
set -euo pipefail

KELVARA_FUZZ_BUILD="${KELVARA_FUZZ_BUILD:-$KELVARA_ROOT/build-fuzz}"
# Seconds of new inputs per harness after its corpus; a longer run by hand is in the README.
KELVARA_FUZZ_SECONDS="${KELVARA_FUZZ_SECONDS:-10}"
# What one input may cost. No reader asks for more than some tens of
# megabytes at once (a sound file, or its samples in the mixer's format, at
# 32 MB each), so one allocation past 512 MB, or a process past 1.5 GB, is a
# finding; so is an input that takes over 10 s.
KELVARA_FUZZ_LIMITS=(-timeout=10 -malloc_limit_mb=512 -rss_limit_mb=1536)

# Mesa's driver, which SDL loads for the display and unloads before the leak
# check, is the only thing whose leaks are not looked at.
export LSAN_OPTIONS="suppressions=$KELVARA_ROOT/fuzz/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

build_sanitized() {
  cmake -S "$KELVARA_ROOT" -B "$KELVARA_FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKELVARA_FUZZ=ON -DKELVARA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$KELVARA_FUZZ_BUILD" --parallel "$(nproc)"
}

# Each harness reads its whole corpus, then tries new inputs for a few seconds;
# they run side by side, one core each. A finding is written to the harness's
# run folder by its full path: most harnesses work in a scratch folder of their own.
run_fuzz_smoke() {
  local fuzz="$KELVARA_FUZZ_BUILD/fuzz" pids=() names=() failed=0
  for harness in "$fuzz"/*_fuzz; do
    local name; name="$(basename "$harness" _fuzz)"
    local work="$fuzz/run/$name"
    rm -rf "$work" && mkdir -p "$work/new"
    (cd "$work" && "$harness" -max_total_time="$KELVARA_FUZZ_SECONDS" "${KELVARA_FUZZ_LIMITS[@]}" \
       -artifact_prefix="$work/" -print_final_stats=0 "$work/new" "$fuzz/corpus/$name" >"$work/log" 2>&1) &
    pids+=($!); names+=("$name")
  done
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      echo "fuzz ${names[$i]}: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$fuzz/run/${names[$i]}/log" | tail -1)s"
    else
      echo "fuzz ${names[$i]}: FAILED, see $fuzz/run/${names[$i]}/log"; tail -40 "$fuzz/run/${names[$i]}/log"
      failed=1
    fi
  done
  return $failed
}

# The suite runs without the leak check: at the exit of a test that drew
# through the software GL driver, whose threads are still about, the leak
# checker's own tracer now and then crashes (signal 11 inside LeakSanitizer),
# failing a test that passed. The fuzz harnesses, which draw nothing, keep it.
run_sanitized_suite() {
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=0" \
    ctest --test-dir "$KELVARA_FUZZ_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 600
}
