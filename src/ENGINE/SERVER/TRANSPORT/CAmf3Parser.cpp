/*
 * Follows an AMF 3 value on an explicit stack of open containers, so that it can pause after any
 * token until more bytes come. take() hands each token to takeName or takeValue, as the innermost
 * container expects, then closes what that completed. Strings, traits and objects are numbered as
 * they come, because later tokens refer to them by index. Text is kept as offsets, so every call
 * needs the message from the same first byte.
 */
#include "ENGINE/SERVER/TRANSPORT/CAmf3Parser.h"

#include "PLATFORM/CJsonObject.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>

namespace vesk {

namespace {

using enum Amf3Marker;

// The header of an inline object.
constexpr quint32 TRAITS_INLINE = 0b0010;
constexpr quint32 TRAITS_EXTERNALIZABLE = 0b0100;
constexpr quint32 TRAITS_DYNAMIC = 0b1000;
constexpr int TRAITS_INDEX_SHIFT = 2;
constexpr int TRAITS_COUNT_SHIFT = 4;

/// 0 for what is no number, or does not fit.
int integerOf(const CAmf3Token& token, QByteArrayView message)
{
    constexpr int SPARE_BITS = 32 - AMF3_INTEGER_BITS;
    // Shifting up by 3 puts bit 28, the sign, on top, and shifting back copies it down: 0x1FFFFFFF
    // becomes 0xFFFFFFF8, then -1.
    if (token.marker == INTEGER)
        return static_cast<qint32>(token.header << SPARE_BITS) >> SPARE_BITS;
    if (token.marker == DOUBLE)
        return wholePart(qFromBigEndian<double>(token.data.in(message).data())).value_or(0);
    return 0;
}

/// A frame id names one frame exactly: a fraction, which a lenient reading would cut, names none.
int frameIDOf(const CAmf3Token& token, QByteArrayView message)
{
    if (token.marker != DOUBLE)
        return integerOf(token, message);
    const auto number = qFromBigEndian<double>(token.data.in(message).data());
    return number == std::trunc(number) ? wholePart(number).value_or(0) : 0;
}

void checkReference(quint32 index, std::size_t tableSize)
{
    if (index >= tableSize)
        throw CAmf3Error("a reference points at nothing");
}

} // namespace

bool CAmf3Parser::Container::expectsName() const
{
    // Leading pairs come before the counted values, trailing pairs only once these are through.
    // After the name of a pair its value is next, whatever else is left.
    return !valueIsDue && (className || names > 0 || leadingPairs || (values == 0 && trailingPairs));
}

bool CAmf3Parser::expectsName() const
{
    return !_open.empty() && _open.back().expectsName();
}

bool CAmf3Parser::take(CAmf3Token token, QByteArrayView message)
{
    if (token.marker == STRING)
        token.data = resolveString(token);

    if (expectsName())
        takeName(token.data.in(message));
    else
        takeValue(token, message);

    // One token can close several containers: the last number of an inner array also ends the
    // outer one if nothing more is to come there.
    while (!_open.empty() && _open.back().isComplete())
        _open.pop_back();
    return _open.empty();
}

qint64 CAmf3Parser::tableSize() const
{
    const auto sizeOf = [](const auto& table) {
        return static_cast<qint64>(table.capacity()) *
               static_cast<qint64>(sizeof(typename std::decay_t<decltype(table)>::value_type));
    };
    return sizeOf(_open) + sizeOf(_strings) + sizeOf(_traits) +
           static_cast<qint64>(_named.size() * sizeof(decltype(_named)::value_type));
}

std::optional<CMessage> CAmf3Parser::envelope(QByteArrayView message) const
{
    if (!_isObject)
        return std::nullopt;
    CMessage envelope = _envelope;
    if (_msg)
        envelope.msg = QString::fromUtf8(_msg->in(message));
    return envelope;
}

CAmf3Token::Span CAmf3Parser::resolveString(const CAmf3Token& token)
{
    if (!token.isInline()) {
        checkReference(token.count(), _strings.size());
        return _strings[token.count()];
    }
    // AMF 3 gives the empty string no index. Were it entered, later references would be off by
    // one.
    if (token.data.size > 0)
        _strings.push_back(token.data);
    return token.data;
}

void CAmf3Parser::takeName(QByteArrayView name)
{
    static constexpr std::array<std::pair<QByteArrayView, Member>, 4> MEMBERS{{
        {"frameID", Member::FRAME_ID},
        {"msgID", Member::MSG_ID},
        {"msgType", Member::MSG_TYPE},
        {"msg", Member::MSG},
    }};

    Container& container = _open.back();
    if (std::exchange(container.className, false))
        return;
    // Names declared by the traits all come before their values, which are counted, so none is due
    // yet and an empty name ends nothing.
    if (container.names > 0) {
        --container.names;
    } else if (name.isEmpty()) {
        container.leadingPairs = container.trailingPairs = false;
        return;
    } else {
        container.valueIsDue = true;
    }

    if (isInEnvelope()) {
        const auto* known = std::ranges::find_if(MEMBERS, [&](const auto& member) { return member.first == name; });
        _named.push_back(known != MEMBERS.end() ? known->second : Member::UNKNOWN);
    }
}

void CAmf3Parser::takeValue(const CAmf3Token& token, QByteArrayView message)
{
    // The value of a pair is outside the count. The count cannot fall below 0, as take() has
    // closed any container with nothing left to come.
    if (_open.empty())
        _isObject = token.marker == OBJECT;
    else if (!std::exchange(_open.back().valueIsDue, false))
        --_open.back().values;

    // The outermost object has no earlier traits to refer to, so each of its values has had its
    // name queued.
    if (isInEnvelope()) {
        keepMember(_named.front(), token, message);
        _named.pop_front();
    }

    // Relies on the order of the markers: those after STRING take an index among the objects, even
    // a date.
    if (token.marker <= STRING)
        return;
    if (!token.isInline()) {
        checkReference(token.count(), _objectCount);
        return;
    }
    if (_open.size() == MAX_NESTING)
        throw CAmf3Error("a value is nested too deeply");
    // Counted before its contents, since these may already refer to the object that holds them.
    ++_objectCount;
    _open.push_back(contentOf(token));
}

void CAmf3Parser::keepMember(Member member, const CAmf3Token& token, QByteArrayView message)
{
    switch (member) {
    case Member::FRAME_ID:
        _envelope.frameID = frameIDOf(token, message);
        break;
    case Member::MSG_ID:
        _envelope.msgID = integerOf(token, message);
        break;
    case Member::MSG_TYPE:
        _envelope.msgType = integerOf(token, message);
        break;
    case Member::MSG:
        // A repeated member replaces the earlier one, so a later value that is no string drops the
        // text.
        _msg = token.marker == STRING ? std::optional(token.data) : std::nullopt;
        break;
    case Member::UNKNOWN:
        break;
    }
}

CAmf3Parser::Container CAmf3Parser::contentOf(const CAmf3Token& token)
{
    switch (token.marker) {
    case OBJECT:
        return contentOfObject(token.header);
    case ARRAY:
        return {.leadingPairs = true, .values = token.count()};
    case OBJECT_VECTOR:
        return {.className = true, .values = token.count()};
    case DICTIONARY:
        // Each entry is a key and a value. The header has 29 bits, so the doubled count fits.
        return {.values = 2 * token.count()};
    default:
        return {};
    }
}

CAmf3Parser::Container CAmf3Parser::contentOfObject(quint32 header)
{
    if (!(header & TRAITS_INLINE)) {
        const quint32 index = header >> TRAITS_INDEX_SHIFT;
        checkReference(index, _traits.size());
        return {.values = _traits[index].sealedMembers, .trailingPairs = _traits[index].dynamic};
    }
    // Only the class of such an object knows where its bytes end.
    if (header & TRAITS_EXTERNALIZABLE)
        throw CAmf3Error("an externalizable object cannot be read");

    // A header of 0b100011 gives two sealed members and no pairs: after the class name come two
    // names, then two values.
    const Traits traits{header >> TRAITS_COUNT_SHIFT, (header & TRAITS_DYNAMIC) != 0};
    _traits.push_back(traits);
    return {.className = true,
            .names = traits.sealedMembers,
            .values = traits.sealedMembers,
            .trailingPairs = traits.dynamic};
}

} // namespace vesk
