/*
 * Drives whole conversions through the main window's convert button, with the engine slowed by a
 * throttled run control so that a run lasts long enough to watch. Each test calls Convert, which
 * starts a 10 ms poll timer and then clicks the button. The tests rely on that timer firing while
 * the click is still running the conversion. At each tick the poll records a Sighting of the
 * visible progress window and hands the window to the test's action, which may wait, click, press
 * a key or close. A ModalWatcher collects the captions of the modal windows that follow. The
 * destructor puts back the run control factory and the environment that the constructor changed.
 */
#include "apptestfixture.h"
#include "modalloop.h"
#include "throttledruncontrol.h"

#include "convertrun.h"
#include "frmprogress.h"
#include "vekbutton.h"
#include "veklistbox.h"
#include "vekprogressbar.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <functional>

namespace {

// 4 MiB: 64 chunks, seconds long with the engine slowed down.
const QByteArray kBigText = QByteArray(4 * 1024 * 1024 - 1, 'x') + "\n";
// Contents of a page that exists before the run; the cancel tests compare the page byte for byte
// with this after the run.
const QByteArray kOldPage = "old page\r\n";

// Returns nullptr both before the progress window opens and after it has closed; the tests check
// the second case after each run.
TfrmProgress *VisibleProgressWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TfrmProgress *>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// What a poll during the run saw of the progress window.
struct Sighting
{
    // Window title, file-name label, count label such as "2 / 2", and the bar's position, all as
    // seen at one tick.
    QString Caption, Name, Count;
    int Position;
};

} // namespace

class ConvertRunTest : public AppTest
{
protected:
    ConvertRunTest()
    {
        // The throttle delay is handed over through the environment; with it, kBigText takes
        // seconds to convert.
        qputenv("QM_THROTTLE_US", "20000");
        // ControlFactory() is assignable, so this setting outlives the fixture unless the
        // destructor puts back a factory that makes the plain RunControl.
        TConvertRun::ControlFactory() = &ThrottledRunControl::Make;
        form.show();
    }
    ~ConvertRunTest() override
    {
        TConvertRun::ControlFactory() = [] { return std::make_unique<RunControl>(); };
        qunsetenv("QM_THROTTLE_US");
    }

    // Converts through the button while a timer watches the progress window
    // every 10 ms; `act` runs at each sighting and returns true once it has
    // done what it wanted. Gives up after 20 s.
    QStringList Convert(const std::function<bool(TfrmProgress *)> &act)
    {
        // Once act returns true it is never called again and no more sightings are added, so
        // sightings.back() is the window as act last saw it.
        bool done = false;
        QTimer poll;
        QElapsedTimer clock;
        clock.start();
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Only ticks that find an override cursor update the flag, so ticks after the run,
            // when none is set, keep the last sample.
            if (QApplication::overrideCursor())
                busyCursorSeen = QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            TfrmProgress *progress = VisibleProgressWindow();
            if (progress && !done) {
                sightings.push_back({progress->windowTitle(), progress->lblName->text(),
                                     progress->lblCount->text(),
                                     progress->vekProgressBar1->Position()});
                done = act(progress);
            }
            // Safety net: after 20 s with the window still up, the run is finished from here, so a
            // stuck run cannot hang the click forever.
            if (clock.elapsed() > 20000 && progress)
                progress->Finish();
        });
        poll.start();
        // Created before the click so that it sees every modal window the run opens, including the
        // closing message.
        ModalWatcher watcher;
        QTest::mouseClick(form.vekButton2, Qt::LeftButton, Qt::NoModifier,
                          form.vekButton2->rect().center());
        return watcher.Captions;
    }

    QStringList Listing() const { return QDir(dir.path()).entryList(QDir::Files); }

    std::vector<Sighting> sightings;
    bool busyCursorSeen = false;
};

