#!/usr/bin/env bash
# zwp's commands that paint nothing run without loading the widget toolkit; the painting
# ones are handed to zwp-draw, which does load it, with zwp's exit statuses and help. The
# spreadsheet library, too, is loaded only by a command that writes a workbook.
# usage: zwp_without_toolkit.sh ZWP DESIGN
set -uo pipefail
zwp=${1:?usage: zwp_without_toolkit.sh ZWP DESIGN}
design=${2:?usage: zwp_without_toolkit.sh ZWP DESIGN}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run EXPECTED-STATUS TOOLKIT(yes|no) ARGS...: the status and whether a Qt library was loaded.
run() {
  local expected=$1 toolkit=$2
  shift 2
  local status=0
  # The loader's trace, one file a process (zwp and the zwp-draw it may become).
  rm -rf "$tmp/trace" && mkdir "$tmp/trace"
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$tmp/trace/ld" "$zwp" "$@" > "$tmp/out" 2> "$tmp/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "zwp $*: exit status $status, expected $expected: $(head -c 400 "$tmp/err")"
  local loaded=no
  grep -qs 'calling init: .*libQt' "$tmp"/trace/* && loaded=yes
  [ "$loaded" = "$toolkit" ] || fail "zwp $*: Qt loaded: $loaded, expected $toolkit"
}

run 0 no --help
run 0 no --version
run 0 no model "$design" --json
run 0 no bom "$design" --json
run 0 no new "$tmp/new.ZWP" --width 6 --length 8
run 2 no --lang 9 model "$design" --json
run 1 no model "$tmp/missing.ZWP"
grep -qs 'calling init: .*libxlsxwriter' "$tmp"/trace/* && fail "zwp model loads the spreadsheet library"
run 0 no bom "$design" --xlsx "$tmp/bom.xlsx"
[ -s "$tmp/bom.xlsx" ] || fail "zwp bom --xlsx wrote no workbook"
grep -qs 'calling init: .*libxlsxwriter' "$tmp"/trace/* || fail "zwp bom --xlsx: the spreadsheet library not seen loading"

# The painting commands: the picture is written, the toolkit is loaded (so the check above
# can see it), wrong usage and help come from the drawing program under zwp's name.
run 0 yes picture "$design" "$tmp/p.png"
[ -s "$tmp/p.png" ] || fail "zwp picture wrote no picture"
run 2 yes picture "$design"
grep -q 'OUT is required' "$tmp/err" || fail "zwp picture without OUT: $(cat "$tmp/err")"
run 0 yes picture --help
grep -q -- '--height' "$tmp/out" || fail "zwp picture --help shows no --height: $(cat "$tmp/out")"
run 0 no --help
for command in preview picture quote order; do
  grep -q "^  $command " "$tmp/out" || fail "zwp --help lists no $command"
done

# Without its drawing program beside it, zwp says so.
cp "$zwp" "$tmp/zwp"
zwp="$tmp/zwp" run 1 no picture "$design" "$tmp/q.png"
grep -q 'cannot start .*zwp-draw' "$tmp/err" || fail "zwp without zwp-draw: $(cat "$tmp/err")"

[ "$failures" -eq 0 ] || exit 1
echo "zwp starts without the toolkit; its drawing commands run in zwp-draw"
