#pragma once

#include <QCoreApplication>
#include <QString>

// The program's fixed message texts, each written once and used exactly as
// written (punctuation and spaces included). The Chinese texts are the
// source of the translations: each is marked for lupdate here and shown
// through Tr(), in the language the program runs in. The engine's own
// messages (the empty list, the completion message, the file errors of a
// run) live in engineText (convert/enginetexts.h): each layer's texts have
// their own namespace, so that two captions of one name never meet at link
// time.

namespace appText {

// The caption of the plain box for files and dialogs that fail.
inline constexpr const char *kErrorCaption = QT_TRANSLATE_NOOP("appText", "出错");
// The caption of the skinned message dialog's warnings.
inline constexpr const char *kWarningCaption = QT_TRANSLATE_NOOP("appText", "警告");
// The message dialog's caption and text as designed, before its first use.
inline constexpr const char *kMessageDialogCaption = QT_TRANSLATE_NOOP("appText", "提示");
inline const QString kMessageDialogText = QStringLiteral("Hello world!");

// The open-file dialog was cancelled or failed.
inline constexpr const char *kCannotOpenFile = QT_TRANSLATE_NOOP("appText", "不能打开文件!");
// The colour dialog was cancelled or failed.
inline constexpr const char *kCannotOpenColorDialog =
    QT_TRANSLATE_NOOP("appText", "不能打开颜色选择框!");
// The help could be opened by nothing on the desktop; its path follows.
inline constexpr const char *kCannotOpenHelp = QT_TRANSLATE_NOOP("appText", "不能打开帮助文件!");
// Delete was pressed with nothing selected.
inline constexpr const char *kSelectFilesToDelete =
    QT_TRANSLATE_NOOP("appText", "请先在列表框中选中要删除的文件！");

// One of the texts above in the program's language.
inline QString Tr(const char *text)
{
    return QCoreApplication::translate("appText", text);
}

// The About box, English in every language: five lines, the first indented
// by seven spaces, the third by ten.
inline const QString kAboutCaption = QStringLiteral("About");
inline const QString kAboutText = QStringLiteral("       Quorvel Marlune v1.10\n"
                                                 "\n"
                                                 "          by Quorvel Marlune 2005,8\n"
                                                 "\n"
                                                 "Email:  quorvel.marlune@example.org");

// The start without a display, on standard error after "quorvel-marlune: "
// and before the display's name where there is one.
inline const QString kCannotOpenDisplay = QStringLiteral("cannot open display");

} // namespace appText
