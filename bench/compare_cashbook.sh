#!/usr/bin/env bash
# The date-order cash book against reportlab drawing the same cells with
# canvas.drawString, on 10,000 and 100,000 vouchers; each size runs in its own
# process so that peak memory is measured per size.
#   bench/compare_cashbook.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for n in 10000 100000; do
  "$build/bench/generate_books" "$work/books_$n.db" --vouchers "$n" --donors $((n / 20)) >/dev/null
done
for n in 10000 100000; do
  echo "== $n vouchers"
  env "TANDREL_BENCH_BOOKS_$n=$work/books_$n.db" "$build/bench/bench_reports" \
    --benchmark_filter="BM_CashBookDateOrder/$n/" 2>/dev/null | grep BM_ || true
  /usr/bin/python3 "$here/reportlab_cashbook.py" "$work/books_$n.db" "$work/reportlab_$n.pdf"
done
echo "== summary of accounts"
env "TANDREL_BENCH_BOOKS_100000=$work/books_100000.db" "$build/bench/bench_reports" \
  --benchmark_filter="BM_SummaryOfAccounts" 2>/dev/null | grep BM_ || true
