/*
 * Holds one voucher being typed and takes it from the fields to a stored row. save() settles an
 * open head list, then saveTransactionRecord() checks the fields and runs storeVoucher() under
 * busy, which looks up the donor, asks about a date outside the period, inserts the row and clears
 * the form. The chosen head, the head field's text and the offered voucher number are kept in
 * step, and a number the user typed is left alone when the head changes. The date is kept as
 * yyyy-MM-dd text and formatted only for showing.
 */
#include "ui/home/entry_form_state.h"

#include "books/typed_date.h"
#include "database/database.h"
#include "database/new_id.h"
#include "seams/interaction.h"
#include "settings/amount_text.h"
#include "settings/global_settings.h"

#include <algorithm>
#include <QPointer>

EntryFormState::EntryFormState(QObject* parent) : ScreenState(parent) {}

void EntryFormState::attached()
{
    m_date = today().toString(QStringLiteral("yyyy-MM-dd"));
    // The shown date depends on the settings' pattern, so it must be refreshed when they change
    // even though m_date stays the same.
    connect(this, &ScreenState::settingsChanged, this, &EntryFormState::dateTextChanged);
}

void EntryFormState::setField(QString& field, const QString& value)
{
    if (field == value)
        return;
    // Compares addresses, not values: only a reference to m_date itself makes the date signal go
    // out as well.
    const bool date = &field == &m_date;
    field = value;
    emit formChanged();
    if (date)
        emit dateTextChanged();
}

// ---- the date ----

QString EntryFormState::dateText() const { return settings().formatDate(m_date); }

bool EntryFormState::commitDate(const QString& typed)
{
    // Unedited text counts as committed without parsing, in the shown form or the stored
    // yyyy-MM-dd one, so leaving the field untouched raises no message.
    if (typed.trimmed() == dateText() || typed.trimmed() == m_date)
        return true;
    const std::optional<QDate> date = parseTypedDate(typed, settings().dateFormat);
    if (!date) {
        showSnack(unreadableDateMessage(typed, settings().dateFormat));
        return false;
    }
    setDate(date->toString(QStringLiteral("yyyy-MM-dd")));
    emit dateTextChanged(); // the field shows the date in the settings' pattern again
    return true;
}

bool EntryFormState::stepDateKey(const QString& fieldText, int days)
{
    const std::optional<QDate> shown = parseTypedDate(fieldText, settings().dateFormat);
    if (!shown)
        return false; // a date being typed: the key is part of it
    // The field's text is the starting point, not m_date: a date typed but not yet committed is
    // taken first and then stepped. With 31 March in the field and days = 1, the result is 1
    // April, provided it can be picked.
    setDate(shown->toString(QStringLiteral("yyyy-MM-dd")));
    stepDate(days);
    emit dateTextChanged();
    return true;
}

void EntryFormState::stepDate(int days)
{
    const QDate current = QDate::fromString(m_date, QStringLiteral("yyyy-MM-dd"));
    // An unreadable m_date steps from today. A step that would leave the pickable range is
    // ignored, not clamped to its end.
    const QDate next = (current.isValid() ? current : today()).addDays(days);
    if (next >= firstPickableDate() && next <= lastPickableDate())
        setDate(next.toString(QStringLiteral("yyyy-MM-dd")));
}

void EntryFormState::setHeads(QList<AccountHead> heads)
{
    m_loadedHeads = std::move(heads);
    m_headMatches.setHeads(m_loadedHeads);
    emit headsChanged();
    // A head that is gone (another database, deleted elsewhere) cannot stay chosen.
    if (m_selectedHeadId && selectedHeadIndex() < 0) {
        setSelectedHeadId(std::nullopt);
    } else {
        // The same head may sit at another index in the new list, so the selection is announced
        // although its id is unchanged.
        emit selectedHeadChanged();
        if (m_selectedHeadId)
            showChosenHead(); // renamed elsewhere
    }
}

void EntryFormState::rowsLoaded(const HomeRows& rows)
{
    // storeVoucher() has already added the saved number, so the reload that follows a save skips
    // the rebuild. m_ownReloads counts such reloads still to come, and each one uses up a single
    // mark.
    if (m_ownReloads > 0) {
        --m_ownReloads;
        return;
    }
    m_numbers.rebuild(rows);
}

