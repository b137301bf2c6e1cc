/*
 * Plays one game against a web server that fails one request at each endpoint listed, and checks
 * that the game still reaches its rating.
 */
#include "JOURNEYS/Journeys.h"
#include "support/CLogCapture.h"
#include "support/web/CWebApiServer.h"

namespace vesk {
namespace {

using Web = CAppTest;

TEST_F(Web, AGameSurvivesAFailedExchangeOfEveryKindThatItNeeds)
{
    const CLogCapture log;
    CWebApiServer api;
    app.start();
    app.chooseNetwork(CGameNetworkDef::NETWORK_WEB, api.baseUrl());
    app.registerUser();
    app.startGame();

    const QStringList endpoints{"gameSnapshot", "distributionCards", "requestCard", "resetTrigger",
                                "gameAttack",   "gameDefend",        "attackNPC",   "defendNPC"};
    for (const QString& endpoint : endpoints)
        api.failNext(endpoint);
    playToTheRating(world, {&app});

    // Eight endpoints, eight logged errors: fewer would mean that a prepared failure was not met
    // in play.
    EXPECT_EQ(log.lines().filter("Internal Server Error").size(), endpoints.size());
    expectGameIsRated(app);
}

} // namespace
} // namespace vesk
