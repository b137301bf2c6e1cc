/*
 * Runs zlib in one step each way: the output is sized up front, and a fresh z_stream is pointed at
 * both buffers.
 */
#include "PLATFORM/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>

namespace vesk {

namespace {

constexpr int RAW_WINDOW_BITS = -MAX_WBITS;

void attach(z_stream& zlib, QByteArrayView input, QByteArray& output)
{
    zlib.next_in = reinterpret_cast<const Bytef*>(input.data());
    zlib.avail_in = static_cast<uInt>(input.size());
    zlib.next_out = reinterpret_cast<Bytef*>(output.data());
    zlib.avail_out = static_cast<uInt>(output.size());
}

} // namespace

QByteArray deflateRaw(QByteArrayView bytes)
{
    z_stream zlib{};
    if (deflateInit2(&zlib, Z_BEST_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // deflateBound gives the worst case, so the single call below has room to finish; the unused
    // tail is then chopped off.
    QByteArray stream(static_cast<qsizetype>(deflateBound(&zlib, bytes.size())), Qt::Uninitialized);
    attach(zlib, bytes, stream);
    deflate(&zlib, Z_FINISH);
    stream.chop(zlib.avail_out);
    deflateEnd(&zlib);
    return stream;
}

std::optional<QByteArray> inflateRaw(QByteArrayView stream, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    z_stream zlib{};
    if (inflateInit2(&zlib, RAW_WINDOW_BITS) != Z_OK)
        throw std::bad_alloc();
    attach(zlib, stream, bytes);
    inflate(&zlib, Z_FINISH);
    // Judged by the room left, not by the return value, as a stream longer than `size` stops with
    // Z_BUF_ERROR. With `size` 100 and 60 bytes inflated, 40 remain and the result is nothing.
    const bool filled = zlib.avail_out == 0;
    inflateEnd(&zlib);
    return filled ? std::optional(bytes) : std::nullopt;
}

} // namespace vesk
