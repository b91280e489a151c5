#pragma once

#include <QObject>

class AppContext;
class FileChooser;
class Interaction;
class PageNavigator;

// What a screen's state works with: the stores of the run and the three
// ways of reaching the user. A state receives them when it is created: QML
// hands over the set wired for its engine (WindowServices), tests hand over
// one made of their scripted dialogs, choosers and navigator.
class ScreenServices : public QObject {
    Q_OBJECT
public:
    ScreenServices(AppContext& stores, Interaction& interaction, FileChooser& files, PageNavigator& navigator,
                   QObject* parent = nullptr);

    AppContext& stores() const { return m_stores; }
    Interaction& interaction() const { return m_interaction; }
    FileChooser& files() const { return m_files; }
    PageNavigator& navigator() const { return m_navigator; }

private:
    AppContext& m_stores;
    Interaction& m_interaction;
    FileChooser& m_files;
    PageNavigator& m_navigator;
};
