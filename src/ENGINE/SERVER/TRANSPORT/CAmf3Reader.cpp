#include "ENGINE/SERVER/TRANSPORT/CAmf3Reader.h"

namespace vesk {

namespace {

using enum Amf3Marker;

/// What the parser's tables may take of a message for free, far more than those of any envelope. Beyond it they count
/// against the bound as much as bytes do, or a message of tiny values would cost several times its size.
constexpr qint64 FREE_TABLE_SIZE = 1024;

std::optional<quint8> readByte(QByteArrayView bytes, qsizetype& position)
{
    return position < bytes.size() ? std::optional<quint8>(bytes[position++]) : std::nullopt;
}

std::optional<quint32> readU29(QByteArrayView bytes, qsizetype& position)
{
    quint32 number = 0;
    for (int length = 1; const auto byte = readByte(bytes, position); ++length) {
        if (length == 4)
            return number << 8 | *byte;
        number = number << 7 | (*byte & 0x7f);
        if (!(*byte & 0x80))
            return number;
    }
    return std::nullopt;
}

bool hasHeader(Amf3Marker marker)
{
    return marker >= INTEGER && marker != DOUBLE;
}

/// The number of plain bytes behind a token's header. Those of a vector or dictionary begin with a flag.
qint64 dataSize(const CAmf3Token& token)
{
    if (token.marker == DOUBLE)
        return sizeof(double);
    if (!token.isInline())
        return 0;

    const qint64 count = token.count();
    switch (token.marker) {
    case STRING:
    case XML_DOCUMENT:
    case XML:
    case BYTE_ARRAY:
        return count;
    case DATE:
        return sizeof(double);
    case INT_VECTOR:
    case UINT_VECTOR:
        return 1 + count * qint64{sizeof(qint32)};
    case DOUBLE_VECTOR:
        return 1 + count * qint64{sizeof(double)};
    case OBJECT_VECTOR:
    case DICTIONARY:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void CAmf3Reader::append(QByteArrayView bytes)
{
    if (_start > 0)
        _bytes = _bytes.sliced(std::exchange(_start, 0));
    _bytes.append(bytes);
}

std::optional<CMessage> CAmf3Reader::next()
{
    while (const auto token = readToken()) {
        if (!_parser.take(*token, message())) {
            checkSize(_taken + _parser.valuesToCome() + std::max(_parser.tableSize() - FREE_TABLE_SIZE, qint64{0}));
            continue;
        }
        auto envelope = std::exchange(_parser, {}).envelope(message());
        _start += std::exchange(_taken, 0);
        ++_valuesRead;
        if (message().isEmpty()) {
            _bytes = {};
            _start = 0;
        }
        if (envelope)
            return envelope;
    }
    return std::nullopt;
}

std::optional<CAmf3Token> CAmf3Reader::readToken()
{
    CAmf3Token token;
    qsizetype position = _taken;
    if (!_parser.expectsName()) {
        const auto marker = readByte(message(), position);
        if (!marker)
            return std::nullopt;
        token.marker = Amf3Marker{*marker};
        if (token.marker > DICTIONARY)
            throw CAmf3Error("a value has no known type");
    }
    if (hasHeader(token.marker)) {
        const auto header = readU29(message(), position);
        if (!header)
            return std::nullopt;
        token.header = *header;
    }

    const qint64 end = position + dataSize(token);
    checkSize(end);
    if (end > message().size())
        return std::nullopt;
    token.data = {static_cast<quint32>(position), static_cast<quint32>(end - position)};
    _taken = end;
    return token;
}

void CAmf3Reader::checkSize(qint64 size) const
{
    if (size > _maxMessageSize)
        throw CAmf3Error("a message is larger than " + std::to_string(_maxMessageSize) + " bytes");
}

} // namespace vesk
