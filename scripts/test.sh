#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
# Backbone and codec tests run 4 compute threads each: keep the machine from oversubscribing.
jobs=$(( $(nproc) / 4 > 2 ? $(nproc) / 4 : 2 ))
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
