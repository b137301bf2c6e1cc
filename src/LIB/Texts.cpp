/*
 * Holds the display texts in Russian and English as constant data and hands them out as one view.
 * The table knows no current language: LANG::load() walks it and stores one text of each entry
 * under the entry's key. For "ru" the key LANG_MAKE_GO gets "Ваш ход.", for any other code "Your
 * call.". A changed entry therefore shows only after a load().
 */
#include "LIB/Texts.h"

namespace vesk {

namespace {

// The compiler joins neighbouring literals with nothing between them. A line that breaks inside a
// sentence therefore ends with a space before its closing quote; without it, two words would run
// together. The text carries paragraph and bold tags, so whatever displays it has to read it as
// rich text, or the tags would show.
constexpr const char* CREDITS_RU =
    "<p><b>Музыка</b></p>"
    "<p>Обе пьесы сочинены для «Веска», записаны нотами ABC и исполнены синтезатором FluidSynth на инструментах "
    "банка FluidR3.</p>"
    "<p>Спасибо авторам шрифтов Old Standard, PT Serif, PT Sans, Liberation и DejaVu и создателям банка "
    "инструментов FluidR3.</p>"
    "<p>Спасибо всем, кто делает Qt, SQLite, SQLiteCpp, Boost, zlib, QtKeychain, GStreamer, librsvg, abcMIDI, "
    "FluidSynth, SoX, Python, Pillow, NumPy и fontTools. И вам — за то, что сели за наш стол.</p>";

// The same four paragraphs as in the Russian text, in the same order. Nothing compares the two, so
// a name added to one has to be added to the other by hand.
constexpr const char* CREDITS_EN =
    "<p><b>Music</b></p>"
    "<p>Both pieces were composed for Vesk, written down in ABC notation and played by FluidSynth on the "
    "instruments of the FluidR3 bank.</p>"
    "<p>Our thanks to the makers of the typefaces Old Standard, PT Serif, PT Sans, Liberation and DejaVu, and of "
    "the FluidR3 instrument bank.</p>"
    "<p>Our thanks to everyone behind Qt, SQLite, SQLiteCpp, Boost, zlib, QtKeychain, GStreamer, librsvg, abcMIDI, "
    "FluidSynth, SoX, Python, Pillow, NumPy and fontTools. And to you, for taking a seat at our table.</p>";

// The columns are key, Russian, English, in the order of CGameText's fields. All three are plain
// character pointers, so swapped columns would compile and show the wrong language. If a key stood
// here twice, the later entry would win, as LANG inserts them in order. A key that is missing here
// shows up as itself on the screen. Names in braces, such as {PLAYER_ATTACKER}, are placeholders
// that nothing here fills in; they are spelled alike in both languages and must stay so. QString
// reads these literals as UTF-8, so the file has to keep that encoding.
constexpr CGameText TEXTS[] = {
    {"LANG_SERVER_ERROR", "Ошибка сервера.", "Server error."},
    {"LANG_ERROR_CHECK_AUTH", "Ошибка проверки авторизации.", "Authorization check error."},
    {"LANG_ERROR_REGISTRY", "Ошибка регистрации нового пользователя.", "Registration error."},
    {"LANG_ERROR_SINGUP", "Ошибка авторизации.", "Authorization error."},
    {"LANG_ERROR_GAME_SNAPSHOT", "Ошибка получения игрового снимка.", "Game snapshot error."},
    {"LANG_ERROR_LIST_INVITING_GAMES", "Ошибка получения списка игр, производящих набор участников.",
     "List inviting games error."},
    {"LANG_ERROR_LIST_AVAILABLE_GAMES", "Ошибка получения списка игр, в которых можно принять участие.",
     "List available games error."},
    {"LANG_ERROR_CREATE_GAME", "Ошибка создания новой игры.", "Creating game error."},
    {"LANG_ERROR_GAME_TYPE", "Неверный тип игры.", "Game type is failure."},
    {"LANG_GAME_VESK", "Карточная игра «Веск»", "The card game «Vesk»"},
    {"LANG_GAME_SHIFTUP", "переводной", "shifted up a call"},
    {"LANG_GAME_THROWUP", "подкидной", "thrown up"},
    {"LANG_GAME_COUPLE", "пара на пару", "«couple vs couple»"},
    {"LANG_LOW_BALANCE", "Недостаточно средств на счёте.", "Low balance."},
    {"LANG_ERROR_REMOVE_GAME", "Ошибка удаления игры.", "Deleting game error."},
    {"LANG_ERROR_INVITE_PLAYER", "Ошибка принятия игрока в игру.", "Inviting player error."},
    {"LANG_FULL_TEAM_GAME", "Команда полностью укомплектована.", "The game team is full."},
    {"LANG_USER_NOT_FOUND", "Пользователь не найден.", "User not found."},
    {"LANG_ERROR_REMOVE_PLAYER", "Ошибка удаления игрока из игры.", "Deleting player error."},
    {"LANG_PLAYER_NOT_FOUND", "Игрок не найден.", "Player not found."},
    {"LANG_ERROR_START_GAME", "Ошибка запуска игры.", "Starting game error."},
    {"LANG_ERROR_REQUEST_DEAL_CARDS", "Ошибка запроса на раздачу карт.", "Request distributing cards error."},
    {"LANG_ERROR_LEAVE_GAME", "Ошибка ухода из игры.", "Leaving game error."},
    {"LANG_ERROR_LEAVE_ALL_GAMES", "Ошибка ухода изо всех возможных игр.", "Leaving all games error."},
    {"LANG_ERROR_LIST_MYPLAYING_GAMES", "Ошибка получения списка игр, в которых я принимаю участие.",
     "During getting the list of games where me playing is error."},
    {"LANG_ERROR_REQUEST_CARD", "Ошибка при раздаче карты.", "Error of request card."},
    {"LANG_ERROR_GAME_ATTACK", "Ошибка во время атаки.", "Attack error."},
    {"LANG_ERROR_GAME_STRIKEOFF", "Ошибка во время отбоя.", "Beaten off error."},
    {"LANG_ERROR_GAME_SHIFTUP", "Ошибка во время перевода карт.", "Shifted up a call error."},
    {"LANG_ERROR_JOIN_TO_GAME", "Ошибка вступления в игру.", "Join a game error."},
    {"LANG_ERROR_REQUEST_DEFEND_NPC", "Ошибка во время запроса защиты персонажа NPC.", "Request defend NPC error."},
    {"LANG_ERROR_REQUEST_ATTACK_NPC", "Ошибка во время запроса атаки персонажа NPC.", "Request attack NPC error."},
    {"LANG_ERROR_RATING_LIST", "Ошибка получения списка рейтинга игроков.", "Rating list error."},
    {"LANG_ERROR_RESET_TRIGGER", "Ошибка сброса триггера игрового действия.", "Reset trigger error."},
    {"LANG_ANONYMOUSE", "«А н о н и м»", "«Anonimous»"},
    {"LANG_ENDED_GAMES", "Сыграно игр:", "Ended games:"},
    {"LANG_WINS_GAMES", "Побед:", "Wins:"},
    {"LANG_LOSES_GAMES", "Поражений:", "Loses:"},
    {"LANG_EP_WINS_GAMES", "Наградил погонами:", "Has awarded with epaulettes:"},
    {"LANG_EP_LOSES_GAMES", "Получил погоны:", "Having epaulettes:"},
    {"LANG_BEAT_OFF", "Бито.", "Beaten off."},
    {"LANG_DEALING_CARDS", "Раздача карт.", "Distributing cards."},
    {"LANG_SHUFFLING_CARDS", "Тасование колоды.", "Shuffling deck."},
    {"LANG_GAME_BREAK", "Один из игроков покинул игру.", "One of players has left the game."},
    {"LANG_TAKING_CARDS", "{PLAYER_DEFENDER} берёт карты. Подкидывает: {PLAYER_ATTACKER}.",
     "{PLAYER_DEFENDER} taking cards. Call: {PLAYER_ATTACKER}."},
    {"LANG_PLAYER_ATTACKING", "Ходит: {PLAYER_ATTACKER}.", "Call: {PLAYER_ATTACKER}."},
    {"LANG_MAKE_GO", "Ваш ход.", "Your call."},
    {"LANG_PLAYER_DEFENDING", "Отбивается: {PLAYER_DEFENDER}.", "Defending: {PLAYER_DEFENDER}."},
    {"LANG_GAME_DESC_SHIFTUP_COUPLE", "Карточная игра «Веск» - переводной, «пара на пару».",
     "The card game «Vesk» - shifted up a call, «couple vs couple»."},
    {"LANG_GAME_DESC_THROWUP_COUPLE", "Карточная игра «Веск» - подкидной, «пара на пару».",
     "The card game «Vesk» - thrown up, «couple vs couple»."},
    {"LANG_GAME_DESC_SHIFTUP", "Карточная игра «Веск» - переводной.", "The card game «Vesk»  - shifted up a call."},
    {"LANG_GAME_DESC_THROWUP", "Карточная игра «Веск» - подкидной.", "The card game «Vesk»  - thrown up."},
    {"LANG_PARTNER", "партнёр", "partner"},
    {"LANG_DARK_HORSE", "Тёмная лошадка.", "Dark horse."},
    {"LANG_SELECT_AVATAR_LOAD", "Выберите изображение для вашего аватара.", "Select avatar."},
    {"LANG_FILE_IMAGES", "Файлы изображений", "Images"},
    {"LANG_CREDITS", CREDITS_RU, CREDITS_EN},
    {"LANG_ANY_NETWORK_ADDRESS", "Любой адрес", "Any address"},
    {"LANG_ERROR_LIST_SAVING_GAMES", "Ошибка получения списка сохранённых игр.", "List saving games error."},
    {"LANG_ERROR_RESTORE_GAME", "Ошибка восстановления игры.", "Restore game error."},
};

} // namespace

// The view refers to a constant array that lives as long as the program. Callers may keep it and
// its pointers, own nothing and free nothing, and can call this at any time, from any thread.
std::span<const CGameText> gameTexts()
{
    // The array converts to a span that carries its length, so a new entry needs no count to be
    // updated.
    return TEXTS;
}

} // namespace vesk
