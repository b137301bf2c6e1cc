#pragma once

#include <utility>

namespace vesk {

/// Something of the outside world that the whole process shares, such as the clock. `Service` is the real thing; its
/// operations are virtual, so that a test can put a CStandIn in its place.
template <typename Service>
class CService {
public:
    CService(const CService&) = delete; // NOLINT(bugprone-crtp-constructor-accessibility): it makes nothing
    CService& operator=(const CService&) = delete;
    virtual ~CService() = default;

    static Service& instance()
    {
        if (_standIn)
            return *_standIn;
        static Service real;
        return real;
    }

private:
    friend Service;

    CService() = default;

    template <typename>
    friend class CStandIn;

    static inline Service* _standIn = nullptr;
};

/// Is the `instance` of its service for as long as it lives. It must outlive whatever uses it.
template <typename Service>
class CStandIn : public Service {
public:
    CStandIn()
        : _replaced(std::exchange(CService<Service>::_standIn, this))
    {}
    ~CStandIn() override { CService<Service>::_standIn = _replaced; }

private:
    Service* _replaced;
};

} // namespace vesk
