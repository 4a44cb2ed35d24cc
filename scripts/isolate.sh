#!/usr/bin/env bash
# CTest's wrapper around a test that runs under Wine: isolate.sh <prefix> <command...>.
# With XJN_ISOLATE=1 (make test sets it, to run several tests at once) the command gets a copy of
# the prepared prefix and an X server of its own, so that registry settings, files in the prefix
# and windows on the screen of one test cannot disturb another; the copy goes afterwards.
# Without it the command runs in the prefix as it is, on the current display.
set -euo pipefail
base=$1
shift
if [ "${XJN_ISOLATE:-}" != 1 ]; then
  export WINEPREFIX="$base"
  exec "$@"
fi
private=$(mktemp -d "${TMPDIR:-/tmp}/xjn-prefix.XXXXXX")
cleanup() {
  WINEPREFIX="$private" wineserver -k 2>/dev/null || true
  rm -rf "$private"
}
trap cleanup EXIT
. "$(dirname "$0")/wine-env.sh"
xjn_copy_prefix "$base" "$private"
# An X server on a display number it picks itself (xvfb-run -a races when several start at once).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$private/.display" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 100); do
  [ -s "$private/.display" ] && break
  sleep 0.1
done
display=$(head -n1 "$private/.display")
cleanup() {
  WINEPREFIX="$private" wineserver -k 2>/dev/null || true
  kill "$xserver" 2>/dev/null || true
  rm -rf "$private"
}
[ -n "$display" ] || { echo "isolate: no X server" >&2; exit 1; }
export DISPLAY=":$display" WINEPREFIX="$private" XJN_PREFIX_GIVEN=1
set +e
"$@"
code=$?
set -e
exit $code
