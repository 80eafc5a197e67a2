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

} // namespace engineText
