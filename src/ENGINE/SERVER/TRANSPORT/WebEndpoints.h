#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vesk {

/// How the web API takes one kind of request.
struct CWebEndpoint {
    struct Field {
        Field(const char* name)
            : Field(name, name)
        {}
        Field(const char* name, const char* key)
            : name(name)
            , key(key)
        {}

        const char* name;     ///< in the form
        std::string_view key; ///< of the request's value that it carries
    };

    int msgID;
    const char* path;
    std::vector<Field> fields;
};

/// One for every operation but the ping.
std::span<const CWebEndpoint> webEndpoints();

} // namespace vesk
