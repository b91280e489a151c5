/*
 * Turns vouchers into printable A5 slips, either receipts or payment vouchers, and decides which
 * of the two a voucher may become. slipOf() resolves a transaction's donor, head, date and amount
 * into plain strings, and slipDocument() wraps a list of such slips into a document whose body
 * lays them out when it is run. Blocks that are alike on all slips of a document come from one
 * SlipFrame, while SlipFormats remembers formatted dates and amounts across a batch. The two SQL
 * conditions restate the rule of slipKindOf() for queries, so a change to one side has to be made
 * on the other.
 */
#include "reports/voucher_slips.h"

#include "books/amount_in_words.h"
#include "reports/report_lookups.h"
#include "reports/report_palette.h"

#include <QRegularExpression>

namespace report {

namespace {

const QColor stampColor{0xF2, 0xC4, 0xC4};

RowBlock rowOf(QList<Cell> cells)
{
    RowBlock row;
    row.cells = std::move(cells);
    return row;
}

Cell textCell(const QString& text, TextStyle style, int weight, Align align = Align::Left)
{
    Cell c;
    c.weight = weight;
    c.padding = Padding::symmetric(0, 4);
    c.paragraphs = {Paragraph{text, style, align}};
    return c;
}

// The line is the fill of a cell without text, so minHeight is what gives it its thickness.
Cell lineCell(int weight)
{
    Cell line;
    line.weight = weight;
    line.fill = palette::ink;
    line.minHeight = 0.7;
    return line;
}

// Has neither text nor fill; it only takes up its weight of the row, which pushes the neighbouring
// cells into their columns.
Cell gapCell(int weight)
{
    Cell gap;
    gap.weight = weight;
    return gap;
}

// "Label   value" with the label small and grey; an empty value is a line to write on.
BlockList fieldRow(const QString& label, const QString& value, bool bold = false)
{
    // Both forms split the row 2 to 5, so a line to write on starts where a printed value would
    // have started.
    if (!value.isEmpty())
        return {rowOf({textCell(label, {palette::grey, 9}, 2), textCell(value, {palette::ink, 11, bold}, 5)})};
    return {rowOf({textCell(label, {palette::grey, 9}, 2), gapCell(5)}), rowOf({gapCell(2), lineCell(5)})};
}

BoxBlock amountBox(const QString& figures)
{
    Cell cell = textCell(figures, {palette::teal, 15, true}, 1);
    cell.padding = Padding::symmetric(12, 6);
    BoxBlock box;
    box.content = rowOf({cell});
    box.fill = palette::paleTeal;
    box.borderColor = palette::teal;
    box.borderWidth = 1;
    box.radius = 4;
    box.fitContent = true;
    return box;
}

// Three lines side by side to sign on, each with its label under it.
BlockList threeSignatures(const QList<QStringList>& labels)
{
    // Lines and captions are separate rows with the same weights, 4-1-4-1-4 for three labels,
    // which keeps each caption centred under its line. A weight changed in one row has to change
    // in the other.
    RowBlock lines, captions;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (i > 0) {
            lines.cells << gapCell(1);
            captions.cells << gapCell(1);
        }
        lines.cells << lineCell(4);
        // Takes the first string unconditionally, so no inner list may be empty. Further strings
        // become smaller paragraphs under it.
        Cell caption = textCell(labels[i].first(), {palette::grey, 9}, 4, Align::Center);
        for (qsizetype j = 1; j < labels[i].size(); ++j)
            caption.paragraphs << Paragraph{labels[i][j], {palette::grey, 8}, Align::Center, 1};
        captions.cells << caption;
    }
    return {SpaceBlock{40}, lines, captions};
}

// What every slip of a document shows alike, made once: a batch of a year's
// receipts then shares these blocks rather than building them anew for each.
struct SlipFrame {
    SlipFrame(SlipKind kind, const GlobalSettings& s, const ReportTexts& texts)
        : receipt(kind == SlipKind::Receipt),
          header(organisationHeader(s,
                                    receipt ? texts(QT_TRANSLATE_NOOP("Report", "RECEIPT"))
                                            : texts(QT_TRANSLATE_NOOP("Report", "PAYMENT VOUCHER")),
                                    16)),
          numberLabel(receipt ? texts(QT_TRANSLATE_NOOP("Report", "Receipt No. "))
                              : texts(QT_TRANSLATE_NOOP("Report", "Voucher No. "))),
          dateLabel(texts(QT_TRANSLATE_NOOP("Report", "Date: %1"))),
          partyLabel(receipt ? texts(QT_TRANSLATE_NOOP("Report", "Received with thanks from"))
                             : texts(QT_TRANSLATE_NOOP("Report", "Paid to"))),
          towardsLabel(texts(QT_TRANSLATE_NOOP("Report", "towards"))),
          sumLabel(texts(QT_TRANSLATE_NOOP("Report", "the sum of"))),
          remarksLabel(texts(QT_TRANSLATE_NOOP("Report", "Remarks"))),
          noParty(fieldRow(partyLabel, QString())),
          signatures(receipt ? signatureBlocks(s.signatureLabel)
                             : threeSignatures({{texts(QT_TRANSLATE_NOOP("Report", "Prepared by"))},
                                                {texts(QT_TRANSLATE_NOOP("Report", "Approved by")), s.signatureLabel},
                                                {texts(QT_TRANSLATE_NOOP("Report", "Received by"))}}))
    {
    }

