/*
 * Holds the choices made in a report dialog until it is accepted or cancelled. The setters and
 * toggleHead() drop input that is out of range or changes nothing, so a change signal means a real
 * change. Ticked heads are kept by id in the order ticked, and the count, hint and Generate state
 * are worked out from that list. accept() and cancel() both end in finish(), which lets only the
 * first of them count.
 */
#include "ui/framework/report_choice_dialog.h"

#include "reports/report_lookups.h"

ReportChoiceDialog::ReportChoiceDialog(Kind kind, QList<Region> regions, QList<AccountHead> heads, QStringList headLabels,
                                       QObject* parent)
    : QObject(parent), m_kind(kind), m_regions(std::move(regions)), m_heads(std::move(heads)),
      m_headLabels(std::move(headLabels))
{
    // The dues dialogs start on the first region, the members list on all of them.
    if (m_kind != Kind::Members && !m_regions.isEmpty())
        m_regionIndex = 1;
}

QString ReportChoiceDialog::kindName() const
{
    switch (m_kind) {
    case Kind::Members: return QStringLiteral("members");
    case Kind::Dues: return QStringLiteral("dues");
    case Kind::Comprehensive: return QStringLiteral("comprehensive");
    }
    return {};
}

QString ReportChoiceDialog::title() const
{
    switch (m_kind) {
    case Kind::Members:
        return tr("Members List");
    case Kind::Dues:
        return tr("Dues Report");
    case Kind::Comprehensive:
        return tr("Comprehensive Dues Report");
    }
    return {};
}

QStringList ReportChoiceDialog::regionLabels() const
{
    QStringList labels{tr("All Regions")};
    for (const Region& r : m_regions)
        labels << report::regionLabel(r);
    return labels;
}

void ReportChoiceDialog::setRegionIndex(int index)
{
    // Index 0 is "All Regions", so with 3 regions the valid indexes are 0 to 3 and the size itself
    // is allowed.
    if (index < 0 || index > m_regions.size() || index == m_regionIndex)
        return;
    m_regionIndex = index;
    emit regionIndexChanged();
}

void ReportChoiceDialog::setHeadIndex(int index)
{
    // The heads have no "all" entry in front, so here the size is already out of range.
    if (index < 0 || index >= m_heads.size() || index == m_headIndex)
        return;
    m_headIndex = index;
    emit headIndexChanged();
}

QVariantList ReportChoiceDialog::ticks() const
{
    QVariantList flags;
    // Follows the order of the heads, not the order of ticking, so flag n belongs to label n.
    for (const AccountHead& h : m_heads)
        flags << m_ticked.contains(h.id);
    return flags;
}

QString ReportChoiceDialog::selectionLine() const
{
    return tr("Select 2 to 6 Account Heads  (%n selected)", nullptr, int(m_ticked.size()));
}

QString ReportChoiceDialog::hint() const
{
    if (m_ticked.size() == 1)
        return tr("Use the Dues Report for Single Head");
    if (m_ticked.size() >= 4)
        return tr("Landscape layout will be used");
    return {};
}

bool ReportChoiceDialog::canGenerate() const
{
    if (m_kind == Kind::Comprehensive)
        return m_ticked.size() >= 2 && m_ticked.size() <= maxHeads;
    if (m_kind == Kind::Dues)
        return !m_heads.isEmpty();
    return true;
}

void ReportChoiceDialog::toggleHead(int row)
{
    if (m_finished || row < 0 || row >= m_heads.size())
        return;
    const QString id = m_heads[row].id;
    // Unticking is tried first, so a head can still be taken off when six are ticked; a seventh is
    // refused without a signal.
    if (m_ticked.contains(id))
        m_ticked.removeAll(id);
    else if (!full())
        m_ticked << id;
    else
        return;
    emit selectionChanged();
}

void ReportChoiceDialog::accept()
{
    if (canGenerate())
        finish(true);
}

void ReportChoiceDialog::cancel() { finish(false); }

void ReportChoiceDialog::finish(bool accepted)
{
    // A dialog that closes after "Generate" may still call cancel(); the accepted answer then
    // stands and finished() is not sent twice.
    if (m_finished)
        return;
    m_finished = true;
    m_accepted = accepted;
    emit finished();
}

std::optional<QString> ReportChoiceDialog::regionCode() const
{
    if (m_regionIndex <= 0 || m_regionIndex > m_regions.size())
        return std::nullopt;
    // Shifted by one for "All Regions": index 1 is m_regions[0].
    return m_regions[m_regionIndex - 1].regionCode;
}

QString ReportChoiceDialog::headId() const
{
    return m_headIndex >= 0 && m_headIndex < m_heads.size() ? m_heads[m_headIndex].id : QString();
}
