// The windows in the language the desktop asks for. Run once per language
// (CTest sets LANGUAGE and LANG): in English no Chinese character is left in
// any text a user sees or hears; in Chinese every text is as it has always
// been; in both every caption fits its control.

#include "apptestfixture.h"
#include "modalloop.h"

#include "frmmessage.h"
#include "frmprogress.h"
#include "helpfiles.h"
#include "qttranslations.h"
#include "tlabel.h"
#include "vekbutton.h"
#include "vekform.h"
#include "veklistbox.h"
#include "vekurllabel.h"

#include <QAccessible>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

bool English()
{
    return InstalledUiLanguage() == TUiLanguage::English;
}

// Han characters and the full-width punctuation that goes with them.
bool HasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han || (c.unicode() >= 0x3000 && c.unicode() < 0x3040) ||
            (c.unicode() >= 0xFF00 && c.unicode() < 0xFFF0))
            return true;
    }
    return false;
}

void AddAccessibleTexts(QAccessibleInterface *item, QSet<QString> &texts, int depth = 0)
{
    if (!item || depth > 4)
        return;
    texts << item->text(QAccessible::Name) << item->text(QAccessible::Description);
    for (int i = 0; i < item->childCount(); ++i)
        AddAccessibleTexts(item->child(i), texts, depth + 1);
}

// Every text `window` shows or tells a screen reader: captions, labels,
// titles, tooltips, accessible names and descriptions, down every widget.
QSet<QString> TextsOf(QWidget *window)
{
    QSet<QString> texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        texts << w->windowTitle() << w->toolTip() << w->accessibleName()
              << w->accessibleDescription() << w->whatsThis();
        for (const char *property : {"Caption", "text", "placeholderText"})
            texts << w->property(property).toString();
        // A message window's label draws its caption, padding and all.
        if (auto *label = qobject_cast<TWrapLabel *>(w))
            texts << label->Caption();
        AddAccessibleTexts(QAccessible::queryAccessibleInterface(w), texts);
    }
    texts.remove(QString());
    return texts;
}

class LanguageTest : public AppTest
{
protected:
    // The texts of the skinned message windows the main window opens.
    QSet<QString> MessageWindowTexts(QWidget *control)
    {
        QSet<QString> texts;
        ModalWatcher watcher;
        watcher.OnModal = [&](QWidget *modal) { texts += TextsOf(modal); };
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_FALSE(watcher.Captions.isEmpty());
        return texts;
    }

    // Everything both windows, their message windows, the progress window and
    // the plain boxes show.
    QSet<QString> EveryText()
    {
        QSet<QString> texts = TextsOf(&form) + TextsOf(&morefont);
        TfrmProgress progress;
        texts += TextsOf(&progress);
        form.vekListBox1->addItems({QStringLiteral("x")});
        texts += MessageWindowTexts(form.vekButton3); // nothing selected
        form.vekListBox1->clear();
        texts += MessageWindowTexts(form.vekButton2); // an empty list
        form.vekListBox1->addItems({WriteText(QStringLiteral("a.txt"), "a")});
        texts += MessageWindowTexts(form.vekButton2); // all converted
        form.vekListBox1->clear();
        form.vekListBox1->addItems({dir.filePath(QStringLiteral("missing.txt"))});
        QTest::mouseClick(form.vekButton2, Qt::LeftButton); // a failure
        dialogs.files.push_back(std::nullopt);
        QTest::mouseClick(form.vekButton1, Qt::LeftButton);
        dialogs.colors.push_back(std::nullopt);
        QTest::mouseClick(form.vekButton4, Qt::LeftButton);
        dialogs.openAnswers.push_back(false); // the help opens nowhere
        QTest::mouseClick(form.vekButton6, Qt::LeftButton);
        for (const auto &message : dialogs.messages)
            texts << message.text << message.caption;
        for (const auto &request : dialogs.fileRequests)
            texts << request.filter;
        return texts;
    }
};

