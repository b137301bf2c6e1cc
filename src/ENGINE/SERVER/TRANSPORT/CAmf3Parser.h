#pragma once

#include "ENGINE/SERVER/TRANSPORT/Amf3.h"

#include <deque>
#include <vector>

namespace vesk {

/// The smallest piece of a value that is read at once. What a container holds follows as further tokens.
struct CAmf3Token {
    /// A run of bytes, counted from the start of the message.
    struct Span {
        quint32 start = 0;
        quint32 size = 0;

        QByteArrayView in(QByteArrayView message) const { return message.sliced(start, size); }
    };

    Amf3Marker marker = Amf3Marker::STRING;
    quint32 header = 0;
    Span data = {};

    /// Otherwise it refers to an earlier string or object of the message.
    bool isInline() const { return header & 1; }

    /// A length or a number of elements; for a reference, its index.
    quint32 count() const { return header >> 1; }
};

/// Follows the structure of one AMF 3 value token by token, and keeps only the members of the envelope.
class CAmf3Parser {
public:
    static constexpr std::size_t MAX_NESTING = 32;

    /// The next token is then a string without a marker.
    bool expectsName() const;

    /// Takes the next token of `message`; true when that completes the value. Throws CAmf3Error.
    bool take(CAmf3Token token, QByteArrayView message);

    /// How many more values the innermost container has declared; each takes a byte at least.
    qint64 valuesToCome() const { return _open.empty() ? 0 : _open.back().values; }

    /// The memory that its tables of strings, traits and open containers take. A value of a few bytes on the wire can
    /// cost more than those here.
    qint64 tableSize() const;

    /// Nothing for a value that is not an object.
    std::optional<CMessage> envelope(QByteArrayView message) const;

private:
    enum class Member : quint8 { UNKNOWN, FRAME_ID, MSG_ID, MSG_TYPE, MSG };

    /// What is still to come of a container, in this order. Pairs of a name and a value end at the empty name.
    struct Container {
        bool className = false;
        quint32 names = 0;
        bool leadingPairs = false;
        quint32 values = 0;
        bool trailingPairs = false;
        bool valueIsDue = false; ///< the name of a pair has been read

        bool expectsName() const;
        bool isComplete() const { return values == 0 && !valueIsDue && !expectsName(); }
    };

    struct Traits {
        quint32 sealedMembers;
        bool dynamic;
    };

    bool isInEnvelope() const { return _isObject && _open.size() == 1; }

    CAmf3Token::Span resolveString(const CAmf3Token& token);
    void takeName(QByteArrayView name);
    void takeValue(const CAmf3Token& token, QByteArrayView message);
    void keepMember(Member member, const CAmf3Token& token, QByteArrayView message);
    Container contentOf(const CAmf3Token& token);
    Container contentOfObject(quint32 header);

    std::vector<Container> _open; ///< the outermost first
    std::vector<CAmf3Token::Span> _strings;
    std::vector<Traits> _traits;
    quint32 _objectCount = 0;

    bool _isObject = false;
    std::deque<Member> _named; ///< the envelope's members whose values are still to come
    CMessage _envelope;
    std::optional<CAmf3Token::Span> _msg; ///< decoded only at the end, as references can repeat it at no cost
};

} // namespace vesk
