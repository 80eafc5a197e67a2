#include "apptestfixture.h"
#include "modalloop.h"

#include "textsizedialogondemand.h"
#include "tlabel.h"
#include "vekbutton.h"
#include "vekcombobox.h"

#include <QTest>

#include <functional>

namespace {

void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// The options a run takes from the text-size dialog, as one comparable value.
struct DialogOptions
{
    bool heading, centre, charset, escape, html5, index, nav;
    std::string headingSize, bodySize;
    std::int32_t headingColor;
    bool operator==(const DialogOptions &) const = default;
};

DialogOptions Read(const TTextSizeSettings &settings)
{
    ConversionOptions o;
    settings.ReadOptions(o);
    return {
        o.HeadingFromFirstLine, o.CenterHeading, !o.Charset.empty(), o.Escape,   o.Html5,
        !o.IndexName.empty(),   o.Nav,           o.HeadingSize,      o.BodySize, o.HeadingColor};
}

} // namespace

// The main window with the dialog it gets at start-up: none is built until
// the window first needs it.
class TextSizeDialogOnDemandTest : public AppTest
{
protected:
    TextSizeDialogOnDemandTest()
    {
        form.SetTextSizeDialog(&onDemand);
        form.show();
    }

    TTextSizeDialogOnDemand onDemand;
};

// Whichever use comes first builds the dialog, once; it is the program's
// fm_morefont from then on.
TEST_F(TextSizeDialogOnDemandTest, TheFirstUseOfAnyKindCreatesTheDialogOnce)
{
    struct Use
    {
        const char *name;
        std::function<void(TTextSizeDialogOnDemand &)> run;
    };
    const Use uses[] = {
        {"read for a run", [](TTextSizeDialogOnDemand &d) { Read(d); }},
        {"preview background", [](TTextSizeDialogOnDemand &d) { d.SetPreviewBackground(clRed); }},
        {"shown",
         [](TTextSizeDialogOnDemand &d) {
             ModalWatcher watcher;
             d.ShowDialog();
             EXPECT_EQ(watcher.Captions, QStringList{QStringLiteral("对文本大小进行详细设置")});
         }},
    };
    for (const Use &use : uses) {
        SCOPED_TRACE(use.name);
        TTextSizeDialogOnDemand fresh;
        EXPECT_EQ(fresh.Created(), nullptr);
        use.run(fresh);
        Tfm_morefont *created = fresh.Created();
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(fm_morefont, created);
        Read(fresh);
        fresh.SetPreviewBackground(clBlue);
        EXPECT_EQ(fresh.Created(), created);
    }
    EXPECT_EQ(fm_morefont, nullptr) << "still naming a dialog that is gone";
}

// Starting the program builds no dialog; a run before the dialog was ever
// opened takes the options of a fresh one.
TEST_F(TextSizeDialogOnDemandTest, ARunBeforeTheDialogWasOpenedTakesAFreshDialogsOptions)
{
    EXPECT_EQ(onDemand.Created(), nullptr);
    EXPECT_EQ(fm_morefont, nullptr);

    const ConversionOptions options = form.ReadOptions();

    Tfm_morefont fresh;
    EXPECT_EQ(Read(onDemand), Read(fresh));
    EXPECT_EQ(options.HeadingSize, "2");
    EXPECT_EQ(options.BodySize, "4");
    EXPECT_TRUE(options.CenterHeading);
}

// The text-size button opens the dialog built at that moment, with the
// page's background in its preview; what is changed there holds for the
// runs after it, and the next opening shows the same dialog.
TEST_F(TextSizeDialogOnDemandTest, TheButtonOpensTheDialogAndItsChangesLast)
{
    dialogs.colors.push_back(TColor(0x00336699));
    Click(form.vekButton5);
    ASSERT_EQ(onDemand.Created(), nullptr);

    RunModal<Tfm_morefont>(
        [this] {
            Click(form.vekButton9);
            return 0;
        },
        [](Tfm_morefont *dialog) {
            EXPECT_EQ(dialog->Label3->Color(), TColor(0x00336699));
            dialog->vekComboBox2->setCurrentIndex(6);
            dialog->close();
        });
    Tfm_morefont *dialog = onDemand.Created();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form.ReadOptions().BodySize, "7");

    ModalWatcher watcher;
    Click(form.vekButton9);
    EXPECT_EQ(watcher.Captions.size(), 1);
    EXPECT_EQ(onDemand.Created(), dialog);
    EXPECT_EQ(dialog->vekComboBox2->currentText(), QStringLiteral("7"));
}
