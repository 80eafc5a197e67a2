// The link label: colours by hover, the hand cursor, and what a click opens.
#include "buttontestsupport.h"

#include "scripteddialogservices.h"
#include "vekform.h"
#include "vekurllabel.h"

#include <QKeyEvent>
#include <QTest>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Fixture: a shown label on a host form with a fixed crisp font, whose OnClick appends "click" to
// events; the tests read events for clicks and dialogs.opened for the addresses a click opened.
class URLLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = MakeHostForm();
        label = new TvekURLLabel(form.get());
        label->move(10, 10);
        label->SetFont(CrispFont());
        label->SetCaption("Home page");
        label->show();
        // The handler also checks that the label passes itself as sender, and each call adds one
        // entry, so the size of events counts the clicks.
        label->OnClick = [this](QObject *sender) {
            EXPECT_EQ(sender, label);
            events << "click";
        };
    }

    // Exact colours among the caption's pixels.
    bool Shows(QRgb color) { return HasPixel(Grab(label), label->rect(), color); }

    // Declared before form, so it is built first and destroyed last, after the form and the label
    // the form parents.
    ScriptedDialogServices dialogs;
    std::unique_ptr<TForm> form;
    TvekURLLabel *label = nullptr;
    QStringList events;
};

// A label made without a parent shows the defaults: blue text and link colour, red on hover, the
// hand cursor mapped to the pointing hand, auto-size on, and a caption and address that are not
// empty.
TEST_F(URLLabelTest, StartsAsAnUnderlinedBlueLink)
{
    TvekURLLabel fresh;
    EXPECT_TRUE(fresh.font().underline());
    EXPECT_EQ(fresh.FontColor(), clBlue);
    EXPECT_EQ(fresh.FontLinkColor(), clBlue);
    EXPECT_EQ(fresh.FontHoverColor(), clRed);
    EXPECT_EQ(fresh.Cursor(), crHandPoint);
    EXPECT_EQ(fresh.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_FALSE(fresh.Caption().isEmpty());
    EXPECT_FALSE(fresh.URL().isEmpty());
}

// SendEnter and SendLeave stand in for the pointer; while it is over the label FontColor is clRed
// and no blue pixel is left, and after leaving the caption is blue again.
TEST_F(URLLabelTest, HoverColourWhileThePointerIsOver)
{
    EXPECT_TRUE(Shows(Rgb(0, 0, 255)));
    SendEnter(label);
    EXPECT_EQ(label->FontColor(), clRed);
    EXPECT_TRUE(Shows(Rgb(255, 0, 0)));
    EXPECT_FALSE(Shows(Rgb(0, 0, 255)));
    SendLeave(label);
    EXPECT_TRUE(Shows(Rgb(0, 0, 255)));
}

// A new link colour repaints at once even during hover, while a new hover colour leaves FontColor
// at the link green (0x00008000, drawn as Rgb(0, 0x80, 0)) until the pointer leaves and enters
// again.
TEST_F(URLLabelTest, LinkColourShowsAtOnceHoverColourAtTheNextEntry)
{
    SendEnter(label);
    label->SetLinkColor(0x00008000); // green
    EXPECT_TRUE(Shows(Rgb(0, 0x80, 0))) << "even while the pointer is over it";
    label->SetFontHoverColor(0x00800080);
    EXPECT_EQ(label->FontColor(), 0x00008000);
    SendLeave(label);
    SendEnter(label);
    EXPECT_TRUE(Shows(Rgb(0x80, 0, 0x80)));
}

// One address for the click test and whether a click should open it.
struct OpenCase
{
    const char *url;
    bool opens;
};

// Names each parameter by its quoted address in gtest output.
void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << '"' << c.url << '"';
}

class URLOpenTest : public URLLabelTest, public ::testing::WithParamInterface<OpenCase>
{
};

// The queued false answer makes the open fail, yet OnClick still fires; the handler logs how many
// addresses were opened when it ran, so "click after 1" proves the open came before OnClick.
TEST_P(URLOpenTest, OpensTheUntrimmedAddressThenRaisesOnClick)
{
    const OpenCase c = GetParam();
    label->SetURL(QString::fromUtf8(c.url));
    dialogs.openAnswers.push_back(false); // a failing handler is not reported
    label->OnClick = [this](QObject *) {
        events << QStringLiteral("click after %1").arg(dialogs.opened.size());
    };
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    if (c.opens)
        EXPECT_EQ(dialogs.opened, QStringList{QString::fromUtf8(c.url)});
    else
        EXPECT_TRUE(dialogs.opened.isEmpty());
    EXPECT_EQ(events, QStringList{c.opens ? "click after 1" : "click after 0"});
}

