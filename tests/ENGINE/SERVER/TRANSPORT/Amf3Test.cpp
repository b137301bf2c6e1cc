/*
 * Checks the AMF3 writer and reader against bytes spelled out by hand, against each other and with
 * input that has to be refused. wire() turns a readable notation into bytes, and readAll() feeds
 * them to one CAmf3Reader in pieces of a chosen size, since a message may be cut anywhere on its
 * way. A refusal leaves readAll() as a CAmf3Error.
 */
#include "ENGINE/SERVER/TRANSPORT/Peers.h"

#include <QElapsedTimer>

namespace vesk {
namespace {

using testing::ElementsAre;

/// Hexadecimal bytes, with text between single quotes.
QByteArray wire(const QByteArray& notation)
{
    QByteArray bytes;
    // The flag flips before it is tested, so the part before the first quote is hexadecimal, even
    // when it is empty.
    bool isText = true;
    for (const QByteArray& part : notation.split('\''))
        bytes += (isText = !isText) ? part : QByteArray::fromHex(part);
    return bytes;
}

std::vector<CMessage> readAll(QByteArrayView bytes, qsizetype chunk, qsizetype limit = MAX_REQUEST_SIZE)
{
    CAmf3Reader reader(limit);
    std::vector<CMessage> messages;
    for (qsizetype start = 0; start < bytes.size(); start += chunk) {
        reader.append(bytes.sliced(start, std::min(chunk, bytes.size() - start)));
        // One piece may complete several messages, so the reader is drained before more is
        // appended.
        while (const auto message = reader.next())
            messages.push_back(*message);
    }
    return messages;
}

TEST(Amf3, WritesTheBytesThatPeersExpect)
{
    // An integer carries seven bits per byte, high bits first: 81 9c 3f is 1 * 16384 + 28 * 128 +
    // 63 = 20031. A name's length is doubled with the low bit set, so 0f announces the seven
    // letters of frameID.
    EXPECT_EQ(toAmf3Request(costsRequest(17)),
              wire("0a 0b 01 0f 66 72 61 6d 65 49 44 04 11 0b 6d 73 67 49 44 04 81 9c 3f 0f 6d 73 67 54 79 70 65 04 04 "
                   "07 6d 73 67 06 01 01"));
    // -1 fills all 29 bits, and 0x200000 is the first value that needs four bytes. 1 << 28 is one
    // above the largest signed 29-bit integer, so it goes out as a double.
    EXPECT_EQ(toAmf3Reply({-1, 0x200000, std::nullopt, 1 << 28}),
              wire("0a 0b 01 0b'msgID' 04 ff ff ff ff 0f'msgType' 04 80 c0 80 00 07'msg' 01 "
                   "0f'frameID' 05 41 b0 00 00 00 00 00 00 01"));
}

TEST(Amf3, ReadsWhatItWroteHoweverTheBytesAreCut)
{
    std::vector<CMessage> messages;
    QByteArray bytes;
    // Values on both sides of each step in the encoded length: one to four bytes, then a double.
    for (const int number : {0, 127, 128, 16383, 16384, (1 << 21) - 1, 1 << 21, (1 << 28) - 1, 1 << 28, INT_MAX}) {
        messages.push_back({number, -number - 1, QString("Туз ♠ 🂡").repeated(number % 19), -number});
        bytes += number % 2 ? toAmf3Request(messages.back()) : toAmf3Reply(messages.back());
    }
    for (const qsizetype chunk : {1, 7, 100, 100'000})
        EXPECT_EQ(readAll(bytes, chunk), messages) << chunk;
}

TEST(Amf3, ReadsTheFormsThatOtherEncodersChoose)
{
    // Strings are numbered from 0 as they come, but the empty string gets no number. So where a
    // name refers to a nested value, x is 0 and msgID is 1, and the name 02 (1 doubled, low bit
    // clear) means msgID. In an object's header the count of sealed members lies above the lowest
    // four bits: 23 declares two, whose names all precede their values.
    const struct {
        const char* name;
        const char* bytes;
        CMessage message;
    } cases[] = {
        {"doubles", "0a 0b 01 0f'frameID' 05 4031000000000000 0b'msgID' 05 7ff8000000000000 01", {0, 0, {}, 17}},
        {"sealed", "0a 23 0b'Frame' 07'msg' 0b'msgID' 06 05'hi' 04 05", {5, 0, "hi"}},
        {"sealed and dynamic", "0a 1b 01 0b'msgID' 04 05 0f'msgType' 04 04 01", {5, 4}},
        {"a value that refers to a name", "0a 0b 01 0b'msgID' 04 05 07'msg' 06 00 01", {5, 0, "msgID"}},
        {"a name that refers to a nested value", "0a 0b 01 03'x' 09 05 01 06 01 06 0b'msgID' 02 04 05 01", {5}},
        {"nested members of the same names", "0a 0b 01 0b'msgID' 04 05 03'x' 0a 0b 01 00 04 06 01 01", {5}},
        {"trait and object references",
         "0a 0b 01 03'a' 0a 13 01 03'p' 02 03'b' 0a 05 03 03'c' 0a 01 01 03'd' 0a 02 0b'msgID' 04 05 01",
         {5}},
        {"unknown members of every type",
         "0a 0b 01 03'a' 00 00 07 03'<' 00 08 01 0000000000000000 00 09 03 03'k' 02 01 03 00 0b 03'<' 00 0c 05 ff ff "
         "00 0d 03 00 ffffffff 00 0e 03 00 ffffffff 00 0f 03 00 ffffffffffffffff 00 10 05 00 03'*' 01 01 "
         "00 11 03 00 04 01 08 04 0b'msgID' 04 05 01",
         {5}},
        {"mistyped members", "0a 0b 01 0b'msgID' 06 03'5' 07'msg' 04 05 01", {}},
        {"values that are no objects", "01 04 05 06 05'hi' 09 03 01 0a 0b 01 01   0a 0b 01 0b'msgID' 04 05 01", {5}},
    };
    // Two copies in a row show that the reader stops exactly at a message's end, as a byte too
    // many or too few would spoil the second.
    for (const auto& [name, bytes, message] : cases) {
        for (const qsizetype chunk : {1, 1000})
            EXPECT_THAT(readAll(wire(bytes) + wire(bytes), chunk), ElementsAre(message, message)) << name;
    }
}

/// Members of distinct names, each of which the reader has to keep, as a later name may refer to it.
QByteArray distinctNames(int count)
{
    QByteArray members;
    // 05 announces two letters. Adding 0x1000 keeps the leading zero, so index 7 gives 1007 and
    // the name "07"; the names stay distinct up to 256 members.
    for (int index = 0; index < count; ++index)
        members += wire("05") + QByteArray::number(index + 0x1000, 16).right(2) + wire("01");
    return members;
}

// The limit is 1000 bytes. The declared lengths have to be refused by themselves, as no content
// follows them. The members without end pass the limit with 6 + 1000 bytes, whereas the names
// without end take 3 + 240 * 4 = 963 and stay below it.
TEST(Amf3, RefusesWhatCanNeverBeAMessage)
{
    // Each of the last two costs the reader more than twice its bytes, and stays within the bound by its bytes alone.
    const std::pair<const char*, QByteArray> cases[] = {
        {"another protocol", "GET / HTTP/1.1"},
        {"an unknown string", wire("0a 0b 01 00")},
        {"a string of the previous message", wire("06 03'a' 06 00")},
        {"an unknown object", wire("09 03 01 0a 02")},
        {"unknown traits", wire("0a 01")},
        {"an externalizable object", wire("0a 07 03'X'")},
        {"a long string, declared", wire("06 ff ff ff ff")},
        {"a long vector, declared", wire("0f ff ff ff ff")},
        {"a long array, declared", wire("09 ff ff ff ff")},
        {"many sealed members, declared", wire("0a ff ff ff f3")},
        {"members without end", wire("0a 0b 01 03'a' 01") + wire("00 01").repeated(500)},
        {"nesting without end", wire("09 03 01").repeated(CAmf3Parser::MAX_NESTING + 1)},
        {"objects of their own traits without end",
         wire("0a 0b 01 03'a' 0a 03 01") + wire("00 0a 03 01").repeated(240)},
        {"names without end", wire("0a 0b 01") + distinctNames(240)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(readAll(bytes, 1, 1000), CAmf3Error) << name;
}

TEST(Amf3, TheBoundIsOnEachMessage)
{
    const QByteArray bytes = toAmf3Request(costsRequest());
    // The limit is exactly one request long, so three in a single piece pass only if the count
    // starts again with each message.
    EXPECT_EQ(readAll(bytes.repeated(3), 1000, bytes.size()).size(), 3U);
    EXPECT_THROW(readAll(bytes, 1000, bytes.size() - 1), CAmf3Error);
}

TEST(Amf3, AMessageThatTricklesInIsNotReadOverAndOver)
{
    // Starting afresh at each of these bytes would take some ten thousand million steps.
    const QByteArray bytes = wire("0a 0b 01 03'a' 01") + wire("00 01").repeated(75'000) + wire("01");
    QElapsedTimer stopwatch;
    stopwatch.start();
    EXPECT_EQ(readAll(bytes, 1).size(), 1U);
    EXPECT_LT(stopwatch.elapsed(), 10'000);
}

} // namespace
} // namespace vesk
