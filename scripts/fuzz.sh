#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for a bounded time (FUZZ_SECONDS, 20 by
# default), starting from the seed corpus in fuzz/corpus. Prints libFuzzer's closing figures;
# exits non-zero when a target found an input that breaks it (kept in the work folder). Builds
# the fuzz preset, in out/fuzz.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/out/fuzz
seconds=${FUZZ_SECONDS:-20}
targets=(savegame_fuzz namecheck_fuzz amount_fuzz)

(cd "$here" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --parallel "${JOBS:-$(nproc)}" --target "${targets[@]}")

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-fuzz.XXXXXX")
failed=()
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  # The seeds are copied so that the inputs a run adds stay out of the source tree.
  mkdir -p "$work/$name/corpus" "$work/$name/found"
  cp "$here/fuzz/corpus/$name/"* "$work/$name/corpus/" 2>/dev/null || true
  echo "== $target for ${seconds}s"
  set +e
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 \
    -artifact_prefix="$work/$name/found/" "$work/$name/corpus" >"$work/$name/log" 2>&1
  status=$?
  set -e
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
    "$work/$name/log" || true
  if [ "$status" -ne 0 ]; then
    echo "!! $target failed (exit $status); the input and the log are in $work/$name"
    tail -n 30 "$work/$name/log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
rm -rf "$work"
echo "fuzzing found nothing in ${#targets[@]} targets"
