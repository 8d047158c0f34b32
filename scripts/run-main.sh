#!/usr/bin/env bash
# The main job: the desktop program once it exists, until then zwp on the sample design.
set -euo pipefail
build=${1:-build}
stage="$build/stage"
if [ -x "$stage/VartekZWPSoft2" ]; then
  exec "$stage/VartekZWPSoft2"
fi
if [ -f examples/plain-5x7.ZWP ]; then
  exec "$stage/zwp" model examples/plain-5x7.ZWP
fi
exec "$stage/zwp" --help
