#!/usr/bin/env bash
# scripts/show-cli, as ./run calls it without a display: it must write every
# report the command line lists, each a PDF with text, and exit 0.
#   show_cli.sh SOURCE_DIR BUILD_DIR SCRATCH_DIR
set -euo pipefail
source=$1 build=$2 scratch=$3
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$scratch" && mkdir -p "$scratch/home"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$source/scripts/show-cli" "$build" "$scratch/reports" >"$scratch/log" 2>&1 || status=$?
[ "$status" = 0 ] || { cat "$scratch/log"; fail "show-cli exited $status"; }
listed=$("$build/cli/tandrel-cli" report --list | wc -l)
written=$(find "$scratch/reports" -name '*.pdf' | wc -l)
[ "$listed" -gt 0 ] && [ "$written" = "$listed" ] || { cat "$scratch/log"; fail "$written PDFs for $listed reports"; }
for pdf in "$scratch"/reports/*.pdf; do
  [ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "$pdf is not a PDF"
  if command -v pdftotext >/dev/null; then
    [ -n "$(pdftotext -l 1 "$pdf" - | tr -d '[:space:]')" ] || fail "$pdf has no text"
  fi
done
grep -q '^Wrote .*Receipt_' "$scratch/log" || fail "no receipt written"
echo "show-cli wrote all $written reports"
