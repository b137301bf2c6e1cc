#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/MODEL/CGameUserStatisticEntity.h"
#include "PLATFORM/CClock.h"

#include <vector>

namespace vesk {

class CJsonObject;

/// A user's public record.
class CGameUserEntity {
public:
    int uid = 0; ///< 0 is nobody
    QString name;
    CGamePlayer::Type type = CGamePlayer::PLAYER_REAL;
    QString imageSrc;
    QString description;
    int balance = 0;
    QDateTime lastGameTime = CClock::instance().now();
    int lastGameID = 0; ///< the type of the game last finished
    double rating = 0;
    /// By game type; a record from a peer can have any number of rows.
    std::vector<CGameUserStatisticEntity> stats = std::vector<CGameUserStatisticEntity>(CGameModel::GAME_TYPE_COUNT);

    /// A counter's sum over all game types.
    qint64 total(int CGameUserStatisticEntity::*counter) const;

    /// Sets the description to the user's totals, with placeholders for the words.
    void makeDescription();

    /// Puts the words of the user's language in the place of those placeholders.
    static QString translateDescription(QString text);

    /// The name to show: in the user's language, and never empty.
    QString canonicalName() const;

    QString serialize() const;
    void restore(const QString& text);

protected:
    // The members that a sign-in record has too, split where it leaves the type out.
    void writeIdentity(CJsonObject& json) const;
    void writeProfile(CJsonObject& json) const;
    void readCommon(const CJsonObject& json);
};

} // namespace vesk
