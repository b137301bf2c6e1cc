#pragma once

#include <QByteArray>

#include <optional>

namespace vesk {

/// Compresses to a raw DEFLATE stream, without a header or checksum.
QByteArray deflateRaw(QByteArrayView bytes);

/// The first `size` bytes that a raw DEFLATE stream holds; it is never inflated further. Nothing when the stream is
/// damaged or ends sooner.
std::optional<QByteArray> inflateRaw(QByteArrayView stream, qsizetype size);

} // namespace vesk
