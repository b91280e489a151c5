// The receipt register: the period's receipts with how often each was
// issued, and the numbers missing from the receipt books.
#include "reports/receipt_reports.h"

#include "database/database.h"

#include "database/app_database.h"
#include "database/receipt_log.h"
#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"
#include "reports/report_arguments.h"
#include "reports/voucher_spool.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace report;

namespace {

// Sorts by value first, so 9 precedes 10. A number that does not begin with digits casts to 0 and
// comes before the positive ones; the text and then the date order equal values.
const QString byVoucherNumber = QStringLiteral("CAST(voucher_no AS INTEGER), voucher_no, transaction_date");

// About a line of the page at 9 pt: a list of gaps is set as lines of this
// many characters, each its own block, so a list of any length runs on over
// the pages as one paragraph would.
constexpr qsizetype gapLineLength = 95;

// Breaks lines only between items, so a range such as 12–15 stays whole. Without gaps it writes
// nothing, not even the caption or the spacing.
void addGaps(BlockSink& out, const QStringList& gaps, const QString& caption)
{
    if (gaps.isEmpty())
        return;
    const TextStyle style{palette::expenseRed, 9};
    out.add(SpaceBlock{4});
    QString line = caption;
    for (qsizetype i = 0; i < gaps.size(); ++i) {
        // Semicolons: a list of numbers with commas reads like amounts.
        const QString item = gaps[i] + (i + 1 < gaps.size() ? QStringLiteral("; ") : QString());
        // An item that would pass the limit starts the next line: 90 characters plus the 7 of
        // "12–15; " make 97, over 95. The second test keeps an empty block from being written when
        // an item alone is longer than the limit.
        if (line.size() + item.size() > gapLineLength && !line.isEmpty()) {
            out.add(TextBlock{{line.trimmed(), style}});
            line.clear();
        }
        line += item;
    }
    // The loop writes a line only when the next item does not fit, so the last one is still
    // waiting here and holds at least the last item.
    out.add(TextBlock{{line.trimmed(), style}});
    out.add(SpaceBlock{6});
}

} // namespace

