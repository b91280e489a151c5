/*
 * Plans the closing of an accounting year, lets the user divide the closing balance and carries
 * the closing out. beginAsync gets the plan, writes one text per share into m_amounts and opens
 * the dialog; setAmount and setRemainderIndex then let fillRemainder rework the remainder head's
 * amount. Sums are compared in whole paise, and closeYear goes ahead only when the difference is
 * exactly zero. closeAsync writes the vouchers in one database job and, back on the screen, moves
 * the settings' period on. m_amounts and the plan's shares run in parallel, so an index means the
 * same head in both.
 */
#include "ui/settings/close_year_state.h"

#include "backup/safeguarded_change.h"
#include "backup/safety_copies.h"
#include "database/database.h"
#include "seams/interaction.h"
#include "settings/amount_text.h"
#include "settings/app_context.h"
#include "settings/global_settings_notifier.h"

#include <cmath>
#include <QPointer>

CloseYearState::CloseYearState(QObject* parent) : ScreenState(parent) {}

QString CloseYearState::money(qint64 paise) const
{
    return settings().currencySymbol + settings().formatAmount(double(paise) / 100);
}

QString CloseYearState::title() const { return m_plan ? tr("Close the Year %1").arg(m_plan->periodName) : QString(); }

QString CloseYearState::closingText() const
{
    return m_plan ? tr("Closing balance: %1").arg(money(m_plan->closingPaise)) : QString();
}

QStringList CloseYearState::headNames() const
{
    QStringList names;
    if (m_plan)
        for (const YearClose::Share& s : m_plan->shares)
            names << s.head.headName;
    return names;
}

// Blank text, or an index past the end, counts as 0; other text that cannot be parsed gives
// nullopt. Rounding matters because 0.29 * 100 is 28.999999999999996 as a double: cutting it off
// would give 28 paise, llround gives 29.
std::optional<qint64> CloseYearState::paiseOf(int index) const
{
    const std::optional<double> amount = parseAmount(m_amounts.value(index), settings().currencySymbol);
    if (!amount)
        return m_amounts.value(index).trimmed().isEmpty() ? std::optional<qint64>(0) : std::nullopt;
    return std::llround(*amount * 100);
}

// Closing paise less the sum: 100000 against 60000 and 30000 leaves 10000, a positive value for
// money not yet placed. One unreadable amount makes the whole result nullopt.
std::optional<qint64> CloseYearState::difference() const
{
    if (!m_plan)
        return std::nullopt;
    qint64 sum = 0;
    for (int i = 0; i < m_amounts.size(); ++i) {
        const std::optional<qint64> p = paiseOf(i);
        if (!p)
            return std::nullopt;
        sum += *p;
    }
    return m_plan->closingPaise - sum;
}

QString CloseYearState::differenceText() const
{
    const std::optional<qint64> d = difference();
    // Tested before the difference, which is nullopt both without a plan and with an unreadable
    // amount.
    if (!m_plan)
        return {};
    if (!d)
        return tr("An amount is not a number.");
    if (*d == 0)
        return tr("The amounts add up to the closing balance.");
    return *d > 0 ? tr("Difference: %1 left over").arg(money(*d)) : tr("Difference: %1 too much").arg(money(-*d));
}

// An empty optional is not equal to 0, so a missing plan or an unreadable amount also forbids
// closing.
bool CloseYearState::canClose() const { return difference() == std::optional<qint64>(0); }

void CloseYearState::fillRemainder()
{
    if (!m_plan || m_remainder < 0 || m_remainder >= m_amounts.size())
        return;
    // With 100000 paise to place and 60000 in the other heads, the remainder becomes 400 in
    // currency units. Unreadable amounts count as 0 here, but difference() still reports them, so
    // closing stays blocked.
    qint64 others = 0;
    for (int i = 0; i < m_amounts.size(); ++i)
        if (i != m_remainder)
            others += paiseOf(i).value_or(0);
    m_amounts[m_remainder] = settings().formatAmount(double(m_plan->closingPaise - others) / 100);
}

void CloseYearState::setAmount(int index, const QString& text)
{
    if (index < 0 || index >= m_amounts.size() || m_amounts[index] == text)
        return;
    m_amounts[index] = text;
    // Text typed into the remainder head itself is kept as typed, and any mismatch then shows in
    // the difference text.
    if (index != m_remainder)
        fillRemainder();
    emit amountsChanged();
}

void CloseYearState::setRemainderIndex(int index)
{
    if (index == m_remainder || index < 0 || index >= m_amounts.size())
        return;
    // The head that held the remainder until now keeps its last amount, and the newly chosen one
    // takes what is left.
    m_remainder = index;
    fillRemainder();
    emit amountsChanged();
}