// ---- the head field ----

QString EntryFormState::chosenHeadName() const
{
    const int index = selectedHeadIndex();
    return index < 0 ? QString() : m_loadedHeads[index].headName;
}

void EntryFormState::showChosenHead()
{
    const QString name = chosenHeadName();
    // An open list still has to be closed when the text already matches, so equal text alone is
    // not enough to stop here.
    if (name == m_headText && !m_headListOpen)
        return;
    m_headText = name;
    m_headListOpen = false;
    emit headTextChanged();
}

void EntryFormState::setHeadText(const QString& text)
{
    if (text == m_headText)
        return;
    m_headText = text;
    m_headMatches.setQuery(text);
    m_headListOpen = !text.trimmed().isEmpty();
    // Typing away from the chosen name drops the choice, so the text and the head cannot disagree:
    // with "Rent" chosen, typing "Ren" leaves no head. The member is reset directly because
    // setSelectedHeadId() would call showChosenHead() and wipe what was typed.
    if (m_selectedHeadId && chosenHeadName() != text) {
        m_selectedHeadId.reset();
        emit selectedHeadChanged();
    }
    emit headTextChanged();
}

void EntryFormState::moveHeadHighlight(int by)
{
    // With the list closed, the first key press only opens it; the highlight moves from the next
    // press on.
    if (!m_headListOpen) {
        // Every head, from the chosen one.
        m_headMatches.setQuery(m_selectedHeadId ? QString() : m_headText);
        if (m_selectedHeadId)
            for (int row = 0; row < m_headMatches.count(); ++row)
                if (m_headMatches.data(m_headMatches.index(row), HeadMatchesModel::NameRole) == chosenHeadName())
                    m_headMatches.setHighlighted(row);
        m_headListOpen = true;
        emit headTextChanged();
        return;
    }
    m_headMatches.moveHighlight(by);
}

bool EntryFormState::takeHead()
{
    // True means that a head is chosen on return. One already chosen with the list closed needs no
    // work, while an open list means that the highlighted row decides.
    if (m_selectedHeadId && !m_headListOpen)
        return true;
    if (m_headText.trimmed().isEmpty() && !m_headListOpen)
        return false;
    // Typed, with the list open or closed (the add-head dialog closed it): the highlighted match.
    const std::optional<AccountHead> head = m_headMatches.highlightedHead();
    if (!head) {
        showSnack(tr("No account head matches \"%1\". Ctrl+H adds it.").arg(m_headText.trimmed()));
        return false;
    }
    setSelectedHeadId(head->id);
    // Needed when the highlighted head is already the chosen one: setSelectedHeadId() then returns
    // early and leaves the list open.
    showChosenHead();
    return true;
}

void EntryFormState::closeHeadList()
{
    if (m_selectedHeadId || m_headText.trimmed().isEmpty()) {
        showChosenHead();
        return;
    }
    m_headListOpen = false; // the typed text stays for Ctrl+H
    emit headTextChanged();
}

void EntryFormState::showSnack(const QString& message, bool isSuccess)
{
    interaction().showSnack(message, isSuccess ? Interaction::SnackKind::Success : Interaction::SnackKind::Default);
}

void EntryFormState::pickDate() { start(selectDate(), tr("Choosing the date")); }
void EntryFormState::openDonorSearch() { start(openDonorSearchDialog(), tr("Donor search")); }

void EntryFormState::save()
{
    if (busy())
        return; // a double click records one voucher
    // Saved from the head field (Ctrl+S) with its list open: the highlighted
    // head is taken, as Enter and Tab take it.
    if (m_headListOpen && !takeHead())
        return;
    start(saveTransactionRecord(), tr("Saving the voucher"));
}

// Follows the order of m_loadedHeads, so a position here is the index that selectedHeadIndex() and
// setSelectedHeadIndex() use.
QStringList EntryFormState::headNames() const
{
    QStringList names;
    names.reserve(m_loadedHeads.size());
    for (const AccountHead& head : m_loadedHeads)
        names << head.headName;
    return names;
}

int EntryFormState::selectedHeadIndex() const
{
    if (!m_selectedHeadId)
        return -1;
    for (qsizetype i = 0; i < m_loadedHeads.size(); ++i)
        if (m_loadedHeads[i].id == *m_selectedHeadId)
            return int(i);
    return -1;
}

