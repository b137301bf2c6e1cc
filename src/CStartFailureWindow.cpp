/*
 * Builds a modal dialog from a failure's cause, path and detail. The cause picks a row of a table
 * that says in Russian and English what happened and what to do, local() picks the language, and
 * the constructor joins the parts into one HTML text under a heading. The window is then measured
 * from that text and fixed at the size found, so content and style have to be set before the
 * measuring at the constructor's end. text() reads the same widgets back.
 */
#include "CStartFailureWindow.h"

#include "LIB/LANG.h"
#include "PLATFORM/CResources.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The window's width in pixels, with the body's side margins included.
constexpr int WIDTH = 560;
constexpr int ICON_SIZE = 56;
constexpr int MARGIN = 18;

// One cause's texts in UTF-8. The "what" pair is shown above the failure's path and the "do" pair
// below it.
struct CExplanation {
    CStartFailure::Cause cause;
    const char* whatRU;
    const char* whatEN;
    const char* doRU;
    const char* doEN;
};

// Plain text, escaped when it is put into the HTML, so a row may hold quotes and ampersands but no
// formatting. A new cause needs a row above OTHER to get words of its own.
constexpr CExplanation EXPLANATIONS[] = {
    {CStartFailure::NO_FOLDER, "Игра хранит учётные записи и партии в этой папке, но создать её не удалось:",
     "The game keeps its accounts and games in this folder, and it could not be made:",
     "Убедитесь, что вы можете писать в папку, в которой она лежит, и что там нет файла с её именем, затем запустите "
     "игру снова.",
     "Make sure that you may write to the folder that holds it and that no file there bears its name, then start the "
     "game again."},
    {CStartFailure::NOT_A_FILE,
     "На месте базы данных игры лежит не файл, а папка, ссылка или особый файл. Игра его не трогает:",
     "Where the game keeps its database there is no file but a folder, a link or a special file, which the game "
     "leaves alone:",
     "Переместите или удалите его, затем запустите игру снова: она создаст новую базу данных.",
     "Move it elsewhere or remove it, then start the game again: it will make a new database."},
    {CStartFailure::NOT_A_DATABASE, "Этот файл — не база данных игры, или он повреждён. Игра оставляет его как есть:",
     "This file is no database of the game, or it is damaged, and the game leaves it as it is:",
     "Восстановите его из резервной копии или переместите в другое место, затем запустите игру снова: без него игра "
     "создаст новую, пустую базу данных.",
     "Restore it from a backup, or move it elsewhere, then start the game again: without it the game makes a new, "
     "empty database."},
    {CStartFailure::LOCKED, "Базу данных игры занимает другая программа. Может быть, «Веск» уже запущен?",
     "Another program holds the game's database. Is Vesk running already?",
     "Закройте другой «Веск» или программу, которая открыла базу данных, затем запустите игру снова.",
     "Close the other Vesk, or the program that has the database open, then start the game again."},
    {CStartFailure::NOT_WRITABLE,
     "Игре не разрешено писать сюда — возможно, потому, что когда-то её запускали от имени другого пользователя, "
     "например root:",
     "The game may not write here, perhaps because it once ran as another user, such as root:",
     "Верните файл и его папку во владение своему пользователю (например, командой chown), затем запустите игру снова.",
     "Make the file and its folder yours again (for example with the command chown), then start the game again."},
    {CStartFailure::NO_ROOM, "На диске не осталось места для базы данных игры:",
     "The disk has no room left for the game's database:", "Освободите место на диске, затем запустите игру снова.",
     "Make some room on the disk, then start the game again."},
    {CStartFailure::NO_COPY,
     "База данных игры осталась от другой её версии. Прежде чем создать базу заново, игра сохраняет её копию, но "
     "записать копию не удалось — возможно, диск заполнен. Ничего не удалено. Копия должна была лечь сюда:",
     "The game's database is one of another version of the game. Before it makes the database anew, the game keeps a "
     "copy of it, and the copy could not be written, perhaps because the disk is full. Nothing has been deleted. The "
     "copy was to go here:",
     "Освободите место на диске, затем запустите игру снова.",
     "Make some room on the disk, then start the game again."},
    {CStartFailure::OTHER, "Не удалось открыть базу данных игры:", "The game's database could not be opened:",
     "Запустите игру снова. Если это повторится, переместите файл в другое место: игра создаст новую базу данных.",
     "Start the game again. Should this happen again, move the file elsewhere: the game will make a new database."},
};

// Compares row by row and returns a reference into the static table, which stays valid for the
// whole run. LOCKED, for example, stops at the fourth row.
const CExplanation& explanation(CStartFailure::Cause cause)
{
    for (const CExplanation& explanation : EXPLANATIONS) {
        if (explanation.cause == cause)
            return explanation;
    }
    // The last row, OTHER, so that a cause without a row still gets a general explanation. A row
    // added after it would become the fallback instead.
    return EXPLANATIONS[std::size(EXPLANATIONS) - 1];
}

// Looks at the language on each call. The window calls it only while it is being built, so a later
// change of language leaves an open window as it is.
QString local(const char* russian, const char* english)
{
    return QString::fromUtf8(LANG::isRussian() ? russian : english);
}

