/*
 * Reads a CTrackStream the way a sound device would and compares its samples with the same track
 * decoded in one go. wholeTrack() gives the reference, takeFrom() pulls from the stream while the
 * event loop runs, and farSamples() compares the two with room for dither. farSamples() looks only
 * at the length both have, so the tests check sizes first.
 */
#include "PLATFORM/DEVICES/CTrackStream.h"

#include "PLATFORM/CResources.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QAudioBuffer>
#include <QtEndian>

namespace vesk {
namespace {

const QString TRACK = "RMusicBg_0";

/// The track decoded in one go by the decoder's own conversion, which dithers.
QByteArray wholeTrack()
{
    QFile file(CResources::path(TRACK));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QAudioDecoder decoder;
    const QAudioFormat format = CTrackStream::format();
    decoder.setAudioFormat(format);
    decoder.setSourceDevice(&file);
    QByteArray pcm;
    bool finished = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer buffer = decoder.read();
        pcm.append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { finished = true; });
    decoder.start();
    EXPECT_TRUE(waitUntil([&] { return finished; }));
    return pcm;
}

/// The samples that differ by more than the decoder's dither.
int farSamples(const QByteArray& actual, const QByteArray& expected)
{
    int far = 0;
    for (qsizetype i = 0; i + 1 < std::min(actual.size(), expected.size()); i += 2) {
        const int a = qFromLittleEndian<qint16>(actual.constData() + i);
        const int b = qFromLittleEndian<qint16>(expected.constData() + i);
        // A difference of 2 passes, as 100 against 102; 100 against 103 counts.
        far += std::abs(a - b) > 2;
    }
    return far;
}

/// Reads from the stream, a little at a time as a sound device would, until it has so much or ends.
QByteArray takeFrom(CTrackStream& stream, qint64 wanted, qint64* mostReady = nullptr)
{
    QByteArray taken;
    const bool done = waitUntil([&] {
        if (mostReady)
            *mostReady = std::max(*mostReady, stream.bytesReady());
        const qsizetype at = taken.size();
        // Makes room for the next piece, then cuts it to what was read: with 20000 wanted, full
        // reads take 17640 and then 2360 bytes, and a read of 0 leaves the data as it was.
        taken.resize(at + std::min(qint64(17640), wanted - at));
        taken.resize(at + stream.read(taken.data() + at, taken.size() - at));
        return stream.atEnd() || stream.failed() || taken.size() >= wanted;
    });
    EXPECT_TRUE(done);
    return taken;
}

TEST(TrackStream, GivesTheWholeTrackWhileHoldingOnlyAFewSecondsOfIt)
{
    const QByteArray whole = wholeTrack();
    // bytesForDuration() takes microseconds, so the track has to last over 100 s; a short one
    // could not show that little of it is held.
    ASSERT_GT(whole.size(), 100 * CTrackStream::format().bytesForDuration(1'000'000));

    CTrackStream stream(CResources::path(TRACK), false);
    stream.start();
    qint64 mostReady = 0;
    // Twice the length is asked for, so that the reading stops at the stream's end and not at the
    // wanted size.
    const QByteArray taken = takeFrom(stream, whole.size() * 2, &mostReady);
    EXPECT_TRUE(stream.atEnd());
    EXPECT_FALSE(stream.failed());
    ASSERT_EQ(taken.size(), whole.size());
    EXPECT_EQ(farSamples(taken, whole), 0);
    EXPECT_LT(mostReady, CTrackStream::AHEAD_BYTES + qint64{64} * 1024);
}

TEST(TrackStream, ALoopStartsAgainWithoutAGapAndNeverEnds)
{
    const QByteArray whole = wholeTrack();
    CTrackStream stream(CResources::path(TRACK), true);
    stream.start();
    const QByteArray taken = takeFrom(stream, whole.size() + whole.size() / 10);
    EXPECT_FALSE(stream.atEnd());
    ASSERT_EQ(taken.size(), whole.size() + whole.size() / 10);
    // The 8192 bytes lie evenly round the seam: the last 4096 of one pass and the first 4096 of
    // the next. A gap or a lost piece would shift them.
    EXPECT_EQ(farSamples(taken.sliced(whole.size() - 4096, 8192), whole.right(4096) + whole.left(4096)), 0);
}

TEST(TrackStream, WhatCannotBeDecodedFailsAndEnds)
{
    for (const QString& path : {CResources::path("RImageLogoA_EN"), QString(":/vesk/missing.ogg")}) {
        // It is asked to loop, yet a failure must end it and not start it over.
        CTrackStream stream(path, true);
        stream.start();
        EXPECT_TRUE(waitUntil([&] { return stream.failed(); })) << path;
        EXPECT_TRUE(stream.atEnd()) << path;
        EXPECT_EQ(stream.bytesReady(), 0) << path;
    }
}

} // namespace
} // namespace vesk
