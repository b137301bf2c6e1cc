#pragma once

#include "ENGINE/SERVER/LOCAL/CLocalStore.h"

#include <stdexcept>

namespace vesk {

/// Refuses a request for a reason that has a key of its own in the string table, which what() gives.
class CRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The base of the local server's parts. Each does one job over an open store and holds nothing else, so it is made
/// where it is needed. An operation answers false or nothing when it refuses, and lets a database error pass.
class CLocalPart {
public:
    explicit CLocalPart(const CLocalStore& store)
        : _store(store)
    {}

protected:
    const CLocalStore& store() const { return _store; }
    CDatabase& db() const { return _store.db(); }

private:
    const CLocalStore& _store;
};

} // namespace vesk
