#!/usr/bin/env bash
# The package as a user gets it: CPack builds the .deb, dpkg-deb unpacks it into
# a scratch root, and both programs run from there on throw-away home folders.
#   install_deb.sh BUILD_DIR SCRATCH_DIR QML_PACKAGES_SCRIPT QML_SOURCE_DIR QMLIMPORTSCANNER QML_IMPORT_PATH VERSION
set -euo pipefail
build=$1 scratch=$2 qml_script=$3 qml_source=$4 scanner=$5 qml_path=$6 version=$7
fail() { echo "FAILED: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/home"
cd "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >cpack.log 2>&1 || { cat cpack.log; fail "cpack"; }
deb=$(ls package/*.deb)
echo "package: $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), not $version"
dpkg-deb -x "$deb" root

# Depends holds what the tools derive: the libraries the binaries link
# (dpkg-shlibdeps, run here on the unpacked files) and the packages of the QML
# modules the program's QML imports (the folder module of Qt Quick's own file
# dialog among them).
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort -u)
mkdir -p shlibs/debian && touch shlibs/debian/control
binaries=$(find "$scratch/root/usr" -type f \( -name '*.so*' -o -path '*/bin/*' \))
libraries_dir=$(dirname "$(find "$scratch/root/usr/lib" -name 'libtandrel_core.so')")
shlibs=$(cd shlibs && dpkg-shlibdeps -O -l"$libraries_dir" $binaries 2>/dev/null | sed 's/^shlibs:Depends=//' | tr ',' '\n' | sed 's/^ *//; s/ .*//')
qml=$(cmake -DSOURCE_DIR="$qml_source" -DQMLIMPORTSCANNER="$scanner" -DQML_IMPORT_PATH="$qml_path" -P "$qml_script" 2>&1)
grep -qx qml6-module-qt-labs-folderlistmodel <<<"$qml" || fail "the QML scan misses the file dialog's folder model: $qml"
missing=$(comm -23 <(printf '%s\n' $shlibs $qml | sort -u) <(echo "$depends"))
[ -z "$missing" ] || fail "Depends lacks $(echo $missing)"
echo "Depends holds the $(printf '%s\n' $shlibs | sort -u | wc -l) library and $(echo "$qml" | wc -l) QML packages derived"

# Debian's documents, and no maintainer scripts: the private libraries need no ldconfig.
for doc in copyright changelog.gz; do
  [ -s "root/usr/share/doc/tandrel-plus/$doc" ] || fail "missing /usr/share/doc/tandrel-plus/$doc"
done
gzip -dc root/usr/share/doc/tandrel-plus/changelog.gz | head -1 | grep -qF "tandrel-plus ($version)" || fail "the changelog's first entry is not $version"
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'postinst|postrm|preinst|prerm|triggers' || true)
[ -z "$scripts" ] || fail "maintainer scripts: $scripts"
[[ $(dpkg-deb -f "$deb" Maintainer) != *@localhost* ]] || fail "the maintainer's address is local"

# Libraries resolve inside the unpacked root, never in the build tree.
for program in tandrel-cli tandrel_plus; do
  resolved=$(ldd "root/usr/bin/$program")
  if grep -q 'not found' <<<"$resolved"; then fail "$program: $(grep 'not found' <<<"$resolved")"; fi
  if grep -F "$build" <<<"$resolved" | grep -qvF "$scratch/root/"; then fail "$program uses the build tree: $resolved"; fi
  grep -qE "$scratch/root/usr/bin/../lib/([^/]+/)?tandrel-plus/" <<<"$resolved" || fail "$program does not load the installed libraries"
done

desktop-file-validate root/usr/share/applications/tandrel_plus.desktop || fail "desktop entry"
for size in 16 24 32 48 64 128 256; do
  icon=root/usr/share/icons/hicolor/${size}x${size}/apps/tandrel_plus.png
  [ -f "$icon" ] || fail "missing $icon"
  read -r width height < <(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$icon")
  [ "$width $height" = "$size $size" ] || fail "$icon is $width x $height"
done
[ -f root/usr/share/icons/hicolor/scalable/apps/tandrel_plus.svg ] || fail "missing scalable icon"

export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
info=$(cd / && "$scratch/root/usr/bin/tandrel-cli" --db sample info) || fail "tandrel-cli --db sample info"
echo "$info"
grep -qx 'schema_version: 5' <<<"$info" && grep -qE '^transactions: [1-9][0-9]*$' <<<"$info" || fail "unexpected info output"

# The window: started on a display of its own, it must become visible.
unset QT_QPA_PLATFORM
setsid Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" </dev/null >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"
# Sanitizer builds: xkbcommon hands strndup an unterminated buffer with its length, which is
# valid but trips strict string checks.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
  "$scratch/root/usr/bin/tandrel_plus" >"$scratch/window.log" 2>&1 &
program=$!
# Polled: a search races with windows that come and go while the program starts (BadWindow).
window=
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Tandrel Plus$' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then cat "$scratch/window.log"; kill $program; fail "no visible window"; fi
echo "window shown: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
# The window carries the program's icon (Qt leaves out 256 px: it would not fit one X request).
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
echo "window icons: $icons"
for size in 16 24 32 48 64 128; do
  [[ $icons == *"Icon ($size x $size)"* ]] || fail "the window's icon lacks $size px"
done
if command -v xwd >/dev/null && command -v xwdtopnm >/dev/null; then
  sleep 2
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$scratch/window.png" 2>/dev/null && echo "screenshot: $scratch/window.png"
fi
kill -0 $program || fail "tandrel_plus ended by itself"
kill $program
wait $program 2>/dev/null || true
echo "install test passed"
