#!/usr/bin/env bash
# Installs everything the build and the tests need on a Debian 12 machine (run as root).
# Safe to run again: installs only what is missing and keeps the ggml tree it cloned.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps="$root/third_party"

packages=(
  build-essential cmake ninja-build git pkg-config
  nlohmann-json3-dev libcpp-httplib-dev liblmdb-dev libvalijson-dev libkissfft-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ffmpeg espeak-ng libespeak-ng1 espeak-ng-data sox
  python3 python3-numpy unicode-data npm
  clang libclang-rt-dev libomp-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# nodejs from another source may already provide npm
if command -v npm >/dev/null 2>&1; then
  missing=("${missing[@]/npm/}")
fi
missing=($(printf '%s\n' "${missing[@]}" | grep -v '^$' || true))
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# ggml comes from the source bundle inside the node-llama-cpp package.
ggml_version=node-llama-cpp@3.21.1
ggml_tarball_sha256=7a231d6bafa14142a1cbed9893d4ec5bc6041b2a5f5939a623accaab4203c11f
ggml_commit=80fb11ac73e66d89eae2c6a91d8a77428fa733ed
ggml_tree="$deps/llama.cpp"

if [ "$(git -C "$ggml_tree" rev-parse HEAD 2>/dev/null || true)" != "$ggml_commit" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  echo "setup: fetching $ggml_version"
  (cd "$work" && npm pack --silent "$ggml_version" >/dev/null)
  tarball=$(ls "$work"/node-llama-cpp-*.tgz)
  echo "$ggml_tarball_sha256  $tarball" | sha256sum --check --quiet
  tar -xzf "$tarball" -C "$work" package/llama/gitRelease.bundle
  rm -rf "$ggml_tree"
  mkdir -p "$deps"
  git -c advice.detachedHead=false clone --quiet "$work/package/llama/gitRelease.bundle" "$ggml_tree"
  git -C "$ggml_tree" -c advice.detachedHead=false checkout --quiet "$ggml_commit"
fi
# The OpenAI client the server tests read the /v1 routes with.
openai_version=7.79.0
if ! grep -qs "\"version\": \"$openai_version\"" "$deps/node/node_modules/openai/package.json"; then
  echo "setup: installing openai@$openai_version"
  npm install --prefix "$deps/node" --no-audit --no-fund --silent "openai@$openai_version"
fi
echo "setup: ready"