void CloseYearState::begin() { start(beginAsync(), tr("Close the Year")); }

QCoro::Task<> CloseYearState::beginAsync()
{
    QPointer<CloseYearState> self(this);
    const GlobalSettings s = settings();
    const QString remembered = stores().preferences().text(remainderKey).value_or(QString());
    std::optional<YearClose::Plan> plan;
    QString refusal;
    // The refusal is kept as text and shown further down because C++ does not allow co_await
    // inside a catch handler.
    try {
        plan = co_await database().run([s, today = today(), remembered](AppDatabase& d) {
            return YearClose::plan(d, s, today, remembered);
        });
    } catch (const YearClose::Refused& e) {
        refusal = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!plan) {
        co_await interaction().showResult({tr("Close the Year"), refusal, Interaction::ResultKind::Warning});
        co_return;
    }
    m_plan = std::move(plan);
    m_amounts.clear();
    for (int i = 0; i < m_plan->shares.size(); ++i) {
        m_amounts << settings().formatAmount(double(m_plan->shares[i].paise) / 100);
        if (m_plan->shares[i].head.id == m_plan->remainderHeadId)
            m_remainder = i;
    }
    m_open = true;
    emit planChanged();
    emit amountsChanged();
    // Sent after the plan and the amounts are in place, so the dialog does not open on old
    // contents.
    emit openChanged();
}

void CloseYearState::close()
{
    m_open = false;
    emit openChanged();
}

void CloseYearState::closeYear()
{
    // This check also guarantees the plan that closeAsync dereferences.
    if (canClose())
        run([this] { return closeAsync(); }, tr("Closing the year"));
}

QCoro::Task<> CloseYearState::closeAsync()
{
    QPointer<CloseYearState> self(this);
    // The typed amounts replace the proposed ones. canClose has already required each of them to
    // parse, so the fallback to 0 is not expected to apply.
    QList<YearClose::Share> shares = m_plan->shares;
    for (int i = 0; i < shares.size(); ++i)
        shares[i].paise = paiseOf(i).value_or(0);
    // Copies taken before the wait: the new period and the message describe the year that was
    // closed, even if the screen's plan or settings change meanwhile.
    const YearClose::Plan plan = *m_plan;
    const GlobalSettings s = settings();
    const QString remainderHead = shares.value(m_remainder).head.id;
    std::optional<SafetyCopy> copy;
    QList<Transaction> written;
    QString failure;
    try {
        std::tie(copy, written) = co_await database().run([s, shares, today = today(), now = clock().now()](AppDatabase& d) {
            // Opened before the vouchers are written and committed after them, so an exception
            // from YearClose::close leaves commit() uncalled.
            SafeguardedChange change(d, now, QStringLiteral("closing"));
            QList<Transaction> vouchers = YearClose::close(d, s, today, shares, now);
            return std::pair(change.commit(), std::move(vouchers));
        });
    } catch (const SafetyCopyFailure& e) {
        failure = tr("No safety copy of the books could be written, so the year was not closed:\n%1").arg(e.message());
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        co_await interaction().showResult({tr("The Year Was Not Closed"), failure, Interaction::ResultKind::Error});
        co_return;
    }
    stores().preferences().setText(remainderKey, remainderHead);
    // A period from 1 April 2024 to 31 March 2025 becomes 1 April 2025 to 31 March 2026. addYears
    // turns 29 February into 28 February when the next year is not a leap year.
    const QDateTime nextStart = s.periodStart.addYears(1), nextEnd = s.periodEnd.addYears(1);
    stores().settings().updatePeriod(nextStart, nextEnd);
    m_open = false;
    emit openChanged();
    // English needs no plural forms of its own: one voucher is said apart.
    const int count = int(written.size());
    // tr() replaces %n with the count, then arg() fills the numbered places. The voucher date is
    // the day after the period's end, so 31 March gives 1 April.
    QString message
        = (count == 1 ? tr("The year %1 is closed: %2 brought forward in 1 voucher dated %3.\n\n"
                           "The accounting period is now %4 to %5.")
                      : tr("The year %1 is closed: %2 brought forward in %n vouchers dated %3.\n\n"
                           "The accounting period is now %4 to %5.",
                          nullptr, count))
              .arg(plan.periodName, money(plan.closingPaise), plan.periodEnd.addDays(1).toString(s.dateFormat),
                  nextStart.date().toString(s.dateFormat), nextEnd.date().toString(s.dateFormat));
    if (copy)
        message += QStringLiteral("\n\n") + SafetyCopies::notice(*copy, tr("closing of the year"));
    co_await interaction().showResult({tr("Year Closed"), message, Interaction::ResultKind::Success});
}
