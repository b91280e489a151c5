#pragma once

#include "database/records.h"

#include <optional>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The choices of one advanced report's dialog while it is open: the region
// ("All Regions" or one region), and one account head (dues report) or the
// ticked heads in the order ticked (comprehensive dues report). QML binds the
// drop-downs and tick boxes to it and calls accept() or cancel(); the screen
// waits for finished() and then reads the choices.
class ReportChoiceDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by AdvancedReportsScreenState")
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(QStringList regionLabels READ regionLabels CONSTANT)
    Q_PROPERTY(int regionIndex READ regionIndex WRITE setRegionIndex NOTIFY regionIndexChanged)
    Q_PROPERTY(QStringList headLabels READ headLabels CONSTANT)
    Q_PROPERTY(int headIndex READ headIndex WRITE setHeadIndex NOTIFY headIndexChanged)
    Q_PROPERTY(QVariantList ticks READ ticks NOTIFY selectionChanged)
    Q_PROPERTY(bool full READ full NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionLine READ selectionLine NOTIFY selectionChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY selectionChanged)
    Q_PROPERTY(bool hintIsWarning READ hintIsWarning NOTIFY selectionChanged)
    Q_PROPERTY(bool canGenerate READ canGenerate NOTIFY selectionChanged)

public:
    enum class Kind { Members, Dues, Comprehensive };
    static constexpr int maxHeads = 6;

    // `headLabels` name `heads` one by one.
    ReportChoiceDialog(Kind kind, QList<Region> regions, QList<AccountHead> heads, QStringList headLabels,
                       QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString kindName() const;
    QString title() const;
    int width() const { return m_kind == Kind::Comprehensive ? 400 : 380; }
    QStringList regionLabels() const;        // "All Regions" first
    int regionIndex() const { return m_regionIndex; }
    void setRegionIndex(int index);
    QStringList headLabels() const { return m_headLabels; }
    int headIndex() const { return m_headIndex; }
    void setHeadIndex(int index);

    QVariantList ticks() const;              // one flag per head
    bool full() const { return m_ticked.size() >= maxHeads; }
    QString selectionLine() const;           // "Select 2 to 6 Account Heads  (n selected)"
    QString hint() const;
    bool hintIsWarning() const { return m_ticked.size() == 1; }
    bool canGenerate() const;

    // A tick box: changes while ticked, or while fewer than six are ticked.
    Q_INVOKABLE void toggleHead(int row);
    Q_INVOKABLE void accept(); // "Generate"; ignored while it is disabled
    Q_INVOKABLE void cancel(); // "Cancel", or the dialog closed any other way

    bool isFinished() const { return m_finished; }
    bool accepted() const { return m_accepted; }
    std::optional<QString> regionCode() const; // nothing: all regions
    QString headId() const;
    QStringList tickedHeadIds() const { return m_ticked; }

signals:
    void regionIndexChanged();
    void headIndexChanged();
    void selectionChanged();
    void finished();

private:
    void finish(bool accepted);

    Kind m_kind;
    QList<Region> m_regions;
    QList<AccountHead> m_heads;
    QStringList m_headLabels;
    int m_regionIndex = 0;
    int m_headIndex = 0;
    QStringList m_ticked;
    bool m_finished = false;
    bool m_accepted = false;
};
