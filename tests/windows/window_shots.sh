#!/usr/bin/env bash
# The Windows program's window under wine, as pictures: the real program's
# home screen grabbed from the X display, and the Reports screen, a report's
# preview and Global Settings drawn by shoot_window.exe, the Windows build of
# the screenshot tool, in a copy of the program's folder. Each picture must
# show a screen (many colours), not an empty or black window.
#   window_shots.sh WINE-SESSION-DIR PROGRAM-FOLDER OUT-DIR
set -euo pipefail
session_dir=$1 folder=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
export DISPLAY=":$(cat "$session_dir/display")"
failed=0

# A picture of a screen has text, icons and fills: hundreds of colours.
colours_of() { pngtopnm "$1" 2>/dev/null | ppmhist -noheader | wc -l; }
check_picture() { # what file.png
  local colours
  colours=$(colours_of "$2")
  if [ "$colours" -ge 50 ]; then
    echo "shown: $1 ($colours colours, $2)"
  else
    echo "FAILED: $1 shows $colours colours ($2)"
    failed=1
  fi
}

# The program's window, by its title.
find_window() { xdotool search --onlyvisible --name '^Tandrel Plus$' 2>/dev/null | head -1; }

# The real program, as a user starts it.
"$here/wine_session.sh" run "$session_dir" "$folder/tandrel_plus.exe" > "$out/program.log" 2>&1 &
program=$!
window=
for _ in $(seq 120); do
  window=$(find_window) && [ -n "$window" ] && break
  sleep 0.5
done
if [ -z "$window" ]; then
  echo "FAILED: no window of tandrel_plus.exe"; cat "$out/program.log"
  kill "$program" 2>/dev/null || true
  exit 1
fi
# The home screen loads the books after its first frame: it is grabbed until
# two pictures in a row are the same and show a screen.
# wine may make the window anew while the program starts (X answers
# BadWindow for the old id): it is then found again and grabbed next time.
grab() {
  if xwd -silent -id "$window" > "$out/grab.xwd" 2>/dev/null; then
    xwdtopnm < "$out/grab.xwd" 2>/dev/null | pnmtopng > "$1"
  else
    : > "$1"
    window=$(find_window) || true
  fi
  rm -f "$out/grab.xwd"
}
grab "$out/home.png"
for _ in $(seq 120); do
  sleep 0.5
  grab "$out/home-next.png"
  if cmp -s "$out/home.png" "$out/home-next.png" && [ "$(colours_of "$out/home.png")" -ge 50 ]; then break; fi
  mv "$out/home-next.png" "$out/home.png"
done
rm -f "$out/home-next.png"
check_picture "the home screen of tandrel_plus.exe" "$out/home.png"
# Its exit codes are the windows_program test's.
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true

# The other screens, drawn by the Windows build of the screenshot tool.
copy=$out/folder
cp -r "$folder" "$copy"
cp "$(dirname "$folder")/shoot_window.exe" "$copy/"
# Each saves its picture and exits; one still running once the picture is
# there is ended.
shoot() { # name arguments…
  local name=$1; shift
  "$here/wine_session.sh" run "$session_dir" "$copy/shoot_window.exe" 1280 720 "Z:$out/$name.png" --delay 4000 "$@" \
    > "$out/$name.log" 2>&1 &
  local tool=$!
  for _ in $(seq 180); do
    # Whole once it ends with its IEND chunk.
    [ -s "$out/$name.png" ] && tail -c 8 "$out/$name.png" | grep -q IEND && break
    kill -0 "$tool" 2>/dev/null || break
    sleep 0.5
  done
  kill "$tool" 2>/dev/null || true
  wait "$tool" 2>/dev/null || true
  if [ -s "$out/$name.png" ]; then
    check_picture "$name" "$out/$name.png"
  else
    echo "FAILED: shoot_window.exe $name made no picture"; cat "$out/$name.log"; failed=1
  fi
}
shoot reports --push ReportsScreen
shoot preview --report summary-alpha
shoot global-settings --push GlobalSettingsScreen
rm -rf "$copy"
exit $failed
