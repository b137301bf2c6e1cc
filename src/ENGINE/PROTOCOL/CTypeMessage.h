#pragma once

namespace vesk {

/// The types of a message's payload. Only JSON and plain strings ever travel.
struct CTypeMessage {
    enum ID : int {
        MSG_TYPE_XML = 0,
        MSG_TYPE_JSON = 1,
        MSG_TYPE_BOOLEAN = 2,
        MSG_TYPE_INTEGER = 3,
        MSG_TYPE_STRING = 4,
        MSG_TYPE_REAL = 5,
    };
};

} // namespace vesk
