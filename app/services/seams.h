#pragma once

class FileChooser;
class Interaction;
class PageNavigator;

// Where state classes and services find the user-facing seams. The window
// registers its QML implementations; tests register scripted ones (see
// ScopedSeams). Read them when an operation runs, not at construction, so a
// test can swap them in first. With nothing registered, dialogs answer no,
// choosers return nothing and navigation does nothing.
namespace Seams {

Interaction& interaction();
FileChooser& fileChooser();
PageNavigator& navigator();

void setInteraction(Interaction* interaction); // nullptr: back to the silent default
void setFileChooser(FileChooser* chooser);
void setNavigator(PageNavigator* navigator);

// Unregisters `current` only if it is still the registered one.
void clearInteraction(Interaction* current);
void clearFileChooser(FileChooser* current);
void clearNavigator(PageNavigator* current);

} // namespace Seams

// Registers the given seams for the lifetime of this object and restores
// the previous ones afterwards.
class ScopedSeams {
public:
    explicit ScopedSeams(Interaction* interaction, FileChooser* chooser = nullptr, PageNavigator* navigator = nullptr);
    ~ScopedSeams();
    ScopedSeams(const ScopedSeams&) = delete;
    ScopedSeams& operator=(const ScopedSeams&) = delete;

private:
    Interaction* m_previousInteraction;
    FileChooser* m_previousChooser;
    PageNavigator* m_previousNavigator;
    bool m_chooser, m_navigator;
};
