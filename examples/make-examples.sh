#!/usr/bin/env bash
# Rebuilds the example designs with `zwp new`, from a settings store of their own so
# that no stored cladding default of the user's creeps in.
set -euo pipefail
# Usage: make-examples.sh [ZWP [OUTDIR]]; OUTDIR defaults to this folder.
zwp=${1:-build/stage/zwp}
here=${2:-$(cd "$(dirname "$0")" && pwd)}
export ZWP_REGISTRY_DIR=$(mktemp -d)
trap 'rm -rf "$ZWP_REGISTRY_DIR"' EXIT

"$zwp" new "$here/plain-5x7.ZWP" --width 5 --length 7 --eaves 3 \
  --roof trapezoid --overhang 250 --uninsulated --wall-profile 0 \
  --coating roof=0 --coating wall=0 --coating ridge=0 --coating flashings=0 \
  --colour roof=742 --colour wall=001 --colour ridge=742 --colour flashings=742 \
  --gutter 125/87,2,742

"$zwp" new "$here/insulated-10.5x16.ZWP" --width 10.5 --length 16 --eaves 3.5 \
  --front 2 --clad --roof trapezoid --overhang 300 --insulated --wall-profile 1 \
  --coating roof=1 --coating wall=0 --coating ridge=1 --coating flashings=0 \
  --colour roof=434 --colour wall=113 --colour ridge=434 --colour flashing1=434 \
  --colour flashing2=113 --colour flashing3=001 \
  --gutter 150/100,3,434 \
  --opening 1,4,7,gate,width=2600,lintel=2800 \
  --opening 2,6,9,gate,width=2500,lintel=2500 \
  --opening 2,11,12,door,height=2100 \
  --opening 3,3,5,window,width=1500,parapet=900,height=1200 \
  --opening 3,8,9,door \
  --opening 4,3,4,window,parapet=1000,height=1000 \
  --opening 4,11,12,window,parapet=1000,height=1000

"$zwp" new "$here/whole-width-3x3.ZWP" --width 3 --length 3 --eaves 2.5 \
  --roof tile --overhang none --uninsulated --wall-profile 0 \
  --coating roof=0 --coating wall=0 --coating ridge=0 --coating flashings=0 \
  --colour roof=015 --colour wall=022 --colour ridge=015 --colour flashings=015 \
  --opening 1,1,4,door,width=2500,height=2000
