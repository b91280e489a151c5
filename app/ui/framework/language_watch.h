#pragma once

#include <QObject>

// Tells when the interface's language changes: a translator was installed
// on, or removed from, the application. Texts made in C++ and shown by QML
// are made again then (QQmlEngine::retranslate only re-runs qsTr bindings).
// One filter on the application serves every listener.
class LanguageWatch : public QObject {
    Q_OBJECT
public:
    static LanguageWatch& instance(); // needs the application object

signals:
    void languageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LanguageWatch(QObject* application);
};