void EntryFormState::setSelectedHeadIndex(int index)
{
    // An index outside the list, such as -1, clears the choice.
    setSelectedHeadId(index >= 0 && index < m_loadedHeads.size() ? std::optional(m_loadedHeads[index].id)
                                                                  : std::nullopt);
}

void EntryFormState::setSelectedHeadId(std::optional<QString> id)
{
    if (id == m_selectedHeadId)
        return;
    m_selectedHeadId = std::move(id);
    emit selectedHeadChanged();
    showChosenHead();
    // An offered number follows the head until one is typed.
    if (m_selectedHeadId && m_voucherNo == m_offeredVoucherNo) {
        // With 12 offered and untouched, choosing a head whose next number is 7 changes the field
        // to 7; a typed 15 would stay. Two empty values also count as untouched, which lets the
        // first head chosen bring a number. An empty answer keeps the present one.
        const QString next = m_numbers.nextFor(*m_selectedHeadId);
        if (!next.isEmpty())
            offerVoucherNo(next);
    }
}

void EntryFormState::offerVoucherNo(const QString& number)
{
    // Recorded before the field changes, so code reacting to the change sees the number as offered
    // and not as typed.
    m_offeredVoucherNo = number;
    setVoucherNo(number);
}

// ---- repeat and discard ----

void EntryFormState::repeatLast()
{
    if (!m_lastSaved) {
        showSnack(tr("No voucher saved yet to repeat."));
        return;
    }
    const Repeatable last = *m_lastSaved;
    // The head may have been deleted since that save. The description and the amount are then
    // still repeated, and the current choice of head is left as it is.
    const bool headKnown = std::any_of(m_loadedHeads.cbegin(), m_loadedHeads.cend(),
                                       [&](const AccountHead& h) { return h.id == last.headId; });
    if (headKnown)
        setSelectedHeadId(last.headId);
    setDescription(last.description);
    setAmount(last.amount);
}

bool EntryFormState::hasTypedEntry() const
{
    const QString typedNo = m_voucherNo.trimmed();
    const auto typed = [](const QString& text) { return !text.trimmed().isEmpty(); };
    // A voucher number counts only when it differs from the offered one, and the date does not
    // count at all, so a fresh form with its offered number has nothing to discard.
    return (typed(typedNo) && m_voucherNo != m_offeredVoucherNo) || m_selectedHeadId || typed(m_headText)
           || typed(m_description) || typed(m_amount) || typed(m_donorCode) || typed(m_remarks) || typed(m_manualRef)
           || m_foundDonor;
}

void EntryFormState::discardEntry()
{
    if (hasTypedEntry())
        start(confirmDiscard(), tr("Discarding the entry"));
}

QCoro::Task<> EntryFormState::confirmDiscard()
{
    QPointer<EntryFormState> self(this);
    const bool yes = co_await confirmDiscardEntry();
    if (!yes || !self)
        co_return;
    // Set aside because the clearing empties the offer too; the number was not used, so it is
    // offered again.
    const QString offered = m_offeredVoucherNo;
    clearFormExceptDate();
    offerVoucherNo(offered);
    emit readyForNext();
}

QString EntryFormState::foundDonorText() const
{
    if (!m_foundDonor)
        return {};
    if (m_foundDonor->donorFamilyName && !m_foundDonor->donorFamilyName->isEmpty())
        return m_foundDonor->donorName + QStringLiteral(" (") + *m_foundDonor->donorFamilyName + QStringLiteral(")");
    return m_foundDonor->donorName;
}

void EntryFormState::setFoundDonor(std::optional<Donor> donor)
{
    if (donor == m_foundDonor)
        return;
    m_foundDonor = std::move(donor);
    emit foundDonorChanged();
}

void EntryFormState::clearFormExceptDate()
{
    setFoundDonor(std::nullopt);
    setSelectedHeadId(std::nullopt);
    // Needed when text was typed but no head chosen: setSelectedHeadId() then returns early and
    // the text would stay in the field.
    showChosenHead();
    // The members are cleared directly so that formChanged() goes out once for all of them. The
    // offer is emptied along with the number, so the two stay equal and the next head can bring
    // its own.
    m_offeredVoucherNo.clear();
    m_voucherNo.clear();
    m_description.clear();
    m_amount.clear();
    m_donorCode.clear();
    m_remarks.clear();
    m_manualRef.clear();
    emit formChanged();
}