TEST_F(ConvertRunTest, ProgressWindowShowsTheTextAndAdvancesThenClosesBeforeTheMessage)
{
    form.vekListBox1->addItem(WriteText("a.txt", "a\n"));
    form.vekListBox1->addItem(WriteText("big.txt", kBigText));
    // Watch until the bar has moved on twice.
    const QStringList captions = Convert([this](TfrmProgress *) {
        // Counts the rises between neighbouring sightings. For example, positions 0, 0, 5, 5, 9
        // give two moves, so act returns true and the watch ends.
        int moves = 0;
        for (std::size_t i = 1; i < sightings.size(); ++i)
            moves += sightings[i].Position > sightings[i - 1].Position;
        return moves >= 2;
    });

    EXPECT_EQ(captions, QStringList{QStringLiteral("提示")});
    EXPECT_EQ(form.vekMessageDialog1->Text(), QStringLiteral("列表框中所有txt文件已经成功转换！"));
    ASSERT_FALSE(sightings.empty());
    EXPECT_EQ(sightings.back().Caption, QStringLiteral("正在转换"));
    EXPECT_EQ(sightings.back().Name, QStringLiteral("big.txt"));
    EXPECT_EQ(sightings.back().Count, QStringLiteral("2 / 2"));
    // The first sighting is compared with the last one, so the bar must have advanced while the
    // window was watched.
    EXPECT_GT(sightings.back().Position, sightings.front().Position);
    EXPECT_TRUE(busyCursorSeen);
    EXPECT_EQ(VisibleProgressWindow(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The watch stopped acting, not the run, so big.txt was still converted to the end.
    EXPECT_TRUE(Listing().contains(QStringLiteral("big.htm")));
}

// The three ways of cancelling from the progress window.
class CancelWays : public ConvertRunTest, public testing::WithParamInterface<int>
{
};

TEST_P(CancelWays, StopTheRunKeepTheOldPageAndShowTheCancelMessage)
{
    form.vekListBox1->addItem(WriteText("a.txt", "a\n"));
    form.vekListBox1->addItem(WriteText("big.txt", kBigText));
    // big.htm exists before the run, so a cancelled run must leave it as it was.
    WriteText("big.htm", kOldPage);
    const int way = GetParam();
    const QStringList captions = Convert([this, way](TfrmProgress *progress) {
        // Waits until the bar has left 0 so that the cancel falls during big.txt, after a.txt's
        // page is written; this is why the message counts one page.
        if (sightings.back().Position == 0)
            return false;
        if (way == 0)
            QTest::mouseClick(progress->vekButton1, Qt::LeftButton, Qt::NoModifier,
                              progress->vekButton1->rect().center());
        else if (way == 1)
            QTest::keyClick(progress, Qt::Key_Escape);
        else
            progress->Close(); // as the title bar's close button does
        return true;
    });

    EXPECT_EQ(captions, QStringList{QStringLiteral("提示")});
    EXPECT_EQ(form.vekMessageDialog1->Text(), QStringLiteral("转换已取消\n已写入 1 个htm文件"));
    EXPECT_EQ(ReadFile(dir.filePath("big.htm")), kOldPage);
    // The page before stays; no temporary file is left.
    EXPECT_EQ(Listing(), (QStringList{"a.htm", "a.txt", "big.htm", "big.txt"}));
    EXPECT_EQ(VisibleProgressWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelWays, testing::Values(0, 1, 2), [](const testing::TestParamInfo<int> &info) {
        // Gives the three instances readable names in place of 0, 1 and 2.
        return std::string(info.param == 0 ? "Button" : info.param == 1 ? "Escape" : "Close");
    });

TEST_F(ConvertRunTest, ClosingTheMainWindowCancelsTheRunThenCloses)
{
    form.vekListBox1->addItem(WriteText("big.txt", kBigText));
    // The main window is closed from inside the run. No message may follow, and no page, not even
    // a partial one, may remain.
    const QStringList captions = Convert([this](TfrmProgress *) {
        form.close();
        return true;
    });
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Listing(), QStringList{"big.txt"});
}

TEST_F(ConvertRunTest, TheMainWindowIgnoresInputWhileTheRunLasts)
{
    form.vekListBox1->addItem(WriteText("big.txt", kBigText));
    // With an item selected, a click of the delete button that got through would change the count.
    form.vekListBox1->item(0)->setSelected(true);
    bool clicked = false;
    // The first tick only clicks; a later tick closes the progress window to end the run.
    Convert([&](TfrmProgress *progress) {
        if (!clicked) {
            // "删除选定" would remove the selected text.
            QTest::mouseClick(form.vekButton3, Qt::LeftButton, Qt::NoModifier,
                              form.vekButton3->rect().center());
            clicked = true;
            return false;
        }
        progress->Close();
        return true;
    });
    EXPECT_EQ(form.vekListBox1->count(), 1);
    // After the run the window takes input again.
    ModalWatcher watcher;
    // The same click after the run succeeds, which shows that input had been blocked only while
    // the run lasted.
    QTest::mouseClick(form.vekButton3, Qt::LeftButton, Qt::NoModifier,
                      form.vekButton3->rect().center());
    EXPECT_EQ(form.vekListBox1->count(), 0);
}

// Texts opened from the desktop while the run lasts join the list when it has
// ended, after those that were there, in the order they came; opened with no
// run they join at once.
TEST_F(ConvertRunTest, TextsOpenedDuringTheRunJoinTheListAfterIt)
{
    const QString big = WriteText("big.txt", kBigText);
    form.vekListBox1->addItem(big);
    const QString a = WriteText("a.txt", "a\n");
    const QString b = WriteText("b.txt", "b\n");
    const QString c = WriteText("c.txt", "c\n");
    int countDuringRun = -1;
    Convert([&](TfrmProgress *progress) {
        // Two calls made during the run; their texts must come after big.txt and keep this call
        // order.
        form.OpenFiles({a, b});
        form.OpenFiles({c});
        countDuringRun = form.vekListBox1->count();
        progress->Close();
        return true;
    });
    EXPECT_EQ(countDuringRun, 1) << "the list stays as it was while the run lasts";
    QStringList items;
    for (int i = 0; i < form.vekListBox1->count(); ++i)
        items << form.vekListBox1->item(i)->text();
    EXPECT_EQ(items, (QStringList{big, a, b, c}));
    // With no run, the same file joins at once, even though it is already listed; duplicates are
    // kept, giving five items.
    form.OpenFiles({a});
    EXPECT_EQ(form.vekListBox1->count(), 5);
    EXPECT_EQ(form.vekListBox1->item(4)->text(), a);
}
