#pragma once

#include "books/year_close.h"
#include "ui/framework/screen_state.h"

#include <optional>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The "Close the Year" dialog: the closing balance of the settings' period,
// how it is held (one amount per opening balance head, pre-filled in the
// proportions of the period's openings, the remainder in the head chosen,
// which is remembered), and the closing itself once the amounts add up to
// the closing balance exactly. Then the period moves on one year.
class CloseYearState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString title READ title NOTIFY planChanged)
    Q_PROPERTY(QString closingText READ closingText NOTIFY planChanged)
    Q_PROPERTY(QStringList headNames READ headNames NOTIFY planChanged)
    Q_PROPERTY(QStringList amounts READ amounts NOTIFY amountsChanged)
    Q_PROPERTY(int remainderIndex READ remainderIndex WRITE setRemainderIndex NOTIFY amountsChanged)
    Q_PROPERTY(QString differenceText READ differenceText NOTIFY amountsChanged)
    Q_PROPERTY(bool canClose READ canClose NOTIFY amountsChanged)
public:
    static inline const QString remainderKey = QStringLiteral("closeYear/remainderHead");

    explicit CloseYearState(QObject* parent = nullptr);

    bool isOpen() const { return m_open; }
    QString title() const;
    QString closingText() const;
    QStringList headNames() const;
    QStringList amounts() const { return m_amounts; }
    int remainderIndex() const { return m_remainder; }
    void setRemainderIndex(int index);
    QString differenceText() const;
    bool canClose() const;

    Q_INVOKABLE void begin();                          // "Close the Year"
    Q_INVOKABLE void setAmount(int index, const QString& text);
    Q_INVOKABLE void closeYear();                      // the dialog's "Close the Year"
    Q_INVOKABLE void close(); // "Cancel", or the dialog dismissed

    QCoro::Task<> beginAsync();
    QCoro::Task<> closeAsync();

signals:
    void openChanged();
    void planChanged();
    void amountsChanged();

private:
    std::optional<qint64> paiseOf(int index) const;
    void fillRemainder(); // the remainder head takes what the others leave
    std::optional<qint64> difference() const;
    QString money(qint64 paise) const;

    bool m_open = false;
    std::optional<YearClose::Plan> m_plan;
    QStringList m_amounts; // as typed, one per head
    int m_remainder = 0;
};
