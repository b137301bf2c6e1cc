/*
 * Parses an HTTP answer piece by piece as a state machine whose state is _part. The owner passes
 * each piece to read() until it no longer returns Reading, and calls close() when the connection
 * ends. Lines go through readLine(), which picks the next part; body bytes go through keep(). An
 * error text marks failure, and it outranks _part.
 */
#include "LIB/CHttpAnswer.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vesk {

namespace {

constexpr int MAX_SIZE_DIGITS = 15; ///< more could overflow a size, in decimal or in hexadecimal

/// A size as an answer writes it: digits alone, without a sign or blanks.
std::optional<qsizetype> sizeOf(QByteArrayView digits, int base)
{
    const auto isDigit = [base](char c) {
        return base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c));
    };
    // The digits are checked first because toLongLong() alone would also accept a sign, as in
    // "-5".
    if (digits.isEmpty() || digits.size() > MAX_SIZE_DIGITS || !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    return digits.toLongLong(nullptr, base);
}

/// An HTTP/1.x status line: the version, a blank, three digits and maybe a reason. Gives 0 for anything else.
int statusOf(QByteArrayView line)
{
    const QByteArrayView prefix = "HTTP/1.";
    // In "HTTP/1.1 200 OK" the blanks stand at 8 and 12 and the digits at 9 to 11. Twelve
    // characters are a line without a reason.
    if (line.size() < 12 || !line.startsWith(prefix) || line[8] != ' ' || (line.size() > 12 && line[12] != ' '))
        return 0;
    const QByteArrayView digits = line.sliced(9, 3);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return digits.toInt();
}

} // namespace

CHttpAnswer::CHttpAnswer(qsizetype maxBodySize)
    : _maxBodySize(maxBodySize)
{}

CHttpAnswer::Progress CHttpAnswer::read(QByteArrayView bytes)
{
    // Bytes after the end of the answer are ignored.
    while (!bytes.isEmpty() && progress() == Progress::Reading) {
        if (readsLines()) {
            const bool inHead = _part == Part::StatusLine || _part == Part::Header || _part == Part::Trailer;
            // The lines of the head share one allowance, while each chunk line has its own.
            const qsizetype room = inHead ? MAX_HEAD_SIZE - _headSize : MAX_CHUNK_LINE;
            const qsizetype end = bytes.indexOf('\n');
            // Checked before anything is copied, so a line that never ends cannot grow _line past
            // its bound.
            if (_line.size() + (end < 0 ? bytes.size() : end + 1) > room)
                return fail(inHead ? "The answer's head is too long" : "A damaged chunk in the answer");
            if (end < 0) {
                _line += bytes;
                return Progress::Reading;
            }
            // A line may arrive in pieces: "HTTP/1." waits in _line until "1 200 OK" and its line
            // end come.
            QByteArray line = std::exchange(_line, {});
            line += bytes.first(end);
            bytes = bytes.sliced(end + 1);
            if (inHead)
                _headSize += line.size() + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            // The result can be dropped, as the loop condition sees a failure or the end through
            // progress().
            readLine(line);
        } else if (_part == Part::ToClose) {
            if (_body.size() + bytes.size() > _maxBodySize)
                return tooLarge();
            keep(bytes);
            bytes = {};
        } else {
            // Takes no more than the body or chunk still lacks; what follows may already be the
            // next chunk's line.
            const qsizetype count = std::min(_remaining, bytes.size());
            keep(bytes.first(count));
            bytes = bytes.sliced(count);
            _remaining -= count;
            if (_remaining == 0)
                _part = _part == Part::Length ? Part::Done : Part::ChunkEnd;
        }
    }
    return progress();
}

CHttpAnswer::Progress CHttpAnswer::close()
{
    if (progress() != Progress::Reading)
        return progress();
    // Only a body without a stated length may end with the connection. Anywhere else the answer
    // has been cut short.
    if (_part != Part::ToClose)
        return fail("The connection closed before the end of the answer");
    _part = Part::Done;
    return Progress::Complete;
}

QByteArray CHttpAnswer::header(QByteArrayView name) const
{
    // Searches from the back, so the last of several equal names wins. Names were stored in lower
    // case and are compared exactly.
    const auto found =
        std::ranges::find(_headers.rbegin(), _headers.rend(), name, &decltype(_headers)::value_type::first);
    return found == _headers.rend() ? QByteArray() : found->second;
}

