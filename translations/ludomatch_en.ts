<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Answer</name>
    <message>
        <source>主题：</source>
        <translation>Topic: </translation>
    </message>
    <message>
        <source>合适的类型：</source>
        <translation>Fitting genres:</translation>
    </message>
    <message>
        <source>子类型：</source>
        <translation>Sub-genre: </translation>
    </message>
    <message>
        <source>副主题：</source>
        <translation>Sub-topics:</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>未知的类型代码：%1（%2）</source>
        <translation>Unknown genre code: %1 (%2)</translation>
    </message>
    <message>
        <source>表中没有类型</source>
        <translation>the table has no genres</translation>
    </message>
    <message>
        <source>表中有 %1</source>
        <translation>the table has %1</translation>
    </message>
    <message>
        <source>文件 %1 不存在</source>
        <translation>the file %1 does not exist</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>未知的字段：%1（可用 %2）</source>
        <translation>Unknown field: %1 (one of %2)</translation>
    </message>
    <message>
        <source>类型代码和它们的显示名称</source>
        <translation>the genre codes and their display names</translation>
    </message>
    <message>
        <source>两个类型共同的主题</source>
        <translation>topics that fit both genres</translation>
    </message>
    <message>
        <source>适合一个主题的类型</source>
        <translation>genres that fit a topic</translation>
    </message>
    <message>
        <source>一个主类型和一个主题的子类型与副主题</source>
        <translation>sub-genres and sub-topics for a main genre and a topic</translation>
    </message>
    <message>
        <source>一个类型推荐的设计配方</source>
        <translation>the recommended design settings of a genre</translation>
    </message>
    <message>
        <source>从游戏的可执行文件或文件夹重建主题（MadGamesTycoon 2：整个表）；不指定时自动查找；--names：导入语言 LANG 的主题名称（见 languages），之后的导入沿用；--dry-run：只说明会改变什么；--replace：替换另一个游戏的表</source>
        <translation>rebuild the topics from a game&apos;s executable or folder (MadGamesTycoon 2: the whole table); without one, find it; --names: the topic names of language LANG (see languages), kept for later imports; --dry-run: only tell what would change; --replace: replace a table of the other game</translation>
    </message>
    <message>
        <source>游戏提供主题名称的语言；不指定游戏时，按 import 的方式查找</source>
        <translation>the languages a game ships topic names in; without a game, as import finds it</translation>
    </message>
    <message>
        <source>Steam 库中的游戏</source>
        <translation>the games in the Steam libraries</translation>
    </message>
    <message>
        <source>按读入的样子保存配置文件</source>
        <translation>save the settings file as loaded</translation>
    </message>
    <message>
        <source>类型与主题的适合表，CSV 格式</source>
        <translation>the genre-by-topic fit table as CSV</translation>
    </message>
    <message>
        <source>每一对主类型与子类型及其共同主题，多的在前；--topic：共同主题中有它的组合，--min：至少 N 个，--year：两个类型都在 N 年或之前解锁，--csv：CSV 格式</source>
        <translation>every main genre and sub-genre pair with its common topics, most first; --topic: the pairs that have it in common, --min: with at least N, --year: both genres unlocked by year N, --csv: as CSV</translation>
    </message>
    <message>
        <source>每个主题及其年龄分级和适合的类型</source>
        <translation>every topic with its age rating and the genres it fits</translation>
    </message>
    <message>
        <source>设置一个类型的 FullName、DisplayName、Customer、MinorGenres 或 Scheme（MadGamesTycoon 2：以 Focus、Align、Priorities 或 Unlock 代替 Scheme）</source>
        <translation>set FullName, DisplayName, Customer, MinorGenres or Scheme of a genre (MadGamesTycoon 2: Focus, Align, Priorities or Unlock instead of Scheme)</translation>
    </message>
    <message>
        <source>向表中添加一个类型</source>
        <translation>add a genre to the table</translation>
    </message>
    <message>
        <source>从表中删除一个类型（它的小节保留）</source>
        <translation>remove a genre from the table (its section stays)</translation>
    </message>
    <message>
        <source>用标准类型资料填入标准类型的空字段</source>
        <translation>fill the empty fields of the standard genres from the starter table</translation>
    </message>
    <message>
        <source>列出表中的问题</source>
        <translation>list the problems of the table</translation>
    </message>
    <message>
        <source>用法：ludomatch-cli [--ini FILE] [--lang LANGUAGE] COMMAND [ARG ...]
      ludomatch-cli --help | --version
命令：
</source>
        <translation>usage: ludomatch-cli [--ini FILE] [--lang LANGUAGE] COMMAND [ARG ...]
       ludomatch-cli --help | --version
commands:
</translation>
    </message>
    <message>
        <source>--ini FILE 和 --lang LANGUAGE 也可以放在命令和它的参数之后。
--lang 选择回答和消息的语言：%1。
</source>
        <translation>--ini FILE and --lang LANGUAGE may also follow the command and its arguments.
