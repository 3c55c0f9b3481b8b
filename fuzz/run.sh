#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS seconds.
# Fails on any crash, sanitizer report, leak, timeout or broken invariant; the
# input that caused it is kept in build-fuzz/findings/TARGET/.
# Usage: fuzz/run.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${JOBS:-$(nproc)}

packages=(clang libclang-rt-14-dev ninja-build cmake qt6-base-dev qt6-svg-dev qt6-tools-dev
          qt6-l10n-tools)
source scripts/install_missing.sh
install_missing "${packages[@]}"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DSTELOVIR_BUILD_FUZZ=ON -DSTELOVIR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --parallel "$jobs" --target fuzz_number_text fuzz_form fuzz_command_line \
    fuzz_live_packets

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/robustness/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

# target, longest input in bytes
targets=("number_text 4096" "form 1024" "command_line 1024" "live_packets 8192")
failed=0
for entry in "${targets[@]}"; do
    read -r target max_len <<<"$entry"
    corpus=$build_dir/corpus/$target          # grows run by run; the seeds stay as committed
    findings=$build_dir/findings/$target
    log=$build_dir/fuzz-$target.log
    mkdir -p "$corpus" "$findings"
    dict=()
    [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
    echo "== fuzz_$target for ${seconds} s"
    status=0
    "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [ "$status" -ne 0 ] ||
        grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|broken (invariant|property)|Qt message:' "$log"; then
        failed=1
        grep -vE '^(#|INFO:|")' "$log" | tail -80 >&2
        echo "fuzz_$target FAILED after ${runs:-?} runs; the input is in $findings/:" >&2
        ls -1 "$findings" >&2
        echo "keep it as a regression case in tests/robustness/regressions/$target/" >&2
    else
        echo "fuzz_$target: ${runs:-?} runs, no finding"
    fi
done
exit "$failed"
