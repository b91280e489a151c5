#pragma once

#include "books/voucher_numbers.h"
#include "database/records.h"
#include "ui/framework/screen_state.h"
#include "ui/models/donor_search_model.h"
#include "ui/models/head_matches_model.h"

#include <functional>
#include <optional>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class HomeRows;

// The home screen's entry form: its fields, the account heads to choose
// from, the donor lookup and search, and the save with its checks. It sits
// beside the list and balance (HomeScreenState), which owns it, gives
// it the heads of each reload and reloads after a save. `busy` is the save.
//
// For the keyboard: the head field filters the heads as one types
// (headText, headMatches); after a save the voucher number offers the
// head's next free number and readyForNext() sends the focus back to it.
class EntryFormState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeScreenState")

    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY formChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateTextChanged) // in the settings' pattern
    Q_PROPERTY(QString voucherNo READ voucherNo WRITE setVoucherNo NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY formChanged)
    Q_PROPERTY(QString donorCode READ donorCode WRITE setDonorCode NOTIFY formChanged)
    Q_PROPERTY(QString remarks READ remarks WRITE setRemarks NOTIFY formChanged)
    Q_PROPERTY(QString manualRef READ manualRef WRITE setManualRef NOTIFY formChanged)
    Q_PROPERTY(QStringList headNames READ headNames NOTIFY headsChanged)
    Q_PROPERTY(int selectedHeadIndex READ selectedHeadIndex WRITE setSelectedHeadIndex NOTIFY selectedHeadChanged)
    Q_PROPERTY(QString headText READ headText WRITE setHeadText NOTIFY headTextChanged)
    Q_PROPERTY(bool headListOpen READ headListOpen NOTIFY headTextChanged)
    Q_PROPERTY(HeadMatchesModel* headMatches READ headMatches CONSTANT)
    Q_PROPERTY(bool hasFoundDonor READ hasFoundDonor NOTIFY foundDonorChanged)
    Q_PROPERTY(QString foundDonorText READ foundDonorText NOTIFY foundDonorChanged)
    Q_PROPERTY(bool saving READ busy NOTIFY busyChanged)
    Q_PROPERTY(DonorSearchModel* donorSearch READ donorSearch CONSTANT)