void EntryFormState::resetForm() { clearFormExceptDate(); }

void EntryFormState::clearFoundDonor()
{
    setFoundDonor(std::nullopt);
    // A code left behind would be looked up again at the next save and bring the donor back.
    setDonorCode({});
}

void EntryFormState::chooseSearchedDonor(int row)
{
    const std::optional<Donor> donor = m_donorSearch.donorAt(row);
    if (!donor)
        return;
    setFoundDonor(donor);
    setDonorCode(QString::number(donor->donorCode));
}

QCoro::Task<> EntryFormState::selectDate()
{
    QPointer<EntryFormState> self(this);
    const std::optional<QDate> picked = co_await interaction().pickDate(today(), firstPickableDate(), lastPickableDate());
    if (picked && self)
        setDate(picked->toString(QStringLiteral("yyyy-MM-dd")));
}

QCoro::Task<> EntryFormState::openDonorSearchDialog()
{
    QPointer<EntryFormState> self(this);
    // Read anew at each opening, so the search covers donors added since the last one.
    QList<Donor> donors = co_await database().run([](AppDatabase& db) { return db.donors().select(); });
    if (!self)
        co_return;
    m_donorSearch.setDonors(std::move(donors));
    emit donorSearchReady();
}

QCoro::Task<std::optional<Donor>> EntryFormState::performDonorLookup()
{
    const QString code = m_donorCode.trimmed();
    if (code.isEmpty())
        co_return std::nullopt;
    bool isNumber = false;
    const qint64 number = code.toLongLong(&isNumber);
    if (!isNumber) {
        showSnack(tr("Donor code must be a number."));
        co_return std::nullopt;
    }
    QPointer<EntryFormState> self(this);
    std::optional<Donor> donor = co_await database().run([number](AppDatabase& db) {
        return db.donors().selectOne(Query{QStringLiteral("donor_code = ?"), {number}, {}, 1});
    });
    // The screen has gone, so the result is handed back without touching a member.
    if (!self)
        co_return donor;
    // Set even when empty, so a code that finds nobody also removes the donor found earlier.
    setFoundDonor(donor);
    if (!donor)
        showSnack(tr("Donor code not found."));
    co_return donor;
}

QCoro::Task<> EntryFormState::saveTransactionRecord()
{
    if (busy())
        co_return;
    if (!m_selectedHeadId) {
        showSnack(tr("Please select an Account Head."));
        co_return;
    }
    if (m_amount.trimmed().isEmpty()) {
        showSnack(tr("Please enter an amount."));
        co_return;
    }
    const std::optional<double> amount = parseAmount(m_amount, settings().currencySymbol);
    if (!amount) {
        showSnack(tr("Enter a valid amount."));
        co_return;
    }
    if (m_voucherNo.trimmed().isEmpty()) {
        showSnack(tr("Please enter a Voucher / Receipt No."));
        co_return;
    }

    QPointer<EntryFormState> self(this);
    std::optional<Stored> stored; // in this frame, which outlives the save
    // Only the storing runs under busy. If it throws, the exception passes through to start(),
    // which reports it; if the user turns back at the date question, `stored` stays empty and no
    // message follows.
    co_await whileBusy([this, value = *amount, to = &stored] { return storeVoucher(value, to); });
    if (!stored || !self)
        co_return;
    // The form is ready for the next voucher before the list catches up.
    if (m_afterSave) {
        // Marked before the reload begins, so that the rowsLoaded() it brings finds the mark.
        ++m_ownReloads;
        QString refreshFailure;
        // Caught here because start() would otherwise report the save as failed although the row
        // is in the database.
        try {
            co_await m_afterSave(stored->id);
        } catch (const std::exception& e) {
            refreshFailure = QString::fromUtf8(e.what());
        }
        if (!self)
            co_return;
        if (!refreshFailure.isEmpty()) {
            // The voucher is stored: say so, and let the next reload count the numbers again.
            m_ownReloads = std::max(0, m_ownReloads - 1);
            // Only the plain message is shortened; one that tells of a missing donor is kept
            // whole.
            const QString saved = stored->message == savedText() ? tr("Saved.") : stored->message;
            //: %1: "Saved." or what the save said about the donor; %2: why the list was not read again.
            interaction().showSnack(
                tr("%1 The list could not be refreshed: %2").arg(saved, refreshFailure), Interaction::SnackKind::Error);
            co_return;
        }
    }
    showSnack(stored->message, true);
}

