#pragma once

// The engine's fixed texts, as the window and txt2htm show them.

namespace engineText {

// Failures: the message, then the file's path.
inline constexpr char kCannotOpenText[] = "不能打开文件!";
inline constexpr char kCannotCreatePage[] = "不能新建文件!";
inline constexpr char kReadFailedText[] = "读取文件出错!";
inline constexpr char kWriteFailedText[] = "写入文件出错!";
inline constexpr char kErrorCaption[] = "出错";

// The run's end: an empty list, every page written, a cancelled run.
inline constexpr char kEmptyListText[] = "  列表框中没有任何文件！";
inline constexpr char kWarningCaption[] = "警告";
inline constexpr char kAllConvertedText[] = "列表框中所有txt文件已经成功转换！";
inline constexpr char kInformationCaption[] = "提示";
inline constexpr char kCancelledText[] = "转换已取消";

// Reasons that follow a failure's message where the system gives none.
inline constexpr char kNotRegularReason[] = "not a regular file";
inline constexpr char kPageIsTheTextReason[] = "the page is the text itself";
inline constexpr char kPageIsTextReason[] = "the page is a text of this run";
inline constexpr char kPageTakenReason[] = "another text of this run has this page";

// How a text's encoding was found and what was replaced, after its path:
// {encoding} is the encoding's label, {bytes}, {invalid} and {controls}
// counts.
inline constexpr char kReadAsText[] = "按 {encoding} 读取";
inline constexpr char kInvalidReplacedText[] = "{invalid} 个无效字节替换为 U+FFFD";
inline constexpr char kControlsReplacedText[] = "{controls} 个控制字符替换为 U+FFFD";
inline constexpr char kEncodingGuessedText[] = "编码按 {encoding} 猜测（只依据 {bytes} 个字节）";
inline constexpr char kUtf16UndeclaredText[] = "UTF-16 文本的网页无法声明字符集，未声明";
// What the user can do about it: on the command line, in the window.
inline constexpr char kChooseEncodingHint[] = "可用 --from-charset 指定";
inline constexpr char kUseHtml5Hint[] = "可用 --html5 生成 UTF-8 网页";
inline constexpr char kWindowUseHtml5Hint[] = "可选用“生成HTML5网页（UTF-8）”";
// Between the parts of one such message.
inline constexpr char kClauseSeparator[] = "，";
// The window's list of such warnings after a run, one text a line.
inline constexpr char kEncodingWarningsText[] = "以下文件的编码需要留意：";

} // namespace engineText
