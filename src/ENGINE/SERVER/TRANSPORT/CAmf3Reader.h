#pragma once

#include "ENGINE/SERVER/TRANSPORT/CAmf3Parser.h"

namespace vesk {

/// Cuts a stream of bytes into messages. It carries on where the bytes ran out, so a message that trickles in costs no
/// more than one that comes whole.
class CAmf3Reader {
public:
    explicit CAmf3Reader(qsizetype maxMessageSize)
        : _maxMessageSize(maxMessageSize)
    {}

    void append(QByteArrayView bytes);

    /// Nothing until a whole object has come; values of other types are passed over. Throws CAmf3Error, after which
    /// the reader must be cleared.
    std::optional<CMessage> next();

    void clear() { *this = CAmf3Reader(_maxMessageSize); }

    /// How many whole values it has read since it was made or cleared, those passed over included.
    qint64 valuesRead() const { return _valuesRead; }

    /// The memory that the bytes take which it keeps.
    qsizetype bufferSize() const { return _bytes.capacity(); }

private:
    QByteArrayView message() const { return QByteArrayView(_bytes).sliced(_start); }

    std::optional<CAmf3Token> readToken();
    void checkSize(qint64 size) const;

    qsizetype _maxMessageSize;
    QByteArray _bytes;
    qsizetype _start = 0; ///< of the current message
    qsizetype _taken = 0; ///< how much of it the parser has had
    qint64 _valuesRead = 0;
    CAmf3Parser _parser;
};

} // namespace vesk
