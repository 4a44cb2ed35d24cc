#!/usr/bin/env bash
# CTest's launcher for the tests that need a prefix of a kind of its own:
#   wine-run-prepared.sh <kind> <program> [arguments]
# runs one Windows program of <build>/bin in <build>/wineprefix-<kind>, made by wine-env.sh's
# xjn_make_<kind>_prefix: 120dpi, 144dpi or 192dpi (the screen at that DPI, so that the pop-ups
# are laid out for it), cjk (text faces linked to a Chinese and Japanese face) or cjk120dpi (both).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
kind=$1
shift
bin=$(cd "$(dirname "$1")" && pwd)
# A prefix given by scripts/isolate.sh is a test's own copy of the prepared one.
if [ -z "${XJN_PREFIX_GIVEN:-}" ]; then
  export WINEPREFIX="$(dirname "$bin")/wineprefix-$kind"
  "xjn_make_${kind}_prefix"
fi
cd "$bin"
exec wine "$@"
