#!/usr/bin/env bash
# make test: fresh Wine prefixes, every test with a time limit. The tests run several at once
# (XJN_TEST_JOBS, default 3: most of a Wine test's time is waiting), each in its own copy of the
# prepared prefix on its own X server (scripts/isolate.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
xjn_start_target "$0" "$@"
if xjn_kernel_refuses_32bit; then
  cat <<'EOF'
*** This machine's kernel refuses to start 32-bit programs ("Exec format error" from the i386
*** loader), so Wine cannot run the 32-bit test programs here: the Wine tests are NOT run.
*** Running the native sanitizer tests of the plain logic instead (make native-test).
EOF
  cd "$here/.."
  exec make --no-print-directory native-test
fi
prefix="$WINEPREFIX"
if [ -z "${XJN_KEEP_PREFIX:-}" ]; then
  for p in "$prefix" "$XJN_BUILD"/wineprefix-*; do
    WINEPREFIX="$p" wineserver -k 2>/dev/null || true
    rm -rf "$p"
  done
fi
xjn_make_prefix
# The prefixes of a kind of their own (scripts/wine-run-prepared.sh).
for kind in 120dpi 144dpi 192dpi cjk cjk120dpi; do
  (export WINEPREFIX="$XJN_BUILD/wineprefix-$kind"; "xjn_make_${kind}_prefix")
done
cd "$XJN_BUILD"
XJN_ISOLATE=1 ctest --output-on-failure --timeout 600 -j "${XJN_TEST_JOBS:-3}" "${@:2}"
