# Sourced by the other scripts: Wine quiet and without Mono/Gecko prompts.
# Each build folder has its own prefix, <build>/wineprefix, set by the caller.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# Copies a prepared prefix whose server has ended: xjn_copy_prefix <from> <to>. The system's DLLs
# (nearly all of a prefix's 1.3 GB) are only read: linked, not copied.
xjn_copy_prefix() {
  local from=$1 to=$2 folder
  mkdir -p "$to"
  (cd "$from" && tar --exclude=./drive_c/windows/system32 --exclude=./drive_c/windows/syswow64 \
     --exclude=./drive_c/windows/winsxs -cf - .) | (cd "$to" && tar -xf -)
  for folder in drive_c/windows/system32 drive_c/windows/syswow64 drive_c/windows/winsxs; do
    [ -d "$from/$folder" ] && cp -al "$from/$folder" "$to/$folder"
  done
}

# Creates the prefix up front: a first `wine` call that has to build it can hang a test run. A
# prefix of a kind starts as a copy of the build's own prefix when that is ready (a second, where
# wineboot takes half a minute).
xjn_make_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    local base="${XJN_BUILD:-}/wineprefix"
    if [ -n "${XJN_BUILD:-}" ] && [ "$WINEPREFIX" != "$base" ] && [ -f "$base/system.reg" ]; then
      echo "wine: copying prefix $base to $WINEPREFIX"
      WINEPREFIX="$base" wineserver -w
      xjn_copy_prefix "$base" "$WINEPREFIX"
      return
    fi
    echo "wine: creating prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    # A crashing test program must end, not wait on Wine's crash dialog until the time limit.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
    # No window manager runs on the tests' X servers: Wine would wait two seconds for one each time
    # an activated window is hidden or destroyed. Unmanaged, the windows are Wine's alone.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    wineserver -w
  fi
}

# A prefix whose text faces are linked to the CJK face that the install step brings, as Windows
# links its own faces; without it Chinese and Japanese show empty boxes. Only the gallery and the
# checks of the Chinese and Japanese pop-ups use it: under Wine 8 a link changes the linked face's
# metrics (taller lines, other dialog base units), which Windows does not, so the pop-ups' layout
# is checked without links. Linked: the pop-ups' text faces and the templates' dialog font, in
# which the buttons write their captions.
XJN_CJK_LINK='wqy-microhei.ttc,WenQuanYi Micro Hei'
XJN_LINKED_FACES=('Microsoft Sans Serif' 'Arial' 'Tahoma' 'MS Shell Dlg' 'MS Shell Dlg 2')
xjn_make_cjk_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    xjn_make_prefix
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
    local face
    # One key for both registry views (measured: the 32-bit reg.exe reads what the 64-bit one
    # wrote, and a 32-bit program follows the link written either way).
    for face in "${XJN_LINKED_FACES[@]}"; do
      wine reg add "$key" /v "$face" /t REG_MULTI_SZ /d "$XJN_CJK_LINK" /f >/dev/null 2>&1 || true
    done
    wineserver -w
  fi
}

# The Chinese and Japanese prefix with its screen at 120 DPI.
xjn_make_cjk120dpi_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    xjn_make_cjk_prefix
    xjn_set_dpi 120
  fi
}

# The start of a make target's script, first thing in it: xjn_start_target "$0" "$@".
# Re-runs the script under a private Xvfb when there is no X display; then XJN_BUILD is the
# build folder (the script's first argument, default build) and WINEPREFIX its Wine prefix.
xjn_start_target() {
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$@"
  fi
  XJN_BUILD=$(cd "${2:-build}" && pwd)
  # A prefix given by scripts/isolate.sh is a test's own copy.
  if [ -z "${XJN_PREFIX_GIVEN:-}" ]; then
    export WINEPREFIX="$XJN_BUILD/wineprefix"
  fi
}

# The prefixes of the display-scale tests, whose screen runs at 120, 144 or 192 DPI (LogPixels):
# 125, 150 and 200 %.
xjn_make_120dpi_prefix() {
  xjn_make_dpi_prefix 120
}

xjn_make_144dpi_prefix() {
  xjn_make_dpi_prefix 144
}

xjn_make_192dpi_prefix() {
  xjn_make_dpi_prefix 192
}

xjn_make_dpi_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    xjn_make_prefix
    xjn_set_dpi "$1"
  fi
}

# DpiScalingVer stays unset: with it Wine shrinks unaware windows and clips their painting.
xjn_set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  # The server takes the resolution when it starts: let this one end so the test's server reads it.
  wineserver -w
}

# True when the kernel refuses to start 32-bit programs (some virtual machines switch the i386
# entry off): then Wine's 32-bit loader cannot start, whatever the project does.
xjn_kernel_refuses_32bit() {
  local loader=/lib/ld-linux.so.2
  [ -e "$loader" ] || return 1
  local said
  said=$("$loader" --help 2>&1) || true
  [[ $said == *"Exec format error"* ]]
}
