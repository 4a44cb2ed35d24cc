#!/usr/bin/env bash
# CTest's launcher for the Chinese and Japanese checks: runs one Windows program of <build>/bin in
# a Wine prefix of its own whose text faces are linked to a CJK face (see wine-env.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
bin=$(cd "$(dirname "$1")" && pwd)
# A prefix given by scripts/isolate.sh is a test's own copy of the prepared one.
if [ -z "${XJN_PREFIX_GIVEN:-}" ]; then
  export WINEPREFIX="$(dirname "$bin")/wineprefix-cjk"
  xjn_make_cjk_prefix
fi
cd "$bin"
exec wine "$@"
