#!/usr/bin/env bash
# Sets up, builds, writes a small random-weight backbone and codec decoder side by
# side, and speaks one sentence into a WAV. The weights are random, so the audio is
# noise of the right format and length; real checkpoints come from a model converter.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
models="$build/demo-models"
mkdir -p "$models"
"$build/servers/ggml/tests/make-demo-models" "$models"
"$build/servers/ggml/kavel3-cli" "$models/backbone-f16.gguf" --tts "Hello from kavel three." "$build/demo.wav"
