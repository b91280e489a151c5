#pragma once

#include <QString>

// Why writing a file failed, in words for the user. A full disk is named as
// such: the platform's own text for it is often only "Unknown error".
namespace WriteFailure {

// `errorNumber` is errno right after the failing call; `fallback` the
// device's or library's own text.
QString reason(int errorNumber, const QString& path, const QString& fallback);
// "Could not write "PATH": REASON"
QString message(const QString& path, const QString& reason);

// Keeps what a library prints on standard error (libxlsxwriter's [ERROR]
// lines) away from the user for as long as it lives: the failure reaches
// them once, as our own message. Process-wide, so held only around the
// library's calls.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};

} // namespace WriteFailure
