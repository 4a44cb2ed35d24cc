#!/usr/bin/env bash
# make gallery: every pop-up in every language of <build>/bin/Language as a picture, an overview
# picture of them all and the fit report, twice:
#   out/gallery/         in the plain prefix: the layout as Windows lays it out (under Wine, font
#                        links change the linked faces' metrics), Chinese and Japanese as boxes;
#   out/gallery/linked/  in the prefix whose faces are linked to a CJK face: Chinese and Japanese
#                        as they read, the layout a little off (taller lines).
# Exits non-zero when a text is cut or covered in either.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
xjn_start_target "$0" "$@"
gallery="$(dirname "$here")/out/gallery"
rm -rf "$gallery"
status=0

# One run of the gallery program into the folder, in the current prefix, with its overview.
show_all() {
  local folder=$1
  mkdir -p "$folder"
  (cd "$XJN_BUILD/bin" && wine ./XJNGallery.exe "$(winepath -w "$folder")") || status=1
  # One row per language: shutdown warning, shutdown after tasks, logon detect.
  local pictures=() language
  for language in $(ls "$folder"/*-shutdown.png | sed 's#.*/##; s#-shutdown.png##'); do
    pictures+=("$folder/$language-shutdown.png" "$folder/$language-aftertasks.png" "$folder/$language-logondetect.png")
  done
  if [ ${#pictures[@]} -gt 0 ]; then
    montage -label '%t' -font "$(fc-match -f '%{file}' 'Liberation Sans')" -pointsize 12 -geometry +4+4 -tile 3x \
      "${pictures[@]}" "$folder/overview.png"
  fi
}

xjn_make_prefix
show_all "$gallery"
export WINEPREFIX="$XJN_BUILD/wineprefix-cjk"
xjn_make_cjk_prefix
show_all "$gallery/linked"
echo "gallery: pictures, overview.png and fit-report.txt in $gallery and $gallery/linked"
exit "$status"
