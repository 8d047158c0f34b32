#!/usr/bin/env bash
# Runs the test suite of a build directory. GUI tests need a display: without one,
# Qt's offscreen platform serves the raster tests and xvfb-run the OpenGL ones.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Tests must never touch the user's own settings.
export ZWP_REGISTRY_DIR=${ZWP_REGISTRY_DIR:-$(mktemp -d)}
cd "$build"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)" --timeout 600
fi
exec ctest --output-on-failure -j"$(nproc)" --timeout 600
