/*
 * Tests the sign-in, registration and network forms one at a time on a bare stage. With no
 * controller behind them, a pressed button shows up as an event in reports(), and the getters tell
 * what a form makes of the typed text. Tests that replace the device's identity or network
 * interfaces call build() again, because the fixture's constructor has already made a screen from
 * the earlier ones.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenNetwork.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenRegistration.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenSignUp.h"
#include "ENGINE/VIEW/SCREENS/CScreenTest.h"
#include "PLATFORM/DEVICES/CDeviceInfo.h"
#include "support/CFakeNetworkInterfaces.h"

#include <limits>

namespace vesk {
namespace {

using SignInScreen = CScreenTest<CGameScreenSignUp>;

TEST_F(SignInScreen, TakesOnlyAWellFormedLogin)
{
    EXPECT_FALSE(button("SignUp")->enabled());
    // Pairs of typed text and resulting login, where an empty login also disables the button.
    // Blanks at the ends are cut off, but a blank inside, a dot or a Cyrillic letter spoils the
    // whole login. The last one is an Arabic digit, so being a digit in Unicode is not enough.
    const std::pair<QString, QString> cases[] = {
        {"a", "a"}, {"a.", ""}, {"  Ann_7-b ", "Ann_7-b"}, {"   ", ""}, {"a b", ""}, {"Анна", ""}, {"٣", ""},
    };
    for (const auto& [typed, login] : cases) {
        user.fill(field("Login"), typed);
        EXPECT_EQ(screen->login(), login) << typed;
        EXPECT_EQ(button("SignUp")->enabled(), !login.isEmpty()) << typed;
    }
}

TEST_F(SignInScreen, StartsInTheLoginAndNeverShowsThePassword)
{
    user.type("ann");
    user.fill(field("Password"), " p w ");
    // The keyboard brings up an extra box that shows the input, and the password must not be
    // readable there either.
    keyboard.slideIn(stage, 300);
    ASSERT_THAT(findShown<CInputViewBox>(*screen), testing::SizeIs(1));
    EXPECT_THAT(texts(), Not(Contains(" p w ")));

    // Showing the screen again keeps both fields but moves the focus from the password back to the
    // login: "ann" plus "a" gives "anna". The password keeps its blanks.
    screen->hide();
    screen->show();
    user.type("a");
    EXPECT_EQ(screen->login(), "anna");
    EXPECT_EQ(screen->password(), " p w ");
}

using RegistrationScreen = CScreenTest<CGameScreenRegistration>;

TEST_F(RegistrationScreen, NeedsALoginAndAName)
{
    const std::tuple<QString, QString, bool> cases[] = {
        {"ann", "", false}, {"ann", "   ", false}, {"a.n", "Ann", false}, {"ann", " Анна К. ", true}};
    for (const auto& [login, name, enabled] : cases) {
        user.fill(field("Login"), login);
        user.fill(field("FullName"), name);
        EXPECT_EQ(button("Registry")->enabled(), enabled) << login << " / " << name;
    }
    EXPECT_EQ(screen->fullName(), "Анна К.");

    // The last case left a valid login and name, so the button is enabled here.
    press("Registry");
    press("Login");
    EXPECT_THAT(reports(), ElementsAre(EVENT_REGISTRY, EVENT_LOGIN));
}

TEST_F(RegistrationScreen, OnADeviceWithAnIdentifierAsksOnlyForTheName)
{
    struct CPhone : CStandIn<CDeviceInfo> {
        Identity identity() const override { return {"12345", {}, {}}; }
    };
    const CPhone phone;
    // The phone has to exist before the screen is built, since the form is laid out according to
    // the device's identifier.
    build();

    // There is no login edit here, so the focus starts in the name. Login and password come from
    // the identifier, not from typing.
    user.type("Ann");
    EXPECT_THAT(texts(), ElementsAre("Ann"));
    EXPECT_THAT(findAll(*screen, "RImageButtonLogin"), IsEmpty());

    user.click({300, 370});
    EXPECT_THAT(reports(), ElementsAre(EVENT_REGISTRY));
    EXPECT_EQ(screen->login(), "12345");
    EXPECT_EQ(screen->password(), "82f9d7d82529b5f2c015ce67e519692c");
}

class NetworkScreen : public CScreenTest<CGameScreenNetwork> {
protected:
    static constexpr QPointF RADIOS[] = {{185, 180}, {300, 180}, {415, 180}};
    // The value that the port getters return for numbers too large for an int.
    static constexpr int HUGE_PORT = std::numeric_limits<int>::max();
};

TEST_F(NetworkScreen, OffersTheIPv4AddressesOfWorkingInterfaces)
{
    // Listed are IPv4 addresses, in the given order, of interfaces whose first value is true and
    // that have a non-zero second value or a non-empty third. So the second entry drops out for
    // its false, the third for having neither, and the fourth stays thanks to its third value.
    const CFakeNetworkInterfaces device({
        {true, 1500, "", {QHostAddress("fe80::1"), QHostAddress("10.0.0.2"), QHostAddress("10.0.0.1")}},
        {false, 1500, "02:00:00:00:00:01", {QHostAddress("10.0.1.1")}},
        {true, 0, "", {QHostAddress("10.0.2.1")}},
        {true, 0, "02:00:00:00:00:02", {QHostAddress("10.0.3.1")}},
    });
    build();

    const auto* list = find<CSimpleComboBox>(*screen);
    QStringList labels;
    // The number of labels so far is the next index, and the loop ends when getItem() has no item
    // there.
    while (const auto item = list->getItem(labels.size()))
        labels.append(item->label);
    EXPECT_THAT(labels, ElementsAre("Any address", "10.0.0.2", "10.0.0.1", "10.0.3.1"));
    EXPECT_EQ(screen->localAddress(), "0.0.0.0");

    screen->setLocalAddress("10.0.0.1");
    // This address belongs to the interface that is not working and is not in the list, so the
    // earlier selection stays.
    screen->setLocalAddress("10.0.1.1");
    EXPECT_EQ(screen->localAddress(), "10.0.0.1");

    // The open list's third row lies partly over OK.
    screen->setLocalAddress("0.0.0.0");
    // Opens the list; the second click must go to its row and not through to the button
    // underneath, which would report an event.
    user.click({325, 247});
    user.click({300, 360});
    EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(NetworkScreen, ShowsOnePageAndMovesTheFocusToIt)
{
    // The second click on the chosen radio button must not take the focus away from the edit. Of
    // the typed text, the blank, the slash and the Cyrillic letter are dropped, leaving
    // "myhost:80".
    user.click(RADIOS[1]);
    user.click(RADIOS[1]);
    user.type("my host/ж:80");
    EXPECT_EQ(screen->networkID(), 1);
    EXPECT_THAT(texts(), ElementsAre("myhost:80"));

    screen->setNetworkID(2);
    // There is no page 3, so the call changes nothing.
    screen->setNetworkID(3);
    EXPECT_EQ(screen->networkID(), 2);
    user.fill(field("URLAPIRemoteWeb"), " http://a/b c ");
    EXPECT_EQ(screen->remoteWebServer(), "http://a/b c");

    user.click(RADIOS[0]);
    // The edit already holds the default 9543. The "x" is refused and the "1" appended, giving
    // 95431: the form passes on a port beyond 65535 and leaves judging it to others.
    user.type("x1");
    EXPECT_EQ(screen->localPort(), 95431);
    EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(NetworkScreen, ReadsAnyDigitsAsThePortButTakesOnlyAValidOne)
{
    // The two long numbers are 2^32 + 9543 and 2^64 + 9543. Cut to 32 or 64 bits they would turn
    // into the harmless-looking 9543, so they must give the largest int instead. An empty field
    // gives the default.
    const std::pair<QString, int> cases[] = {
        {"80", 80}, {"65536", 65536}, {"4294976839", HUGE_PORT}, {"18446744073709561159", HUGE_PORT}, {"", 9543}};
    for (const auto& [typed, port] : cases) {
        user.fill(field("LocalPort"), typed);
        EXPECT_EQ(screen->localPort(), port) << typed;
    }

    // Unlike typing, the setter ignores ports outside 100 to 65535, so the first value remains.
    for (const int port : {100, 99, 65536})
        screen->setLocalPort(port);
    EXPECT_EQ(screen->localPort(), 100);
}

TEST_F(NetworkScreen, SplitsTheRemoteServerIntoHostAndPort)
{
    const std::tuple<QString, QString, int> cases[] = {
        {"", "", 9543},
        {" 192.168.0.7:9600 ", "192.168.0.7", 9600},
        {"table", "table", 9543},
        {"tcp://table:65536", "table", 65536},
        {"table:18446744073709561159", "table", HUGE_PORT},
        {"table:", "table:", 9543},
        {"table:12a", "table:12a", 9543},
        {":9600", ":9600", 9543},
    };
    for (const auto& [server, host, port] : cases) {
        screen->setRemoteServer(server);
        EXPECT_EQ(screen->remoteAddress(), host) << server;
        EXPECT_EQ(screen->remotePort(), port) << server;
    }
}

} // namespace
} // namespace vesk
