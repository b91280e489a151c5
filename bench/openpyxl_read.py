#!/usr/bin/python3
"""The yardstick for the restore benchmark: how long openpyxl (Debian's
python3-openpyxl) needs just to read a backup workbook in read-only mode.

    build/bench/bench_workbooks --write-workbook /tmp/books.xlsx
    /usr/bin/python3 bench/openpyxl_read.py /tmp/books.xlsx
"""
import sys
import time

from openpyxl import load_workbook

start = time.perf_counter()
book = load_workbook(sys.argv[1], read_only=True)
cells = 0
for sheet in book.worksheets:
    for row in sheet.iter_rows(values_only=True):
        cells += len(row)
book.close()
print(f"openpyxl read-only: {cells} cells in {(time.perf_counter() - start) * 1000:.0f} ms")
