#!/usr/bin/env bash
# make demo: the sample host shows each pop-up, answers it, prints the answers and
# writes a screenshot of each pop-up and the trace log into out/; then again in English at 150 and
# 200 % into out/150/ and out/200/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
xjn_start_target "$0" "$@"
xjn_make_prefix
export XJN_BIN="$XJN_BUILD/bin" XJN_OUT="$(dirname "$here")/out"
mkdir -p "$XJN_OUT"
bash "$(dirname "$here")/samplehost/demo.sh"
# The same pop-ups in English at 150 and 200 % (screens at 144 and 192 DPI): out/150/, out/200/.
for scale in 150:144 200:192; do
  percent=${scale%%:*} dpi=${scale##*:}
  echo "== at $percent % ($dpi DPI)"
  (
    export WINEPREFIX="$XJN_BUILD/wineprefix-${dpi}dpi" XJN_OUT="$XJN_OUT/$percent" XJN_DEMO_LANGUAGES=English
    "xjn_make_${dpi}dpi_prefix"
    mkdir -p "$XJN_OUT"
    bash "$(dirname "$here")/samplehost/demo.sh"
  )
done
