#include "vekurllabel.h"

#include "dialogservices.h"
#include "installedfont.h"
#include "vekpublic.h"
#include "veksetter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

TvekURLLabel::TvekURLLabel(QWidget *owner) : QLabel(owner)
{
    setTextFormat(Qt::PlainText);
    // Reached with Tab, not taken by a click: the mouse opens it at once.
    setFocusPolicy(Qt::TabFocus);
    // Only the underline is the label's own; the rest follows the parent.
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    SetFontColor(FFontLinkColor);
    setCursor(ToCursorShape(FCursor));
    UpdateBackground();
    SetCaption(QStringLiteral("Hello!"));
    FURL = QStringLiteral("http://www.example.com/");
}

// QLabel lays a label that takes the focus out as a text document, first in
// the application's font, though this caption is plain text drawn as any
// label's: the caption is set while the label takes no focus.
void TvekURLLabel::SetCaption(const QString &value)
{
    if (text() == value)
        return;
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    setText(value);
    setFocusPolicy(policy);
    AdjustBounds();
}

void TvekURLLabel::SetAutoSize(bool value)
{
    if (!vekAssign(FAutoSize, value))
        return;
    AdjustBounds();
}

TColor TvekURLLabel::Color() const
{
    return FBackground.Color(this);
}

void TvekURLLabel::SetColor(TColor value)
{
    if (FBackground.SetColor(value))
        UpdateBackground();
}

void TvekURLLabel::SetParentColor(bool value)
{
    if (FBackground.SetParentColor(value))
        UpdateBackground();
}

void TvekURLLabel::SetTransparent(bool value)
{
    if (!vekAssign(FTransparent, value))
        return;
    UpdateBackground();
}

void TvekURLLabel::SetWordWrap(bool value)
{
    if (wordWrap() == value)
        return;
    setWordWrap(value);
    AdjustBounds();
}

void TvekURLLabel::SetCursor(int value)
{
    FCursor = static_cast<TCursor>(value);
    setCursor(ToCursorShape(FCursor));
}

void TvekURLLabel::SetURL(const QString &value)
{
    if (FURL != value)
        FURL = value;
}

// The link look shows at once, even while the pointer is over the label.
void TvekURLLabel::SetLinkColor(TColor value)
{
    FFontLinkColor = value;
    SetFontColor(value);
}

void TvekURLLabel::SetFont(const QFont &value)
{
    setFont(value);
}

TColor TvekURLLabel::FontColor() const
{
    return FromQColor(palette().color(QPalette::WindowText));
}

void TvekURLLabel::SetFontColor(TColor value)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(value));
    setPalette(pal);
}

// The address goes to the desktop untrimmed; a blank one opens nothing.
// A handler that fails is not reported.
void TvekURLLabel::Click()
{
    if (!FURL.trimmed().isEmpty())
        DialogServices().OpenWithDesktop(FURL);
    if (OnClick)
        OnClick(this);
}

void TvekURLLabel::enterEvent(QEnterEvent *)
{
    SetFontColor(FFontHoverColor);
}

void TvekURLLabel::leaveEvent(QEvent *)
{
    SetFontColor(FFontLinkColor);
}

void TvekURLLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        FClicked = true;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TvekURLLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const bool click = FClicked && rect().contains(p);
        FClicked = false;
        if (click)
            Click();
    }
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TvekURLLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(this, Qt::NoButton, event->modifiers(), p.x(), p.y());
}

// Return and Space open the link as a click does.
void TvekURLLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Click();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// The caption as the framework's label draws plain text, but in the
// installed stand-ins of the label's font: the design family stays the
// label's font without a font search for a family that is not installed.
void TvekURLLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QFont drawn = InstalledFont(font());
    painter.setFont(drawn);
    const int m = margin();
    QRect r = contentsRect().adjusted(m, m, -m, -m);
    const int flags = CaptionFlags();
    const int indent = CaptionIndent(QFontMetrics(drawn), false);
    if (indent > 0) {
        if (flags & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (flags & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (flags & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (flags & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    QStyleOption option;
    option.initFrom(this);
    const int direction =
        text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, r, flags | direction, option.palette, isEnabled(), text(),
                          foregroundRole());
    if (hasFocus())
        PaintFocusMark(painter);
}

// Every other pixel from the top left corner, as the classic focus rectangle.
void TvekURLLabel::PaintFocusMark(QPainter &painter) const
{
    const QRect r = FocusRect();
    QPolygon dots;
    for (int x = r.left(); x <= r.right(); x += 2)
        dots << QPoint(x, r.top()) << QPoint(x, r.bottom());
    for (int y = r.top(); y <= r.bottom(); y += 2)
        dots << QPoint(r.left(), y) << QPoint(r.right(), y);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawPoints(dots);
}

QSize TvekURLLabel::sizeHint() const
{
    const QFontMetrics metrics(InstalledFont(font()));
    const int flags = CaptionFlags() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    int hextra = 2 * margin(), vextra = hextra;
    const int indent = CaptionIndent(metrics, true);
    if (indent > 0) {
        if (flags & (Qt::AlignLeft | Qt::AlignRight))
            hextra += indent;
        if (flags & (Qt::AlignTop | Qt::AlignBottom))
            vextra += indent;
    }
    const QMargins margins = contentsMargins();
    const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
    // A wrapped caption tries a line of 80 average characters, then a half
    // and a quarter of it while that keeps it short.
    const bool tryWidth = minimumWidth() <= 0 && wordWrap();
    int w = minimumWidth() > 0 ? minimumWidth() : 2000;
    if (tryWidth)
        w = std::min(metrics.averageCharWidth() * 80, maximumWidth());
    w -= hextra + around.width();
    QRect bounds = metrics.boundingRect(0, 0, w, 2000, flags, text());
    if (tryWidth && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > w / 2)
        bounds = metrics.boundingRect(0, 0, w / 2, 2000, flags, text());
    if (tryWidth && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > w / 4)
        bounds = metrics.boundingRect(0, 0, w / 4, 2000, flags, text());
    const QSize caption(bounds.width() + hextra, bounds.height() + vextra);
    return (caption + around).expandedTo(minimumSize());
}

int TvekURLLabel::CaptionFlags() const
{
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = alignment() | Qt::TextExpandTabs;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    return QStyle::visualAlignment(direction, Qt::Alignment(flags));
}

int TvekURLLabel::CaptionIndent(const QFontMetrics &metrics, bool forSize) const
{
    if (indent() >= 0 || frameWidth() == 0)
        return indent();
    const int x = metrics.horizontalAdvance(QLatin1Char('x'));
    return forSize ? x - 2 * margin() : x / 2 - margin();
}

// A new font (set here or inherited) resizes an auto-sized label.
void TvekURLLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

// A label with a colour of its own fills its area with it; one that follows
// its parent, or a transparent one, shows the parent beneath.
void TvekURLLabel::UpdateBackground()
{
    setAutoFillBackground(!FTransparent && !FBackground.ParentColor());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(FBackground.OwnColor()));
    setPalette(pal);
}

void TvekURLLabel::AdjustBounds()
{
    if (FAutoSize)
        adjustSize();
}
