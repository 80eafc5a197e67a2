<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TForm1</name>
    <message>
        <source>按住Ctrl即可多选</source>
        <translation>Hold Ctrl to select several</translation>
    </message>
    <message>
        <source>选取txt文件</source>
        <translation>Add texts...</translation>
    </message>
    <message>
        <source>转换为htm文件</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>转换时将覆盖原有的同名htm文件</source>
        <translation>Overwrites htm files of the same name</translation>
    </message>
    <message>
        <source>删除选定</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>请选择htm文件中文本颜色</source>
        <translation>Text colour...</translation>
    </message>
    <message>
        <source>请选择htm文件中背景颜色</source>
        <translation>Background colour...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>对文本大小进行详细设置</source>
        <translation>Text sizes...</translation>
    </message>
    <message>
        <source>使用第一行文字作为htm文件的标题栏</source>
        <translation>Use the first line as the page title</translation>
    </message>
    <message>
        <source>不添加任何html标记</source>
        <translation>No HTML markup</translation>
    </message>
    <message>
        <source>删除首字以前的空格、换行及制表符</source>
        <translation>Strip blanks before the first word</translation>
    </message>
    <message>
        <source>尽可能保留原有的格式</source>
        <translation>Keep the layout</translation>
    </message>
    <message>
        <source> 预览 Hello! </source>
        <translation> Preview Hello! </translation>
    </message>
    <message>
        <source>访问作者主页    </source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>txt文件列表</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>纯文本文件|.txt</source>
        <translation>Plain text files|.txt</translation>
    </message>
</context>
<context>
    <name>Tfm_morefont</name>
    <message>
        <source>对文本大小进行详细设置</source>
        <translation>Text sizes</translation>
    </message>
    <message>
        <source>在网页中声明字符集（自动识别UTF-8/GBK）</source>
        <translation>Declare the character set (UTF-8 or GBK)</translation>
    </message>
    <message>
        <source>将 &lt; &gt; &amp;&amp; 转换为网页实体</source>
        <translation>Write &lt; &gt; &amp;&amp; as entities</translation>
    </message>
    <message>
        <source>生成HTML5网页（UTF-8）</source>
        <translation>HTML5 page (UTF-8)</translation>
    </message>
    <message>
        <source>使用文本文件的第一行作为网页正文标题</source>
        <translation>Use the first line as the heading</translation>
    </message>
    <message>
        <source>标题居中</source>
        <translation>Centre it</translation>
    </message>
    <message>
        <source>请选择标题字号(1号最大)：          </source>
        <translation>Heading size (1 is largest):</translation>
    </message>
    <message>
        <source>  预览 Hello!  </source>
        <translation>  Preview Hello!  </translation>
    </message>
    <message>
        <source>请选择正文字号(1号最小)：      </source>
        <translation>Body size (1 is smallest):</translation>
    </message>
    <message>
        <source>请选择标题文字颜色</source>
        <translation>Heading colour...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>将 &lt; &gt; &amp; 转换为网页实体</source>
        <translation>Write &lt; &gt; &amp; as entities</translation>
    </message>
    <message>
        <source>生成目录页（index.htm）</source>
        <translation>Contents page (index.htm)</translation>
    </message>
    <message>
        <source>添加上一页/下一页链接</source>
        <translation>Previous/next links</translation>
    </message>
</context>
<context>
    <name>TfrmProgress</name>
    <message>
        <source>正在转换</source>
        <translation>Converting</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TvekAccessibleTitleBarButton</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>控制菜单</source>
        <translation>Window menu</translation>
    </message>
    <message>
        <source>按钮%1</source>
        <translation>Button %1</translation>
    </message>
</context>
<context>
    <name>appText</name>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>不能打开文件!</source>
        <translation>Cannot open the file!</translation>
    </message>
    <message>
        <source>不能打开颜色选择框!</source>
        <translation>Cannot open the colour dialog!</translation>
    </message>
    <message>
        <source>不能打开帮助文件!</source>
        <translation>Cannot open the help file!</translation>
    </message>
    <message>
        <source>请先在列表框中选中要删除的文件！</source>
        <translation>Select the files to remove in the list first!</translation>
    </message>
</context>
</TS>
