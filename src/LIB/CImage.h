#pragma once

#include "LIB/CURLLoader.h"

#include <QImage>

namespace vesk {

/// The picture of one source, scaled down to its limits and cached on disk. The source is a stranger's text: it is
/// fetched when it is an http or https address, and never opened as a file.
class CImage : public QObject {
    Q_OBJECT

public:
    /// A limit of 0 is none.
    struct Limits {
        int maxWidth = 0;
        int maxHeight = 0;
        bool fixRatio = false;

        QSize fit(QSizeF size) const;
    };

    CImage(const QString& src, const Limits& limits, const QString& cacheFolder);

    /// Null while there is none.
    const QImage& image() const { return _image; }

    /// Starts looking for a missing picture, once: in the cache, and then a few times on the network.
    void load();

    /// Reads a file that the user has chosen. From then on restore() leaves its picture alone.
    void loadFile(const QString& path);

    /// Takes the picture from a picture JSON; a damaged one changes nothing.
    void restore(const QString& data);

    /// The picture JSON; empty while there is no picture.
    QString serialize() const;

Q_SIGNALS:
    /// A picture has arrived, or a download has brought something that is none.
    void completed();

private:
    void readCache();
    void downloadLater();
    void download();
    void onDownloaded(int status);
    void keep(const QImage& picture);

    QString _src;
    Limits _limits;
    QString _cacheFile;
    std::unique_ptr<CURLLoader> _loader;
    QImage _image;
    int _downloads = 0;
    bool _started = false;
    bool _chosen = false;
};

} // namespace vesk
