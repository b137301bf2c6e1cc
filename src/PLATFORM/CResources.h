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

    /// Begins to decode these pictures on threads of their own. image() then waits for what it asks for, if it must,
    /// and takes it over; what is never asked for stays decoded.
    static void decodeAhead(const QStringList& names);

    /// Lets the system take back the pages of the program that hold the resources, which reading them brought in
    /// together with their neighbours. They stay in the system's file cache, and come back when they are read again.
    static void releasePages();
};

} // namespace vesk
