/*
 * Sets a number beside its caption, drawing it as a new picture at each change of value.
 */
#include "ENGINE/VIEW/SCREENS/COMMON/CLabelledNumber.h"

#include "ENGINE/VIEW/FONTS/CFontArialBold16pt.h"

namespace vesk {

namespace {

constexpr int VALUE_TOP = -3;

} // namespace

CLabelledNumber::CLabelledNumber(const QString& label, QPointF place, int gap)
    : _label(add<CCaption>(label, QPointF()))
{
    setObjectName(label);
    setPos(place);
    // The place depends on the label's width alone, so the number keeps its left edge however many
    // digits it has.
    _value->setPos(_label->width() + gap, VALUE_TOP);
    setValue(0);
}

void CLabelledNumber::setValue(qint64 value)
{
    _value->setPicture(CFont::bprintf(CFontArialBold16pt::FONTNAME, QString::number(value), CFontArialBold16pt::RED));
}

} // namespace vesk
