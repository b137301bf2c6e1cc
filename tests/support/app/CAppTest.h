#pragma once

#include "support/Testing.h"
#include "support/app/CTestApp.h"

namespace vesk {

/// One application, not yet started, in a world of its own.
class CAppTest : public testing::Test {
protected:
    using enum CGameDef::ID;
    using enum CGameEngineEvent::ID;

    CTestWorld world;
    CTestApp app{world};
};

/// The same, with a new user on the main menu and its requests so far taken.
class CSignedInTest : public CAppTest {
protected:
    void SetUp() override
    {
        app.start();
        app.registerUser();
        app.server().takeIDs();
    }
};

} // namespace vesk