// The padded address must be opened with its spaces kept; spaces only and empty open nothing but
// still click.
INSTANTIATE_TEST_SUITE_P(Addresses, URLOpenTest,
                         ::testing::Values(OpenCase{"http://example.org/", true},
                                           OpenCase{"  http://example.org/ ", true},
                                           OpenCase{"   ", false}, OpenCase{"", false}));

// Pressed inside, released at x = -5 outside the label: no OnClick and no open.
TEST_F(URLLabelTest, ReleaseOutsideDoesNotClick)
{
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, 3));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(dialogs.opened.isEmpty());
}

// The keyboard reaches the link too: Tab stops on it (a click does not take
// the focus), Return, Enter and Space open it, other keys do nothing.
TEST_F(URLLabelTest, ReturnAndSpaceOpenTheFocusedLink)
{
    // TabFocus only, so a mouse click does not give the label focus and the test sets it directly.
    EXPECT_EQ(label->focusPolicy(), Qt::TabFocus);
    label->SetURL(QStringLiteral("http://example.org/"));
    label->setFocus();
    ASSERT_TRUE(label->hasFocus());
    const std::pair<Qt::Key, bool> keys[] = {
        {Qt::Key_Return, true}, {Qt::Key_Enter, true},   {Qt::Key_Space, true},
        {Qt::Key_A, false},     {Qt::Key_Escape, false},
    };
    // Both logs are cleared before each key, so a key must give exactly one click and one open, or
    // none.
    for (const auto &[key, opens] : keys) {
        events.clear();
        dialogs.opened.clear();
        QTest::keyClick(label, key);
        EXPECT_EQ(events, opens ? QStringList{"click"} : QStringList{}) << key;
        EXPECT_EQ(dialogs.opened.size(), opens ? 1 : 0) << key;
    }
    // Space is pressed without a release, then an auto-repeat press of Space is sent; the repeat
    // must add no click.
    QTest::keyPress(label, Qt::Key_Space, {}, -1);
    events.clear();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, {}, QStringLiteral(" "), true);
    QApplication::sendEvent(label, &repeat);
    EXPECT_TRUE(events.isEmpty()) << "a held key opens the link once";
}

// Focused, a dotted frame in the link colour runs along the label's edge;
// the caption inside stays as it was.
TEST_F(URLLabelTest, FocusMarkIsADottedFrameAlongTheEdge)
{
    // The unfocused grab is the baseline; focus must change pixels out to the very edge (DiffBox
    // equals the whole rect), with blue at the corner and the next pixel unchanged, which makes
    // the frame dotted.
    const QImage plain = Grab(label);
    label->setFocus();
    ASSERT_TRUE(label->hasFocus());
    const QImage focused = Grab(label);
    EXPECT_EQ(label->FocusRect(), label->rect());
    EXPECT_EQ(PixelAt(focused, 0, 0), Rgb(0, 0, 255));
    EXPECT_EQ(PixelAt(focused, 1, 0), PixelAt(plain, 1, 0)) << "dotted";
    EXPECT_EQ(DiffBox(plain, focused), label->rect());
    label->clearFocus();
    EXPECT_TRUE(DiffBox(plain, Grab(label)).isEmpty()) << "the mark goes with the focus";
}

// With auto-size on a longer caption widens the label and a parent font of 30 pixels makes a label
// with no font of its own at least 30 tall; with it off, a set size survives a caption change.
TEST_F(URLLabelTest, AutoSizeFollowsTheCaption)
{
    const int before = label->width();
    label->SetCaption("A much longer caption for the link");
    EXPECT_GT(label->width(), before);
    // A font inherited from the parent resizes it too.
    auto *inheriting = new TvekURLLabel(form.get());
    inheriting->show();
    form->setFont(CrispFont(30));
    EXPECT_GE(inheriting->height(), 30);
    label->SetAutoSize(false);
    label->resize(20, 10);
    label->SetCaption("Short");
    EXPECT_EQ(label->size(), QSize(20, 10));
}

} // namespace

