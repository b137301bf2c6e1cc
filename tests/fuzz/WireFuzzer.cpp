// The libFuzzer target, which scripts/fuzz builds and runs.

#include "ENGINE/SERVER/RequestTable.h"
#include "ENGINE/SERVER/TRANSPORT/Amf3.h"
#include "PLATFORM/CJsonObject.h"
#include "fuzz/CFuzzedHost.h"
#include "support/CSeededRandom.h"

#include <QCoreApplication>

// Supplied by libFuzzer: changes the first size bytes in place and returns the new length, at most
// maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace vesk {
namespace {

// Built at the first call and then shared by the mutator and the target. That first call comes
// from LLVMFuzzerInitialize, once the application object exists.
const CFuzzedHost& host()
{
    static const CFuzzedHost host;
    return host;
}

QString mutated(const QString& text)
{
    // Spare bytes let the text grow: "ann" may become up to 67 bytes long. Bytes that are no
    // longer valid UTF-8 turn into replacement characters, so the result is still text.
    constexpr qsizetype ROOM = 64;
    QByteArray bytes = text.toUtf8();
    const qsizetype size = bytes.size();
    bytes.append(ROOM, '\0');
    return QString::fromUtf8(
        bytes.first(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size())));
}

/// A request of some signed-in user, mostly about that user's own game.
CMessage likelyRequest(CRandom& random)
{
    const auto& users = host().users();
    const auto& user = users[random() % users.size()];
    // Three times in four the usual value, otherwise a number from a range that starts at -1 and
    // runs past the last user's id, to reach ids that do not exist.
    const auto mostly = [&](int usual) { return random() % 4 ? usual : random.between(-1, users.back().id + 1); };
    const auto text = [&] { return mutated("ann"); };
    const CJsonObject values{
        {"hid", user.hid},
        {"ownerID", user.id},
        {"userID", mostly(user.id)},
        {"gameID", mostly(user.gameID)},
        {"gameType", random.between(-1, 4)},
        {"limit", mostly(5)},
        {"card", random() % 4 ? random.between(0, 60) : 0},
    };

    const int msgID = random.between(CServerMessage::MSG_PING, CServerMessage::MSG_CHAT_MESSAGES);
    CJsonObject payload;
    // Only the keys that this kind of request takes are filled in. A key without a value in the
    // table above gets mutated text, and an unknown kind keeps an empty payload.
    if (const CRequestKind* kind = findRequestKind(msgID)) {
        for (const std::string_view key : kind->keys)
            payload.set(key, values.findValue(key).value_or(text()));
    }
    // This request carries its payload as JSON text inside another JSON object.
    if (msgID == CServerMessage::MSG_CHECK_AUTH)
        payload = {{"auth", payload.toText()}};
    return {msgID, CTypeMessage::MSG_TYPE_JSON, payload.toText(), random.between(0, 1000)};
}

/// Changes to the bare bytes seldom leave the wire, the JSON and the sign-in key all intact. These do.
QByteArray mutateRequests(QByteArrayView bytes, CRandom& random)
{
    std::vector<CMessage> requests = readUntilBroken(bytes);
    // An empty list must take this branch, as the other one picks an existing request. Otherwise
    // it is an even chance between adding a request and changing the text of one, whose id, type
    // and frame id stay as they were.
    if (requests.empty() || random() % 2) {
        requests.insert(requests.begin() + random.between(0, std::ssize(requests)), likelyRequest(random));
    } else {
        CMessage& request = requests[random() % requests.size()];
        request.msg = mutated(request.text());
    }

    QByteArray written;
    for (const CMessage& request : requests)
        written += toAmf3Request(request);
    return written;
}

} // namespace
} // namespace vesk

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Static, because Qt needs the application, and the argc it refers to, for as long as the
    // process runs. Preparing the host here keeps that slow work out of the first input.
    static const QCoreApplication application(*argc, *argv);
    vesk::host();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    vesk::CSeededRandom random(seed);
    // A third of the mutations change the raw bytes, which also tries broken framing.
    if (random() % 3 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    // The buffer holds maxSize bytes, so the result is cut to fit; a request cut short at the end
    // is simply not read.
    const QByteArray bytes = vesk::mutateRequests({data, data + size}, random).left(maxSize);
    std::ranges::copy(bytes, data);
    return bytes.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Nothing catches an exception here, so a failed demand ends the process and libFuzzer reports
    // the input.
    vesk::host().serve({data, data + size});
    return 0;
}