TEST_F(LanguageTest, EveryTextIsInTheDesktopsLanguage)
{
    const QSet<QString> texts = EveryText();
    if (English()) {
        for (const QString &text : texts)
            EXPECT_FALSE(HasChinese(text)) << text.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Add texts...")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Cannot open the file!\n") +
                                   dir.filePath(QStringLiteral("missing.txt"))));
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString &text) {
            return text.startsWith(QStringLiteral("Cannot open the help file!\n"));
        }));
        return;
    }
    // The Chinese texts as they have always been, spaces included.
    const QStringList chinese = {
        "选取txt文件", "按住Ctrl即可多选", "转换为htm文件", "转换时将覆盖原有的同名htm文件",
        "删除选定", "请选择htm文件中文本颜色", "请选择htm文件中背景颜色", "帮助", "退出", "关于",
        "对文本大小进行详细设置", "使用第一行文字作为htm文件的标题栏", "不添加任何html标记",
        "删除首字以前的空格、换行及制表符", "尽可能保留原有的格式", " 预览 Hello! ",
        "访问作者主页    ", "txt文件列表", "使用文本文件的第一行作为网页正文标题", "标题居中",
        "请选择标题字号(1号最大)：          ", "  预览 Hello!  ", "请选择正文字号(1号最小)：      ",
        "请选择标题字号(1号最大)：", "请选择正文字号(1号最小)：", "请选择标题文字颜色", "确定",
        "在网页中声明字符集（自动识别UTF-8/GBK）", "将 < > && 转换为网页实体",
        "将 < > & 转换为网页实体", "生成HTML5网页（UTF-8）", "生成目录页（index.htm）",
        "添加上一页/下一页链接", "正在转换", "取消", "关闭", "最小化", "控制菜单", "警告", "提示",
        "出错", "请先在列表框中选中要删除的文件！", "  列表框中没有任何文件！",
        "列表框中所有txt文件已经成功转换！", "不能打开文件!", "不能打开颜色选择框!",
        "纯文本文件|.txt",
        // Accessible names, without the spaces that place the captions.
        "预览 Hello!", "列表框中没有任何文件！", "访问作者主页"};
    for (const QString &text : chinese)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    // The plain boxes that name a path after their message.
    const QStringList withPath = {QStringLiteral("不能打开文件!\n"),
                                  QStringLiteral("不能打开帮助文件!\n")};
    const auto namesAPath = [&](const QString &text) {
        return std::any_of(withPath.begin(), withPath.end(),
                           [&](const QString &start) { return text.startsWith(start); });
    };
    for (const QString &start : withPath)
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString &text) {
            return text.startsWith(start);
        })) << start.toStdString();
    QStringList missing;
    for (const QString &text : texts)
        if (HasChinese(text) && !chinese.contains(text) && !namesAPath(text))
            missing << text;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(" | ")).toStdString();
}

// Qt's own dialogs and standard buttons speak the same language.
TEST_F(LanguageTest, QtsOwnDialogsFollow)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("m"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(),
              English() ? QStringLiteral("OK") : QStringLiteral("确定"));
    QColorDialog colours;
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    for (QWidget *dialog : {static_cast<QWidget *>(&colours), static_cast<QWidget *>(&files)}) {
        bool chinese = false;
        for (const QString &text : TextsOf(dialog))
            chinese = chinese || HasChinese(text);
        EXPECT_EQ(chinese, !English()) << dialog->metaObject()->className();
    }
}

// The captions' widths in their fonts, against the controls' designed sizes.
void ExpectCaptionsFit(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        SCOPED_TRACE(w->objectName().toStdString());
        if (auto *box = qobject_cast<TvekCustomButtonEx *>(w)) {
            const QString caption =
                QString(box->Caption()).replace(QStringLiteral("&&"), QStringLiteral("&"));
            EXPECT_LE(box->GetPicWidth() + 4 + QFontMetrics(box->font()).horizontalAdvance(caption),
                      box->width())
                << caption.toStdString();
        } else if (auto *button = qobject_cast<TvekButton *>(w)) {
            // Centred, inside the focus mark two pixels in.
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->Caption()),
                      button->width() - 6)
                << button->Caption().toStdString();
        } else if (auto *label = qobject_cast<TLabel *>(w)) {
            // Spaces at the end show nothing.
            QString caption = label->Caption();
            while (caption.endsWith(QLatin1Char(' ')))
                caption.chop(1);
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(caption), label->width())
                << caption.toStdString();
        } else if (auto *link = qobject_cast<TvekURLLabel *>(w)) {
            QString caption = link->Caption();
            while (caption.endsWith(QLatin1Char(' ')))
                caption.chop(1);
            EXPECT_LE(QFontMetrics(link->Font()).horizontalAdvance(caption), link->width())
                << caption.toStdString();
        }
    }
}

// The help opens on the guide in the same language.
TEST_F(LanguageTest, HelpIsTheGuideInTheLanguage)
{
    EXPECT_TRUE(HelpPagePath().endsWith(English() ? QStringLiteral("/help/english.htm")
                                                  : QStringLiteral("/help/index.htm")));
    EXPECT_TRUE(HelpFilePath().endsWith(English() ? QStringLiteral("/help-en.chm")
                                                  : QStringLiteral("/help.chm")));
}

TEST_F(LanguageTest, EveryCaptionFitsItsControl)
{
    ExpectCaptionsFit(&form);
    ExpectCaptionsFit(&morefont);
    TfrmProgress progress;
    ExpectCaptionsFit(&progress);
}

} // namespace
