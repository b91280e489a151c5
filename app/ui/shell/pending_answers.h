#pragma once

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QVariant>

// Questions put to a QML dialog, each with an id, and the coroutines that
// wait for their answers. Whatever is still open when the owner goes away
// is answered with an empty value (no / nothing).
class PendingAnswers : public QObject {
    Q_OBJECT
public:
    explicit PendingAnswers(QObject* parent = nullptr) : QObject(parent) {}
    ~PendingAnswers() override { answerAll({}); }

    int open();
    QCoro::Task<QVariant> wait(int id);
    void answer(int id, const QVariant& value); // a second answer to one id is ignored
    void answerAll(const QVariant& value);

private:
    class Pending;
    QHash<int, Pending*> m_open;
    int m_next = 1;
};