// The checked form, stored: the donor looked up, the date confirmed, the row
// inserted, the form cleared for the next one; `stored` is set only when it
// was stored.
QCoro::Task<> EntryFormState::storeVoucher(double amount, std::optional<Stored>* stored)
{
    QPointer<EntryFormState> self(this);

    // A typed code that finds no donor does not stop the save; the saved
    // message says so, after the lookup's own message.
    QString message = savedText();
    if (!m_foundDonor && !m_donorCode.trimmed().isEmpty()) {
        // Kept from before the lookup, since the field can change while the database is read.
        const QString code = m_donorCode.trimmed();
        co_await performDonorLookup();
        if (!self)
            co_return;
        if (!m_foundDonor) {
            // The lookup gives no donor in both cases, so the code is parsed again to tell a
            // number that was not found from text that is no number.
            bool isNumber = false;
            code.toLongLong(&isNumber);
            message = isNumber ? tr("Transaction saved without a donor: donor code %1 not found.").arg(code)
                               : tr("Transaction saved without a donor: donor code %1 is not a number.").arg(code);
        }
    }

    // One copy serves both the check and the question, so the period shown is the one the date was
    // tested against.
    const GlobalSettings s = settings();
    if (!s.isWithinPeriod(m_date)) {
        Interaction::Confirm request;
        request.title = tr("Date Outside Accounting Period");
        request.message
            = tr("The transaction date %1 is outside the current accounting period\n(%2 — %3)."
                 "\n\nDo you want to save it anyway?")
                  .arg(s.formatDate(m_date), s.formatDateTime(s.periodStart), s.formatDateTime(s.periodEnd));
        request.confirmText = tr("Save Anyway");
        request.cancelText = tr("Change Date");
        request.confirmColor = Interaction::ButtonColor::Orange;
        request.iconName = QStringLiteral("warning");
        const bool yes = co_await interaction().confirm(request);
        if (!self)
            co_return;
        if (!yes) {
            // The form keeps everything typed, so only the date has to be corrected before saving
            // again.
            emit dateToBeChanged();
            co_return;
        }
    }
    if (!m_selectedHeadId)
        co_return; // the head vanished with a reload while the dialog was open

    bool refParsed = false;
    // Text that is not a whole number gives no reference and does not stop the save: "47" is
    // stored as 47, "A-47" and an empty field as none.
    const qint64 ref = m_manualRef.trimmed().toLongLong(&refParsed);
    const OptInt manualRef = refParsed ? OptInt(ref) : std::nullopt;
    const OptText memberId = m_foundDonor ? OptText(m_foundDonor->id) : std::nullopt;
    const TransactionsCompanion row = TransactionsCompanion::insert(
        newId(), *m_selectedHeadId, amount, m_date, m_voucherNo.trimmed(), memberId, OptText(m_description.trimmed()),
        OptText(m_remarks.trimmed()), manualRef);

    // A failing insert throws past everything below, so the typed entry stays in the form and no
    // number is counted.
    co_await database().run([row](AppDatabase& db) { db.transactions().insert(row); });
    if (!self)
        co_return;
    const QString headId = *m_selectedHeadId;
    // The settings are read again because the period may have changed during the waits. A voucher
    // saved outside the period is left out of the numbering.
    if (settings().isWithinPeriod(row.transactionDate.value))
        m_numbers.add(headId, row.voucherNo.value);
    // Taken before the fields are cleared, for repeatLast(); it is held in memory only.
    m_lastSaved = Repeatable{headId, m_description, m_amount};
    clearFormExceptDate();
    // Comes after add(), so the number just used is already counted when it lies in the period.
    // The clearing has dropped the chosen head, so headId is passed instead.
    offerVoucherNo(m_numbers.nextFor(headId));
    *stored = Stored{message, row.id.value};
    emit readyForNext();
}
