#pragma once

#include <functional>
#include <memory>
#include <QObject>
#include <QPointer>

class Database;
class DbModeNotifier;

// The two databases and the current-database selector. Each database is
// created at most once per run, on its first read, and stays open to the end.
class DatabaseStores : public QObject {
    Q_OBJECT
public:
    // `actualPath` is resolved when the actual database first opens.
    DatabaseStores(DbModeNotifier& mode, std::function<QString()> actualPath, QObject* parent = nullptr);
    ~DatabaseStores() override;

    Database& sample();  // in memory, seeded by its first job
    Database& actual();  // the file
    Database& current(); // the sample database while the mode loads or is sample

    QString actualPath() const { return m_actualPath(); } // the actual books' file, whether or not it exists yet
    static QString defaultActualPath(); // "tandrel_plus.db" in the documents folder

signals:
    void currentChanged(Database* previous, Database* next);

private:
    void onModeChanged();

    DbModeNotifier& m_mode;
    std::function<QString()> m_actualPath;
    std::unique_ptr<Database> m_sample;
    std::unique_ptr<Database> m_actual;
    Database* m_current = nullptr;
};