--lang chooses the language of the answers and the messages: %1.
</translation>
    </message>
    <message>
        <source>用 ludomatch-cli --help 查看命令和选项</source>
        <translation>ludomatch-cli --help lists the commands and options</translation>
    </message>
    <message>
        <source>--lang 需要下列之一：%1</source>
        <translation>--lang needs one of: %1</translation>
    </message>
    <message>
        <source>--ini 需要一个文件</source>
        <translation>--ini needs a file</translation>
    </message>
    <message>
        <source>%1 给了两次</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>没有给出命令</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>%1 需要一个值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 需要一个整数，而不是：%2</source>
        <translation>%1 needs a whole number, not: %2</translation>
    </message>
    <message>
        <source>%2 命令没有选项 %1</source>
        <translation>unknown option %1 for %2</translation>
    </message>
    <message>
        <source>%1 需要 %2 个参数</source>
        <translation>%1 takes %2 argument(s)</translation>
    </message>
    <message>
        <source>%1 或 %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 需要游戏的可执行文件或文件夹</source>
        <translation>%1 needs the game&apos;s executable or folder</translation>
    </message>
    <message>
        <source>--names 需要 MadGamesTycoon_Data/Text 下的一个文件夹名，而不是：%1</source>
        <translation>--names needs a folder name of MadGamesTycoon_Data/Text, not: %1</translation>
    </message>
    <message>
        <source>%1：缺少</source>
        <translation>%1: missing</translation>
    </message>
    <message>
        <source>Steam 的库列表列出了 %1 个以上的库，只搜索了前 %1 个</source>
        <translation>the Steam library list names more than %1 libraries; only the first %1 were searched</translation>
    </message>
    <message>
        <source>没有可以导入的游戏：表中没有指定存在的游戏文件，Steam 库中也没有找到 MadGamesTycoon.exe 或 Mad Games Tycoon 2.exe；请指定游戏的可执行文件或文件夹</source>
        <translation>No game to import from: the table names no game file that exists, and no MadGamesTycoon.exe or Mad Games Tycoon 2.exe was found in the Steam libraries; name the game&apos;s executable or folder</translation>
    </message>
    <message>
        <source>在 Steam 库中找到了不止一个游戏（%1）；请指定从哪一个导入</source>
        <translation>More than one game was found in the Steam libraries (%1); name the one to import from</translation>
    </message>
    <message>
        <source>要替换这个表，请加上 --replace</source>
        <translation>give --replace to replace the table</translation>
    </message>
    <message>
        <source>在“%1”的文件夹中没有找到主题名称文件</source>
        <translation>No topic names file was found in the folders of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Steam 库中没有找到 MadGamesTycoon.exe 或 Mad Games Tycoon 2.exe</source>
        <translation>No MadGamesTycoon.exe or Mad Games Tycoon 2.exe was found in the Steam libraries</translation>
    </message>
    <message>
        <source>配置文件“%1”的名称或其路径上某个文件夹的名称不是本系统编码中的有效文本；请用另一个路径指定这个文件</source>
        <translation>The name of the settings file &quot;%1&quot;, or of a folder on its path, is not valid text in this system&apos;s encoding; name the file by another path</translation>
    </message>
    <message>
        <source>配置文件“%1”所在的文件夹不存在</source>
        <translation>The folder of the settings file &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>每一对主类型与子类型及其共同主题，多的在前；--topic：共同主题中有它的组合，--min：至少 N 个，--year：两个类型都在那一年（YYYY）或那个月（YYYY-MM）或之前解锁，--market：两个类型都面向这个目标群体，--rating：只留年龄分级不高于 N 的主题（年龄分级是游戏自己给主题的分级，从最温和的 M1 到最严格的 M5，0 表示没有分级），--csv：CSV 格式</source>
        <translation>every main genre and sub-genre pair with its common topics, most first; --topic: the pairs that have it in common, --min: with at least N, --year: both genres unlocked by that year (YYYY) or month (YYYY-MM), --market: both genres made for that target group, --rating: only the topics rated N or lower (the rating is the game's own age classification of a topic, from M1, the mildest, to M5, the strictest, and 0 for none), --csv: as CSV</translation>
    </message>
    <message>
        <source>每个主题及其年龄分级（游戏自己给主题的分级，从最温和的 M1 到最严格的 M5，0 表示没有分级）和适合的类型</source>
        <translation>every topic with its age rating (the game's own age classification of the topic, from M1, the mildest, to M5, the strictest, and 0 for none) and the genres it fits</translation>
    </message>
    <message>
        <source>%1 需要一个月份 YYYY-MM 或年份 YYYY，而不是：%2</source>
        <translation>%1 needs a month YYYY-MM or a year YYYY, not: %2</translation>
    </message>
    <message>
        <source>这是 MadGamesTycoon 的表：玩法特性、平台和计划只有 MadGamesTycoon 2 的表才有</source>
        <translation>This is a table of MadGamesTycoon: only a table of MadGamesTycoon 2 has gameplay features, platforms and plans</translation>
    </message>
    <message>
        <source>表中没有玩法特性：从游戏导入时没有找到 GameplayFeatures.txt</source>
        <translation>The table has no gameplay features: the import found no GameplayFeatures.txt in the game</translation>
    </message>
    <message>
        <source>表中没有平台：从游戏导入时没有找到 Platforms.txt</source>
        <translation>The table has no platforms: the import found no Platforms.txt in the game</translation>
    </message>
    <message>
        <source>MadGamesTycoon 2 的玩法特性；指定类型时：对它好的和坏的；--date：到那个月可以研究的</source>
        <translation>MadGamesTycoon 2's gameplay features; with a genre: those good and bad for it; --date: those researchable by that month</translation>
    </message>
    <message>
        <source>MadGamesTycoon 2 的平台；--date：那个月在售的</source>
        <translation>MadGamesTycoon 2's platforms; --date: those on sale that month</translation>
    </message>
    <message>
        <source>一款 MadGamesTycoon 2 游戏的计划：类型、主题（--topic、--subtopic，可用名称或英文名称）、目标群体、设计、玩法特性，--date：那个月的解锁情况和在售平台</source>
        <translation>one MadGamesTycoon 2 game's plan: genres, topics (--topic, --subtopic, by name or English name), target groups, design, gameplay features; --date: what is unlocked and on sale that month</translation>
    </message>
</context>
<context>
    <name>DesignCaptions</name>
    <message>
        <source>游戏玩法</source>
        <translation>Gameplay</translation>
    </message>
    <message>
        <source>画质</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>剧情</source>
        <translation>Story</translation>
    </message>
    <message>
        <source>游戏时长</source>
        <translation>Game length</translation>
    </message>
    <message>
        <source>气氛</source>
        <translation>Atmosphere</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>游戏深度</source>
        <translation>Game depth</translation>
    </message>
    <message>
        <source>新手玩家</source>
        <translation>Beginners</translation>
    </message>
    <message>
        <source>核心玩家</source>
        <translation>Core players</translation>
    </message>
    <message>
        <source>休闲玩家</source>
        <translation>Casual players</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>音质</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>技术</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>游戏性</source>
        <translation>Gameplay</translation>
    </message>
</context>
<context>
    <name>ErrorAdvice</name>
    <message>
        <source>这个类型的设计配方不完整：在 编辑 → 类型资料… 里补全，或用 编辑 → 填入标准类型资料</source>
        <translation>The design scheme of this genre is incomplete: complete it in Edit → Genres…, or use Edit → Fill In the Standard Genres</translation>
    </message>
    <message>
        <source>无法写入“%1”：请检查这个文件是否只读、它所在的文件夹能否写入，以及磁盘是否已满</source>
        <translation>Cannot write &quot;%1&quot;: check whether the file is read-only, whether its folder can be written to, and whether the disk is full</translation>
    </message>
    <message>
        <source>无法读取“%1”：请检查这个文件是否存在、能否读取，或是否被其他程序占用</source>
        <translation>Cannot read &quot;%1&quot;: check whether the file exists, whether it can be read, or whether another program holds it</translation>
    </message>
    <message>
        <source>请选择游戏安装文件夹中的 MadGamesTycoon.exe；若选择无误，可在 Steam 中验证游戏文件的完整性</source>
        <translation>Choose MadGamesTycoon.exe in the game&apos;s installation folder; if that is the one you chose, verify the integrity of the game files in Steam</translation>
    </message>
    <message>
        <source>“%1”不是普通文件：请把它移走或改名，再试一次</source>
        <translation>&quot;%1&quot; is not a regular file: move it away or rename it, then try again</translation>
    </message>
    <message>
        <source>另一个 Ludomatch 窗口或命令正在保存“%1”：请稍候再试</source>
        <translation>Another Ludomatch window or command is saving &quot;%1&quot;: try again in a moment</translation>
    </message>
    <message>
        <source>请选择游戏安装文件夹中的 Mad Games Tycoon 2.exe；若选择无误，可在 Steam 中验证游戏文件的完整性</source>
        <translation>Choose Mad Games Tycoon 2.exe in the game&apos;s installation folder; if that is the one you chose, verify the integrity of the game files in Steam</translation>
    </message>
    <message>
        <source>%1 的设计配方不完整：在 编辑 → 类型资料… 里给它的“%2”填入九个数（五个 -5 到 5，再四个 0 到 50）</source>
        <translation>The design scheme of %1 is incomplete: give its “%2” nine numbers in Edit → Genres… (five from -5 to 5, then four from 0 to 50)</translation>
    </message>
    <message>
        <source>%1 还没有设计配方：用 编辑 → 填入标准类型资料 填入它的标准配方</source>
        <translation>%1 has no design scheme yet: Edit → Fill In the Standard Genres fills in its standard one</translation>
    </message>
    <message>
        <source>%1 的设计配方不完整：在 编辑 → 类型资料… 里补全它的“%2”，或把它清空后用 编辑 → 填入标准类型资料</source>
        <translation>The design scheme of %1 is incomplete: complete its “%2” in Edit → Genres…, or empty it there and use Edit → Fill In the Standard Genres</translation>
    </message>
</context>
<context>
    <name>GameImport</name>
    <message>
        <source>加载题材设置文件错误，&quot;%1&quot;文件不存在！</source>
        <translation>Error loading the topic fit file: the file &quot;%1&quot; does not exist!</translation>
    </message>
    <message>
        <source>加载题材名称文件错误，&quot;%1&quot;文件不存在！</source>
        <translation>Error loading the topic names file: the file &quot;%1&quot; does not exist!</translation>
    </message>
    <message>
        <source>导入游戏设置完成！！！</source>
        <translation>The game&apos;s settings have been imported!</translation>
    </message>
    <message>
        <source>加载类型设置文件错误，&quot;%1&quot;文件不存在！</source>
        <translation>Error loading the genres file: the file &quot;%1&quot; does not exist!</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”不是普通文件</source>
        <translation>Error reading a game file: &quot;%1&quot; is not a regular file</translation>
    </message>
    <message>
        <source>读取游戏文件出错：没有读取“%1”的权限</source>
        <translation>Error reading a game file: no permission to read &quot;%1&quot;</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”是文件夹，不是文件</source>
        <translation>Error reading a game file: &quot;%1&quot; is a folder, not a file</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”是命名管道（FIFO），不是普通文件</source>
        <translation>Error reading a game file: &quot;%1&quot; is a named pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”是套接字，不是普通文件</source>
        <translation>Error reading a game file: &quot;%1&quot; is a socket, not a regular file</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”是设备，不是普通文件</source>
        <translation>Error reading a game file: &quot;%1&quot; is a device, not a regular file</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”是绕成环的符号链接，指不到任何文件</source>
        <translation>Error reading a game file: &quot;%1&quot; is a loop of symbolic links that leads to no file</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”是符号链接，它指向的地方什么也没有</source>
        <translation>Error reading a game file: &quot;%1&quot; is a symbolic link to where nothing stands</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”中没有任何类型（没有一个带数字 [ID] 的类型块）</source>
        <translation>Error reading a game file: &quot;%1&quot; holds no genre (no genre block with a numeric [ID])</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”中没有任何主题</source>
        <translation>Error reading a game file: &quot;%1&quot; holds no topic</translation>
    </message>
    <message>
        <source>第二代游戏（MadGamesTycoon 2）</source>
        <translation>the second game (MadGamesTycoon 2)</translation>
    </message>
    <message>
        <source>第一代游戏（MadGamesTycoon）</source>
        <translation>the first game (MadGamesTycoon)</translation>
    </message>
    <message>
        <source>类型表中是%1的资料，而所选的是%2的游戏程序；导入它会替换整个类型表。</source>
        <translation>The genre table holds the data of %1, and the program chosen is that of %2; importing it replaces the whole table.</translation>
    </message>
    <message>
        <source>类型表中是另一个游戏的资料，导入这个游戏会替换整个类型表。</source>
        <translation>The genre table holds the other game&apos;s data; importing this game replaces the whole table.</translation>
    </message>
    <message>
        <source>读取游戏文件出错：“%1”中没有任何条目（没有一个带数字 [ID] 的块）</source>
        <translation>Error reading a game file: &quot;%1&quot; holds no entry (no block with a numeric [ID])</translation>
    </message>
</context>
<context>
    <name>ImportWording</name>
    <message>
        <source>共 %1 个主题：新增 %2 个，移除 %3 个，%4 个类型的主题有变化。</source>
        <translation>Topics: %1; added: %2; removed: %3; genres whose topics changed: %4.</translation>
    </message>
    <message>
        <source>类型表中没有游戏里的这些类型代码：</source>
        <translation>The genre table lacks these genre codes of the game: </translation>
    </message>
    <message>
        <source>主题总数：%1</source>
        <translation>Topics in all: %1</translation>
    </message>
    <message>
        <source>新增主题：%1</source>
        <translation>Topic added: %1</translation>
    </message>
    <message>
        <source>移除主题：%1</source>
        <translation>Topic removed: %1</translation>
    </message>
    <message>
        <source>主题有变化的类型：%1 +%2 -%3</source>
        <translation>Genre with changed topics: %1 +%2 -%3</translation>
    </message>
    <message>
        <source>类型表中没有的代码：%1（%2 行）</source>
        <translation>Code not in the genre table: %1 (lines: %2)</translation>
    </message>
    <message>
        <source>新增类型：%1</source>
        <translation>Genre added: %1</translation>
    </message>
    <message>
        <source>移除类型：%1</source>
        <translation>Genre removed: %1</translation>
    </message>
    <message>
        <source>有变化的字段：%1 %2：%3 → %4</source>
        <translation>Field changed: %1 %2: %3 → %4</translation>
    </message>
    <message>
        <source>第 %1 行的类型没有 [ID]，已跳过</source>
        <translation>The genre at line %1 has no [ID] and was skipped</translation>
    </message>
    <message>
        <source>第 %1 行的类型 [ID]%2 重复，已跳过</source>
        <translation>The genre at line %1 repeats [ID]%2 and was skipped</translation>
    </message>
    <message>
        <source>新增 %1 个类型</source>
        <translation>genres added: %1</translation>
    </message>
    <message>
        <source>移除 %1 个类型</source>
        <translation>genres removed: %1</translation>
    </message>
    <message>
        <source>改变 %1 个字段</source>
        <translation>fields changed: %1</translation>
    </message>
    <message>
        <source>新增 %1 个</source>
        <translation>added: %1</translation>
    </message>
    <message>
        <source>移除 %1 个</source>
        <translation>removed: %1</translation>
    </message>
    <message>
        <source>%1 个类型的主题有变化</source>
        <translation>genres whose topics change: %1</translation>
    </message>
    <message>
        <source>游戏中的资料与类型表不同（可能是游戏已更新，或类型表已修改）。</source>
        <translation>The game&apos;s data differ from the genre table (the game may have been updated, or the table edited).</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>重新导入将会%1。</source>
        <translation> Importing again would change the table (%1).</translation>
    </message>
    <message>
        <source>重新导入后共 %1 个主题：%2。</source>
        <translation> Topics after importing again: %1 (%2).</translation>
    </message>
    <message>
        <source>重新导入会使类型表与游戏一致（只是名称的大小写、顺序等细节不同）。</source>
        <translation> Importing again would make the table match the game (they differ only in details such as the letter case or the order of names).</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>类型表中这些字段的值与游戏中的不同，导入会用游戏的值替换它们：</source>
        <translation>These fields hold other values in the genre table than in the game; importing puts the game&apos;s values in their place:</translation>
    </message>
    <message>
        <source>%1 %2：%3 → %4</source>
        <translation>%1, %2: %3 → %4</translation>
    </message>
    <message>
        <source>还有 %1 个字段。</source>
        <translation>And %1 more fields.</translation>
    </message>
    <message>
        <source>要采用游戏的值，还是保留类型表的值？保留时，主题和新增、移除的类型仍会导入。</source>
        <translation>Take the game&apos;s values, or keep the table&apos;s? Keeping them still imports the topics and the genres added or removed.</translation>
    </message>
    <message>
        <source>采用游戏的值</source>
        <translation>Take the Game&apos;s Values</translation>
    </message>
    <message>
        <source>保留类型表的值</source>
        <translation>Keep the Table&apos;s Values</translation>
    </message>
    <message>
        <source>类型表中%1。</source>
        <translation> In the table: %1.</translation>
    </message>
    <message>
        <source>新增 %1 个玩法特性</source>
        <translation>gameplay features added: %1</translation>
    </message>
    <message>
        <source>移除 %1 个玩法特性</source>
        <translation>gameplay features removed: %1</translation>
    </message>
    <message>
        <source>新增 %1 个平台</source>
        <translation>platforms added: %1</translation>
    </message>
    <message>
        <source>移除 %1 个平台</source>
        <translation>platforms removed: %1</translation>
    </message>
    <message>
        <source>新增玩法特性：%1</source>
        <translation>Gameplay feature added: %1</translation>
    </message>
    <message>
        <source>移除玩法特性：%1</source>
        <translation>Gameplay feature removed: %1</translation>
    </message>
    <message>
        <source>新增平台：%1</source>
        <translation>Platform added: %1</translation>
    </message>
    <message>
        <source>移除平台：%1</source>
        <translation>Platform removed: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>中文</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>儿童</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>青少年</source>
        <translation>Teenagers</translation>
    </message>
    <message>
        <source>成人</source>
        <translation>Adults</translation>
    </message>
    <message>
        <source>老年</source>
        <translation>Seniors</translation>
    </message>
    <message>
        <source>全年龄</source>
        <translation>Everyone</translation>
    </message>
</context>
<context>
    <name>Problem</name>
    <message>
        <source>代码 %1 在类型列表中重复出现</source>
        <translation>%1 is listed more than once</translation>
    </message>
    <message>
        <source>配置文件中没有含任何键的 [%1] 节</source>
        <translation>the settings file has no section [%1] with any key</translation>
    </message>
    <message>
        <source>显示名称为空，选择框里会是一行空白</source>
        <translation>the display name is empty</translation>
    </message>
    <message>
        <source>设计配方有 %1 项，应为 9 项</source>
        <translation>the scheme has %1 items instead of nine</translation>
    </message>
    <message>
        <source>设计配方第 %2 项“%1”不是数字，会显示为 0</source>
        <translation>item %2 (&quot;%1&quot;) is no number and reads as 0</translation>
    </message>
    <message>
        <source>设计配方第 %2 项 %1 超出滑块的范围</source>
        <translation>item %2 (%1) is outside its slider&apos;s range</translation>
    </message>
    <message>
        <source>%1中有全角逗号“，”，它不能分隔各项</source>
        <translation>%1 holds a full-width comma &quot;，&quot;, which does not separate items</translation>
    </message>
    <message>
        <source>子类型 %1 不在类型表中</source>
        <translation>sub-genre %1 is not in the table</translation>
    </message>
    <message>
        <source>子类型中有这个类型自己</source>
        <translation>the genre names itself as a sub-genre</translation>
    </message>
    <message>
        <source>主题“%1”不在全部主题的列表中</source>
        <translation>topic &quot;%1&quot; is not in the table-wide topic list</translation>
    </message>
    <message>
        <source>目标市场“%1”不是游戏中的五种之一（儿童、青少年、成人、老年、全年龄）</source>
        <translation>the target market &quot;%1&quot; is none of the game&apos;s five: 儿童, 青少年, 成人, 老年, 全年龄</translation>
    </message>
    <message>
        <source>“%1”不是有效的类型代码，只能由 1 到 32 个英文字母、数字、“_”或“-”组成</source>
        <translation>&quot;%1&quot; is not a valid code (1 to 32 ASCII letters, digits, &quot;_&quot; or &quot;-&quot;)</translation>
    </message>
    <message>
        <source>设计重点有 %1 项，应为 8 项</source>
        <translation>the design focus has %1 values instead of 8</translation>
    </message>
    <message>
        <source>设计重点第 %2 项“%1”不是 0 到 10 的数字</source>
        <translation>design focus value %2 &quot;%1&quot; is not a number from 0 to 10</translation>
    </message>
    <message>
        <source>设计方向有 %1 项，应为 3 项</source>
        <translation>the design direction has %1 values instead of 3</translation>
    </message>
    <message>
        <source>设计方向第 %2 项“%1”不是 0 到 10 的数字</source>
        <translation>design direction value %2 &quot;%1&quot; is not a number from 0 to 10</translation>
    </message>
    <message>
        <source>开发重点“%1”不是四个合计为 100 的百分数</source>
        <translation>the priorities &quot;%1&quot; are not four percentages adding up to 100</translation>
    </message>
    <message>
        <source>解锁时间“%1”不是“年-月”形式的月份</source>
        <translation>the unlock month &quot;%1&quot; is not a month written as year-month</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1：不能包含换行符或空字符</source>
        <translation>%1: a value may not hold a line break or NUL</translation>
    </message>
    <message>
        <source>%1：“%2”不是类型表中的代码</source>
        <translation>%1: &quot;%2&quot; is not a genre code of the table</translation>
    </message>
    <message>
        <source>%1：“%2”是这个类型自己</source>
        <translation>%1: &quot;%2&quot; is the genre itself</translation>
    </message>
    <message>
        <source>%1：“%2”出现了两次</source>
        <translation>%1: &quot;%2&quot; is named twice</translation>
    </message>
    <message>
        <source>%1：需要 9 个数字，而不是 %2 个</source>
        <translation>%1: nine numbers are needed, not %2</translation>
    </message>
    <message>
        <source>%1：第 %3 项“%2”不是整数</source>
        <translation>%1: item %3 (&quot;%2&quot;) is not a whole number</translation>
    </message>
    <message>
        <source>%1：第 %3 项 %2 超出了 %4 到 %5 的范围</source>
        <translation>%1: item %3 (%2) is outside %4 to %5</translation>
    </message>
    <message>
        <source>%1：“%2”不是有效的类型代码，只能由 1 到 32 个英文字母、数字、“_”或“-”组成</source>
        <translation>%1: &quot;%2&quot; is no valid genre code: 1 to 32 ASCII letters, digits, &quot;_&quot; or &quot;-&quot;</translation>
    </message>
    <message>
        <source>%1：类型表中已经有“%2”</source>
        <translation>%1: &quot;%2&quot; is already in the table</translation>
    </message>
    <message>
        <source>%1：“%2”是配置文件中类型表本身的节名 [Config]</source>
        <translation>%1: &quot;%2&quot; names the settings file&apos;s own section [Config]</translation>
    </message>
    <message>
        <source>%1：需要 %4 个数字，而不是 %2 个</source>
        <translation>%1: %4 numbers are needed, not %2</translation>
    </message>
    <message>
        <source>%1：各项之和应为 100，而不是 %2</source>
        <translation>%1: the values must add up to 100, not %2</translation>
    </message>
    <message>
        <source>%1：“%2”不是“年-月”形式的月份，例如 1979-08</source>
        <translation>%1: &quot;%2&quot; is not a month written as year-month, such as 1979-08</translation>
    </message>
    <message>
        <source>%1：“%2”不是游戏中的五种目标群体之一（儿童、青少年、成人、老年、全年龄）</source>
        <translation>%1: &quot;%2&quot; is none of the game&apos;s five target groups: Children (Kids, KID), Teenagers (Teens, TEEN), Adults (ADULT), Seniors (OLD), Everyone (All, ALL)</translation>
    </message>
    <message>
        <source>%1 是第一代游戏（MadGamesTycoon）的字段，这个类型表是第二代游戏（MadGamesTycoon 2）的</source>
        <translation>%1 is a field of the first game (MadGamesTycoon); this table is of the second game (MadGamesTycoon 2)</translation>
    </message>
    <message>
        <source>%1 是第二代游戏（MadGamesTycoon 2）的字段，这个类型表是第一代游戏（MadGamesTycoon）的</source>
        <translation>%1 is a field of the second game (MadGamesTycoon 2); this table is of the first game (MadGamesTycoon)</translation>
    </message>
    <message>
        <source>标准类型资料是第一代游戏的，不能填入第二代游戏（MadGamesTycoon 2）的类型表</source>
        <translation>The starter table is the first game&apos;s; it cannot fill a table of the second game (MadGamesTycoon 2)</translation>
    </message>
</context>
<context>
    <name>TDesignPanelBox</name>
    <message>
        <source>游戏设置</source>
        <translation>Game design</translation>
    </message>
    <message>
        <source>主类型</source>
        <translation>Main genre</translation>
    </message>
    <message>
        <source>目标市场</source>
        <translation>Target market</translation>
    </message>
    <message>
        <source>主类型（游戏设置）</source>
        <translation>Main genre (game design)</translation>
    </message>
    <message>
        <source>显示这个类型推荐的游戏设置</source>
        <translation>Shows the settings recommended for this genre</translation>
    </message>
    <message>
        <source>%1 ↔ %2</source>
        <translation>%1 ↔ %2</translation>
    </message>
    <message>
        <source>%1（数值）</source>
        <translation>%1 (value)</translation>
    </message>
    <message>
        <source>游戏日期</source>
        <translation>Game date</translation>
    </message>
    <message>
        <source>未设定</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>游戏所在的年月：还没解锁的类型、还不能研究的玩法特性和不在售的平台随之标出</source>
        <translation>The year and month the game is in: genres not yet unlocked, gameplay features not yet researchable and platforms not on sale are marked by it</translation>
    </message>
    <message>
        <source>在游戏日期还没有解锁</source>
        <translation>Not yet unlocked at the game date</translation>
    </message>
</context>
<context>
    <name>TFirstRunGuide</name>
    <message>
        <source>填入标准类型资料</source>
        <translation>Fill in the standard genres</translation>
    </message>
    <message>
        <source>选择游戏程序…</source>
        <translation>Choose the game program…</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>欢迎使用 Ludomatch</source>
        <translation>Welcome to Ludomatch</translation>
    </message>
    <message>
        <source>类型表里还没有类型资料。做完下面两步，就可以查询主类型与子类型
的共同主题、主题合适的类型和推荐的设计配方。</source>
        <translation>The genre table holds no genre data yet. After the two steps below you can look up
the common topics of a main genre and a sub-genre, the genres that fit a topic,
and the recommended design settings.</translation>
    </message>
    <message>
        <source>第一步</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>第二步</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>从这个游戏导入</source>
        <translation>Import from this game</translation>
    </message>
    <message>
        <source>以后也可以在 编辑 → 填入标准类型资料 和 文件 → 指定游戏 中
做这两步。</source>
        <translation>You can also take these steps later, with Edit → Fill In the Standard Genres
and File → Choose Game.</translation>
    </message>
    <message>
        <source>✓ 已完成</source>
        <translation>✓ Done</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>类型表里还没有类型资料。从游戏导入后，就可以查询主类型
与子类型的共同主题、主题合适的类型和推荐的设计。</source>
        <translation>The genre table holds no genre data yet. Once you import from the game,
you can look up the topics a main genre shares with a sub-genre, the genres that fit a topic, and the recommended design.</translation>
    </message>
    <message>
        <source>从游戏导入主题：在 Steam 库中没有找到游戏，
请选择游戏安装文件夹中的 MadGamesTycoon.exe
（第二代游戏为 Mad Games Tycoon 2.exe，导入会填入全部类型资料）。</source>
        <translation>Import the topics from the game: no game was found in the Steam libraries;
please choose MadGamesTycoon.exe in the game&apos;s installation folder
(for the second game, Mad Games Tycoon 2.exe, whose import fills in all the genre data).</translation>
    </message>
    <message>
        <source>以后也可以在 文件 → 指定游戏 中再次导入。</source>
        <translation>You can import again later with File → Choose game.</translation>
    </message>
    <message>
        <source>从游戏导入全部类型资料：名称、目标群体、子类型、推荐的设计、
解锁时间和主题。在 Steam 库中找到了 Mad Games Tycoon 2：</source>
        <translation>Import all the genre data from the game: names, target groups, sub-genres,
recommended design, unlock dates and topics. Mad Games Tycoon 2 was found in a Steam library:</translation>
    </message>
    <message>
        <source>从游戏导入主题。在 Steam 库中找到了游戏：</source>
        <translation>Import the topics from the game. The game was found
in the Steam libraries:</translation>
    </message>
    <message>
        <source>填入第一代游戏（MadGamesTycoon）十六个标准类型的名称、
目标市场、子类型和设计配方（只填空白的字段）。</source>
        <translation>Fill in the names, target markets, sub-genres and design
settings of the sixteen standard genres of the first game
(MadGamesTycoon; only fields that are empty).</translation>
    </message>
    <message>
        <source>类型表里已有%1的类型资料，可以开始查询了。</source>
        <translation>The genre table holds the genres of %1: ask away.</translation>
    </message>
    <message>
        <source>填入游戏十六个标准类型的名称、目标市场、
子类型和设计配方（只填空白的字段）。</source>
        <translation>Fill in the names, target markets, sub-genres and design
settings of the game&apos;s sixteen standard genres
(only fields that are empty).</translation>
    </message>
</context>
<context>
    <name>TGame2DesignEditor</name>
    <message>
        <source>年和月，如 1976-01</source>
        <translation>Year and month, such as 1976-01</translation>
    </message>
    <message>
        <source>0 为%1，10 为%2</source>
        <translation>0 is %1, 10 is %2</translation>
    </message>
    <message>
        <source>合计 %1%</source>
        <translation>Total %1%</translation>
    </message>
    <message>
        <source>合计 %1%，应为 100%</source>
        <translation>Total %1%, should be 100%</translation>
    </message>
</context>
<context>
    <name>TGame2DesignPanel</name>
    <message>
        <source>游戏时长</source>
        <translation>Game length</translation>
    </message>
    <message>
        <source>游戏深度</source>
        <translation>Game depth</translation>
    </message>
    <message>
        <source>萌新上手度</source>
        <translation>Beginner friendliness</translation>
    </message>
    <message>
        <source>创意</source>
        <translation>Innovation</translation>
    </message>
    <message>
        <source>剧情</source>
        <translation>Story</translation>
    </message>
    <message>
        <source>角色设计</source>
        <translation>Character design</translation>
    </message>
    <message>
        <source>关卡设计</source>
        <translation>Level design</translation>
    </message>
    <message>
        <source>任务设计</source>
        <translation>Mission design</translation>
    </message>
    <message>
        <source>核心玩家</source>
        <translation>Core players</translation>
    </message>
    <message>
        <source>休闲玩家</source>
        <translation>Casual players</translation>
    </message>
    <message>
        <source>和平向</source>
        <translation>Peaceful</translation>
    </message>
    <message>
        <source>成人内容</source>
        <translation>Adult content</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>游戏性</source>
        <translation>Gameplay</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>操控</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>游戏设置</source>
        <translation>Game design</translation>
    </message>
    <message>
        <source>%1 ↔ %2</source>
        <extracomment>An alignment, named by its two poles.</extracomment>
        <translation>%1 ↔ %2</translation>
    </message>
    <message>
        <source>%1 ↔ %2</source>
        <extracomment>An alignment, named by its two poles.</extracomment>
        <translation>%1 ↔ %2</translation>
    </message>
    <message>
        <source>%1（未解锁）</source>
        <translation>%1 (locked)</translation>
    </message>
    <message>
        <source>在游戏日期还没有解锁</source>
        <translation>Not yet unlocked at the game date</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>重新导入…</source>
        <translation>Import again…</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>已导入。</source>
        <translation>Imported. </translation>
    </message>
    <message>
        <source>没有找到合适的类型</source>
        <translation>No fitting genre found</translation>
    </message>
    <message>
        <source>没有找到合适的类型：%1</source>
        <translation>No fitting genre found: %1</translation>
    </message>
    <message>
        <source>配置文件已在别处修改，已重新读取：%1</source>
        <translation>The settings file was changed elsewhere and has been read again: %1</translation>
    </message>
    <message>
        <source>合适的类型：%1（%2 个）</source>
        <translation>Genres that fit %1: %2</translation>
    </message>
    <message>
        <source>请输入主题</source>
        <translation>Enter a topic</translation>
    </message>
    <message>
        <source>配置文件已不在：%1。类型表仍在窗口中，保存时会重新建立这个文件</source>
        <translation>The settings file is gone: %1. The genre table stays in the window; saving makes the file again</translation>
    </message>
    <message>
        <source>取消等待</source>
        <translation>Stop Waiting</translation>
    </message>
    <message>
        <source>正在等待另一个程序保存配置文件：%1</source>
        <translation>Waiting for another program to finish saving the settings file: %1</translation>
    </message>
    <message>
        <source>%1 与主题 %2：没有可搭配的子类型</source>
        <translation>%1 with the topic %2: no sub-genre goes with them</translation>
    </message>
    <message>
        <source>%1 与主题 %2：%3 个可搭配的子类型</source>
        <translation>%1 with the topic %2: %3 sub-genres go with them</translation>
    </message>
    <message>
        <source>没有找到合适的类型。%1</source>
        <translation>No fitting genre found. %1</translation>
    </message>
</context>
<context>
    <name>TableCheckDialog</name>
    <message>
        <source>检查资料</source>
        <translation>Check the Table</translation>
    </message>
    <message>
        <source>没有发现问题</source>
        <translation>No problems found</translation>
    </message>
    <message>
        <source>发现 %1 个问题：</source>
        <translation>Problems found: %1</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>（整个类型表）</source>
        <translation>(the whole table)</translation>
    </message>
    <message>
        <source>问题列表</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>双击一行，在类型资料中打开它所说的字段</source>
        <translation>Double-click a row to open the field it names in the genre editor</translation>
    </message>
</context>
<context>
    <name>TableWording</name>
    <message>
        <source>游戏文件</source>
        <translation>Game file</translation>
    </message>
    <message>
        <source>类型代码列表</source>
        <translation>Genre code list</translation>
    </message>
    <message>
        <source>全部主题列表</source>
        <translation>Table-wide topic list</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Topics</translation>
    </message>
    <message>
        <source>英文名称</source>
        <translation>English name</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>目标市场</source>
        <translation>Target market</translation>
    </message>
    <message>
        <source>子类型</source>
        <translation>Sub-genres</translation>
    </message>
    <message>
        <source>设计配方</source>
        <translation>Design scheme</translation>
    </message>
    <message>
        <source>类型代码</source>
        <translation>Genre code</translation>
    </message>
    <message>
        <source>%1 的%2</source>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>主题名称的语言</source>
        <translation>Language of the topic names</translation>
    </message>
    <message>
        <source>另一个程序在本程序读取配置文件之后也修改了下面这些内容，保存时已用本程序的内容覆盖：
%1。</source>
        <translation>Another program changed the following after this program read the settings file; the save wrote this program&apos;s values over them:
%1.</translation>
    </message>
    <message>
        <source>设计重点</source>
        <translation>Design focus</translation>
    </message>
    <message>
        <source>设计方向</source>
        <translation>Design direction</translation>
    </message>
    <message>
        <source>开发重点</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <source>解锁时间</source>
        <translation>Unlocks</translation>
    </message>
    <message>
        <source>目标群体</source>
        <translation>Target groups</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>本工具改编自一位玩家前辈的同类小工具，感谢原作者的思路与分享。</source>
        <translation>This tool was adapted from a small tool by a fellow player; thanks to its author for the ideas and for sharing them.</translation>
    </message>
    <message>
        <source>Ludomatch 开发组</source>
        <translation>The Ludomatch developers</translation>
    </message>
    <message>
        <source>所有版本</source>
        <translation>All versions</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>制作：</source>
        <translation>Made by:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>适用版本：</source>
        <translation>For game:</translation>
    </message>
    <message>
        <source>说明：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>TfrmCombos</name>
    <message>
        <source>主类型</source>
        <translation>Main genre</translation>
    </message>
    <message>
        <source>子类型</source>
        <translation>Sub-genre</translation>
    </message>
    <message>
        <source>共同主题数</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>共同主题</source>
        <translation>Common topics</translation>
    </message>
    <message>
        <source>目标市场</source>
        <translation>Target market</translation>
    </message>
    <message>
        <source>组合总览</source>
        <translation>Combination Overview</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>导出 CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>类型名称、代码或主题</source>
        <translation>Genre name, code or topic</translation>
    </message>
    <message>
        <source>至少 </source>
        <translation>At least </translation>
    </message>
    <message>
        <source> 个共同主题</source>
        <translation> in common</translation>
    </message>
    <message>
        <source>全部主类型</source>
        <translation>All main genres</translation>
    </message>
    <message>
        <source>显示 %1 个组合，共 %2 个</source>
        <translation>Combinations shown: %1 of %2</translation>
    </message>
    <message>
        <source>导出组合总览</source>
        <translation>Export the Combination Overview</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>组合总览.csv</source>
        <translation>combinations.csv</translation>
    </message>
    <message>
        <source>任何年份</source>
        <translation>Any year</translation>
    </message>
    <message>
        <source>到 </source>
        <translation>Unlocked in </translation>
    </message>
    <message>
        <source> 年已解锁</source>
        <translation> or before</translation>
    </message>
    <message>
        <source>解锁年份</source>
        <translation>Unlocked by year</translation>
    </message>
    <message>
        <source>筛选文字</source>
        <translation>Filter text</translation>
    </message>
    <message>
        <source>只列出类型名称、代码或主题中含有这段文字的组合</source>
        <translation>Lists only the pairings whose genre names, codes or topics hold this text</translation>
    </message>
    <message>
        <source>筛选主类型</source>
        <translation>Main genre filter</translation>
    </message>
    <message>
        <source>最少共同主题数</source>
        <translation>Fewest common topics</translation>
    </message>
    <message>
        <source>主类型与子类型的组合</source>
        <translation>Pairings of main genre and sub-genre</translation>
    </message>
    <message>
        <source>任何时间解锁</source>
        <translation>Unlocked any time</translation>
    </message>
    <message>
        <source>到这个月已解锁</source>
        <translation>Unlocked by this month</translation>
    </message>
    <message>
        <source>只列出两个类型到这个月都已解锁的组合；跟随游戏日期</source>
        <translation>Only the pairings whose genres are both unlocked by this month; follows the game date</translation>
    </message>
    <message>
        <source>目标群体</source>
        <translation>Target group</translation>
    </message>
    <message>
        <source>最高年龄分级</source>
        <translation>Highest age rating</translation>
    </message>
    <message>
        <source>年龄分级是游戏自己给主题的分级，从最温和的 M1 到最严格的 M5；没有分级的主题总会列出</source>
        <translation>The age rating is the game's own age classification of a topic, from M1, the mildest, to M5, the strictest; topics without a rating are always listed</translation>
    </message>
    <message>
        <source>任何目标群体</source>
        <translation>Any target group</translation>
    </message>
    <message>
        <source>任何年龄分级</source>
        <translation>Any age rating</translation>
    </message>
    <message>
        <source>最高 M%1</source>
        <translation>Up to M%1</translation>
    </message>
</context>
<context>
    <name>TfrmGenres</name>
    <message>
        <source>类型资料</source>
        <translation>Genres</translation>
    </message>
    <message>
        <source>类型（按类型表的顺序）</source>
        <translation>Genres (in table order)</translation>
    </message>
    <message>
        <source>添加…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>主题（%1）</source>
        <translation>Topics (%1)</translation>
    </message>
    <message>
        <source>（类型表中没有）</source>
        <translation> (not in the table)</translation>
    </message>
    <message>
        <source>这个类型的资料有下面的问题；没有改动的字段保存时会原样保留：</source>
        <translation>This genre has the problems below; fields left unchanged are saved as they are:</translation>
    </message>
    <message>
        <source>“%1”不是游戏中的五种目标市场之一（%2），会照样保存</source>
        <translation>&quot;%1&quot; is none of the game&apos;s five target markets (%2); it is saved as it stands</translation>
    </message>
    <message>
        <source>添加类型</source>
        <translation>Add a Genre</translation>
    </message>
    <message>
        <source>类型代码（1 到 32 个英文字母、数字、“_”或“-”，如 SKI）：</source>
        <translation>Genre code (1 to 32 ASCII letters, digits, &quot;_&quot; or &quot;-&quot;, such as SKI):</translation>
    </message>
    <message>
        <source>从类型表中移除“%1”吗？
它在配置文件中的资料会保留，以后再添加代码 %2 即可恢复。</source>
        <translation>Remove &quot;%1&quot; from the genre table?
Its data stays in the settings file; adding the code %2 again brings it back.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1仍把它列为子类型；移除后它们的子类型中会留下代码 %2，可在各类型中取消勾选。</source>
        <translation>Listed as a sub-genre by: %1. After the removal their sub-genres keep the code %2, which you can untick in each genre.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>对类型资料的修改还没有保存。要放弃这些修改吗？</source>
        <translation>The changes to the genres have not been saved. Discard them?</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Topics</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>选择主类型和子类型后，这里列出它们共同的主题</source>
        <translation>Choose a main genre and a sub-genre: their common topics are listed here</translation>
    </message>
    <message>
        <source>这两个类型没有共同的主题</source>
        <translation>These two genres have no topic in common</translation>
    </message>
    <message>
        <source>输入主题后按“查找”，这里列出合适的类型；选择主类型和主题后按“匹配”，这里列出子类型与副主题</source>
        <translation>Type a topic and press &quot;Find&quot; to list the genres that fit it; choose a main genre and a topic and press &quot;Match&quot; to list sub-genres and sub-topics</translation>
    </message>
    <message>
        <source>没有可以与这个主题搭配的子类型</source>
        <translation>No sub-genre goes with this topic</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>指定游戏</source>
        <translation>Choose Game</translation>
    </message>
    <message>
        <source>保存配置</source>
        <translation>Save Settings</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>类型资料…</source>
        <translation>Genres…</translation>
    </message>
    <message>
        <source>填入标准类型资料</source>
        <translation>Fill In the Standard Genres</translation>
    </message>
    <message>
        <source>检查资料</source>
        <translation>Check the Table</translation>
    </message>
    <message>
        <source>打开配置文件所在文件夹</source>
        <translation>Open the Settings File&apos;s Folder</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>组合总览</source>
        <translation>Combination Overview</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>类型与主题</source>
        <translation>Genres and topics</translation>
    </message>
    <message>
        <source>主类型</source>
        <translation>Main genre</translation>
    </message>
    <message>
        <source>子类型</source>
        <translation>Sub-genre</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>匹配</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>指定游戏文件</source>
        <translation>Choose the Game File</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>类型表中的标准类型没有空白的字段，没有可填入的资料。</source>
        <translation>The standard genres of the table have no empty field; there is nothing to fill in.</translation>
    </message>
    <message>
        <source>将为类型表中的标准类型填入 %1 个空白字段（英文名称、显示名称、目标市场、子类型和设计配方），已有内容的字段不会改动。

设计配方中画面、音质、技术、游戏性四项各为 25，只是平均分配的中性起点，并不是推荐值。

填入并保存吗？</source>
        <translation>This fills in the empty fields of the standard genres of the table (%1 in all: English name, display name, target market, sub-genres and design scheme); fields that hold something stay as they are.

The design scheme&apos;s graphics, sound, technology and gameplay amounts are 25 each: an even split as a neutral starting point, not a recommendation.

Fill in and save?</translation>
    </message>
    <message>
        <source>无法打开文件管理器。配置文件在：
%1</source>
        <translation>No file manager could be opened. The settings file is at:
%1</translation>
    </message>
    <message>
        <source>主题名称的语言</source>
        <translation>Language of the Topic Names</translation>
    </message>
    <message>
        <source>请先用“指定游戏”导入</source>
        <translation>Import with &quot;Choose Game&quot; first</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>主类型（共同主题）</source>
        <translation>Main genre (common topics)</translation>
    </message>
    <message>
        <source>与子类型一起查询两者共同的主题</source>
        <translation>With the sub-genre, looks up the topics both share</translation>
    </message>
    <message>
        <source>子类型（共同主题）</source>
        <translation>Sub-genre (common topics)</translation>
    </message>
    <message>
        <source>与主类型一起查询两者共同的主题</source>
        <translation>With the main genre, looks up the topics both share</translation>
    </message>
    <message>
        <source>共同主题</source>
        <translation>Common topics</translation>
    </message>
    <message>
        <source>主类型与子类型共同的主题</source>
        <translation>The topics the main genre and the sub-genre share</translation>
    </message>
    <message>
        <source>主类型（匹配）</source>
        <translation>Main genre (match)</translation>
    </message>
    <message>
        <source>与主题一起查询可搭配的子类型与副主题</source>
        <translation>With the topic, looks up the sub-genres and second topics that go with them</translation>
    </message>
    <message>
        <source>输入或选择主题；按回车或“查找”列出合适的类型</source>
        <translation>Type or choose a topic; Return or “Find” lists the genres that fit it</translation>
    </message>
    <message>
        <source>列出适合这个主题的类型</source>
        <translation>Lists the genres that fit the topic</translation>
    </message>
    <message>
        <source>列出与主类型和主题搭配的子类型与副主题</source>
        <translation>Lists the sub-genres and second topics that go with the main genre and the topic</translation>
    </message>
    <message>
        <source>查找与匹配的结果</source>
        <translation>Find and match results</translation>
    </message>
    <message>
        <source>合适的类型，或可搭配的子类型与副主题</source>
        <translation>The genres that fit, or the sub-genres and second topics that go together</translation>
    </message>
    <message>
        <source>游戏执行文件(MadGamesTycoon.exe, Mad Games Tycoon 2.exe) (*.exe)</source>
        <translation>Game executable (MadGamesTycoon.exe, Mad Games Tycoon 2.exe) (*.exe)</translation>
    </message>
    <message>
        <source>配置文件中不属于类型表的内容会保留。要替换吗？</source>
        <translation>What the settings file holds besides the table stays. Replace it?</translation>
    </message>
    <message>
        <source> 主题与副主题</source>
        <translation> Topics and sub-topics</translation>
    </message>
    <message>
        <source>游戏执行文件(MadGamesTycoon.exe) (*.exe)</source>
        <translation>Game executable (MadGamesTycoon.exe) (*.exe)</translation>
    </message>
    <message>
        <source>类型表中是另一个游戏的资料。从这个游戏导入会替换整个类型表（配置文件中不属于类型表的内容保留）。

要替换吗？</source>
        <translation>The genre table holds the other game&apos;s data. Importing from this game replaces the whole table (what the settings file holds besides the table stays).

Replace it?</translation>
    </message>
    <message>
        <source>游戏计划（MadGamesTycoon 2）</source>
        <translation>Game plan (MadGamesTycoon 2)</translation>
    </message>
</context>
<context>
    <name>UnknownTopic</name>
    <message>
        <source>主题“%1”不在类型表中</source>
        <translation>The topic &quot;%1&quot; is not in the table</translation>
    </message>
    <message>
        <source>主题“%1”不在类型表中；最接近的是：%2</source>
        <translation>The topic &quot;%1&quot; is not in the table; the nearest are: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>使用这个配置文件（不存在时会新建，与 ludomatch-cli 相同）</source>
        <translation>Use this settings file (made where it is missing, as ludomatch-cli does)</translation>
    </message>
    <message>
        <source>这次运行使用的界面语言（%1），不改变记住的语言选择</source>
        <translation>The language of this run (%1); the language chosen in the window stays</translation>
    </message>
    <message>
        <source>显示这个帮助并退出</source>
        <translation>Show this help and quit</translation>
    </message>
    <message>
        <source>显示版本并退出</source>
        <translation>Show the version and quit</translation>
    </message>
    <message>
        <source>用法：ludomatch [--ini FILE] [--lang LANGUAGE] [--help] [--version]
选项：
</source>
        <translation>Usage: ludomatch [--ini FILE] [--lang LANGUAGE] [--help] [--version]
Options:
</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--lang 需要以下之一：%1</source>
        <translation>--lang needs one of: %1</translation>
    </message>
    <message>
        <source>用 ludomatch --help 查看选项</source>
        <translation>See ludomatch --help for the options</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>适合</source>
        <translation> fits</translation>
    </message>
    <message>
        <source>不适合</source>
        <translation> does not fit</translation>
    </message>
    <message>
        <source>（年龄分级 M%1）</source>
        <translation> (age rating M%1)</translation>
    </message>
    <message>
        <source>：表中没有这个主题</source>
        <translation>: the table has no such topic</translation>
    </message>
    <message>
        <source>：主类型%1</source>
        <translation>: main genre%1</translation>
    </message>
    <message>
        <source>，子类型%1</source>
        <translation>, sub-genre%1</translation>
    </message>
    <message>
        <source>（%1 解锁）</source>
        <translation> (unlocks %1)</translation>
    </message>
    <message>
        <source>，在游戏日期还没有解锁</source>
        <translation>, not yet unlocked at the game's date</translation>
    </message>
    <message>
        <source>主类型：</source>
        <translation>Main genre: </translation>
    </message>
    <message>
        <source>子类型：</source>
        <translation>Sub-genre: </translation>
    </message>
    <message>
        <source>，是主类型的好搭配</source>
        <translation>, a good match for the main genre</translation>
    </message>
    <message>
        <source>，不在主类型推荐的子类型之中</source>
        <translation>, not among the sub-genres the main genre lists</translation>
    </message>
    <message>
        <source>主题：</source>
        <translation>Topic: </translation>
    </message>
    <message>
        <source>副主题：</source>
        <translation>Sub-topic: </translation>
    </message>
    <message>
        <source>共同的目标群体：</source>
        <translation>Shared target groups: </translation>
    </message>
    <message>
        <source>设计重点：</source>
        <translation>Design focus: </translation>
    </message>
    <message>
        <source>设计方向：</source>
        <translation>Design direction: </translation>
    </message>
    <message>
        <source>开发重点：</source>
        <translation>Priorities: </translation>
    </message>
    <message>
        <source>好的玩法特性：</source>
        <translation>Good gameplay features: </translation>
    </message>
    <message>
        <source>坏的玩法特性：</source>
        <translation>Bad gameplay features: </translation>
    </message>
    <message>
        <source>有好有坏的玩法特性：</source>
        <translation>Mixed gameplay features: </translation>
    </message>
    <message>
        <source>%1 在售的平台（销量多的在前）：</source>
        <translation>Platforms on sale in %1 (most units first): </translation>
    </message>
</context>
<context>
    <name>TfrmPlanner</name>
    <message>
        <source>画面</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>世界</source>
        <translation>World</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Gameplay</translation>
    </message>
    <message>
        <source>操控</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>多人</source>
        <translation>Multiplayer</translation>
    </message>
    <message>
        <source>类别 %1</source>
        <translation>Category %1</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>掌机</source>
        <translation>Handheld</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>街机</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>坏</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>有好有坏</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>游戏计划</source>
        <translation>Game plan</translation>
    </message>
    <message>
        <source>玩法特性</source>
        <translation>Gameplay features</translation>
    </message>
    <message>
        <source>平台</source>
        <translation>Platforms</translation>
    </message>
    <message>
        <source>计划</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>对所选类型</source>
        <translation>For the genres chosen</translation>
    </message>
    <message>
        <source>可以研究</source>
        <translation>Researchable from</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>厂商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>上市</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>停售</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>销量</source>
        <translation>Units sold</translation>
    </message>
    <message>
        <source>复制计划</source>
        <translation>Copy the plan</translation>
    </message>
    <message>
        <source>对所选类型好和坏的玩法特性</source>
        <translation>Gameplay features good and bad for the genres chosen</translation>
    </message>
    <message>
        <source>在游戏日期在售的平台</source>
        <translation>Platforms on sale at the game date</translation>
    </message>
    <message>
        <source>主类型（计划）</source>
        <translation>Main genre (plan)</translation>
    </message>
    <message>
        <source>子类型（计划）</source>
        <translation>Sub-genre (plan)</translation>
    </message>
    <message>
        <source>主题（计划）</source>
        <translation>Topic (plan)</translation>
    </message>
    <message>
        <source>副主题（计划）</source>
        <translation>Sub-topic (plan)</translation>
    </message>
    <message>
        <source>游戏日期：%1（在主窗口的游戏设置中更改）</source>
        <translation>Game date: %1 (changed in the main window's game settings)</translation>
    </message>
    <message>
        <source>游戏日期未设定：列出全部玩法特性和平台（在主窗口的游戏设置中设定）</source>
        <translation>No game date set: every gameplay feature and platform is listed (set it in the main window's game settings)</translation>
    </message>
    <message>
        <source>在游戏日期还不能研究</source>
        <translation>Not yet researchable at the game date</translation>
    </message>
</context>
</TS>
