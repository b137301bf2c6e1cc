/*
 * Pins down the text helpers: trimming and encoding, texts that carry several languages, the
 * version, the string table and dates. The string table, the default locale and the time zone are
 * shared by the whole process, so tests that depend on their state set it first.
 */
#include "LIB/CStringUtils.h"
#include "LIB/DateText.h"
#include "LIB/LANG.h"
#include "LIB/Version.h"
#include "support/Testing.h"

#include <ctime>

namespace vesk {

TEST(StringUtils, TrimKeepsOneLineOnly)
{
    // Trimming works at the ends only, so the two inner spaces stay. A line break left between
    // words empties the whole result.
    const std::pair<QString, QString> cases[] = {
        {" \t\r\n\f", ""}, {"  a  b ", "a  b"}, {"\n\nhost\r\n", "host"}, {"two\nlines", ""}};
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(CStringUtils::trim(text), trimmed);
}

TEST(StringUtils, EncodesUtf8)
{
    EXPECT_EQ(CStringUtils::base64_encode("Веск"), "0JLQtdGB0Lo=");
    EXPECT_EQ(CStringUtils::base64_decode("0JLQtdGB0Lo="), "Веск");
    EXPECT_EQ(CStringUtils::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(LocalText, PicksTheLanguageOrElseTheFirstEntry)
{
    // Entries are parted by two bars, a language from its text by one. Matching is exact, so EN
    // falls back to the first entry. An entry found with empty text is used as it is, and text
    // without bars is returned trimmed.
    const std::tuple<QString, QString, QString> cases[] = {
        {"ru|Да||en|Yes", "en", "Yes"},
        {"ru|Да||en|Yes", "de", "Да"},
        {"ru|Да||en|Yes", "EN", "Да"},
        {" Anna\n", "ru", "Anna"},
        {"en|one|two", "en", "one"},
        {"ru|Да||en|", "en", ""},
        {"  ", "en", ""},
    };
    for (const auto& [value, language, expected] : cases)
        EXPECT_EQ(toLocalText(value, language), expected) << value << " in " << language;
}

TEST(Version, HasTwoPartsForThePlayerAndFourForTheDatabase)
{
    EXPECT_EQ(version(), "4.2");
    EXPECT_EQ(fullVersion(), "4.2.1.1013");
}

TEST(StringTable, IsRussianOnlyForRuAndReadsAMissingKeyAsItself)
{
    LANG::load("ru");
    EXPECT_EQ(LANG::getString("LANG_MAKE_GO"), "Ваш ход.");
    EXPECT_EQ(LANG::localName("RImageLogoA"), "RImageLogoA_RU");

    LANG::load("ru-RU");
    EXPECT_EQ(LANG::getString("LANG_GAME_VESK"), "The card game «Vesk»");
    EXPECT_EQ(LANG::localName("RImageLogoA"), "RImageLogoA_EN");
    EXPECT_EQ(LANG::localText("ru|Боцман||en|Bosun"), "Bosun");
    EXPECT_EQ(LANG::getString("lang_partner"), "lang_partner");
}

TEST(StringTable, ReportsEverySetting)
{
    const QObject listener;
    int changes = 0;
    QObject::connect(&LANG::instance(), &LANG::changed, &listener, [&] { ++changes; });

    LANG::setString("LANG_PARTNER", "ally");
    // Setting the same text again still counts as a change.
    LANG::setString("LANG_PARTNER", "ally");

    EXPECT_EQ(LANG::getString("LANG_PARTNER"), "ally");
    EXPECT_EQ(changes, 2);
}

TEST(DateText, IsEnglishInEveryLocaleAndTimeZone)
{
    QLocale::setDefault(QLocale::Russian);
    const QDateTime time(QDate(2026, 3, 7), QTime(1, 5, 9), Qt::UTC);
    // POSIX zone strings count westwards: MSK-3 is three hours ahead of UTC, and NST3:30 is three
    // and a half behind, which moves the date back to Friday.
    const std::pair<const char*, QString> zones[] = {
        {"MSK-3", "Sat Mar 7 04:05:09 GMT+0300 2026"},
        {"NST3:30", "Fri Mar 6 21:35:09 GMT-0330 2026"},
        {"UTC0", "Sat Mar 7 01:05:09 GMT+0000 2026"},
    };
    for (const auto& [zone, local] : zones) {
        qputenv("TZ", zone);
        // Makes the C library reread TZ, so the new zone applies at once.
        tzset();
        EXPECT_EQ(toLocalDateText(time), local);
        EXPECT_EQ(toUniversalDateText(time.toLocalTime()), "Sat Mar 7 01:05:09 2026 UTC");
        EXPECT_EQ(fromDateText(local), time);
        EXPECT_EQ(fromDateText("Sat Mar 7 01:05:09 2026 UTC"), time);
    }
    QLocale::setDefault(QLocale::system());
}

TEST(DateText, AnUnreadableTimeIsNeitherEarlierNorLater)
{
    const QDateTime valid = fromDateText("Sat Mar 7 01:05:09 2026 UTC");
    // Shows that isEarlier() can say yes, so that the refusals below mean something.
    EXPECT_TRUE(isEarlier(valid, valid.addSecs(1)));
    for (const char* text : {"", "yesterday", "Mon Feb 30 01:05:09 2026 UTC", "Sat Mar 7 25:05:09 2026 UTC"}) {
        const QDateTime time = fromDateText(text);
        EXPECT_FALSE(time.isValid() || isEarlier(time, valid) || isEarlier(valid, time)) << text;
    }
}

} // namespace vesk
