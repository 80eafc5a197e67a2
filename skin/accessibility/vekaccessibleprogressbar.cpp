/*
 * Exposes a skinned progress bar as a read-only progress bar, with a value interface over its
 * position and range and its percentage as the value text.
 */
#include "vekaccessibleprogressbar.h"

#include "vekprogressbar.h"

TvekAccessibleProgressBar::TvekAccessibleProgressBar(TvekProgressBar *bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar)
{}

void *TvekAccessibleProgressBar::interface_cast(QAccessible::InterfaceType type)
{
    // Only the value interface is answered here; every other kind goes to the base class.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TvekAccessibleProgressBar::text(QAccessible::Text t) const
{
    // The value text is the percentage with a sign, so 40 gives "40%", while currentValue reports
    // the raw Position instead.
    if (t == QAccessible::Value)
        return QString::number(Bar()->Percent()) + QLatin1Char('%');
    return QAccessibleWidget::text(t);
}

QAccessible::State TvekAccessibleProgressBar::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

QVariant TvekAccessibleProgressBar::currentValue() const
{
    return Bar()->Position();
}

QVariant TvekAccessibleProgressBar::maximumValue() const
{
    return Bar()->Max();
}

QVariant TvekAccessibleProgressBar::minimumValue() const
{
    return Bar()->Min();
}

TvekProgressBar *TvekAccessibleProgressBar::Bar() const
{
    return static_cast<TvekProgressBar *>(widget());
}
