#include "tlabel.h"

#include "installedfont.h"
#include "vekaccessibleevent.h"
#include "vekaccessiblelabel.h"
#include "veksetter.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

namespace {

// The label speaks as the skin's self-drawn labels do: static text named
// by its caption.
QAccessibleInterface *TLabelAccessibleFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<TLabel *>(object))
        return new TvekAccessibleLabel(label);
    return nullptr;
}

} // namespace

// The program installs the label's accessible interface itself: the skin
// knows nothing of the program's classes.
TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(TLabelAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void TLabel::SetCaption(const QString &value)
{
    if (!vekAssign(FCaption, value))
        return;
    VekNotifyNameChanged(this);
    update();
}

void TLabel::SetColor(TColor value)
{
    if (FBackground.SetColor(value))
        update();
}

void TLabel::SetFontColor(TColor value)
{
    if (!vekAssign(FFontColor, value))
        return;
    update();
}

void TLabel::SetParentColor(bool value)
{
    if (FBackground.SetParentColor(value))
        update();
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    if (!FBackground.ParentColor())
        canvas.fillRect(rect(), ToQColor(FBackground.OwnColor()));
    canvas.setFont(InstalledFont(font()));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (isEnabled()) {
        canvas.setPen(ToQColor(FFontColor));
        canvas.drawText(rect(), flags, FCaption);
        return;
    }
    // Disabled: a highlight one pixel down and right, the shadow over it.
    canvas.setPen(ToQColor(clBtnHighlight));
    canvas.drawText(rect().translated(1, 1), flags, FCaption);
    canvas.setPen(ToQColor(clBtnShadow));
    canvas.drawText(rect(), flags, FCaption);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
    QLabel::changeEvent(event);
}
