#!/usr/bin/env bash
# CTest's launcher for the re-layout tests: runs one Windows program of <build>/bin in a Wine
# prefix of its own whose screen runs at 120 DPI (LogPixels), so the 96-DPI layout code really works.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
bin=$(cd "$(dirname "$1")" && pwd)
# A prefix given by scripts/isolate.sh is a test's own copy of the prepared one.
if [ -z "${XJN_PREFIX_GIVEN:-}" ]; then
  export WINEPREFIX="$(dirname "$bin")/wineprefix-120dpi"
  xjn_make_120dpi_prefix
fi
cd "$bin"
exec wine "$@"