CHttpAnswer::Progress CHttpAnswer::readLine(QByteArrayView line)
{
    switch (_part) {
    case Part::StatusLine:
        _status = statusOf(line);
        _part = Part::Header;
        return _status ? Progress::Reading : fail("Not an HTTP answer");
    case Part::Header:
    case Part::Trailer: {
        if (line.isEmpty())
            return _part == Part::Header ? endHead() : (_part = Part::Done, Progress::Complete);
        // The count runs on through interim answers and trailers, so a server cannot start it
        // afresh by sending more of them.
        if (++_headLines > MAX_HEAD_LINES)
            return fail("The answer has too many header lines");
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return fail("Not an HTTP answer");
        // Trailer lines must be well formed but are not kept, so they cannot replace a header of
        // the head.
        if (_part == Part::Header)
            _headers.emplace_back(line.first(colon).trimmed().toByteArray().toLower(),
                                  line.sliced(colon + 1).trimmed().toByteArray());
        return Progress::Reading;
    }
    case Part::ChunkSize:
        return readChunkSize(line);
    case Part::ChunkEnd:
        _part = Part::ChunkSize;
        return line.isEmpty() ? Progress::Reading : fail("A damaged chunk in the answer");
    default:
        Q_UNREACHABLE();
    }
}

CHttpAnswer::Progress CHttpAnswer::endHead()
{
    if (_status < 200) {
        // An interim answer: the real one follows on the same connection.
        _headers.clear();
        _part = Part::StatusLine;
        return Progress::Reading;
    }
    // These two have no body, whatever their headers say, so waiting for one could hang.
    if (_status == 204 || _status == 304) {
        _part = Part::Done;
        return Progress::Complete;
    }
    // Must come before the length: a transfer coding overrides it, and chunk lines would otherwise
    // land in the body. Only a final "chunked" marks the end by itself, as in "gzip, chunked";
    // other codings run to the close.
    if (const QByteArray coding = header("transfer-encoding"); !coding.isEmpty()) {
        _part = coding.toLower().endsWith("chunked") ? Part::ChunkSize : Part::ToClose;
        return Progress::Reading;
    }
    const QByteArray length = header("content-length");
    if (length.isEmpty()) {
        _part = Part::ToClose;
        return Progress::Reading;
    }
    const std::optional<qsizetype> size = sizeOf(length, 10);
    if (!size)
        return fail("Not an HTTP answer");
    _remaining = *size;
    if (_remaining > _maxBodySize)
        return tooLarge();
    _body.reserve(_remaining);
    // An empty body is done at once, since read() would otherwise wait for bytes that never come.
    _part = _remaining ? Part::Length : Part::Done;
    return progress();
}

// Reads a line such as "1a;name=value" as 26 bytes, leaving out the extension. Size 0 is the last
// chunk, and the trailer follows.
CHttpAnswer::Progress CHttpAnswer::readChunkSize(QByteArrayView line)
{
    const qsizetype extension = line.indexOf(';');
    const QByteArrayView digits = (extension < 0 ? line : line.first(extension)).trimmed();
    const std::optional<qsizetype> size = sizeOf(digits, 16);
    if (!size)
        return fail("A damaged chunk in the answer");
    _remaining = *size;
    // The bound holds for all chunks together, and is checked before the chunk's data is taken.
    if (_remaining > _maxBodySize - _body.size())
        return tooLarge();
    _part = _remaining ? Part::ChunkData : Part::Trailer;
    return Progress::Reading;
}

// Callers have checked that the bytes fit the bound, so capping the block at it still leaves
// enough room. With a bound of 100, a full block of 40 grows to 80 for 10 more bytes, and one of
// 80 grows to 100.
void CHttpAnswer::keep(QByteArrayView bytes)
{
    // Growing by itself, a byte array copies into a block twice as large, which can double what the bound allows.
    if (_body.capacity() - _body.size() < bytes.size())
        _body.reserve(std::min(std::max(2 * _body.size(), _body.size() + bytes.size()), _maxBodySize));
    _body += bytes;
}

// The text must not be empty, since progress() knows a failure by it. What was read of the body is
// dropped, so takeBody() gives nothing after a failure.
CHttpAnswer::Progress CHttpAnswer::fail(const QString& error)
{
    _error = error;
    _body = {};
    _line = {};
    return Progress::Failed;
}

CHttpAnswer::Progress CHttpAnswer::tooLarge()
{
    return fail(QString("The answer is larger than %1 bytes").arg(_maxBodySize));
}

CHttpAnswer::Progress CHttpAnswer::progress() const
{
    if (!_error.isEmpty())
        return Progress::Failed;
    return _part == Part::Done ? Progress::Complete : Progress::Reading;
}

bool CHttpAnswer::readsLines() const
{
    return _part == Part::StatusLine || _part == Part::Header || _part == Part::ChunkSize || _part == Part::ChunkEnd ||
           _part == Part::Trailer;
}

} // namespace vesk
