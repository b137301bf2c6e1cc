#pragma once

#include <QImage>
#include <QObject>

#include <map>
#include <memory>

namespace vesk {

class CImage;

/// One application's avatar pictures, by source. A source comes from other players and servers, so it is never read
/// as a file: its picture comes from its picture JSON, the cache or http(s), unless it was given to loadChosenFile().
class CGameAvatarImageFactory : public QObject {
    Q_OBJECT

public:
    static constexpr int AVATAR_WIDTH = 72;
    static constexpr int AVATAR_HEIGHT = 92;

    /// The pictures are cached between runs in a folder inside `dataFolder`.
    explicit CGameAvatarImageFactory(const QString& dataFolder);
    ~CGameAvatarImageFactory() override;

    /// The placeholder, in the user's language. Its device pixel ratio is its density.
    const QImage& noImage() const { return _noImage; }

    /// The picture of a source, or noImage() while it is missing. A new source starts loading.
    QImage getImage(const QString& src);

    /// Takes the picture of a source from its picture JSON.
    void restoreImage(const QString& src, const QString& data);

    /// The picture JSON of a source; empty while it has no picture.
    QString serializeImage(const QString& src) const;

    /// Reads a file that the user has just chosen or shot, before it returns. Call it before showing `path` as a
    /// source. For the rest of the run, no other player's picture with the same source replaces it.
    void loadChosenFile(const QString& path);

Q_SIGNALS:
    /// The picture of `src` has arrived. restoreImage() and loadChosenFile() send it before they return.
    void completed(const QString& src);

private:
    CImage& entry(const QString& src);

    QString _cacheFolder;
    QImage _noImage;
    std::map<QString, std::unique_ptr<CImage>> _images;
};

} // namespace vesk
