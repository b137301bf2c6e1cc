#pragma once

#include <QImage>
#include <QStringList>

namespace vesk {

/// The pictures, sounds and texts that are compiled into the program, by name: "RImageLogoA_EN", "RSoundCallA".
/// Asking for a name that is not there is a bug, and throws std::out_of_range with that name.
class CResources {
public:
    CResources() = delete;

    static QStringList names();
    static bool contains(const QString& name);

    /// The path under which Qt opens the resource; it begins with ":/".
    static QString path(const QString& name);

    /// The stored bytes, not copied.
    static QByteArray bytes(const QString& name);

    /// A picture's pixels to a unit of the drawing area.
    static int density(const QString& name);

    /// Decodes a picture. Its device pixel ratio is its density.
    static QImage image(const QString& name);
};

} // namespace vesk
