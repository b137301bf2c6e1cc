/*
 * Takes one random step in the application for every call of act(). A throw of the dice picks the
 * kind of step: a control on show, an item of the top menu, a sensible move by a CSimulatedPlayer,
 * a raw pointer gesture or a key. Controls and menu items go through leastUsed(), whose counts in
 * `_uses` last from turn to turn and steer the user to what it has tried least. The draws made
 * here come from CRandom::instance().
 */
#include "JOURNEYS/CRandomUser.h"

#include "LIB/WIDGETS/CSimpleComboBox.h"
#include "LIB/WIDGETS/CToggle.h"
#include "support/app/CSimulatedPlayer.h"

namespace vesk {

namespace {

// Besides plain names there are awkward inputs: Cyrillic, markup, separators such as "||", a lone
// blank and a word of 300 letters.
const QStringList WORDS{"anna", "zoe", "x", "7", "a-b_c", "9543", "Зоя", "<b>&", "|+|", "||", " ", QString(300, 'W')};

constexpr std::array KEYS{Qt::Key_Return,    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Escape,
                          Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Right,
                          Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Home,    Qt::Key_End,
                          Qt::Key_A,         Qt::Key_X,      Qt::Key_V,       Qt::Key_Z};
// NoModifier stands here twice, so that half of the keys are pressed plain.
constexpr std::array MODIFIERS{Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};

/// A drag can end outside the window.
constexpr int OVERSHOOT = 20;

// Both ends can come up, which anyOf() and the dice of act() count on.
int between(int least, int most)
{
    return CRandom::instance().between(least, most);
}

// `choices` must not be empty, as there would be no valid index to draw.
auto anyOf(const auto& choices)
{
    return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
}

QPointF anyPoint()
{
    return QPoint{between(-OVERSHOOT, WIDTH + OVERSHOOT), between(-OVERSHOOT, HEIGHT + OVERSHOOT)};
}

bool isControl(const CComponent* node)
{
    // Items of the slide menu are left out because useTopMenu() gives them their turns. Disabled
    // buttons are left out too, as a click on them would waste the turn.
    if (const auto* button = qobject_cast<const CSimpleButton*>(node))
        return button->enabled() && !qobject_cast<const CGameSlideMenu*>(button->parentNode());
    return qobject_cast<const CToggle*>(node) || qobject_cast<const CSimpleEdit*>(node) ||
           qobject_cast<const CSimpleComboBox*>(node);
}

} // namespace

void CRandomUser::act()
{
    // The shares must add up to 100, or a high throw would end the loop without a step. A throw of
    // 70 becomes 12, then 6, then -4, and so lands on play().
    constexpr std::pair<int, void (CRandomUser::*)()> PERCENTAGES[] = {
        {58, &CRandomUser::useControl}, {6, &CRandomUser::useTopMenu}, {10, &CRandomUser::play},
        {18, &CRandomUser::usePointer}, {8, &CRandomUser::useKeys},
    };
    int dice = between(1, 100);
    for (const auto& [share, action] : PERCENTAGES) {
        dice -= share;
        if (dice <= 0)
            return (this->*action)();
    }
}

void CRandomUser::useControl()
{
    std::vector<Control> controls;
    for (const CComponent* node : findShown<CComponent>(_app.stage().root())) {
        if (const auto point = isControl(node) ? reachablePoint(*node) : std::nullopt) {
            // The key joins the screen's name and the position, so controls at the same spot of
            // two screens are counted apart.
            const QString key = QString("%1 %2 %3").arg(_app.screenName()).arg(node->x()).arg(node->y());
            // inherits() compares the full class name, so the namespace has to be part of it.
            controls.push_back({key, *point, node->inherits("vesk::CSimpleEdit")});
        }
    }
    if (controls.empty())
        return play();

    const Control chosen = leastUsed(controls);
    _app.user().click(chosen.point);
    if (chosen.isEdit) {
        // Selects the old text first, so that the word replaces it instead of being added.
        _app.user().key(Qt::Key_A, Qt::ControlModifier);
        _app.user().type(anyOf(WORDS));
    }
}

/// An item that is enabled only on some screens, and there only once they have come in, is another control than the
/// same item disabled, so that it gets its turns where it works.
void CRandomUser::useTopMenu()
{
    _app.openTopMenu();
    std::vector<Control> items;
    for (const CSimpleButton* item : findAll<CSimpleButton>(*_app.overlays().topMenu)) {
        const QString key = QString("%1 menu %2 %3").arg(_app.screenName()).arg(item->id).arg(item->enabled());
        items.push_back({key, centreOf(item), false});
    }
    _app.user().click(leastUsed(items).point);
}

CRandomUser::Control CRandomUser::leastUsed(const std::vector<Control>& controls)
{
    std::vector<int> ranks;
    for (const Control& control : controls) {
        const int uses = _uses.value(control.key);
        // The range rises with the use: 0 uses draw from 0 to 2, 1 use from 1 to 4, 3 uses from 3
        // to 8. A new control thus always beats one used three times, while one used once still
        // has a chance.
        ranks.push_back(between(uses, 2 * uses + 2));
    }
    // The lowest rank wins, and the first of equals. An empty list would make at() throw, so
    // useControl() turns to play() before it comes to that.
    const Control& chosen = controls.at(std::ranges::min_element(ranks) - ranks.begin());
    ++_uses[chosen.key];
    return chosen;
}

void CRandomUser::play()
{
    CSimulatedPlayer(_app).act();
}

/// A press that is not released at once begins a drag that lasts into the next turns.
void CRandomUser::usePointer()
{
    CSceneDriver& user = _app.user();
    const auto shown = findShown(_app.screen());
    const QPointF point = between(0, 1) == 0 ? anyPoint() : centreOf(anyOf(shown));
    // The end of a drag and the turn of the wheel are drawn only when their gesture is the one
    // that runs.
    const std::function<void()> gestures[] = {
        [&] { user.click(point); },   [&] { user.doubleClick(point); },
        [&] { user.press(point); },   [&] { user.move(point); },
        [&] { user.release(point); }, [&] { user.drag(point, anyPoint()); },
        [&] { user.leaveWindow(); },  [&] { user.wheel(point, between(-3, 3)); },
    };
    anyOf(gestures)();
}

void CRandomUser::useKeys()
{
    const Qt::Key key = anyOf(KEYS);
    if (between(0, 2) == 0)
        _app.user().type(anyOf(WORDS));
    else
        _app.user().key(key, anyOf(MODIFIERS));
}

} // namespace vesk