// The colours of the game's table: baize, brass, walnut, and ink on paper.
constexpr auto STYLE = R"(
    QDialog { background: #F3E9CF; }
    #heading { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1F5C3F, stop: 1 #0C2A1D);
               border-bottom: 3px solid #D0A84C; }
    #title { color: #F0E0A0; font-family: "PT Serif"; font-weight: bold; font-size: 20px; }
    QTextBrowser { background: transparent; border: none; color: #2B2118; font-family: "PT Sans"; font-size: 15px; }
    QPushButton { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #F0E0A0, stop: 1 #D0A84C);
                  color: #2B2118; border: 2px solid #7A5A1E; border-radius: 6px; padding: 6px 26px;
                  font-family: "PT Serif"; font-weight: bold; font-size: 15px; }
    QPushButton:hover { background: #F8EDC0; }
    QPushButton:pressed { background: #C09440; }
)";

} // namespace

CStartFailureWindow::CStartFailureWindow(const CStartFailure& failure, QWidget* parent)
    : QDialog(parent)
    , _message(new QTextBrowser(this))
{
    setObjectName("startFailure");
    setWindowTitle(LANG::getString("LANG_GAME_VESK"));
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(STYLE);

    auto* heading = new QWidget(this);
    heading->setObjectName("heading");
    auto* icon = new QLabel(heading);
    icon->setPixmap(QIcon(CResources::path("RImageApplicationIcon")).pixmap(ICON_SIZE, ICON_SIZE));
    auto* title = new QLabel(local("«Веск» не может начать работу", "Vesk cannot start"), heading);
    // The name serves twice: the style sheet's #title rule and the findChild() in text() both
    // depend on it.
    title->setObjectName("title");
    title->setWordWrap(true);
    auto* headingLayout = new QHBoxLayout(heading);
    headingLayout->setContentsMargins(16, 12, 16, 12);
    headingLayout->setSpacing(14);
    headingLayout->addWidget(icon);
    // The stretch gives the title all the width that the icon leaves, and the title wraps to it.
    headingLayout->addWidget(title, 1);

    const CExplanation& why = explanation(failure.cause);
    // Each inserted text is escaped, above all the path and the system's message, where a
    // character such as & would otherwise be read as HTML.
    QString html = "<p>" + local(why.whatRU, why.whatEN).toHtmlEscaped() + "</p>";
    html += "<p style='margin-left: 12px; font-family: \"DejaVu Sans Mono\"; font-size: 13px; color: #4A2C1A'>" +
            failure.path.toHtmlEscaped() + "</p>";
    html += "<p>" + local(why.doRU, why.doEN).toHtmlEscaped() + "</p>";
    // Only these two causes show the detail, and only when there is one. For the others it is left
    // out, as their rows already name a particular reason.
    if ((failure.cause == CStartFailure::NO_COPY || failure.cause == CStartFailure::OTHER) && !failure.detail.isEmpty())
        html += "<p style='font-size: 13px; color: #6B5A48'>" + local("Сообщение системы: ", "The system says: ") +
                failure.detail.toHtmlEscaped() + "</p>";
    html += "<p style='font-size: 13px; color: #6B5A48'>" +
            local("Игра завершится, когда вы закроете это окно.", "The game ends when you close this window.") + "</p>";
    _message->setHtml(html);
    _message->setOpenLinks(false);
    // A path can be one long word. Breaking it anywhere when no word boundary fits keeps all of it
    // in view, as there is no horizontal scroll bar.
    _message->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    _message->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Leaves the keyboard focus to the Close button.
    _message->setFocusPolicy(Qt::NoFocus);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    // Replaces Qt's own label, which follows Qt's translations and not LANG.
    close->setText(local("Закрыть", "Close"));
    // An empty icon removes the one that some desktop styles put on standard buttons.
    close->setIcon(QIcon());
    // A Close button has the reject role, so pressing it emits rejected() and ends in reject(),
    // just as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // No margin at the top and sides, so that the heading reaches the window's edges; the body's
    // layout brings its own.
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(8);
    layout->addWidget(heading);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(MARGIN, 4, MARGIN, 0);
    body->addWidget(_message);
    body->addWidget(buttons);
    layout->addLayout(body);

    // As tall as the text, which wraps to the window's width, in the font that the style gives it.
    _message->ensurePolished();
    // 560 - 2 * 18 = 524, so the browser and the body's two margins together fill WIDTH.
    const int textWidth = WIDTH - 2 * MARGIN;
    _message->setFixedWidth(textWidth);
    // Lays the text out a little narrower than the browser: with Qt's default document margin of
    // 4, at 524 - 8 = 516. The height can be read only after this, since it depends on where the
    // lines wrap.
    _message->document()->setTextWidth(textWidth - 2 * _message->document()->documentMargin());
    // The cast drops the fraction of a pixel, and the 8 added more than make up for it.
    _message->setFixedHeight(static_cast<int>(_message->document()->size().height()) + 8);
    // The dialog takes the size that its layout asks for and cannot be resized, so the height set
    // above decides the window's.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CStartFailureWindow::text() const
{
    return findChild<QLabel*>("title")->text() + '\n' + _message->toPlainText();
}

} // namespace vesk
