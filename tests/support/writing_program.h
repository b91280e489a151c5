#pragma once

#include "database/app_database.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <QString>
#include <sys/wait.h>
#include <unistd.h>

// Another program writing the books at the same time: a forked process with
// a connection of its own that calls `write` with 1, 2, … up to `times`
// until it is stopped. `write` sets its own pace: a writer that never pauses
// keeps every other program out.
class WritingProgram {
public:
    WritingProgram(const QString& path, int times, const std::function<void(AppDatabase&, int)>& write)
    {
        int stop[2];
        if (pipe(stop) != 0)
            std::terminate();
        m_child = fork();
        if (m_child == 0) {
            close(stop[1]);
            fcntl(stop[0], F_SETFL, O_NONBLOCK);
            try {
                AppDatabase books(path);
                char byte = 0;
                for (int i = 1; i <= times && read(stop[0], &byte, 1) < 0 && errno == EAGAIN; ++i)
                    write(books, i);
            } catch (const std::exception& e) {
                fprintf(stderr, "The other program failed: %s\n", e.what());
                _exit(1);
            }
            _exit(0);
        }
        close(stop[0]);
        m_stop = stop[1];
    }
    ~WritingProgram() { stop(); }
    WritingProgram(const WritingProgram&) = delete;
    WritingProgram& operator=(const WritingProgram&) = delete;

    // Tells it to stop and waits: whether it ended without a failure.
    bool stop()
    {
        if (m_stop < 0)
            return m_ended;
        close(m_stop);
        m_stop = -1;
        int status = 0;
        m_ended = waitpid(m_child, &status, 0) == m_child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return m_ended;
    }

private:
    pid_t m_child = -1;
    int m_stop = -1;
    bool m_ended = false;
};
