/*
 * Fills the books a report test reads and flattens the drawn result into strings to compare. The
 * row helpers write straight to the fixture's own database; head() comes before voucher(), which
 * needs the id it returns. textsOf() then turns the blocks of a report into plain texts.
 */
#include "report_fixture.h"

#include "fonts/app_fonts.h"

ReportFixture::ReportFixture() : settings(GlobalSettings::defaultSettings(QDate(2025, 6, 1)))
{
    settings.dateFormat = QStringLiteral("dd/MM/yyyy");
    AppFonts::loadReportFonts(); // as every report of the program does before it draws
}

QString ReportFixture::head(const QString& name, const QString& category, qint64 sequence)
{
    // The counter is shared by all the row helpers, so a head added first is h1 and a donor added
    // next is d2.
    const QString id = QStringLiteral("h%1").arg(++m_ids);
    db.accountHeads().insert(AccountHeadsCompanion::insert(id, name, category, sequence));
    return id;
}

QString ReportFixture::donor(qint64 code, const QString& name, std::optional<QString> family, std::optional<QString> region)
{
    const QString id = QStringLiteral("d%1").arg(++m_ids);
    db.donors().insert(DonorsCompanion::insert(id, code, name, family, {}, {}, {}, region));
    return id;
}

void ReportFixture::region(const QString& name, const QString& code)
{
    db.regions().insert(RegionsCompanion::insert(QStringLiteral("r%1").arg(++m_ids), name, code));
}

QString ReportFixture::voucher(const QString& headId, double amount, const QString& date, const QString& voucherNo,
                               std::optional<QString> memberId, std::optional<QString> description,
                               std::optional<qint64> ref)
{
    const QString id = QStringLiteral("t%1").arg(++m_ids);
    // The empty argument leaves unset the optional column between description and ref.
    db.transactions().insert(
        TransactionsCompanion::insert(id, headId, amount, date, voucherNo, memberId, description, {}, ref));
    return id;
}

QStringList textsOf(const report::BlockList& blocks)
{
    QStringList texts;
    for (const report::Block& b : blocks) {
        if (const auto* t = std::get_if<report::TextBlock>(&b))
            texts << t->paragraph.text;
    }
    // Cell texts follow all the text blocks' paragraphs, so where the two kinds alternate the list
    // is not in drawing order.
    for (const report::RowBlock& row : report::rowsOf(blocks))
        for (const report::Cell& c : row.cells)
            for (const report::Paragraph& p : c.paragraphs)
                texts << p.text;
    return texts;
}
