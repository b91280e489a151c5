#!/usr/bin/python3
"""Writes the workbook fixtures that prove the reader understands what
another spreadsheet writer produces. Run once with Debian's python3-openpyxl
(/usr/bin/python3 make_openpyxl_fixtures.py) and commit the .xlsx files."""
import datetime
import os

from openpyxl import Workbook
from openpyxl.workbook.properties import CalcProperties  # noqa: F401  (kept for older openpyxl)

here = os.path.dirname(os.path.abspath(__file__))


def cells_workbook():
    wb = Workbook()
    first = wb.active
    first.title = "Kinds"
    first.append(["kind", "value"])
    first.append(["text", "Offertory"])
    first.append(["whole", 1500])
    first.append(["real", 1234.5])
    first.append(["negative", -42])
    first.append(["true", True])
    first.append(["date", datetime.date(2024, 4, 1)])          # built-in style 14
    first.append(["datetime", datetime.datetime(2024, 4, 1, 13, 45, 30)])
    first.append(["formula", "=1+2"])                            # no cached value
    first.append(["unicode", "പള്ളി — €"])
    first.append(["padded", "  spaced  "])
    first["B13"] = 7  # a gap: rows 12 is absent
    custom = first.cell(row=14, column=2, value=datetime.datetime(2023, 12, 25))
    custom.number_format = "dd/mm/yyyy"
    first.cell(row=14, column=1, value="custom date")
    money = first.cell(row=15, column=2, value=45383)
    money.number_format = "#,##0.00"                             # a number, not a date
    first.cell(row=15, column=1, value="money")
    second = wb.create_sheet("Second")
    second.append(["only", "header"])
    wb.create_sheet("Empty")
    wb.save(os.path.join(here, "openpyxl_cells.xlsx"))


def workbook_1904():
    wb = Workbook()
    wb.epoch = datetime.datetime(1904, 1, 1)
    ws = wb.active
    ws.title = "Dates"
    ws.append(["date"])
    ws.append([datetime.date(2024, 4, 1)])
    wb.save(os.path.join(here, "openpyxl_1904.xlsx"))


cells_workbook()
workbook_1904()
