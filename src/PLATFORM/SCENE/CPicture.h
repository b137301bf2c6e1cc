#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

namespace vesk {

/// A picture as a cheap, shared, unchanging value. It knows its size in units without being decoded; its pixels are
/// made when it is drawn and kept only among those drawn lately. For the interface thread.
class CPicture {
public:
    /// No picture: its size is 0 by 0 and it draws nothing.
    CPicture() = default;

    /// An embedded picture. Throws std::out_of_range when there is none of that name.
    explicit CPicture(const QString& name);

    /// The image's device pixel ratio is its pixels to a unit.
    explicit CPicture(const QImage& image);

    /// A picture of `size` units, whose pixels `render` makes, at any density, whenever they are needed.
    CPicture(QSizeF size, std::function<QImage()> render, const QString& name = {});

    bool isNull() const { return !_source; }
    explicit operator bool() const { return !isNull(); }

    /// Copies of one picture are equal, and so are embedded pictures of one name.
    bool operator==(const CPicture&) const = default;

    /// What it shows: the name of the resource, or the name that its maker gave it.
    QString name() const;

    QSizeF size() const;
    qreal width() const { return size().width(); }
    qreal height() const { return size().height(); }

    /// The pixels at their full density.
    QImage image() const;

    /// The pixels scaled to `pixels`, in a format that is quick to draw.
    QImage scaled(QSize pixels) const;

    /// The drawing area now takes `area` device pixels: the pixels kept for drawing again have room for a few pictures
    /// that fill it, or for the largest picture drawn since, and no more.
    static void fitCacheTo(QSize area);
    /// What the pixels kept for drawing again take.
    static qsizetype cachedBytes();

private:
    struct Source;

    std::shared_ptr<Source> _source;
};

} // namespace vesk
