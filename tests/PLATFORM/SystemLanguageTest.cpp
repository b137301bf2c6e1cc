#include "PLATFORM/SystemLanguage.h"

#include "support/Testing.h"

namespace vesk {

TEST(SystemLanguage, IsTheBareCode)
{
    for (const char* overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(overriding);

    for (const auto& [locale, code] : {std::pair("ru_RU.UTF-8", "ru"), {"ru_UA", "ru"}, {"de_DE.UTF-8", "de"}}) {
        qputenv("LANG", locale);
        EXPECT_EQ(systemLanguage(), code);
    }
}

} // namespace vesk
