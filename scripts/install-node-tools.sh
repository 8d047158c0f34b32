#!/usr/bin/env bash
# Installs the npm packages the tests use (the Khronos glTF validator) exactly as the
# lock file names them. Once they are in place later runs need no network; when npm
# cannot fetch them `make test` fails the tests that need them, naming this script.
set -euo pipefail
dir="$(cd "$(dirname "$0")/.." && pwd)/tools/gltf-validator"
stamp="$dir/node_modules/.package-lock.json"
if [ -f "$stamp" ] && [ "$stamp" -nt "$dir/package-lock.json" ]; then
  exit 0
fi
if ! command -v npm >/dev/null; then
  echo "install-node-tools: npm is missing (scripts/install-deps.sh installs it); make test will fail the glTF validator test" >&2
  exit 0
fi
cd "$dir"
if ! npm ci --prefer-offline --no-audit --no-fund --loglevel=error; then
  echo "install-node-tools: the glTF validator could not be installed; make test will fail its test until it is" >&2
fi
