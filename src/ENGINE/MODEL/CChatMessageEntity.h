#pragma once

#include "PLATFORM/CClock.h"

#include <QString>

namespace vesk {

/// A line of a chat, with its author.
struct CChatMessageEntity {
    int id = 0; ///< grows with every line that a server stores
    int uid = 0;
    QString name;
    QString imageSrc;
    QString message;
    QDateTime time = CClock::instance().now();

    /// A line of nothing but blanks says nothing: no client sends one and no server keeps one.
    static bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

    QString serialize() const;
    void restore(const QString& text);
};

} // namespace vesk