    // Members are initialised in the order they are declared here, not in the order of the
    // constructor's list. `receipt` has to stay first because the header and labels choose their
    // text by it, and `noParty` has to follow `partyLabel`, which it is built from.
    bool receipt;
    BlockList header;
    QString numberLabel, dateLabel, partyLabel, towardsLabel, sumLabel, remarksLabel;
    BlockList noParty; // a line to write the party on
    BlockList signatures;
};

void addSlip(BlockSink& out, const SlipFrame& frame, const VoucherSlip& v)
{
    if (v.duplicate)
        // Low on the page, clear of the amount and the signature above it.
        out.add(StampBlock{QStringLiteral("DUPLICATE"), {stampColor, 56, true}, 26, 0.78});
    out.add(frame.header);
    out.add(SpaceBlock{10});
    // The middle cell stays in the row even when it is empty, so the number and the date stand at
    // the same place on a first copy and on a duplicate.
    out.add(rowOf({textCell(frame.numberLabel + v.number, {palette::ink, 10, true}, 3),
                   textCell(v.duplicate ? QStringLiteral("DUPLICATE") : QString(), {palette::expenseRed, 10, true}, 2),
                   textCell(frame.dateLabel.arg(v.date), {palette::ink, 10}, 3, Align::Right)}));
    out.add(SpaceBlock{8});
    // A missing party is expected, so its blank row is taken ready-made from the frame. Missing
    // remarks drop their row altogether instead of leaving a line.
    out.add(v.party.isEmpty() ? frame.noParty : fieldRow(frame.partyLabel, v.party, true));
    out.add(fieldRow(frame.towardsLabel, v.towards));
    out.add(fieldRow(frame.sumLabel, v.amountWords));
    if (!v.remarks.isEmpty())
        out.add(fieldRow(frame.remarksLabel, v.remarks));
    out.add(SpaceBlock{10});
    out.add(amountBox(v.amountFigures));
    out.add(frame.signatures);
}

} // namespace

// The head is tested before the amount, so a voucher on a head that is not income is a payment
// voucher even at zero or below. On an income head, 500 gives a receipt, while 0, or 500 on an
// opening balance head, gives nothing.
std::optional<SlipKind> slipKindOf(const AccountHead& head, HeadNature nature, double amount)
{
    if (head.id.isEmpty())
        return std::nullopt;
    if (head.category != QLatin1String("Income"))
        return SlipKind::PaymentVoucher;
    if (amount > 0 && nature != HeadNature::OpeningBalance)
        return SlipKind::Receipt;
    return std::nullopt;
}

QString receiptCondition()
{
    // The head's nature as HeadNatures::of gives it: the stored one when it
    // fits an income head, else the default by the head's name.
    const auto quoted = [](HeadNature n) { return u'\'' + HeadNatures::text(n) + u'\''; };
    // The LEFT JOIN keeps heads that have no stored nature; their NULL fails the IN test and falls
    // to the ELSE branch. "Opening Balance" is 15 characters long, so a head called "Opening
    // Balance - Bank" is ruled out there by its prefix.
    return QStringLiteral("amount > 0 AND head_id IN (SELECT h.id FROM account_heads h "
                          "LEFT JOIN head_natures n ON n.id = h.id WHERE h.category = 'Income' AND "
                          "CASE WHEN n.nature IN (%1, %2, %3) THEN n.nature <> %1 "
                          "ELSE substr(h.head_name, 1, 15) <> 'Opening Balance' END)")
        .arg(quoted(HeadNature::OpeningBalance), quoted(HeadNature::RevenueReceipt), quoted(HeadNature::CapitalReceipt));
}

// Sets no condition on the amount, just as slipKindOf() ignores it for these heads. A voucher
// whose head no longer exists matches neither condition.
QString paymentCondition()
{
    return QStringLiteral("head_id IN (SELECT id FROM account_heads WHERE category <> 'Income')");
}

