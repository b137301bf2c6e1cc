/*
 * Checks that the system's language is read from the environment as a bare code, and that the
 * toolkit's own texts can be switched to Russian.
 */
#include "PLATFORM/SystemLanguage.h"

#include "support/Testing.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vesk {

TEST(SystemLanguage, IsTheBareCode)
{
    // These variables take precedence over LANG and would hide the values set below.
    for (const char* overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(overriding);

    for (const auto& [locale, code] : {std::pair("ru_RU.UTF-8", "ru"), {"ru_UA", "ru"}, {"de_DE.UTF-8", "de"}}) {
        qputenv("LANG", locale);
        EXPECT_EQ(systemLanguage(), code);
    }
}

TEST(SystemLanguage, TheToolkitSpeaksRussianWhenAskedAndEnglishOtherwise)
{
    // Asks for the texts anew at each call; without a translation, Qt returns the source text. The
    // two contexts differ, so one translated text does not vouch for the other.
    const auto texts = [] {
        return std::pair(QCoreApplication::translate("QFileDialog", "Look in:"),
                         QCoreApplication::translate("QPlatformTheme", "Cancel"));
    };
    EXPECT_EQ(texts(), std::pair(QString("Look in:"), QString("Cancel")));

    const std::unique_ptr<QTranslator> russian(translateToolkit("ru"));
    ASSERT_NE(russian, nullptr);
    EXPECT_EQ(texts(), std::pair(QString("Перейти к:"), QString("Отмена")));

    EXPECT_EQ(translateToolkit("xx"), nullptr);
}

} // namespace vesk
