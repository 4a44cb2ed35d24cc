#!/usr/bin/env bash
# Runs the sample host many times in a row, as make demo does, each run with a time limit, and
# counts the runs that hung. Usage: scripts/soak-samplehost.sh [build] [runs] (default 200).
# A run shows the shutdown-after-tasks notice, after a language change, and presses its cancel
# button; it takes a few seconds, so 200 runs take some ten minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
xjn_start_target "$0" "$@"
xjn_make_prefix
runs=${3:-200}
# A run that is still going after this long has hung: a pop-up is answered within seconds.
limit=60
reg32() { wine 'C:\windows\syswow64\reg.exe' "$@" >/dev/null 2>&1; }
language='HKCU\Software\Orvanta\Orvanta Utilities\Language'
trap 'reg32 delete "$language" /v default /f || true' EXIT
cd "$XJN_BUILD/bin"
hung=0 failed=0 start=$SECONDS
for ((run = 1; run <= runs; run++)); do
  if ((run % 2)); then reg32 add "$language" /v default /t REG_SZ /d German /f; else reg32 add "$language" /v default /t REG_SZ /d English /f; fi
  set +e
  timeout -k 5 "$limit" wine ./XJNSampleHost.exe aftertasks --press 1382 >/dev/null 2>&1
  code=$?
  set -e
  if [ $code -eq 124 ] || [ $code -eq 137 ]; then
    hung=$((hung + 1)); echo "run $run: hung (ended after ${limit} s)"; wineserver -k || true
  elif [ $code -ne 0 ]; then
    failed=$((failed + 1)); echo "run $run: exit code $code"
  fi
done
echo "soak-samplehost: $runs runs in $((SECONDS - start)) s: $hung hung, $failed failed"
[ $hung -eq 0 ] && [ $failed -eq 0 ]
