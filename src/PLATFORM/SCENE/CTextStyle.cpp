/*
 * Turns the font names and sizes of a style or a style sheet into what Qt can use, with
 * substitutes for two typefaces and a third one loaded from the game's resources.
 */
#include "PLATFORM/SCENE/CTextStyle.h"

#include "PLATFORM/CResources.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include <algorithm>

namespace vesk {

namespace {

constexpr std::pair<const char*, const char*> DEVICE_FONTS[] = {{"Arial", "Liberation Sans"},
                                                                {"Verdana", "DejaVu Sans"}};

QString embeddedFamily()
{
    // Static, so that the font is registered once, at its first use.
    static const int id = QFontDatabase::addApplicationFontFromData(CResources::bytes("RFontMistral"));
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

QString withDeviceFonts(QString text)
{
    for (const auto& [name, typeface] : DEVICE_FONTS)
        text.replace(name, typeface);
    return text;
}

} // namespace

QFont CTextStyle::font() const
{
    const bool embedded = family == u"Mistral";
    QFont font(embedded ? embeddedFamily() : withDeviceFonts(family));
    font.setPixelSize(std::max(size, 1));
    font.setBold(bold || embedded);
    font.setItalic(embedded);
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString CTextStyle::resolveStyleSheet(QString css)
{
    // A bare number before a semicolon or a closing brace gets the unit: "font-size: 8;" becomes
    // "font-size: 8px;", while "8pt" stays as it is.
    static const QRegularExpression BARE_SIZE(R"((font-size:\s*\d+)(?=\s*[;}]))");
    return withDeviceFonts(css.replace(BARE_SIZE, R"(\1px)"));
}

} // namespace vesk
