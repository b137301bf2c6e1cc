#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vesk {

/// Reads one HTTP/1.1 answer from the bytes of its connection, never holding more than its bounds: the head within a
/// fixed size and count of lines, the body within the bound of its owner, however the server frames it.
class CHttpAnswer {
public:
    enum class Progress { Reading, Complete, Failed };

    /// Every head line together, interim answers included.
    static constexpr qsizetype MAX_HEAD_SIZE = qsizetype{64} * 1024;
    static constexpr int MAX_HEAD_LINES = 100;
    static constexpr qsizetype MAX_CHUNK_LINE = 1024;

    explicit CHttpAnswer(qsizetype maxBodySize);

    /// Takes what the connection has brought next.
    Progress read(QByteArrayView bytes);

    /// The server has closed the connection.
    Progress close();

    int status() const { return _status; }

    /// The value of the last header of this name, which is in lower case; empty when there is none.
    QByteArray header(QByteArrayView name) const;

    QByteArray takeBody() { return std::exchange(_body, {}); }

    /// Why the answer is refused.
    const QString& error() const { return _error; }

private:
    enum class Part { StatusLine, Header, Length, ChunkSize, ChunkData, ChunkEnd, Trailer, ToClose, Done };

    Progress readLine(QByteArrayView line);
    Progress endHead();
    Progress readChunkSize(QByteArrayView line);
    void keep(QByteArrayView bytes);
    Progress fail(const QString& error);
    Progress tooLarge();
    Progress progress() const;
    bool readsLines() const;

    qsizetype _maxBodySize;
    Part _part = Part::StatusLine;
    int _status = 0;
    std::vector<std::pair<QByteArray, QByteArray>> _headers;
    qsizetype _headSize = 0;
    int _headLines = 0;
    QByteArray _line;         ///< the start of a line whose end has not come yet
    qsizetype _remaining = 0; ///< of the body or of the chunk that is being read
    QByteArray _body;
    QString _error;
};

} // namespace vesk