public:
    explicit EntryFormState(QObject* parent = nullptr);

    Q_INVOKABLE void pickDate();            // the date field
    Q_INVOKABLE void save();
    Q_INVOKABLE void resetForm();
    Q_INVOKABLE void clearFoundDonor();     // the badge's close mark
    Q_INVOKABLE void openDonorSearch();     // loads the donors, then emits donorSearchReady
    Q_INVOKABLE void chooseSearchedDonor(int row);

    // The date field: a typed date is taken on Enter or when the field is
    // left (false and a message for one that cannot be read); + and - step
    // the date while the field holds a whole date (else they are typed).
    Q_INVOKABLE bool commitDate(const QString& typed);
    Q_INVOKABLE bool stepDateKey(const QString& fieldText, int days);
    Q_INVOKABLE void stepDate(int days);

    // The head field: the arrows move through the matches (opening them
    // first), Enter takes the highlighted one. True when a head is chosen.
    Q_INVOKABLE void moveHeadHighlight(int by);
    Q_INVOKABLE bool takeHead();
    Q_INVOKABLE void closeHeadList(); // shows the chosen head again

    Q_INVOKABLE void repeatLast();    // the previous saved voucher's head, description and amount
    Q_INVOKABLE bool hasTypedEntry() const;
    Q_INVOKABLE void discardEntry();  // asks first; does nothing when nothing was typed

    QString date() const { return m_date; }
    QString dateText() const;
    QString headText() const { return m_headText; }
    void setHeadText(const QString& text); // typed: filters the matches
    bool headListOpen() const { return m_headListOpen; }
    HeadMatchesModel* headMatches() { return &m_headMatches; }
    QString voucherNo() const { return m_voucherNo; }
    QString description() const { return m_description; }
    QString amount() const { return m_amount; }
    QString donorCode() const { return m_donorCode; }
    QString remarks() const { return m_remarks; }
    QString manualRef() const { return m_manualRef; }
    void setDate(const QString& v) { setField(m_date, v); }
    void setVoucherNo(const QString& v) { setField(m_voucherNo, v); }
    void setDescription(const QString& v) { setField(m_description, v); }
    void setAmount(const QString& v) { setField(m_amount, v); }
    void setDonorCode(const QString& v) { setField(m_donorCode, v); }
    void setRemarks(const QString& v) { setField(m_remarks, v); }
    void setManualRef(const QString& v) { setField(m_manualRef, v); }

    // The heads of the latest reload; a chosen head that is gone is unchosen.
    void setHeads(QList<AccountHead> heads);
    const QList<AccountHead>& loadedHeads() const { return m_loadedHeads; }
    QStringList headNames() const;
    int selectedHeadIndex() const;
    void setSelectedHeadIndex(int index);
    std::optional<QString> selectedHeadId() const { return m_selectedHeadId; }
    void setSelectedHeadId(std::optional<QString> id);
    // The rows of the latest reload, for the next voucher numbers; the
    // reload after the form's own save adds nothing the form does not know.
    void rowsLoaded(const HomeRows& rows);

    bool hasFoundDonor() const { return m_foundDonor.has_value(); }
    QString foundDonorText() const;
    void forgetFoundDonor() { setFoundDonor(std::nullopt); } // another database
    DonorSearchModel* donorSearch() { return &m_donorSearch; }

    // What a save does once the voucher is stored: the list shows it. Given the voucher's id.
    void setAfterSave(std::function<QCoro::Task<>(QString)> refresh) { m_afterSave = std::move(refresh); }

signals:
    void formChanged();
    void headsChanged();
    void selectedHeadChanged();
    void foundDonorChanged();
    void donorSearchReady(); // the donors are loaded: open the search dialog
    void dateTextChanged();
    void headTextChanged();
    void readyForNext();     // saved or discarded: the focus goes back to the voucher number
    void dateToBeChanged();  // "Change Date" for a date outside the period: the focus goes to the date

private:
    static QString savedText() { return tr("Transaction saved successfully."); }
    friend struct HomeScreenStateProbe; // tests drive the operations below

    void attached() override;
    QCoro::Task<> saveTransactionRecord();
    struct Stored {
        QString message; // what the snack bar says
        QString id;
    };
    QCoro::Task<> storeVoucher(double amount, std::optional<Stored>* stored);
    QCoro::Task<> confirmDiscard();
    QCoro::Task<std::optional<Donor>> performDonorLookup();
    QCoro::Task<> selectDate();
    QCoro::Task<> openDonorSearchDialog();

    void showSnack(const QString& message, bool isSuccess = false);
    void setFoundDonor(std::optional<Donor> donor);
    void clearFormExceptDate();
    void offerVoucherNo(const QString& number);
    void showChosenHead();
    QString chosenHeadName() const;
    void setField(QString& field, const QString& value);

    QString m_date, m_voucherNo, m_description, m_amount, m_donorCode, m_remarks, m_manualRef;
    QString m_headText;
    bool m_headListOpen = false;
    HeadMatchesModel m_headMatches;
    VoucherNumbers m_numbers;
    int m_ownReloads = 0;      // reloads after the form's own saves, still to come
    QString m_offeredVoucherNo; // the number the form filled in, not one typed
    struct Repeatable {
        QString headId, description, amount;
    };
    std::optional<Repeatable> m_lastSaved;
    std::optional<QString> m_selectedHeadId;
    std::optional<Donor> m_foundDonor;
    QList<AccountHead> m_loadedHeads;
    DonorSearchModel m_donorSearch;
    std::function<QCoro::Task<>(QString)> m_afterSave;
};
