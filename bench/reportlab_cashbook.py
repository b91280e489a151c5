#!/usr/bin/python3
"""The cash book's cells drawn the plainest way reportlab allows, for comparison
with bench_reports: the same vouchers, groups and eleven columns, one
canvas.drawString per cell at fixed positions, no wrapping and no layout.

    reportlab_cashbook.py BOOKS.db OUT.pdf [FROM TO]
"""
import sqlite3
import sys
import time

from reportlab.lib.pagesizes import A4, landscape
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONTS = "/usr/share/fonts/truetype/noto/"


def main():
    books, out = sys.argv[1], sys.argv[2]
    start, end = (sys.argv[3], sys.argv[4]) if len(sys.argv) > 4 else ("2021-04-01", "2027-03-31")
    began = time.perf_counter()
    pdfmetrics.registerFont(TTFont("NotoSans", FONTS + "NotoSans-Regular.ttf"))
    pdfmetrics.registerFont(TTFont("NotoSans-Bold", FONTS + "NotoSans-Bold.ttf"))

    db = sqlite3.connect(books)
    heads = {r[0]: r[1:] for r in db.execute("SELECT id, head_name, category, sequence FROM account_heads")}
    donors = {r[0]: r[1:] for r in db.execute("SELECT id, donor_name, donor_family_name, donor_code FROM donors")}
    rows = db.execute(
        "SELECT head_id, amount, transaction_date, voucher_no, member_id, description, pre_digitization_ref "
        "FROM transactions WHERE transaction_date >= ? AND transaction_date <= ? ORDER BY transaction_date",
        (start, end)).fetchall()

    def desc(t):
        parts = [t[5]] if t[5] else []
        d = donors.get(t[4]) if t[4] else None
        if d:
            parts += [d[0]] + ([d[1]] if d[1] else []) + ["(%d)" % d[2]]
        return " ".join(parts) or "(No description)"

    def money(x):
        return "{:,.2f}".format(x)

    width, height = landscape(A4)
    weights = [1, 2, 2, 2, 3, 6, 2, 2, 2, 2, 2]
    unit = (width - 48) / sum(weights)
    xs, x = [], 24
    for w in weights:
        xs.append(x)
        x += w * unit
    c = canvas.Canvas(out, pagesize=(width, height))
    y = [height - 130]

    def line(cells, font="NotoSans"):
        if y[0] < 40:
            c.showPage()
            y[0] = height - 110
        c.setFont(font, 9)
        for cx, text in zip(xs, cells):
            c.drawString(cx + 6, y[0], text)
        y[0] -= 20

    run_in = run_out = 0.0
    day, group = None, []

    def flush():
        nonlocal run_in, run_out
        if not group:
            return
        line(["Date: " + day])
        g_in = g_out = 0.0
        group.sort(key=lambda t: (0, heads[t[0]][2]) if t[0] in heads and heads[t[0]][1] == "Income" else (1, heads[t[0]][2] if t[0] in heads else 999))
        for i, t in enumerate(group):
            h = heads.get(t[0])
            income = h is None or h[1] == "Income"
            if income:
                g_in += t[1]; run_in += t[1]
            else:
                g_out += t[1]; run_out += t[1]
            line([str(i + 1), "" if t[6] is None else str(t[6]), "Income" if income else "Expense", t[3],
                  h[0] if h else "Unknown", desc(t), money(t[1]) if income else "", "" if income else money(t[1]),
                  money(run_in), money(run_out), money(run_in - run_out)])
        line(["Total of " + day, "", "", "", "", "", money(g_in), money(g_out), money(run_in), money(run_out),
              money(run_in - run_out)], "NotoSans-Bold")
        group.clear()

    for t in rows:
        if day != t[2]:
            flush()
            day = t[2]
        group.append(t)
    flush()
    c.save()
    print("reportlab: %d vouchers in %.2f s" % (len(rows), time.perf_counter() - began))


if __name__ == "__main__":
    main()
