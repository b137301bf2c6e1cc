#pragma once

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace vesk {

/// Keeps every file that the process writes from growing past `bytes`, for as long as it lives, as a full disk would:
/// a write past the bound fails, and the signal that would end the process is ignored.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes)
        : _signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &_replaced);
        const rlimit limit{bytes, _replaced.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("the size of files cannot be bounded");
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &_replaced);
        std::signal(SIGXFSZ, _signal);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    void (*_signal)(int);
    rlimit _replaced{};
};

} // namespace vesk
