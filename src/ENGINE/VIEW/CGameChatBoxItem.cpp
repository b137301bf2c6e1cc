/*
 * Builds one chat line as a small piece of styled HTML, with the author's name in its own colour.
 */
#include "ENGINE/VIEW/CGameChatBoxItem.h"

#include "ENGINE/MODEL/CChatMessageEntity.h"
#include "LIB/LANG.h"

namespace vesk {

namespace {

constexpr QSizeF SIZE(550, 0);
constexpr auto STYLE_SHEET = ".text { font-family: Verdana, Arial, sans-serif; font-size: 10; color: #FFFFFF; }"
                             ".name { font-family: Verdana, Arial, sans-serif; font-size: 10; color: #FFC000; }";

} // namespace

CGameChatBoxItem::CGameChatBoxItem(const CChatMessageEntity& message)
    : CTextNode({}, SIZE)
{
    setStyleSheet(STYLE_SHEET);
    // Both texts are escaped before they enter the markup, and one arg() call fills both places,
    // so a "%2" inside a name stays as typed.
    setHtml(QString(R"(<p class="text"><span class="name">%1:</span> %2</p>)")
                .arg(LANG::localText(message.name).toHtmlEscaped(), message.message.toHtmlEscaped()));
    setSoftened(true);
}

} // namespace vesk
