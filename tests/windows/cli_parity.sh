#!/usr/bin/env bash
# tandrel-cli.exe under wine against the Linux build's tandrel-cli:
#   cli_parity.sh GROUP WINE-SESSION-DIR LINUX-CLI WINDOWS-CLI WORK-DIR
#   info       `--db sample info` prints the same
#   reports    every report of the sample books, to PDF, has the same text
#   books      a backup made on Windows restores on Linux to the same books, and the reverse
#   arguments  file names beyond ASCII reach the Windows program intact
set -euo pipefail
group=$1 session_dir=$2 linux=$3 windows_cli=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cd "$work"
export QT_QPA_PLATFORM=offscreen HOME="$work/home"
mkdir -p "$HOME"
failed=0

windows() { "$here/wine_session.sh" run "$session_dir" "$windows_cli" "$@" | tr -d '\r'; }
# wine sees the build machine's files under Z:.
winpath() { echo "Z:$1"; }
fail() { echo "FAILED: $*"; failed=1; }
same() { # what file-a file-b
  if cmp -s "$2" "$3"; then echo "same: $1"; else fail "$1 differs"; diff "$2" "$3" | head -20; fi
}

# Every cell of every sheet, one line each, in order.
dump_workbook() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1], read_only=True)
for sheet in book.worksheets:
    for row in sheet.iter_rows(values_only=True):
        print(sheet.title, "|".join("" if v is None else repr(v) for v in row))
EOF
}

case "$group" in
info)
  "$linux" --db sample info > linux.txt
  windows --db sample info > windows.txt
  cat windows.txt
  same "info" linux.txt windows.txt
  ;;

reports)
  mkdir -p linux windows
  while read -r name _; do
    case "$name" in
      donor-statement) args=(1) ;;
      region-head-ledger) args=(N "Monthly Subscription") ;;
      dues) args=(Masavari) ;;
      dues-comprehensive) args=(Masavari Donation Adyaphalam Choir) ;;
      receipt) args=(1101) ;;
      payment-voucher) args=(8302) ;;
      *) args=() ;;
    esac
    "$linux" --db sample report "$name" "${args[@]}" --out "linux/$name.pdf" > /dev/null \
      || { fail "$name: the Linux build failed"; continue; }
    # A report takes seconds; one still running after this has hung (it is ended and fails).
    set +e
    timeout 120 "$here/wine_session.sh" run "$session_dir" "$windows_cli" --db sample report "$name" "${args[@]}" \
      --out "$(winpath "$work/windows/$name.pdf")" > /dev/null
    code=$?
    set -e
    if [ "$code" = 124 ]; then
      fail "$name: tandrel-cli.exe did not end within 120 s"
    elif [ "$code" != 0 ]; then
      fail "$name: tandrel-cli.exe failed ($code)"
    fi
    if [ ! -s "windows/$name.pdf" ]; then fail "$name: no PDF from Windows"; continue; fi
    pdftotext -layout "linux/$name.pdf" "linux/$name.txt"
    pdftotext -layout "windows/$name.pdf" "windows/$name.txt"
    same "$name ($(pdfinfo "windows/$name.pdf" | sed -n 's/^Pages: *//p') pages)" "linux/$name.txt" "windows/$name.txt"
    pdffonts "linux/$name.pdf" > "linux/$name.fonts"
    pdffonts "windows/$name.pdf" > "windows/$name.fonts"
    same "$name: its fonts" "linux/$name.fonts" "windows/$name.fonts"
  done < <("$linux" report --list)
  ;;

books)
  # Windows → Linux
  windows --db sample export "$(winpath "$work/from-windows.xlsx")" > /dev/null
  "$linux" --db "$work/linux.db" restore --no-safety-copy "$work/from-windows.xlsx" > /dev/null
  "$linux" --db "$work/linux.db" export "$work/linux-again.xlsx" > /dev/null
  dump_workbook from-windows.xlsx > from-windows.txt
  dump_workbook linux-again.xlsx > linux-again.txt
  echo "$(wc -l < from-windows.txt) cells' rows made on Windows"
  same "a Windows backup restored on Linux" from-windows.txt linux-again.txt
  # Linux → Windows
  "$linux" --db sample export "$work/from-linux.xlsx" > /dev/null
  windows --db "$(winpath "$work/windows.db")" restore --no-safety-copy "$(winpath "$work/from-linux.xlsx")" > /dev/null
  windows --db "$(winpath "$work/windows.db")" export "$(winpath "$work/windows-again.xlsx")" > /dev/null
  dump_workbook from-linux.xlsx > from-linux.txt
  dump_workbook windows-again.xlsx > windows-again.txt
  same "a Linux backup restored on Windows" from-linux.txt windows-again.txt
  "$linux" --db "$work/windows.db" info > windows-db-on-linux.txt
  "$linux" --db "$work/linux-from-linux.db" restore --no-safety-copy "$work/from-linux.xlsx" > /dev/null
  "$linux" --db "$work/linux-from-linux.db" info > linux-db.txt
  same "the books file written on Windows, read on Linux" linux-db.txt windows-db-on-linux.txt
  ;;

arguments)
  # Malayalam and an emoji in file names, through the UTF-16 command line.
  name="ജോസഫ് 📖 books"
  windows --db sample export "$(winpath "$work/$name.xlsx")" > /dev/null
  [ -s "$work/$name.xlsx" ] && echo "written: $name.xlsx" || fail "no \"$name.xlsx\": $(ls)"
  windows --db "$(winpath "$work/$name.db")" restore --no-safety-copy "$(winpath "$work/$name.xlsx")" > /dev/null
  [ -s "$work/$name.db" ] && echo "written: $name.db" || fail "no \"$name.db\": $(ls)"
  windows --db "$(winpath "$work/$name.db")" info > windows.txt
  "$linux" --db "$work/linux.db" restore --no-safety-copy "$work/$name.xlsx" > /dev/null
  "$linux" --db "$work/linux.db" info > linux.txt
  same "info of \"$name.db\"" linux.txt windows.txt
  # A failure is one line on standard error and exit code 2, as on Linux.
  set +e
  windows --db sample report no-such-report --out "$(winpath "$work/x.pdf")" > /dev/null 2> windows-error.txt
  code=$?
  set -e
  "$linux" --db sample report no-such-report --out "$work/x.pdf" > /dev/null 2> linux-error.txt || true
  [ "$code" = 2 ] && echo "exit code 2 for an unknown report" || fail "exit code $code for an unknown report"
  tr -d '\r' < windows-error.txt > windows-error-lf.txt
  same "the error line" linux-error.txt windows-error-lf.txt
  ;;
*)
  echo "unknown group $group" >&2
  exit 2
  ;;
esac
exit $failed
