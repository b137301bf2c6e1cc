#pragma once

#include "ENGINE/PROTOCOL/CMessage.h"

#include <QByteArray>

#include <stdexcept>

// The LAN wire: every message is one anonymous object in AMF 3, the Action Message Format.
namespace vesk {

/// The byte that begins a value and gives its type.
enum class Amf3Marker : quint8 {
    UNDEFINED,
    NULL_VALUE,
    FALSE_VALUE,
    TRUE_VALUE,
    INTEGER,
    DOUBLE,
    STRING,
    XML_DOCUMENT,
    DATE,
    ARRAY,
    OBJECT,
    XML,
    BYTE_ARRAY,
    INT_VECTOR,
    UINT_VECTOR,
    DOUBLE_VECTOR,
    OBJECT_VECTOR,
    DICTIONARY,
};

/// An integer, and the header of every longer value, has this many bits.
inline constexpr int AMF3_INTEGER_BITS = 29;

/// The stream broke a bound or can never become AMF 3, so nothing more can be read from it.
class CAmf3Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A request has its frame id as the first member, a reply as the last.
QByteArray toAmf3Request(const CMessage& request);
QByteArray toAmf3Reply(const CMessage& reply);

} // namespace vesk
