#!/usr/bin/env bash
# make bench: every benchmark under Wine; each prints its own figures.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
xjn_start_target "$0" "$@"
xjn_make_prefix
cd "$XJN_BUILD/bin"
for b in bench_*.exe; do
  [ -e "$b" ] || continue
  echo "== $b"
  wine "./$b"
done
# The slide again at 200 %, in a prefix of its own whose screen runs at 192 DPI.
if [ -e bench_slide.exe ]; then
  echo "== bench_slide.exe at 192 DPI"
  (export WINEPREFIX="$XJN_BUILD/wineprefix-192dpi"; xjn_make_192dpi_prefix; wine ./bench_slide.exe)
fi