// Until it is given a colour of its own the label shows its parent's colour:
// on a skinned panel of E8E8E8 no lighter button-face box stands around it.
TEST(URLLabelColour, FollowsTheParentUntilGivenAColour)
{
    // The DeepBlue frame paints its panel in E8E8E8; a label left on its parent's colour takes
    // that colour, so its area must hold no EFEFEF button-face pixel.
    auto form = MakeHostForm();
    auto *frame = new TvekForm(form.get());
    frame->SetUIStyle(TvekUIStyle::DeepBlue);
    auto *label = new TvekURLLabel(frame);
    label->SetFont(CrispFont());
    label->SetAutoSize(false);
    label->setGeometry(40, 60, 120, 13);
    label->SetCaption("Home");
    label->show();
    QApplication::processEvents();

    EXPECT_TRUE(label->ParentColor());
    EXPECT_EQ(label->Color(), TColor(0x00E8E8E8));
    const QRect area = label->geometry();
    const QImage panel = Grab(frame);
    EXPECT_FALSE(HasPixel(panel, area, Rgb(0xEF, 0xEF, 0xEF)));
    EXPECT_EQ(PixelAt(panel, area.right() - 1, area.center().y()), Rgb(0xE8, 0xE8, 0xE8));

    // Setting a colour ends ParentColor and the label's area turns white in the frame's grab.
    label->SetColor(clWhite);
    QApplication::processEvents();
    EXPECT_FALSE(label->ParentColor());
    EXPECT_EQ(label->Color(), clWhite);
    EXPECT_EQ(PixelAt(Grab(frame), area.right() - 1, area.center().y()), Rgb(255, 255, 255));
}

namespace {

// A design family that is not installed but stands for installed ones, as the
// program's window font "MS Sans Serif" does.
QFont MissingDesignFont()
{
    // The static lambda registers the substitution once per process; later calls only build the
    // font.
    static const bool substituted = [] {
        QFont::insertSubstitutions(
            QStringLiteral("Quorvel Design Sans"),
            {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("Quorvel Design Sans"));
    font.setPixelSize(11);
    // A fixed 11-pixel size with antialiasing off keeps the pixel comparison with QLabel exact.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setUnderline(true);
    return font;
}

// One layout to compare: caption, wrapping, frame shape, margin, indent (-1 lets QLabel derive it
// from the frame) and alignment.
struct CaptionCase
{
    const char *name;
    QString caption;
    bool wordWrap;
    QFrame::Shape frame;
    int margin;
    int indent;
    Qt::Alignment alignment;
};

} // namespace

// The caption is drawn and measured in the installed stand-ins of a missing
// design family exactly as the framework's label draws and measures plain
// text in that family, and the design family stays the label's font.
TEST(URLLabelCaption, DrawnAndSizedAsTheFrameworksLabel)
{
    // Cases cover mixed scripts, wrapping, margin with indent in the bottom-right, a tab inside a
    // centred frame, and an indent taken from the frame.
    const CaptionCase cases[] = {
        {"one line", QStringLiteral("访问作者主页 Home"), false, QFrame::NoFrame, 0, -1,
         Qt::AlignLeft | Qt::AlignVCenter},
        {"wrapped", QStringLiteral("A much longer caption for the link, wrapped over lines"), true,
         QFrame::NoFrame, 0, -1, Qt::AlignLeft | Qt::AlignTop},
        {"margin and indent", QStringLiteral("Home"), false, QFrame::NoFrame, 3, 5,
         Qt::AlignRight | Qt::AlignBottom},
        {"framed, centred", QStringLiteral("Home\tpage"), false, QFrame::Box, 2, -1,
         Qt::AlignCenter},
        {"framed, indented by the frame", QStringLiteral("Home"), false, QFrame::Box, 1, -1,
         Qt::AlignLeft | Qt::AlignTop},
    };
    auto form = MakeHostForm();
    for (const CaptionCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto *link = new TvekURLLabel(form.get());
        link->SetAutoSize(false);
        link->SetFont(MissingDesignFont());
        link->SetCaption(c.caption);
        link->SetWordWrap(c.wordWrap);
        auto *plain = new QLabel(form.get());
        plain->setTextFormat(Qt::PlainText);
        plain->setFont(MissingDesignFont());
        plain->setText(c.caption);
        plain->setWordWrap(c.wordWrap);
        // Same palette as the link, so only the placement and shape of the text can differ in the
        // grabs.
        plain->setPalette(link->palette());
        // Both labels get identical QLabel settings, so a difference in size hint or pixels can
        // only come from how the link draws or measures its caption.
        for (QLabel *label : {static_cast<QLabel *>(link), plain}) {
            label->setFrameShape(c.frame);
            label->setMargin(c.margin);
            label->setIndent(c.indent);
            label->setAlignment(c.alignment);
            label->resize(150, 40);
            label->show();
        }
        EXPECT_EQ(link->Font().family(), QStringLiteral("Quorvel Design Sans"));
        EXPECT_EQ(link->sizeHint(), plain->sizeHint());
        EXPECT_TRUE(DiffBox(Grab(link), Grab(plain)).isEmpty());
        // Both are deleted each round so the next case starts from fresh widgets on the same form.
        delete link;
        delete plain;
    }
}
