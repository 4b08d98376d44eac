#!/usr/bin/env bash
# Fuzzes one target for some minutes on one core: tools/fuzz/run.sh NAME [MINUTES] [libFuzzer options...]
# The corpus grows in build/fuzz/corpus/NAME from the seeds, and what fails lands in build/fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/../.."
name=$1
minutes=${2:-5}
shift $(($# < 2 ? $# : 2))
mkdir -p "build/fuzz/corpus/$name" build/fuzz/crashes
# The game's log would slow the run down, so standard error is closed; run a crash's file again to read it.
exec "build/fuzz/bin/fuzz-$name" -max_total_time=$((minutes * 60)) -timeout=30 -rss_limit_mb=4096 \
  -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$name-" "$@" \
  "build/fuzz/corpus/$name" "tools/fuzz/seeds/$name"
