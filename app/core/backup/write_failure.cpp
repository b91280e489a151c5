/*
 * Puts a failed write into words and keeps standard error quiet meanwhile. reason() picks the
 * cause, message() sets it beside the path, and QuietStderr points descriptor 2 at the null device
 * until its destructor restores it.
 */
#include "backup/write_failure.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace WriteFailure {

QString reason(int errorNumber, const QString& path, const QString& fallback)
{
    bool full = errorNumber == ENOSPC;
#ifdef EDQUOT
    full = full || errorNumber == EDQUOT;
#endif
    if (!full) { // where errno says nothing (Windows), the free space does
        const QStorageInfo storage(QFileInfo(path).absolutePath());
        // The check for a negative count matters, since -1 would otherwise pass as less than 4096
        // and call the disk full.
        full = storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < 4096;
    }
    return full ? QCoreApplication::translate("WriteFailure", "the disk is full") : fallback;
}

QString message(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("WriteFailure", "Could not write \"%1\": %2").arg(path, reason);
}

namespace {

// The few descriptor calls, under their names on each platform.
#ifdef Q_OS_WIN
int openNull() { return _open("NUL", _O_WRONLY); }
int duplicate(int fd) { return _dup(fd); }
void duplicateTo(int from, int to) { _dup2(from, to); }
void closeDescriptor(int fd) { _close(fd); }
#else
int openNull() { return open("/dev/null", O_WRONLY); }
int duplicate(int fd) { return dup(fd); }
void duplicateTo(int from, int to) { dup2(from, to); }
void closeDescriptor(int fd) { close(fd); }
#endif

} // namespace

QuietStderr::QuietStderr()
{
    // Text printed before must leave the buffer while descriptor 2 still points to its old place.
    std::fflush(stderr);
    const int null = openNull();
    m_saved = duplicate(2);
    if (null >= 0 && m_saved >= 0)
        duplicateTo(null, 2);
    if (null >= 0)
        closeDescriptor(null);
}

QuietStderr::~QuietStderr()
{
    // What was printed meanwhile has to go to the null device, not to the restored output.
    std::fflush(stderr);
    if (m_saved < 0)
        return;
    duplicateTo(m_saved, 2);
    closeDescriptor(m_saved);
}

} // namespace WriteFailure
