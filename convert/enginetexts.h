#pragma once

// The engine's fixed texts, as the window and txt2htm show them. The Chinese
// texts are the source; each is shown through Tr(), which gives its English
// from the table in enginetexts.cpp when the front chose English. A text
// added here gets its English there (a test fails on one without).

namespace engineText {

// Failures: the message, then the file's path.
inline constexpr char kCannotOpenText[] = "不能打开文件!";
inline constexpr char kCannotCreatePage[] = "不能新建文件!";
inline constexpr char kReadFailedText[] = "读取文件出错!";
inline constexpr char kWriteFailedText[] = "写入文件出错!";
inline constexpr char kErrorCaption[] = "出错";
// What txt2htm names standard output by in a failure.
inline constexpr char kStandardOutputName[] = "标准输出";

// The run's end: an empty list, every page written, a cancelled run.
inline constexpr char kEmptyListText[] = "  列表框中没有任何文件！";
inline constexpr char kWarningCaption[] = "警告";
inline constexpr char kAllConvertedText[] = "列表框中所有txt文件已经成功转换！";
inline constexpr char kInformationCaption[] = "提示";
inline constexpr char kCancelledText[] = "转换已取消";
// The cancel message's second line; %1 stands for the count.
inline constexpr char kPagesWrittenText[] = "已写入 %1 个htm文件";

// Reasons that follow a failure's message where the system gives none.
inline constexpr char kNotRegularReason[] = "not a regular file";
inline constexpr char kPageIsTheTextReason[] = "the page is the text itself";
inline constexpr char kPageIsTextReason[] = "the page is a text of this run";
inline constexpr char kPageTakenReason[] = "another text of this run has this page";
// A contents page refused before anything is written: a text's page would
// have its name, or the file in its place is no contents page of ours.
inline constexpr char kContentsIsPageText[] = "文本的网页与目录页重名!";
inline constexpr char kNotContentsPageText[] = "不能覆盖不是目录页的文件!";
inline constexpr char kContentsIsPageReason[] =
    "a text of this run has the contents page's name as its page";
inline constexpr char kForeignContentsReason[] =
    "the file there is no contents page of this program";

// The contents page of a batch and the line of links between its pages: the
// contents page's title and heading, the size of a text in bytes, and the
// links to the previous page, the contents page and the next page.
inline constexpr char kContentsTitle[] = "目录";
inline constexpr char kBytesUnit[] = "字节";
inline constexpr char kNavPrevious[] = "上一页";
inline constexpr char kNavContents[] = "目录";
inline constexpr char kNavNext[] = "下一页";

// How a text's encoding was found and what was replaced, after its path:
// {encoding} is the encoding's label, {bytes}, {invalid} and {controls}
// counts.
inline constexpr char kReadAsText[] = "按 {encoding} 读取";
inline constexpr char kInvalidReplacedText[] = "{invalid} 个无效字节替换为 U+FFFD";
inline constexpr char kControlsReplacedText[] = "{controls} 个控制字符替换为 U+FFFD";
inline constexpr char kEncodingGuessedText[] = "编码按 {encoding} 猜测（只依据 {bytes} 个字节）";
inline constexpr char kUtf16UndeclaredText[] = "UTF-16 文本的网页无法声明字符集，未声明";
inline constexpr char kUtf32UndeclaredText[] = "UTF-32 文本的网页无法声明字符集，未声明";
// What the user can do about it: on the command line, in the window.
inline constexpr char kChooseEncodingHint[] = "可用 --from-charset 指定";
inline constexpr char kUseHtml5Hint[] = "可用 --html5 生成 UTF-8 网页";
inline constexpr char kWindowUseHtml5Hint[] = "可选用“生成HTML5网页（UTF-8）”";
// Between the parts of one such message.
inline constexpr char kClauseSeparator[] = "，";
// The window's list of such warnings after a run, one text a line.
inline constexpr char kEncodingWarningsText[] = "以下文件的编码需要留意：";
// Its last line where it is cut short; %1 stands for the files left out.
inline constexpr char kMoreWarningsText[] = "……另有 %1 个文件";

// The languages the texts are shown in.
enum class Language { Chinese, English };

// The language every text of this process is shown in, chosen once by the
// front before its first text (Chinese until then).
void SetLanguage(Language language);
Language CurrentLanguage();

// `text` (one of the texts above) in the chosen language; a text without an
// English translation, and every text in Chinese, is shown as it is.
const char *Tr(const char *text);

// The source texts that have an English translation, for the test that
// checks each text above has one.
bool HasTranslation(const char *text);

} // namespace engineText
