#include "ENGINE/SERVER/TRANSPORT/Amf3.h"

#include <QtEndian>

namespace vesk {

namespace {

constexpr quint32 INLINE_DYNAMIC_TRAITS = 0b1011;
constexpr int INTEGER_BOUND = 1 << (AMF3_INTEGER_BITS - 1);

QByteArray marker(Amf3Marker type)
{
    return {1, static_cast<char>(type)};
}

/// One to four bytes, of which all but the last have their top bit set. A fourth byte carries eight bits.
QByteArray u29(quint32 number)
{
    const bool isLong = number >> 21 != 0;
    const int lastBits = isLong ? 8 : 7;
    QByteArray bytes(1, static_cast<char>(number % (1U << lastBits)));
    for (number >>= lastBits; isLong ? bytes.size() < 4 : number != 0; number >>= 7)
        bytes.prepend(static_cast<char>(number | 0x80));
    return bytes;
}

QByteArray string(const QByteArray& utf8)
{
    return u29(static_cast<quint32>(utf8.size()) << 1 | 1) + utf8;
}

QByteArray value(int number)
{
    if (number >= -INTEGER_BOUND && number < INTEGER_BOUND)
        return marker(Amf3Marker::INTEGER) + u29(static_cast<quint32>(number) % (1U << AMF3_INTEGER_BITS));
    QByteArray bytes(sizeof(double), 0);
    qToBigEndian<double>(number, bytes.data());
    return marker(Amf3Marker::DOUBLE) + bytes;
}

QByteArray value(const std::optional<QString>& text)
{
    return text ? marker(Amf3Marker::STRING) + string(text->toUtf8()) : marker(Amf3Marker::NULL_VALUE);
}

QByteArray frameMember(const CMessage& message)
{
    return string("frameID") + value(message.frameID);
}

QByteArray contentMembers(const CMessage& message)
{
    return string("msgID") + value(message.msgID) + string("msgType") + value(message.msgType) + string("msg") +
           value(message.msg);
}

/// The empty string stands first for the missing class name, and last for the end of the members.
QByteArray object(const QByteArray& members)
{
    return marker(Amf3Marker::OBJECT) + u29(INLINE_DYNAMIC_TRAITS) + string({}) + members + string({});
}

} // namespace

QByteArray toAmf3Request(const CMessage& request)
{
    return object(frameMember(request) + contentMembers(request));
}

QByteArray toAmf3Reply(const CMessage& reply)
{
    return object(contentMembers(reply) + frameMember(reply));
}

} // namespace vesk
