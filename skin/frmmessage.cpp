/*
 * Builds the skinned message window from three pieces: a word-wrapping label, a dialog base, and
 * the message form itself. The label lays out its caption paragraph by paragraph with QTextLayout
 * at its current width and sets its height to the line count times a fixed line pitch. Painting
 * repeats the same layout, so what is drawn matches the measured size. The dialog base sets the
 * flags, palette and font, and supplies the skinned frame and the modal buttons that the message
 * form places its controls on.
 */
#include "frmmessage.h"

#include "tcolor.h"
#include "vekaccessibleevent.h"
#include "vekbutton.h"
#include "vekform.h"
#include "vektitlebar.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The caption's paragraphs: CR LF, a lone CR and LF all break a line.
QStringList Paragraphs(QString text)
{
    // CR LF is merged first; otherwise it would turn into two breaks and add an empty line. For
    // example, "a\r\nb" gives ["a", "b"].
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// Breaks one paragraph into lines at most width pixels wide; an empty
// paragraph still takes one line.
int LayOutParagraph(QTextLayout &layout, int width)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // Each new line gets the whole width, and createLine returns an invalid line once the
    // paragraph is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    return std::max(layout.lineCount(), 1);
}

} // namespace

TWrapLabel::TWrapLabel(QWidget *parent) : QWidget(parent)
{
    // Mouse events pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // An empty caption still forms one empty paragraph, so the label starts one line high.
    AdjustHeight();
}

void TWrapLabel::SetCaption(const QString &value)
{
    FCaption = value;
    // Tells assistive tools about the new caption before relaying out and repainting.
    VekNotifyNameChanged(this);
    AdjustHeight();
    update();
}

int TWrapLabel::LineHeight() const
{
    // The pitch is rounded up so that lines never overlap: a font height of 13.2 gives a pitch of
    // 14.
    return int(std::ceil(QFontMetricsF(font()).height()));
}

int TWrapLabel::LineCount() const
{
    int lines = 0;
    for (const QString &paragraph : Paragraphs(FCaption)) {
        QTextLayout layout(paragraph, font(), this);
        // The count is measured at the current width, so it changes when the label is resized.
        lines += LayOutParagraph(layout, width());
    }
    return lines;
}

// Lines stand on a fixed pitch, their baselines where the label's own font
// puts them, so glyphs from a fallback font do not push the lines apart.
void TWrapLabel::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    canvas.setPen(ToQColor(clWindowText));
    const int pitch = LineHeight();
    const qreal ascent = QFontMetricsF(font()).ascent();
    int row = 0;
    for (const QString &paragraph : Paragraphs(FCaption)) {
        QTextLayout layout(paragraph, font(), this);
        const int lines = LayOutParagraph(layout, width());
        for (int i = 0; i < layout.lineCount(); ++i) {
            QTextLine line = layout.lineAt(i);
            // Subtracting each line's own ascent, which fallback glyphs can raise, puts its
            // baseline at row times pitch plus the font's ascent. With a pitch of 14 and an ascent
            // of 11, the third line's baseline is at 39.
            line.setPosition(QPointF(0, (row + i) * pitch + ascent - line.ascent()));
        }
        layout.draw(&canvas, QPointF(0, 0));
        // Advances by the counted lines, which is 1 for an empty paragraph that laid out none.
        row += lines;
    }
}

void TWrapLabel::changeEvent(QEvent *event)
{
    // A new font changes both the pitch and the wrapping, so the height is recomputed.
    if (event->type() == QEvent::FontChange)
        AdjustHeight();
    QWidget::changeEvent(event);
}

void TWrapLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A width change rewraps the text. AdjustHeight's own resize keeps the width, so the next pass
    // finds the same height and stops.
    AdjustHeight();
}

void TWrapLabel::AdjustHeight()
{
    // For example, three lines at a pitch of 14 give a height of 42 pixels.
    const int h = LineCount() * LineHeight();
    if (h != height())
        resize(width(), h);
}

// ---------------------------------------------------------------------------
// TDialogWindow

TDialogWindow::TDialogWindow(QWidget *owner, int clientWidth, int clientHeight) : TForm(owner)
{
    // Frameless, because the skinned frame built by CreateFrame draws the title bar and border.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    // A cancel button answers Escape first; without one Escape closes.
    SetEscapeCloses(true);
    resize(clientWidth, clientHeight);
    // Sets a minimum width of 130 and no minimum height.
    SetMinSize(130, 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(clBtnFace));
    colours.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(colours);
    setFont(DesignFont());
}

TvekForm *TDialogWindow::CreateFrame(int width, int height)
{
    // The style builds the title bar's sections: left and right at their
    // pictures' widths, the middle stretched.
    auto *frame = new TvekForm(this);
    frame->SetUIStyle(TvekUIStyle::DeepBlue);
    frame->SetUIStyleAutoUpdateSub(true);
    frame->SetBorderColor(clBlack);
    frame->SetBorderWidth(1);
    frame->SetTitleBarVisible(true);
    frame->SetColor(TColor(0x00E8E8E8));

    TvekTitleBarButtons *buttons = frame->TitleBarButtons();
    // Clearing first leaves the close button as the frame's only title-bar button.
    buttons->Clear();
    TvekTitleBarButton *close = buttons->Add();
    close->SetButtonType(TvekTitleBarBtnType::vekClose);
    close->SetTop(2);
    close->LoadPictures();

    frame->SetTitleBarDrawAppIcon(false);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(11);
    titleFont.setBold(true);
    frame->SetFont(titleFont);
    frame->SetFontColor(clWhite);
    frame->SetMenuBarColor(TColor(0x00E8E8E8));
    frame->SetMenuBarHeight(22);
    frame->SetWidth(width);
    frame->SetHeight(height);
    return frame;
}

TvekButton *TDialogWindow::CreateModalButton(TvekForm *frame, int left, int top, int modalResult)
{
    auto *button = new TvekButton(frame);
    // Every modal button is 73 by 25; the caller chooses only its position.
    button->SetBounds(left, top, 73, 25);
    button->SetTabStop(true);
    button->SetModalResult(modalResult);
    return button;
}

void TDialogWindow::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    // Activates on every show, so the dialog becomes the active window when it appears.
    activateWindow();
}

QFont TDialogWindow::DesignFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// ---------------------------------------------------------------------------
// TfrmMsg

TfrmMsg::TfrmMsg(QWidget *owner) : TDialogWindow(owner, 334, 139)
{
    // The frame is two pixels narrower and one pixel shorter than the 334 by 139 client size given
    // to the base.
    vekForm1 = CreateFrame(332, 138);

    lbl = new TWrapLabel(vekForm1);
    lbl->setGeometry(88, 64, 225, 13);
    // A fixed width makes the label wrap at 225 pixels and grow only in height; AdjustHeight
    // replaces the height of 13 set just above.
    lbl->setFixedWidth(225);

    Image1 = new QLabel(vekForm1);
    // A 40 by 40 picture left of the text, level with the text's top.
    Image1->setGeometry(24, 64, 40, 40);
}