// Trimming only decides whether the address and registration lines appear: one made of spaces is
// left out, and any other prints as stored. The name has no such test and keeps its place even
// when empty.
BlockList organisationHeader(const GlobalSettings& s, const QString& title, qreal nameSize)
{
    BlockList h{TextBlock{{s.orgName, {palette::teal, nameSize, true}, Align::Center}}};
    if (!s.orgAddress.trimmed().isEmpty())
        h.push_back(TextBlock{{s.orgAddress, {palette::ink, 9}, Align::Center, 2}});
    if (!s.orgRegistration.trimmed().isEmpty())
        h.push_back(TextBlock{{s.orgRegistration, {palette::grey, 8}, Align::Center, 1}});
    h.push_back(SpaceBlock{6});
    h.push_back(RuleBlock{palette::teal, 1.5});
    h.push_back(SpaceBlock{10});
    h.push_back(TextBlock{{title, {palette::ink, 14, true}, Align::Center}});
    return h;
}

// With weights 3 and 2 in both rows, the line and its label share the right two fifths of the
// width.
BlockList signatureBlocks(const QString& label)
{
    return {SpaceBlock{36}, rowOf({gapCell(3), lineCell(2)}),
            rowOf({gapCell(3), textCell(label, {palette::grey, 9}, 2, Align::Center)})};
}

namespace {

// Calls `make` only for a key not met before. The result is returned by value, so it stays good
// when a later insert rehashes the table.
template <typename Key, typename Make>
QString remembered(QHash<Key, QString>& made, const Key& key, const Make& make)
{
    auto it = made.constFind(key);
    if (it == made.constEnd())
        it = made.insert(key, make());
    return *it;
}

} // namespace

// The caches are keyed by the stored value alone, not by the settings. The settings are held by
// reference, so they must outlive this object and stay unchanged while it is in use.
QString SlipFormats::date(const QString& stored)
{
    return remembered(m_dates, stored, [&] { return m_s.formatDate(stored); });
}

QString SlipFormats::figures(double amount)
{
    return remembered(m_figures, amount, [&] { return m_s.formatCurrency(amount); });
}

QString SlipFormats::words(double amount)
{
    return remembered(m_words, amount, [&] { return amountInWords(amount, m_s); });
}

// For a single slip: the caches made here end with the call. A batch should pass one SlipFormats
// to the other overload, or nothing is reused between its slips.
VoucherSlip slipOf(SlipKind kind, const Transaction& t, const QHash<QString, Donor>& donors,
                   const QHash<QString, AccountHead>& heads, const GlobalSettings& s)
{
    SlipFormats formats(s);
    return slipOf(kind, t, donors, heads, formats);
}

// Lookups that fail do not throw; they leave a blank or a substitute text. `duplicate` keeps its
// default of false, since nothing in the transaction tells it, so the caller has to set it.
VoucherSlip slipOf(SlipKind kind, const Transaction& t, const QHash<QString, Donor>& donors,
                   const QHash<QString, AccountHead>& heads, SlipFormats& formats)
{
    VoucherSlip v;
    v.voucherId = t.id;
    v.number = t.voucherNo;
    v.date = formats.date(t.transactionDate);
    if (kind == SlipKind::Receipt) {
        // Who paid is the donor; a description says what for, not who from.
        const auto donor = t.memberId ? donors.constFind(*t.memberId) : donors.constEnd();
        if (donor != donors.constEnd())
            v.party = donorLabel(*donor);
    } else {
        v.party = t.description.value_or(QString());
    }
    const auto head = heads.constFind(t.headId);
    // Unlike a missing donor, a missing head is named, so the slip shows no line to write on here.
    v.towards = head != heads.constEnd() ? head->headName : QStringLiteral("Unknown");
    v.amountFigures = formats.figures(t.amount);
    v.amountWords = formats.words(t.amount);
    v.remarks = t.remarks.value_or(QString());
    return v;
}

ReportDocument slipDocument(SlipKind kind, QList<VoucherSlip> slips, const GlobalSettings& s, bool twoPerSheet,
                            const ReportTexts& texts)
{
    ReportDocument doc;
    doc.format = PageFormat::A5Portrait;
    doc.margins = Margins::all(28);
    doc.twoPerSheet = twoPerSheet;
    doc.cutLineColor = palette::grey;
    // The body captures its own slips, settings and texts, so it can run after the caller's
    // objects are gone. The frame is made inside it, once for each run.
    doc.body = [kind, slips = std::move(slips), s, texts](BlockSink& out) {
        const SlipFrame frame(kind, s, texts);
        for (qsizetype i = 0; i < slips.size(); ++i) {
            // The break goes before every slip but the first: three slips get two breaks and no
            // blank page follows. An empty list adds no blocks.
            if (i > 0)
                out.add(PageBreakBlock{});
            addSlip(out, frame, slips[i]);
        }
    };
    return doc;
}

QString fileNamePart(const QString& voucherNo)
{
    // The plus sign turns a whole run of other characters into one dash, so "R/12 // A" becomes
    // "R-12-A". An underscore is replaced too, and an empty number gives an empty part.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9-]+"));
    QString part = voucherNo.trimmed();
    part.replace(unsafe, QStringLiteral("-"));
    return part;
}

} // namespace report