// Sorts the numbers, drops duplicates and lists the hole between each pair of neighbours: 3, 4, 7,
// 9 gives "5–6" and "8". Nothing is reported below the lowest or above the highest number, so an
// empty list or a single number has no gaps.
QStringList report::missingNumbers(const QStringList& numbers)
{
    std::vector<qint64> values;
    for (const QString& n : numbers) {
        bool ok = false;
        const qint64 v = n.trimmed().toLongLong(&ok);
        // A voucher number that is not a whole number, such as A12, is left out and neither makes
        // nor closes a gap.
        if (ok)
            values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    QStringList gaps;
    for (size_t i = 1; i < values.size(); ++i) {
        // The values rise strictly after the duplicates are gone, so neither the +1 nor the -1 can
        // overflow. For consecutive numbers `from` ends up one above `to`, and no branch applies.
        const qint64 from = values[i - 1] + 1, to = values[i] - 1;
        if (from == to)
            gaps << QString::number(from);
        else if (from < to)
            gaps << QStringLiteral("%1–%2").arg(from).arg(to);
    }
    return gaps;
}

// Reads all it needs from `d` first, then returns a document whose header and body draw from the
// collected data without using `d`. It can therefore be rendered after the connection is closed.
std::optional<ReportDocument> report::registerDocument(AppDatabase& d, const GlobalSettings& s, ReceiptSeries series,
                                                       QDate today, const ReportTexts& texts)
{
    const QHash<QString, Donor> donors = donorsById(d);
    const QHash<QString, AccountHead> heads = headsById(d);
    const QHash<QString, qint64> printedById = ReceiptLog::timesPrinted(d);
    // Held by shared pointer because the body function captures it by copy: the copies share one
    // spool, which lives as long as the last of them.
    auto vouchers = std::make_shared<VoucherSpool>();
    auto printed = std::make_shared<std::vector<qint64>>(); // the spool keeps no voucher ids
    const bool byHead = series == ReceiptSeries::ByHead;
    // The head's name decides the order, and head_id keeps two heads of the same name apart. Each
    // head's receipts thus form one unbroken run, which the body needs to list gaps per head.
    const QString order = byHead ? QStringLiteral("(SELECT head_name FROM account_heads WHERE id = head_id), head_id, ") +
                                       byVoucherNumber
                                 : byVoucherNumber;
    // The sum of sizes, not of signed amounts: 500 and -200 give 700, though their total is 300.
    // No row and no total can exceed it, so the amount column is measured from it.
    double magnitude = 0;
    d.transactions().forEach(periodQuery(s, receiptCondition(), {}, order), [&](const Transaction& t) {
        vouchers->append(t);
        // Added in the same pass as the voucher, so that entry i belongs to the spool's voucher i.
        // A receipt missing from the log counts as 0 times.
        printed->push_back(printedById.value(t.id));
        magnitude += std::fabs(t.amount);
    });
    if (vouchers->count() == 0)
        return std::nullopt;

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    const QStringList labels{texts(QT_TRANSLATE_NOOP("Report", "No.")),
                             texts(QT_TRANSLATE_NOOP("Report", "Date")),
                             texts(QT_TRANSLATE_NOOP("Report", "Donor")),
                             texts(QT_TRANSLATE_NOOP("Report", "Head")),
                             texts(QT_TRANSLATE_NOOP("Report", "Amount (%1)")).arg(s.currencySymbol),
                             texts(QT_TRANSLATE_NOOP("Report", "Printed")),
                             texts(QT_TRANSLATE_NOOP("Report", "Times"))};
    // The seven weights match the seven labels, and 4 is the index of the amount. fitting() comes
    // second and only raises least widths, so the amount column keeps at least the room measured
    // for it.
    const PdfHelper::Columns widths =
        PdfHelper::amountColumns({3, 3, 7, 6, 4, 2, 2}, {4}, PdfHelper::widestAmount(s, magnitude))
            .fitting(labels, texts);
    const QString title = byHead ? texts(QT_TRANSLATE_NOOP("Report", "Receipt Register (by Head)"))
                                 : texts(QT_TRANSLATE_NOOP("Report", "Receipt Register"));
    doc.header = [org = s.orgName, period = PdfHelper::periodLabel(s, texts), texts, today, labels, widths,
                  title](int) {
        BlockList h = PdfHelper::reportHeader(org, period, title, today, texts);
        h.push_back(PdfHelper::tableHeader(labels, widths));
        return h;
    };
    // [=] copies the settings object behind the reference `s`, along with the maps and texts, so
    // the caller's own need not outlive this function.
    doc.body = [=](BlockSink& out) {
        const QString missing = texts(QT_TRANSLATE_NOOP("Report", "Missing numbers: ")),
                      unknownHead = texts(QT_TRANSLATE_NOOP("Report", "Unknown")),
                      yes = texts(QT_TRANSLATE_NOOP("Report", "Yes")), no = texts(QT_TRANSLATE_NOOP("Report", "No"));
        // The running values are local to the body, so each run of it starts from zero.
        QString headId;
        QStringList numbers;
        double total = 0;
        size_t i = 0;
        vouchers->forEach([&](const Transaction& t) {
            // A new head has begun: the gaps of the finished one go out before this row, and its
            // numbers are cleared so the two heads are not compared with each other. The emptiness
            // test skips the very first row.
            if (byHead && t.headId != headId && !numbers.isEmpty()) {
                addGaps(out, missingNumbers(numbers), missing);
                numbers.clear();
            }
            headId = t.headId;
            numbers << t.voucherNo;
            const qint64 times = (*printed)[i];
            // A receipt without a member, or with one that is not in the map, shows its
            // description instead, or an empty cell if it has none.
            const auto donor = t.memberId ? donors.constFind(*t.memberId) : donors.constEnd();
            const auto head = heads.constFind(t.headId);
            out.add(
                PdfHelper::dataRow({t.voucherNo, s.formatDate(t.transactionDate),
                                    donor != donors.constEnd() ? donorLabel(*donor) : t.description.value_or(QString()),
                                    head != heads.constEnd() ? head->headName : unknownHead, s.formatAmount(t.amount),
                                    times > 0 ? yes : no, QString::number(times)},
                                   int(i), widths,
                                   PdfHelper::RowOptions::aligned({Align::Left, Align::Left, Align::Left, Align::Left,
                                                                   Align::Right, Align::Center, Align::Right})));
            total += t.amount;
            ++i;
        });
        // The loop lists gaps only when the head changes, so the last head's are still due. With a
        // single series this is the one list, covering the whole period.
        addGaps(out, missingNumbers(numbers), missing);
        // Seven columns become three to match the three cells: weights 3, 3, 7, 6 join to 19, the
        // amount keeps its 4, and the last two join to 4. The amount column also keeps its least
        // width.
        out.add(
            PdfHelper::grandTotalRow({texts(QT_TRANSLATE_NOOP("Report", "Total")), s.formatAmount(total), QString()},
                                     widths.merged(0, 4).merged(2, 4)));
    };
    return doc;
}

namespace {

// The register as the command line and the screens name it; `seriesOf` says whose gaps it lists.
ReportEntry registerEntry(QString name, ReportEntry::CommandLine commandLine, ReportEntry::Screen screen,
                          std::function<ReceiptSeries(const ReportArgs&)> seriesOf)
{
    // Set here for both registers, over whatever the caller passed in these fields.
    commandLine.nothing = cliSays(QStringLiteral("The period has no receipts."));
    screen.section = ReportSection::Receipts;
    screen.nothing = screenSays(QT_TRANSLATE_NOOP("Report", "No receipts in the period."));
    return {
        .name = std::move(name),
        .commandLine = std::move(commandLine),
        .screen = std::move(screen),
        .baseName = [seriesOf](const ReportArgs& a, QDate today) {
            return PdfHelper::datedName(seriesOf(a) == ReceiptSeries::ByHead ? QStringLiteral("ReceiptRegisterByHead")
                                                                              : QStringLiteral("ReceiptRegister"),
                                        today);
        },
        .build = [seriesOf](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today)
            -> std::optional<BuiltReport> { return registerDocument(d, s, seriesOf(a), today, a.texts()); },
    };
}

} // namespace

ReportEntry report::receiptRegisterEntry()
{
    return registerEntry(QStringLiteral("receipt-register"),
                         {.args = {QStringLiteral("[--by-head]")},
                          .read = [](Database&, const QStringList& a) {
                              // Accepts no argument or exactly one --by-head; anything else, the
                              // flag given twice included, is a usage error. A list that is not
                              // empty therefore means by head below.
                              if (!a.isEmpty() && a != QStringList{QStringLiteral("--by-head")})
                                  throw ReportArgumentError{ReportArgumentError::Usage, {}};
                              return ReportArgs{.byHead = !a.isEmpty()};
                          }},
                         {.title = QT_TRANSLATE_NOOP("Report", "Receipt Register"), .icon = QStringLiteral("list")},
                         [](const ReportArgs& a) { return a.byHead ? ReceiptSeries::ByHead : ReceiptSeries::One; });
}

ReportEntry report::receiptRegisterByHeadEntry()
{
    // Ignores its arguments and is by head each time. It has no `read` and no command-line
    // arguments of its own, unlike the entry above.
    return registerEntry(QStringLiteral("receipt-register-by-head"), {},
                         {.title = QT_TRANSLATE_NOOP("Report", "Receipt Register (by Head)"), .icon = QStringLiteral("format_list_numbered")},
                         [](const ReportArgs&) { return ReceiptSeries::ByHead; });
}
