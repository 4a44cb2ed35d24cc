#!/usr/bin/env bash
# make gallery: every pop-up in every language of <build>/bin/Language as a picture in
# out/gallery/, an overview picture of them all and the fit report. Exits non-zero when a text
# is cut or covered.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
xjn_start_target "$0" "$@"
# Chinese and Japanese are seen only with the text faces linked to a CJK face.
export WINEPREFIX="$XJN_BUILD/wineprefix-cjk"
xjn_make_cjk_prefix
gallery="$(dirname "$here")/out/gallery"
rm -rf "$gallery"
mkdir -p "$gallery"
status=0
(cd "$XJN_BUILD/bin" && wine ./XJNGallery.exe "$(winepath -w "$gallery")") || status=$?
# One row per language: shutdown warning, shutdown after tasks, logon detect.
pictures=()
for language in $(ls "$gallery"/*-shutdown.png | sed 's#.*/##; s#-shutdown.png##'); do
  pictures+=("$gallery/$language-shutdown.png" "$gallery/$language-aftertasks.png" "$gallery/$language-logondetect.png")
done
if [ ${#pictures[@]} -gt 0 ]; then
  montage -label '%t' -font "$(fc-match -f '%{file}' 'Liberation Sans')" -pointsize 12 -geometry +4+4 -tile 3x "${pictures[@]}" "$gallery/overview.png"
fi
echo "gallery: pictures, overview.png and fit-report.txt in $gallery"
exit "$status"
