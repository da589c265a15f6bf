#pragma once

#include <csignal>
#include <sys/resource.h>

// A disk that takes no more than `bytes` of any file, as a full disk does,
// for as long as the object lives: writes past that size fail (EFBIG)
// instead of stopping the process. Needs no privileges, unlike a small
// file system.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        m_set = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        if (m_set) {
            rlimit limited = m_previous;
            limited.rlim_cur = bytes;
            m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set.
    bool isSet() const { return m_set; }

private:
    rlimit m_previous{};
    void (*m_previousSignal)(int) = SIG_DFL;
    bool m_set = false;
};
