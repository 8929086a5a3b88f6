/*
 * Runs the command line in process through RunCli and compares exit code, standard output and
 * standard error with the exact text a player would get. The fixtures write a small settings file
 * into a temporary folder before each test, and Run puts that file in front of the arguments, so a
 * later call in a test reads what an earlier one saved. Where a command must refuse or only look,
 * the test reads the file back and compares its bytes. A few tests start the built programs
 * through bash or QProcess instead, for what shows only in a real process: a full device, folder
 * names that are no text, a missing display.
 */
#include "Cli.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The faults in this table are wanted. ARC's scheme has three items, two out of range and one that
// is no number, which the scheme and check tests rely on. ARC writes "pirates" in lower case, so
// that comparing topics without regard to letter case shows, and it lists no sub-genres, so that a
// match on it prints nothing. Mending a line here changes the expected output of many tests below.
const QByteArray kDemo = "[Config]\n"
                         "GenresName=SKI,ARC\n"
                         "ThemesName=Ninja,Pirates,Space\n"
                         "[SKI]\n"
                         "DisplayName=滑雪\n"
                         "MinorGenres=ARC\n"
                         "Scheme=3,-2,0,5,1,40,30,20,10\n"
                         "Customer=全年龄\n"
                         "Themes=Ninja,Pirates,Space\n"
                         "[ARC]\n"
                         "DisplayName=街机\n"
                         "Scheme=9,-9,x\n"
                         "Themes=pirates,Space,Ninja\n";

// GoogleTest makes a new fixture object for each test, so each one has a folder and a table of its
// own and may change them freely. Within one test the file lives on from call to call, and several
// tests build on that.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(Ini(), kDemo); }
    QString Ini() const { return m_dir.filePath(u"demo.ini"_s); }
    // Takes the arguments as a player types them after the program's name. Because the file is
    // already named here, a test of --ini itself has to call RunCli directly, or the option counts
    // as given twice.
    TCliResult Run(QStringList args) const
    {
        // The second argument is the default settings file, for a call that names none. This call
        // names one, so unused.ini plays no part in it.
        return RunCli(QStringList{u"--ini"_s, Ini()} + args, m_dir.filePath(u"unused.ini"_s));
    }

    // The folder is removed with the fixture object, and with it the games, tables and folders
    // that a test has put there.
    QTemporaryDir m_dir;
};

// A topic that the table lacks is no failure: find still prints its two headings and match prints
// nothing, the exit code stays 0, and the hint with the nearest topics goes to standard error, so
// that a script reading the output does not meet it.
TEST_F(CliTest, AnswersTheQuestionsAsTheWindowDoes)
{
    // Common topics come in the order and spelling of the genre named first. SKI with ARC gives
    // "Ninja Pirates Space", while ARC alone gives "pirates Space Ninja", as its own line has
    // them. The match for SKI and Space leaves Space itself out of the sub-topics, since it is the
    // main topic already. Rows without `err` expect standard error to be empty.
    const struct {
        const char *name;
        QStringList args;
        QByteArray out;
        QByteArray err = {};
    } cases[] = {
        {"genres", {u"genres"_s}, "SKI=滑雪\nARC=街机\n"},
        {"common", {u"common"_s, u"ski"_s, u"ARC"_s}, "Ninja Pirates Space \n"},
        {"common with nothing shared", {u"common"_s, u"ARC"_s, u"ARC"_s}, "pirates Space Ninja \n"},
        {"find", {u"find"_s, u"Space"_s}, "主题：Space\n合适的类型：\n滑雪\n街机\n"},
        {"find of a topic the table lacks",
         {u"find"_s, u"Space "_s},
         "主题：Space \n合适的类型：\n",
         "ludomatch-cli: The topic \"Space \" is not in the table; the nearest are: Space\n"},
        {"match", {u"match"_s, u"SKI"_s, u"Space"_s}, "子类型：街机\n副主题：\nNinja Pirates \n\n"},
        {"match without blocks", {u"match"_s, u"ARC"_s, u"Space"_s}, ""},
        {"match of a topic the table lacks",
         {u"match"_s, u"SKI"_s, u"Ninj"_s},
         "",
         "ludomatch-cli: The topic \"Ninj\" is not in the table; the nearest are: Ninja\n"},
        {"scheme",
         {u"scheme"_s, u"SKI"_s},
         "sliders\t3\t-2\t0\t5\t1\t40\t30\t20\t10\n"
         "labels\t3\t-2\t0\t5\t1\n"
         "boxes\t40\t30\t20\t10\n"
         "market\t全年龄\n"},
    };
    // The trace puts the row's name into each failure message; without it a failed comparison
    // would not tell which row it came from.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// The separator depends on the names in the list. Where none holds a blank, each name is followed
// by one, the last included; a single name with a blank switches the whole line to "、", with
// nothing after the last name. English joins with a comma and a blank, and puts a name that itself
// holds a comma in quotes.
TEST_F(CliTest, TopicsAreToldApartAsTheWindowTellsThem)
{
    const struct {
        const char *name;
        QByteArray themes; // of both genres
        QStringList args;
        QByteArray out;
    } cases[] = {
        {"Chinese keeps its blanks",
         "忍者,海盗,太空",
         {u"common"_s, u"SKI"_s, u"ARC"_s},
         "忍者 海盗 太空 \n"},
        {"a spaced name brings the separator",
         "忍者,\"Wild West\"",
         {u"common"_s, u"SKI"_s, u"ARC"_s},
         "忍者、Wild West\n"},
        {"English separates",
         "Ninja,\"Cops, Robbers\"",
         {u"--lang"_s, u"en"_s, u"common"_s, u"SKI"_s, u"ARC"_s},
         "Ninja, \"Cops, Robbers\"\n"},
        {"the match block's line too",
         "Ninja,\"Wild West\",Zoo",
         {u"match"_s, u"SKI"_s, u"Zoo"_s},
         "子类型：街机\n副主题：\nNinja、Wild West\n\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both genres get the same topics, so the common ones are the whole list and the output
        // shows nothing but how the names are joined. ARC is a sub-genre of SKI here because the
        // match row needs a block to print.
        WriteBytes(Ini(), "[Config]\nGenresName=SKI,ARC\n[SKI]\nDisplayName=滑雪\nMinorGenres=ARC\n"
                          "Themes="
                              + c.themes + "\n[ARC]\nDisplayName=街机\nThemes=" + c.themes + "\n");
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
}

// A market may be typed in English or Chinese whatever the language of the messages, but the file
// gets the Chinese word. Loading does not translate, so an English word that was written into the
// file by hand is reported by check.
TEST_F(CliTest, MarketsAreTakenInEitherLanguageAndCheckedAsTheTableWritesThem)
{
    const struct {
        const char *name;
        QStringList args;
        QString stored;
    } cases[] = {
        {"English, asked in English", {u"--lang"_s, u"en"_s, u"Children"_s}, u"儿童"_s},
        {"English, asked in Chinese", {u"--lang"_s, u"zh_CN"_s, u"seniors"_s}, u"老年"_s},
        {"Chinese", {u"成人"_s}, u"成人"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList args = c.args;
        // Each insert goes just before the last item, which is the value, so the three words line
        // up in the order they are inserted. {--lang, en, Children} becomes --lang en set SKI
        // Customer Children, and {成人} becomes set SKI Customer 成人.
        args.insert(args.size() - 1, u"set"_s);
        args.insert(args.size() - 1, u"SKI"_s);
        args.insert(args.size() - 1, u"Customer"_s);
        ASSERT_EQ(Run(args).exitCode, 0);
        EXPECT_EQ(LoadedTable(Ini()).GameGenres[0].Customer, c.stored);
        EXPECT_FALSE(Run({u"check"_s}).out.contains("unknown-market"));
    }
    // The replacement goes into the file directly, past the set command, which would have turned
    // "Children" into the table's own word.
    QByteArray written = kDemo;
    written.replace("Customer=全年龄", "Customer=Children");
    WriteBytes(Ini(), written);
    EXPECT_TRUE(Run({u"check"_s}).out.contains("SKI\tunknown-market\t"))
        << "the table holds the game's words only";
}

// Two kinds of failure are kept apart by exit code. A call that is put together wrongly exits 2,
// with the program's name before the problem and a pointer to --help; a correct call that fails on
// what the table holds, such as an unknown genre code, exits 1 with the bare message.
TEST_F(CliTest, UsageErrorsAndUnknownCodes)
{
    // An empty argument counts as wrong where a value is due, which is why several rows pass an
    // empty QString: import, --names and languages refuse it instead of going on as if it had been
    // left out. The row "../cn" shows that --names takes no path.
    for (const QStringList &args :
         {QStringList{}, QStringList{u"frobnicate"_s}, QStringList{u"find"_s},
          QStringList{u"common"_s, u"SKI"_s}, QStringList{u"genres"_s, u"x"_s},
          QStringList{u"import"_s, QString()}, QStringList{u"combos"_s, u"x"_s},
          QStringList{u"combos"_s, u"--min"_s}, QStringList{u"combos"_s, u"--min"_s, u"-1"_s},
          QStringList{u"combos"_s, u"--min"_s, u"2x"_s}, QStringList{u"combos"_s, u"--topic"_s},
          QStringList{u"combos"_s, u"--topic"_s, u"a"_s, u"--topic"_s, u"b"_s},
          QStringList{u"import"_s, u"--names"_s}, QStringList{u"import"_s, u"--names"_s, QString()},
          QStringList{u"import"_s, u"--names"_s, u"../cn"_s},
          QStringList{u"languages"_s, QString()}, QStringList{u"languages"_s, u"a"_s, u"b"_s}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const TCliResult r = Run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith("ludomatch-cli: ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith("\nludomatch-cli --help lists the commands and options\n"));
        EXPECT_EQ(r.err.count('\n'), 2) << "the problem and where the usage is, not the usage";
        EXPECT_TRUE(r.out.isEmpty());
    }
    // These calls leave Run aside because the fault under test is in --ini itself: with no file
    // after it, with an empty file name, and at the end of the line after a command.
    EXPECT_EQ(RunCli({u"--ini"_s}, Ini()).exitCode, 2);
    EXPECT_EQ(RunCli({u"--ini"_s, QString(), u"genres"_s}, Ini()).exitCode, 2);
    const TCliResult trailing = RunCli({u"genres"_s, u"--ini"_s}, Ini());
    EXPECT_EQ(trailing.exitCode, 2);
    EXPECT_TRUE(trailing.err.startsWith("ludomatch-cli: --ini needs a file\n"));

    // The message lists the codes the table does have, and carries neither the program's name nor
    // the pointer to the usage, since the call itself was correct.
    const TCliResult unknown = Run({u"match"_s, u"XYZ"_s, u"Space"_s});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err, QByteArray("Unknown genre code: XYZ (the table has SKI, ARC)\n"));
}

// A genre is looked up by its code first and by its names after that, in both cases without regard
// to letter case. The order matters once a name equals another genre's code, as MOV's display name
// does here.
TEST_F(CliTest, AGenreMayBeNamedByItsCodeOrItsOneName)
{
    // MOV's display name is SKI's code in another letter case.
    QByteArray ini = kDemo;
    // QByteArray::replace changes the array in place and returns it, so the three calls edit `ini`
    // one after the other. The full names are added as new lines behind the display names.
    ini.replace("SKI,ARC", "SKI,ARC,MOV")
        .replace("DisplayName=滑雪", "DisplayName=滑雪\nFullName=Ski Game")
        .replace("DisplayName=街机", "DisplayName=街机\nFullName=Arcade");
    WriteBytes(Ini(), ini + "[MOV]\nDisplayName=ski\n");
    // "ski" fits both SKI's code and MOV's display name. The row expects the sliders to begin with
    // 3 and -2, which are SKI's numbers; MOV has no scheme at all, so a lookup by name first would
    // show at once.
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QByteArray out;
        QByteArray err;
    } cases[] = {
        {"common by display names",
         {u"common"_s, u"滑雪"_s, u"街机"_s},
         0,
         "Ninja Pirates Space \n",
         ""},
        {"match by a full name, letter case ignored",
         {u"match"_s, u"ski game"_s, u"Space"_s},
         0,
         "子类型：街机\n副主题：\nNinja Pirates \n\n",
         ""},
        {"scheme: a code before a name", {u"scheme"_s, u"ski"_s}, 0, "sliders\t3\t-2", ""},
        {"a name no genre has",
         {u"scheme"_s, u"Racing"_s},
         1,
         "",
         "Unknown genre code: Racing (the table has SKI, ARC, MOV)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // Only the beginning is compared, so that the scheme row can do with the first two numbers
        // of the panel.
        EXPECT_TRUE(r.out.startsWith(c.out)) << r.out.toStdString();
        EXPECT_EQ(r.err, c.err);
    }

    // The commands that change the table take names as well.
    ASSERT_EQ(Run({u"set"_s, u"arcade"_s, u"Customer"_s, u"成人"_s}).exitCode, 0);
    // GenresName puts ARC second, behind SKI, hence index 1. The set above named it "arcade", its
    // full name in lower case.
    EXPECT_EQ(LoadedTable(Ini()).GameGenres[1].Customer, u"成人"_s);
    ASSERT_EQ(Run({u"remove"_s, u"滑雪"_s}).exitCode, 0);
    EXPECT_EQ(Run({u"genres"_s}).out, "ARC=街机\nMOV=ski\n");
}

// Without --lang and without a remembered choice, the answers are in Chinese and the program's own
// messages in English; --lang sets the language of both. SKI gets no full name, so it stays 滑雪
// even in an English answer, while ARC becomes Arcade.
TEST_F(CliTest, TheLanguageOfTheAnswersAndMessagesIsChosenOrRemembered)
{
    // ARC gets an English name: the answers in English name the genre by it.
    ASSERT_EQ(Run({u"set"_s, u"ARC"_s, u"FullName"_s, u"Arcade"_s}).exitCode, 0);
    const QByteArray chineseFind = "主题：Space\n合适的类型：\n滑雪\n街机\n";
    const QByteArray englishFind = "Topic: Space\nFitting genres:\n滑雪\nArcade\n";
    const QByteArray englishRefusal = "Scheme: nine numbers are needed, not 2.\n";
    const QByteArray chineseRefusal = "Scheme：需要 9 个数字，而不是 2 个.\n";
    // The value has two numbers where nine are needed. The same refused call runs once as it is
    // and once with --lang before it, to get the message in both languages; as nothing is written,
    // the rows after it still find the first table.
    const QStringList refused{u"set"_s, u"SKI"_s, u"Scheme"_s, u"1,2"_s};
    const struct {
        const char *name;
        QStringList args;
        QByteArray out, err;
    } cases[] = {
        {"as before: answers in Chinese", {u"find"_s, u"Space"_s}, chineseFind, {}},
        {"as before: its own messages in English", refused, {}, englishRefusal},
        {"English before the command",
         {u"--lang"_s, u"en"_s, u"find"_s, u"Space"_s},
         englishFind,
         {}},
        {"English after the arguments",
         {u"find"_s, u"Space"_s, u"--lang"_s, u"en"_s},
         englishFind,
         {}},
        {"English sub-genre headings",
         {u"--lang"_s, u"en"_s, u"match"_s, u"SKI"_s, u"Space"_s},
         "Sub-genre: Arcade\nSub-topics:\nNinja, Pirates\n\n",
         {}},
        {"Chinese messages", QStringList{u"--lang"_s, u"zh_CN"_s} + refused, {}, chineseRefusal},
        {"a topic the table lacks, in Chinese",
         {u"--lang"_s, u"zh_CN"_s, u"find"_s, u"Spice"_s},
         "主题：Spice\n合适的类型：\n",
         "ludomatch-cli: 主题“Spice”不在类型表中；最接近的是：Space\n"},
        {"genres by their English names where they have one",
         {u"--lang"_s, u"en"_s, u"genres"_s},
         "SKI=滑雪\nARC=Arcade\n",
         {}},
        {"the market in the game's English words",
         {u"--lang"_s, u"en"_s, u"scheme"_s, u"SKI"_s},
         "sliders\t3\t-2\t0\t5\t1\t40\t30\t20\t10\nlabels\t3\t-2\t0\t5\t1\n"
         "boxes\t40\t30\t20\t10\nmarket\tEveryone\n",
         {}},
        {"the market in the table's words in Chinese",
         {u"--lang"_s, u"zh_CN"_s, u"scheme"_s, u"SKI"_s},
         "sliders\t3\t-2\t0\t5\t1\t40\t30\t20\t10\nlabels\t3\t-2\t0\t5\t1\n"
         "boxes\t40\t30\t20\t10\nmarket\t全年龄\n",
         {}},
    };
    // The exit code is left out here, because successful and refused calls share the list.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }

    // The choice the player made in the window, unless one is given.
    RememberLanguage(u"en"_s);
    // The remembered language lies in the configuration folder that the tests of this process
    // share. The guard removes the file however the test ends; left behind, it would turn the
    // Chinese answers that other tests expect into English.
    const auto forget = qScopeGuard([] { QFile::remove(PreferencesPath()); });
    EXPECT_EQ(Run({u"find"_s, u"Space"_s}).out, englishFind);
    EXPECT_EQ(Run({u"--lang"_s, u"zh_CN"_s, u"find"_s, u"Space"_s}).out, chineseFind);

    // An unknown language and a missing one get the same message, which lists the languages there
    // are. A second --lang is refused even where it repeats the first, before the command as well
    // as after it.
    const struct {
        QStringList args;
        QByteArray problem;
    } usage[] = {
        {{u"--lang"_s, u"xx"_s, u"genres"_s}, "--lang needs one of: zh_CN, en"},
        {{u"genres"_s, u"--lang"_s}, "--lang needs one of: zh_CN, en"},
        {{u"--lang"_s, u"en"_s, u"--lang"_s, u"en"_s, u"genres"_s}, "--lang is given twice"},
        {{u"genres"_s, u"--lang"_s, u"en"_s, u"--lang"_s, u"en"_s}, "--lang is given twice"},
    };
    for (const auto &c : usage) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith("ludomatch-cli: " + c.problem + '\n')) << r.err.toStdString();
    }
}

// A scheme that is too short does not stop the panel from being printed; the failure follows on
// standard error with exit code 1. The sliders are held to their range: 9 becomes 5, -9 becomes -5
// and "x" reads as 0. The items have the indexes 0 to 2, so the first one missing is number 3,
// which the message names.
TEST_F(CliTest, AShortSchemePrintsThePanelAsItStandsThenFails)
{
    const TCliResult r = Run({u"scheme"_s, u"arc"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray("sliders\t5\t-5\t0\t0\t0\t0\t0\t0\t0\n"
                                "labels\t0\t0\t0\t0\t0\n"
                                "boxes\t\t\t\t\n"
                                "market\t\n"));
    EXPECT_EQ(r.err, QByteArray("List index out of bounds (3)\n"));
}

// Covers three states of one game folder: no topic files, a complete set, and a changed set that
// is imported by naming the folder instead of the executable.
TEST_F(CliTest, ImportsFromAGameFolder)
{
    const QString exe = m_dir.filePath(u"game/MadGamesTycoon.exe"_s);
    WriteFileAt(exe, "MZ");
    // The folder holds just the executable so far. The import looks for the topic files beside it,
    // and its message must give the full path of the file it did not find.
    const QString fit = GameTopicFiles(exe).fit;

    TCliResult r = Run({u"import"_s, exe});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err, (u"加载题材设置文件错误，\""_s + fit + u"\"文件不存在！\n"_s).toUtf8());

    // Line n of the first text lists the genres that fit the topic on line n of the second: Zoo
    // fits ARC, Space fits SKI and ARC. SKI had Ninja, Pirates and Space and keeps Space, hence +0
    // and -2. ARC gains Zoo and loses pirates and Ninja, hence +1 and -2.
    MakeGameFolder(m_dir.filePath(u"game"_s), "<ARC>\n<SKI><ARC>\n", "Zoo\nSpace\n");
    r = Run({u"import"_s, exe});
    EXPECT_EQ(r.exitCode, 0);
    // The success text, then what changed against the demo table, then the
    // file of English names that this game folder lacks.
    EXPECT_EQ(r.out, QByteArray("导入游戏设置完成！！！\n"
                                "topics\t2\n"
                                "added\tZoo\n"
                                "removed\tNinja\nremoved\tPirates\n"
                                "changed\tSKI\t+0\t-2\n"
                                "changed\tARC\t+1\t-2\n")
                         + MissingEnglishLine(exe).toUtf8() + '\n');
    EXPECT_EQ(Run({u"common"_s, u"ARC"_s, u"SKI"_s}).out, QByteArray("Space \n"));
    EXPECT_TRUE(ReadBytes(Ini()).contains("GameFile=" + exe.toUtf8() + '\n'));

    // The game's folder serves as well as its executable.
    WriteBytes(fit, "<SKI>\n<SKI><ARC>\n");
    // The fit file now gives Zoo to SKI in place of ARC. That ARC is left with Space alone proves
    // that this second import really read the game again. The table records the executable
    // although the folder was given.
    r = Run({u"import"_s, m_dir.filePath(u"game"_s)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(Run({u"common"_s, u"SKI"_s, u"ARC"_s}).out, QByteArray("Space \n"));
    EXPECT_EQ(Run({u"common"_s, u"ARC"_s, u"ARC"_s}).out, QByteArray("Space \n"));
    EXPECT_TRUE(ReadBytes(Ini()).contains("GameFile=" + exe.toUtf8() + '\n'));
}

// A dry run prints the summary of the import without its success line, and leaves the file as it
// was. It fails with the same message as the import does.
TEST_F(CliTest, ADryRunImportPrintsTheSummaryAndChangesNothing)
{
    const QString game = m_dir.filePath(u"game"_s);
    // With the fourth argument the folder also has the file of English names, so no line about its
    // absence follows the summary.
    const QString exe =
        MakeGameFolder(game, "<ARC>\n<SKI><ARC>\n", "Zoo\nSpace\n", QByteArray("Zoo\nSpace\n"));
    const QString unused = m_dir.filePath(u"unused.ini"_s);
    const QByteArray summary = "topics\t2\n"
                               "added\tZoo\n"
                               "removed\tNinja\nremoved\tPirates\n"
                               "changed\tSKI\t+0\t-2\n"
                               "changed\tARC\t+1\t-2\n";
    // The three rows put --dry-run before and after the game, and --ini before and after the
    // command. They can share one table because no run writes to it, so each must give the same
    // summary.
    for (const QStringList &args :
         {QStringList{u"--ini"_s, Ini(), u"import"_s, u"--dry-run"_s, exe},
          QStringList{u"--ini"_s, Ini(), u"import"_s, game, u"--dry-run"_s},
          QStringList{u"import"_s, u"--dry-run"_s, exe, u"--ini"_s, Ini()}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const TCliResult r = RunCli(args, unused);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, summary);
        EXPECT_EQ(r.err, QByteArray());
        EXPECT_EQ(ReadBytes(Ini()), kDemo);
    }

    // A missing topic file is told as the import tells it.
    const QString elsewhere = m_dir.filePath(u"none/MadGamesTycoon.exe"_s);
    TCliResult r = Run({u"import"_s, u"--dry-run"_s, elsewhere});
    EXPECT_EQ(r.exitCode, 1);
    // The import proper is run here to have its message for comparison. It fails before it writes,
    // which the next line confirms.
    EXPECT_EQ(r.err, Run({u"import"_s, elsewhere}).err);
    EXPECT_EQ(ReadBytes(Ini()), kDemo);

    // After the import itself, nothing would change.
    ASSERT_EQ(Run({u"import"_s, exe}).exitCode, 0);
    // The import has recorded the game in the table, so the dry run after it can leave the game
    // out. The topics are now the same on both sides, and just their number is printed.
    const QByteArray imported = ReadBytes(Ini());
    r = Run({u"import"_s, u"--dry-run"_s});
    EXPECT_EQ(r.out, QByteArray("topics\t2\n")) << "the table's own game";
    EXPECT_EQ(ReadBytes(Ini()), imported);
}

// A language is a folder inside the game's text folder. Its name and that of the names file in it
// are matched without regard to letter case, so "en" finds EN/themes_en.txt. A folder without a
// names file, such as "de" here, is not offered by the languages command.
TEST_F(CliTest, ImportsTheTopicNamesOfAChosenLanguageFromThenOn)
{
    const QString exe =
        MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI><ARC>\n<ARC>\n", "忍者\n海盗\n");
    WriteFileAt(GameTextFolder(exe) + u"/EN/themes_en.txt"_s, "Ninja\nPirates\n");
    WriteFileAt(GameTextFolder(exe) + u"/de/readme.txt"_s, "not the names\n");
    EXPECT_EQ(Run({u"languages"_s, exe}).out, QByteArray("cn\nEN\n"));

    // Ninja fits both genres and Pirates fits ARC alone. SKI so keeps Ninja and loses Pirates and
    // Space, hence -2; ARC loses Space, hence -1. No topic counts as added, because the English
    // names equal those the table already had.
    TCliResult r = Run({u"import"_s, u"--names"_s, u"en"_s, exe});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QByteArray("导入游戏设置完成！！！\n"
                                "topics\t2\n"
                                "removed\tSpace\n"
                                "changed\tSKI\t+0\t-2\n"
                                "changed\tARC\t+0\t-1\n"));
    EXPECT_TRUE(ReadBytes(Ini()).contains("\nThemesLanguage=en\n"));
    EXPECT_EQ(Run({u"common"_s, u"ARC"_s, u"SKI"_s}).out, QByteArray("Ninja \n"));

    // Later imports, of the table's own game here, read the language it recorded.
    r = Run({u"import"_s});
    EXPECT_EQ(r.out, QByteArray("导入游戏设置完成！！！\ntopics\t2\n")) << r.err.toStdString();
    EXPECT_EQ(Run({u"languages"_s}).out, QByteArray("cn\nEN\n"));

    // Neither a look at another language nor one the game lacks changes the file.
    const QByteArray imported = ReadBytes(Ini());
    // Topics are told apart by name, so the same two topics in another language count as two added
    // and two removed. SKI swaps one name, +1 and -1, and ARC swaps both, +2 and -2.
    r = Run({u"import"_s, u"--dry-run"_s, u"--names"_s, u"cn"_s});
    EXPECT_EQ(r.out, QByteArray("topics\t2\n"
                                "added\t忍者\nadded\t海盗\n"
                                "removed\tNinja\nremoved\tPirates\n"
                                "changed\tSKI\t+1\t-1\n"
                                "changed\tARC\t+2\t-2\n"));
    r = Run({u"import"_s, exe, u"--names"_s, u"de"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err, (u"加载题材名称文件错误，\""_s + GameTextFolder(exe)
                      + u"/de/Themes_DE.txt\"文件不存在！\n"_s)
                         .toUtf8());
    EXPECT_EQ(ReadBytes(Ini()), imported);

    // A folder that is no game ships no names.
    const QString none = m_dir.filePath(u"none"_s);
    // The folder has to exist: for a path that does not, the command gives a different message,
    // that the folder is missing.
    ASSERT_TRUE(QDir().mkpath(none));
    r = Run({u"languages"_s, none});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err, (u"No topic names file was found in the folders of \""_s + none
                      + u"/MadGamesTycoon_Data/Text\"\n"_s)
                         .toUtf8());
}

// Blanks are part of a topic's name and must not split it. The table puts such names in quotes,
// and each command that reads them back has to give the whole name; "Space" alone therefore finds
// no genre here, although "Space Opera" begins with it.
TEST_F(CliTest, ATopicNameWithABlankStaysWholeFromTheImportToEveryAnswer)
{
    const QByteArray names = "Space Opera\nNinja\nWild West\n";
    // Space Opera and Ninja fit both genres, Wild West fits ARC alone. SKI gains Space Opera and
    // loses Pirates and Space, +1 and -2; ARC gains Wild West as well, +2 and -2.
    const QString exe =
        MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI><ARC>\n<SKI><ARC>\n<ARC>\n", names, names);
    const TCliResult imported = Run({u"import"_s, exe});
    EXPECT_EQ(imported.out, QByteArray("导入游戏设置完成！！！\n"
                                       "topics\t3\n"
                                       "added\tSpace Opera\nadded\tWild West\n"
                                       "removed\tPirates\nremoved\tSpace\n"
                                       "changed\tSKI\t+1\t-2\n"
                                       "changed\tARC\t+2\t-2\n"));
    const QByteArray saved = ReadBytes(Ini());
    EXPECT_TRUE(saved.contains("\nThemesName=\"Space Opera\",Ninja,\"Wild West\"\n"));
    EXPECT_TRUE(saved.contains("\nThemes=\"Space Opera\",Ninja\n"));

    const struct {
        const char *name;
        QStringList args;
        QByteArray out;
    } cases[] = {
        {"common, told apart by the separator",
         {u"common"_s, u"SKI"_s, u"ARC"_s},
         "Space Opera、Ninja\n"},
        {"find the whole name",
         {u"find"_s, u"space opera"_s},
         "主题：space opera\n合适的类型：\n滑雪\n街机\n"},
        {"find a part of it", {u"find"_s, u"Space"_s}, "主题：Space\n合适的类型：\n"},
        {"match with the name as the sub-topic",
         {u"match"_s, u"SKI"_s, u"Ninja"_s},
         "子类型：街机\n副主题：\nSpace Opera\n\n"},
        {"matrix",
         {u"matrix"_s},
         "topic,SKI,ARC\n\"Space Opera\",1,1\nNinja,1,1\n\"Wild West\",0,1\n"},
        {"importing again changes nothing",
         {u"import"_s, exe},
         "导入游戏设置完成！！！\ntopics\t3\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
    // The last row imports once more. A save that quoted the names differently, or added quotes to
    // quotes, would show as a changed file here.
    EXPECT_EQ(ReadBytes(Ini()), saved);
}

// The first column takes the topics in the order and spelling of ThemesName, and a cell is 1 where
// the genre lists the topic in whatever letter case: "ninja" and "SPACE" count for Ninja and
// space. The middle topic is a,"b"; it is quoted with its inner quotes doubled in the table and in
// the output alike.
TEST_F(CliTest, PrintsTheFitMatrixAsCsv)
{
    WriteBytes(Ini(), "[Config]\nGenresName=SKI,ARC\nThemesName=Ninja,\"a,\"\"b\"\"\",space\n"
                      "[SKI]\nThemes=ninja,SPACE\n[ARC]\nThemes=\"a,\"\"b\"\"\"\n");
    const TCliResult r = Run({u"matrix"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QByteArray("topic,SKI,ARC\n"
                                "Ninja,1,0\n"
                                "\"a,\"\"b\"\"\",0,1\n"
                                "space,1,0\n"));
}

// A pairing is a main genre with one of its own sub-genres, so SKI with ARC and ARC with SKI are
// two rows, each with the topics in the main genre's spelling. XYZ, which the table lacks, and SKI
// as its own sub-genre give no row. The rows go from many common topics to few, and equal counts
// keep the order of the table: 3, 3, 1, 0.
TEST_F(CliTest, CombosListsEveryPairingWithItsCommonTopics)
{
    // SKI lists a code the table lacks and itself; EMP shares nothing with it.
    WriteBytes(Ini(), "[Config]\nGenresName=SKI,ARC,RPG,EMP\n"
                      "[SKI]\nMinorGenres=ARC,XYZ,SKI,EMP\n"
                      "Themes=Ninja,Pirates,\"Space Opera\",\"a,b\"\n"
                      "[ARC]\nMinorGenres=SKI\nThemes=pirates,\"space opera\",\"A,B\",Zoo\n"
                      "[RPG]\nMinorGenres=SKI\nThemes=ninja\n"
                      "[EMP]\nDisplayName=空\n");
    const QByteArray skiArc = "SKI\tARC\t3\tPirates,\"Space Opera\",\"a,b\"\n";
    const QByteArray arcSki = "ARC\tSKI\t3\tpirates,\"space opera\",\"A,B\"\n";
    const QByteArray rpgSki = "RPG\tSKI\t1\tninja\n";
    const QByteArray csvHeader = "main,sub,count,topics\n";
    // In CSV the list of topics is one field. It already quotes the names that need it, so quoting
    // the field doubles those marks: "a,b" in the list becomes ""a,b"" inside the outer pair. The
    // header is printed even when no pairing is left, while the plain form then prints nothing at
    // all.
    const struct {
        const char *name;
        QStringList args;
        QByteArray out;
    } cases[] = {
        {"every pairing, most common topics first",
         {u"combos"_s},
         skiArc + arcSki + rpgSki + "SKI\tEMP\t0\t\n"},
        {"a whole topic, letter case ignored",
         {u"combos"_s, u"--topic"_s, u"SPACE OPERA"_s},
         skiArc + arcSki},
        {"a part of a topic is no topic", {u"combos"_s, u"--topic"_s, u"Space"_s}, ""},
        {"at least N", {u"combos"_s, u"--min"_s, u"1"_s}, skiArc + arcSki + rpgSki},
        {"as CSV",
         {u"combos"_s, u"--csv"_s},
         csvHeader
             + "SKI,ARC,3,\"Pirates,\"\"Space Opera\"\",\"\"a,b\"\"\"\n"
               "ARC,SKI,3,\"pirates,\"\"space opera\"\",\"\"A,B\"\"\"\n"
               "RPG,SKI,1,ninja\n"
               "SKI,EMP,0,\n"},
        {"options in any order",
         {u"combos"_s, u"--csv"_s, u"--min"_s, u"0"_s, u"--topic"_s, u"ninja"_s},
         csvHeader + "RPG,SKI,1,ninja\n"},
        {"nothing at least N", {u"combos"_s, u"--min"_s, u"4"_s, u"--csv"_s}, csvHeader},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, QByteArray());
    }
    const TCliResult last = RunCli({u"combos"_s, u"--min"_s, u"3"_s, u"--ini"_s, Ini()},
                                   m_dir.filePath(u"unused.ini"_s));
    EXPECT_EQ(last.out, skiArc + arcSki) << "--ini after the options";
}

// The default file does not exist beforehand, as SetUp writes only demo.ini. Even a question such
// as genres creates it, with the starter genres in it, whose display names are still empty.
TEST_F(CliTest, UsesTheDefaultFileAndCreatesIt)
{
    const QString defaultIni = m_dir.filePath(u"Ludomatch.ini"_s);
    const TCliResult r = RunCli({u"genres"_s}, defaultIni);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith("SKI=\nARC=\nBRA=\n"));
    EXPECT_TRUE(ReadBytes(defaultIni).startsWith("[Config]\n"));
}

// Saving adds the keys that a section lacks behind the ones it has, which is why FullName follows
// Themes here. The scheme that cannot be read is written back as it stands, not mended.
TEST_F(CliTest, SaveWritesTheTableBackAndReportsFailures)
{
    EXPECT_EQ(Run({u"save"_s}).exitCode, 0);
    const QByteArray saved = ReadBytes(Ini());
    EXPECT_TRUE(saved.contains(
        "[ARC]\nDisplayName=街机\nScheme=9,-9,x\nThemes=pirates,Space,Ninja\nFullName=\n"));

    const QString unwritable = m_dir.filePath(u"locked.ini"_s);
    WriteBytes(unwritable, kDemo);
    // Owner read permission alone lets the table load, so the failure comes at the save. The
    // message names the file, and its contents must be unchanged afterwards.
    ASSERT_TRUE(QFile::setPermissions(unwritable, QFileDevice::ReadOwner));
    const TCliResult r = RunCli({u"--ini"_s, unwritable, u"save"_s}, Ini());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, (u"Unable to write to "_s + unwritable + u".\n"_s).toUtf8());
    EXPECT_EQ(ReadBytes(unwritable), kDemo);
}

TEST_F(CliTest, HelpVersionAndWhereTheSettingsFileIsNamed)
{
    const QString noFolder = m_dir.filePath(u"none/x.ini"_s);
    // --ini is taken before the command and after its arguments. In the row where it stands right
    // behind find, it is in the place of the topic and is looked up as one, and with the file
    // already given that is not a second --ini. Standard output is compared by its beginning,
    // standard error in full.
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QByteArray outStart;
        QByteArray err;
    } cases[] = {
        {"--help", {u"--help"_s}, 0, "usage: ludomatch-cli", ""},
        {"-h", {u"-h"_s}, 0, "usage: ludomatch-cli", ""},
        {"--version", {u"--version"_s}, 0, "ludomatch-cli (Ludomatch 1.00)\n", ""},
        {"--ini after the command",
         {u"genres"_s, u"--ini"_s, Ini()},
         0,
         "SKI=滑雪\nARC=街机\n",
         ""},
        {"--ini after the arguments",
         {u"common"_s, u"SKI"_s, u"ARC"_s, u"--ini"_s, Ini()},
         0,
         "Ninja Pirates Space \n",
         ""},
        {"a topic named --ini",
         {u"--ini"_s, Ini(), u"find"_s, u"--ini"_s},
         0,
         "主题：--ini\n",
         "ludomatch-cli: The topic \"--ini\" is not in the table\n"},
        {"a settings file in a folder that does not exist",
         {u"--ini"_s, noFolder, u"genres"_s},
         1,
         "",
         (u"The folder of the settings file \""_s + noFolder + u"\" does not exist.\n"_s).toUtf8()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = RunCli(c.args, m_dir.filePath(u"unused.ini"_s));
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.out.startsWith(c.outStart)) << r.out.toStdString();
        EXPECT_EQ(r.err, c.err);
    }
    // None of the calls above may have made the default file, nor the folder that was missing in
    // the last row.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u"unused.ini"_s)));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u"none"_s)));

    // The usage lists every command.
    const QByteArray usage = RunCli({u"--help"_s}, Ini()).out;
    // The line break and two blanks before each entry tie the match to the start of a usage line,
    // so a command that is merely mentioned in the text of another does not pass.
    for (const char *command :
         {"genres",
          "common MAIN SUB",
          "find TOPIC",
          "match MAIN TOPIC",
          "scheme CODE",
          "import [--names LANG] [--dry-run] [--replace] [GAME]",
          "languages [GAME]",
          "locate",
          "save",
          "matrix",
          "set CODE FIELD VALUE",
          "add CODE",
          "remove CODE",
          "standard",
          "check",
          "combos [--topic NAME] [--min N] [--year YYYY[-MM]] [--market WORD] [--rating N] [--csv]",
          "topics",
          "features [--date YYYY-MM] [CODE]",
          "platforms [--date YYYY-MM]",
          "plan [--topic NAME] [--subtopic NAME] [--date YYYY-MM] MAIN [SUB]"})
        EXPECT_TRUE(usage.contains(QByteArray("\n  ") + command)) << command;
}

TEST_F(CliTest, MessagesNameWhatThePlayerTypedInTheLanguageAsked)
{
    const QString missing = m_dir.filePath(u"nonexistent"_s);
    const QByteArray pointer = "ludomatch-cli --help lists the commands and options\n";
    // Two rows hinge on the `ini` flag. With it set, the file is already given and a further --ini
    // makes two. Without it, "--ini genres" has no argument left for a command, and the program
    // answers that the file is missing instead of taking "genres" for its name.
    const struct {
        const char *name;
        QStringList args; // after --ini and the test's file, where `ini` says so
        bool ini;
        int exitCode;
        QByteArray err;
        QByteArray outStart = {};
    } cases[] = {
        {"a game folder that is not there",
         {u"import"_s, missing},
         true,
         1,
         "the folder " + missing.toUtf8() + " does not exist.\n"},
        {"a game file that is not there",
         {u"languages"_s, missing + u".exe"_s},
         true,
         1,
         "the file " + missing.toUtf8() + ".exe does not exist.\n"},
        {"an option the command lacks",
         {u"combos"_s, u"--cvs"_s},
         true,
         2,
         "ludomatch-cli: unknown option --cvs for combos\n" + pointer},
        {"a command taken for the file",
         {u"--ini"_s, u"genres"_s},
         false,
         2,
         "ludomatch-cli: --ini needs a file\n" + pointer},
        {"--ini twice",
         {u"--ini"_s, u"genres"_s},
         true,
         2,
         "ludomatch-cli: --ini is given twice\n" + pointer},
        {"in Chinese when asked",
         {u"combos"_s, u"--cvs"_s, u"--lang"_s, u"zh_CN"_s},
         true,
         2,
         "ludomatch-cli: combos 命令没有选项 --cvs\n用 ludomatch-cli --help 查看命令和选项\n"},
        {"the help in Chinese",
         {u"--lang"_s, u"zh_CN"_s, u"--help"_s},
         false,
         0,
         "",
         "用法：ludomatch-cli"},
        {"the help in English by default", {u"--help"_s}, false, 0, "", "usage: ludomatch-cli"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = c.ini ? Run(c.args) : RunCli(c.args, Ini());
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err, c.err);
        EXPECT_TRUE(r.out.startsWith(c.outStart)) << r.out.toStdString();
    }
}

// A settings file as a player's editor may leave it: comments, a foreign section
// and key, blanks around "=", and a genre whose scheme the program cannot read.
const QString kPlayersFile = u"; my table\n"
                             "[Config]\n"
                             "GenresName = SKI,ARC\n"
                             "Extra=kept\n"
                             "\n"
                             "[SKI]\n"
                             "DisplayName = 滑雪\n"
                             "Scheme=1，2,3\n"
                             "\n"
                             "[Mine]\n"
                             "x=y\n"
                             "[ARC]\n"
                             "DisplayName=街机\n"
                             "FullName=Arcade\n"
                             "Customer=成人\n"
                             "MinorGenres=SKI\n"
                             "Scheme=0,0,0,0,0,0,0,0,0\n"
                             "Themes=\n"_s;

// Gives the bytes of a text file as an editor would save it. The line ends are changed while it is
// still text: in UTF-16 each of the two characters takes two bytes, so inserting a carriage return
// after encoding would break the file.
QByteArray Encoded(const QString &text, const char *encoding, bool mark, bool crlf)
{
    QString lines = text;
    if (crlf)
        lines.replace(u"\n"_s, u"\r\n"_s);
    QStringEncoder encoder(encoding,
                           mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder.encode(lines);
}

// The expected file is put together as text and encoded the same way as the input, so comparing
// the bytes also catches a save that changes the encoding, the mark at the start or the line ends.
TEST_F(CliTest, AnEditChangesItsOwnLineAndKeepsEveryOtherByte)
{
    const struct {
        const char *name;
        const char *encoding;
        bool mark;
        bool crlf;
    } cases[] = {
        {"UTF-8", "UTF-8", false, false},
        {"UTF-8 with a mark and CRLF", "UTF-8", true, true},
        {"GB18030 with CRLF", "GB18030", false, true},
        {"UTF-16 LE with a mark", "UTF-16LE", true, false},
        {"UTF-16 BE with a mark and CRLF", "UTF-16BE", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Ini(), Encoded(kPlayersFile, c.encoding, c.mark, c.crlf));
        // The genre and the field are typed in lower case and still match. The blanks around the
        // value are cut off, while those around "=" in the file belong to the player's line and
        // stay.
        const TCliResult r = Run({u"set"_s, u"ski"_s, u"displayname"_s, u" 技巧 "_s});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QString expected = kPlayersFile;
        expected.replace(u"DisplayName = 滑雪"_s, u"DisplayName = 技巧"_s);
        // The save adds the keys SKI lacks; ARC has them all, and its lines stay.
        expected.replace(u"Scheme=1，2,3\n"_s,
                         u"Scheme=1，2,3\nFullName=\nCustomer=\nMinorGenres=\nThemes=\n"_s);
        // The new keys come directly after the last key of their section, in front of the empty
        // line that sets it off from the next one.
        expected.replace(u"Extra=kept\n"_s, u"Extra=kept\nGameFile=\nThemesName=\n"_s);
        EXPECT_EQ(ReadBytes(Ini()), Encoded(expected, c.encoding, c.mark, c.crlf));
    }
}

// The value is checked before the file is touched, and the message begins with the field as the
// table spells it. Items are counted from 1: in the first row eight numbers pass and the ninth,
// 99, is over the limit of 50. As each row leaves the table as it was, the order of the rows does
// not matter.
TEST_F(CliTest, ARefusedEditWritesNothingAndNamesTheField)
{
    const struct {
        const char *name;
        QStringList args;
        QByteArray err;
    } cases[] = {
        {"a scheme out of range",
         {u"set"_s, u"SKI"_s, u"Scheme"_s, u"1,2,3,4,5,6,7,8,99"_s},
         "Scheme: item 9 (99) is outside 0 to 50.\n"},
        {"an unknown sub-genre",
         {u"set"_s, u"SKI"_s, u"MinorGenres"_s, u"RTS"_s},
         "MinorGenres: \"RTS\" is not a genre code of the table.\n"},
        {"a line break",
         {u"set"_s, u"ARC"_s, u"FullName"_s, u"a\nb"_s},
         "FullName: a value may not hold a line break or NUL.\n"},
        {"an unknown field",
         {u"set"_s, u"ARC"_s, u"Themes"_s, u"Zoo"_s},
         "Unknown field: Themes (one of FullName, DisplayName, Customer, MinorGenres, Scheme)\n"},
        {"an unknown genre",
         {u"set"_s, u"RTS"_s, u"FullName"_s, u"x"_s},
         "Unknown genre code: RTS (the table has SKI, ARC)\n"},
        {"a code already there",
         {u"add"_s, u"arc"_s},
         "GenresName: \"arc\" is already in the table.\n"},
        {"the table's own section",
         {u"add"_s, u"config"_s},
         "GenresName: \"config\" names the settings file's own section [Config].\n"},
        {"a code with a blank",
         {u"add"_s, u"A B"_s},
         "GenresName: \"A B\" is no valid genre code: 1 to 32 ASCII letters, digits, \"_\" or "
         "\"-\"\n"},
        {"removing an unknown genre",
         {u"remove"_s, u"RTS"_s},
         "Unknown genre code: RTS (the table has SKI, ARC)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(ReadBytes(Ini()), kDemo);
    }
}

// Removing takes the code out of GenresName and leaves the genre's section in the file. Adding the
// code again therefore brings its names and numbers back, but at the end of the list, behind ARC.
// A code with no section yet starts with an empty name.
TEST_F(CliTest, ARemovedGenreKeepsItsSectionAndComesBackWithIt)
{
    ASSERT_EQ(Run({u"remove"_s, u"ski"_s}).exitCode, 0);
    EXPECT_EQ(Run({u"genres"_s}).out, "ARC=街机\n");
    EXPECT_TRUE(ReadBytes(Ini()).contains("[SKI]\nDisplayName=滑雪\nMinorGenres=ARC\n"));

    ASSERT_EQ(Run({u"add"_s, u"SKI"_s}).exitCode, 0);
    EXPECT_EQ(Run({u"genres"_s}).out, "ARC=街机\nSKI=滑雪\n");
    EXPECT_EQ(Run({u"scheme"_s, u"SKI"_s}).out.split('\n').front(),
              "sliders\t3\t-2\t0\t5\t1\t40\t30\t20\t10");

    ASSERT_EQ(Run({u"add"_s, u"New-1"_s}).exitCode, 0);
    EXPECT_EQ(Run({u"genres"_s}).out, "ARC=街机\nSKI=滑雪\nNew-1=\n");

    // A code named twice is one genre: both entries go.
    WriteBytes(Ini(), "[Config]\nGenresName=SKI,ARC,ski\n[SKI]\nDisplayName=滑雪\n");
    ASSERT_EQ(Run({u"remove"_s, u"Ski"_s}).exitCode, 0);
    EXPECT_EQ(Run({u"genres"_s}).out, "ARC=\n");
}

// The starter table fills only what is empty. MOV's display name and even its incomplete scheme of
// one number stay, and Mine gets no line. Each line of output gives code, field and the value
// filled in; the second run finds nothing left to fill, prints nothing and keeps the file's bytes.
TEST_F(CliTest, TheStarterTableFillsEmptyFieldsOnceAndSaysWhat)
{
    WriteBytes(Ini(), "[Config]\nGenresName=MOV,Mine\n[MOV]\nDisplayName=电影\nScheme=1\n");
    const TCliResult first = Run({u"standard"_s});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, "MOV\tFullName\tInteractive Movie\n"
                         "MOV\tCustomer\t成人\n"
                         "MOV\tMinorGenres\tADV,BRA,SKI\n");
    const QByteArray filled = ReadBytes(Ini());
    EXPECT_TRUE(filled.contains("DisplayName=电影\nScheme=1\n")) << filled.toStdString();

    const TCliResult second = Run({u"standard"_s});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.out, QByteArray());
    EXPECT_EQ(ReadBytes(Ini()), filled);
}

// The exit code says whether problems were found, 1 or 0, so that a script can act on it without
// reading the lines. A scheme may have several problems at once: ARC's is too short, has two items
// out of range and one that is no number, four lines in all.
TEST_F(CliTest, CheckListsProblemsLikeALinter)
{
    const TCliResult found = Run({u"check"_s});
    EXPECT_EQ(found.exitCode, 1);
    EXPECT_EQ(found.out, "ARC\tscheme-items\tthe scheme has 3 items instead of nine\n"
                         "ARC\tscheme-range\titem 1 (9) is outside its slider's range\n"
                         "ARC\tscheme-range\titem 2 (-9) is outside its slider's range\n"
                         "ARC\tscheme-number\titem 3 (\"x\") is no number and reads as 0\n");
    EXPECT_EQ(ReadBytes(Ini()), kDemo);

    // With the scheme mended no line is left, although ARC still has no market, no sub-genres and
    // no full name: empty fields are no problem to this command.
    ASSERT_EQ(Run({u"set"_s, u"ARC"_s, u"Scheme"_s, u"0,0,0,0,0,0,0,0,0"_s}).exitCode, 0);
    const TCliResult none = Run({u"check"_s});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, QByteArray());
}

// HOME and XDG_DATA_HOME pointed at a folder for the life of the object.
struct FakeHome {
    QTemporaryDir dir;
    // Members get their values before the body of the constructor runs, so both variables are read
    // here before they are changed.
    QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
    FakeHome()
    {
        // The search for Steam starts from these variables. Pointing them at an empty folder keeps
        // a game that is installed on the machine out of the results.
        qputenv("HOME", QFile::encodeName(dir.path()));
        qunsetenv("XDG_DATA_HOME");
    }
    // Puts the variables back for the tests that follow in the same process. XDG_DATA_HOME is
    // unset again if it was unset before, as a variable set to an empty text is not the same
    // thing.
    ~FakeHome()
    {
        qputenv("HOME", oldHome);
        if (oldData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldData);
    }
    // A game in the user's Steam library.
    QString AddGame(const QString &folder)
    {
        // The tests compare this path with the one the program prints and records, which has
        // symbolic links resolved; a temporary folder may well lie behind such a link.
        return QFileInfo(
                   MakeGameFolder(dir.filePath(u".local/share/Steam/steamapps/common/"_s + folder),
                                  "<SKI>\n", "Zoo\n"))
            .canonicalFilePath();
    }
};

// The game is chosen in steps: the one recorded in the table while its executable exists, else the
// single one in the Steam libraries. With none or with several the command stops and changes
// nothing.
TEST_F(CliTest, ImportWithoutAGameTakesTheTablesOrTheOneSteamHas)
{
    FakeHome home;
    TCliResult r = Run({u"import"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith("No game to import from")) << r.err.toStdString();
    EXPECT_EQ(Run({u"languages"_s}).err, r.err) << "the game is found as import finds it";
    EXPECT_EQ(Run({u"locate"_s}).exitCode, 1);

    const QString steamGame = home.AddGame(u"Mad Games Tycoon"_s);
    EXPECT_EQ(Run({u"locate"_s}).out, (steamGame + u'\n').toUtf8());
    r = Run({u"import"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(ReadBytes(Ini()).contains("GameFile=" + steamGame.toUtf8() + '\n'));
    EXPECT_EQ(Run({u"languages"_s}).out, QByteArray("cn\n"));

    // With two games, the table's own game is taken while it exists.
    const QString other = home.AddGame(u"Copy"_s);
    // The second game gets other topics than the first, Space in place of Zoo. Importing the wrong
    // one would then show as an added and a removed topic, while the right one gives the count
    // alone.
    MakeGameFolder(QFileInfo(other).absolutePath(), "<ARC>\n", "Space\n");
    EXPECT_EQ(Run({u"locate"_s}).out.count('\n'), 2);
    r = Run({u"import"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              "导入游戏设置完成！！！\ntopics\t1\n" + MissingEnglishLine(steamGame).toUtf8() + '\n')
        << "the same game again";

    // Once it is gone, two other games are one too many.
    ASSERT_TRUE(QFile::remove(steamGame));
    // The recorded game has just lost its executable, so Copy and Third are what the search finds.
    home.AddGame(u"Third"_s);
    const QByteArray before = ReadBytes(Ini());
    r = Run({u"import"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith("More than one game was found")) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(Ini()), before);
}

// The notice is no failure: the game in the root library is still found and the exit code is 0. It
// goes to standard error so that the output of locate stays a plain list of paths.
TEST_F(CliTest, ALibraryListTooLongToSearchWholeIsToldOnStandardError)
{
    FakeHome home;
    const QString game = home.AddGame(u"Mad Games Tycoon"_s);
    QByteArray vdf = "\"LibraryFolders\" {";
    // The listed folders need not exist, since the limit counts the entries of the list. With 1024
    // of them and the root library there are 1025.
    for (int i = 1; i <= 1024; ++i) // with the root itself, one more than is searched
        vdf += " \"" + QByteArray::number(i) + "\" \"/nowhere/" + QByteArray::number(i) + '"';
    WriteFileAt(home.dir.filePath(u".local/share/Steam/steamapps/libraryfolders.vdf"_s),
                vdf + " }");
    const QByteArray notice = "ludomatch-cli: the Steam library list names more than 1024 "
                              "libraries; only the first 1024 were searched\n";

    TCliResult r = Run({u"locate"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, (game + u'\n').toUtf8());
    EXPECT_EQ(r.err, notice);
    r = Run({u"import"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, notice);
}

// The program itself, as a player's shell runs it: a POSIX shell, and the
// POSIX file code that finds the program's folder by its bytes.
#ifdef LUDOMATCH_POSIX_FILES
class CliProcessTest : public CliTest {
protected:
    // Runs `script` in bash with $CLI the program and $DIR the test's folder.
    static int Bash(const QString &script, const QString &dir, QByteArray *err = nullptr)
    {
        // The script gets both paths as environment variables and not pasted into its text, so a
        // blank or a quote in them cannot change what the script does, as long as it quotes the
        // variables.
        QProcess bash;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"CLI"_s, QString::fromUtf8(LUDOMATCH_CLI));
        env.insert(u"DIR"_s, dir);
        bash.setProcessEnvironment(env);
        bash.setWorkingDirectory(dir);
        bash.start(u"bash"_s, {u"-c"_s, script});
        bash.waitForFinished(60000);
        if (err)
            *err = bash.readAllStandardError();
        // A shell that was ended by a signal gives -1, which no test here takes for the program's
        // own exit code.
        return bash.exitStatus() == QProcess::NormalExit ? bash.exitCode() : -1;
    }
};

TEST_F(CliProcessTest, AnOutputThatCannotBeWrittenIsAFailure)
{
    QByteArray err;
    // On Linux /dev/full opens like a file but refuses each write as if the disk were full. The
    // program has to notice this before it exits, or a cut-off matrix would pass for a complete
    // one.
    EXPECT_EQ(Bash(u"\"$CLI\" --ini \"$DIR/demo.ini\" matrix > /dev/full"_s, m_dir.path(), &err),
              1);
    EXPECT_TRUE(err.contains("cannot write the output")) << err.toStdString();
}

TEST_F(CliProcessTest, AProgramFolderWhoseNameIsNoTextCreatesNoFileElsewhere)
{
    // A folder unpacked from an archive made on a system of another encoding.
    QByteArray err;
    // The bytes ff and fe occur in no valid UTF-8. The program is copied into a folder with such a
    // name and started from another one, work, so that a default file put in the current folder by
    // mistake would be found below. A failed step of the script could also exit 1; the check of
    // the message rules that out.
    const int status = Bash(u"odd=\"$DIR/$(printf 'game\\xff\\xfe')\" && mkdir \"$odd\" && "
                            "cp \"$CLI\" \"$odd/\" && mkdir work && cd work && "
                            "\"$odd/ludomatch-cli\" genres"_s,
                            m_dir.path(), &err);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(err.contains("has a name that is not valid text")) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u"work/Ludomatch.ini"_s)));
    EXPECT_FALSE(QFileInfo::exists(u"/Ludomatch.ini"_s));
    // With a settings file named, the program's folder does not matter.
    EXPECT_EQ(Bash(u"\"$DIR\"/game*/ludomatch-cli --ini \"$DIR/demo.ini\" genres"_s, m_dir.path()),
              0);
    Bash(u"rm -rf \"$DIR\"/game*"_s, m_dir.path()); // a name Qt cannot pass back to the system
}

TEST_F(CliProcessTest, ASettingsFileNameThatIsNoTextIsRefusedAndNothingIsMade)
{
    // $bad is a byte that is no UTF-8; $odd an existing folder named with it. The
    // script exits 99 where the files under $DIR changed.
    const QString setup = u"bad=$(printf '\\xe9') && odd=\"$DIR/caf$bad\" && mkdir \"$odd\" && "
                          "before=$(find \"$DIR\" | sort) && "_s;
    // The status is kept first, because the comparison after it would overwrite it. The folder is
    // removed before the exit, so that the mkdir of the next row does not fail. The list of files
    // in `before` was made after that mkdir, so the folder itself does not count as a change.
    const QString check = u"; s=$?; [ \"$before\" = \"$(find \"$DIR\" | sort)\" ] || s=99; "
                          "rm -rf \"$odd\"; exit $s"_s;
    // The bad byte stands in the file's name in two rows and in the folder's in the other two. The
    // last row passes a plain "t.ini", so the program can find the trouble only by looking at the
    // folder it runs in.
    const struct {
        const char *name;
        QString run;
    } cases[] = {
        {"a file name", u"\"$CLI\" --ini \"$DIR/my$bad.ini\" genres"_s},
        {"after the command", u"\"$CLI\" save --ini \"$DIR/my$bad.ini\""_s},
        {"a folder that exists", u"\"$CLI\" --ini \"$odd/t.ini\" save"_s},
        {"a relative name in such a folder", u"cd \"$odd\" && \"$CLI\" --ini t.ini save"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray err;
        EXPECT_EQ(Bash(setup + c.run + check, m_dir.path(), &err), 1);
        EXPECT_TRUE(err.contains("is not valid text in this system's encoding"))
            << err.toStdString();
        // The folder is there; to call it missing would send the player looking for the wrong
        // fault.
        EXPECT_FALSE(err.contains("does not exist")) << err.toStdString();
    }
    // A name beyond ASCII that is valid text is taken.
    EXPECT_EQ(Bash(u"\"$CLI\" --ini \"$DIR/café.ini\" genres"_s, m_dir.path()), 0);
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(u"café.ini"_s)));
}
#endif

#ifdef LUDOMATCH_WINDOW
// Each program keeps its table beside itself: a build's window and command line
// share one only where they stand in one folder.
TEST(Programs, TheWindowAndTheCommandLineOfABuildShareOneFolder)
{
    const QFileInfo window(QString::fromUtf8(LUDOMATCH_WINDOW));
    const QFileInfo cli(QString::fromUtf8(LUDOMATCH_CLI));
    EXPECT_EQ(window.absolutePath(), cli.absolutePath());
    EXPECT_EQ(window.dir().dirName(), u"bin"_s);
}

// The window's --help and --version answer on the terminal as desktop programs
// do, where there is no display at all; a mistaken call is told on standard error.
TEST(Programs, TheWindowAnswersHelpAndVersionWithoutADisplay)
{
    const QTemporaryDir config; // no language remembered
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    // A fresh configuration folder means that the window answers in its default, Chinese, unless
    // --lang asks for another language.
    env.insert(u"XDG_CONFIG_HOME"_s, config.path());
    // Help and version must be answered before the program connects to a display, as these rows
    // have none. The rows with a mistaken argument are given the offscreen platform instead. A
    // value that --lang does not know leaves the message in the default language.
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QByteArray outStart, errEnd;
        bool display = false; // the platform a window needs, offscreen
    } cases[] = {
        {"help",
         {u"--help"_s},
         0,
         "用法：ludomatch [--ini FILE] [--lang LANGUAGE] [--help] [--version]\n选项：\n  --ini "
         "FILE",
         ""},
        {"help in the language asked for",
         {u"--lang"_s, u"en"_s, u"--help"_s},
         0,
         "Usage: ludomatch [--ini FILE] [--lang LANGUAGE] [--help] [--version]\nOptions:\n",
         ""},
        {"version", {u"--version"_s}, 0, "ludomatch (Ludomatch 1.00)\n", ""},
        {"a language the program lacks",
         {u"--lang"_s, u"xx"_s},
         2,
         "",
         "ludomatch: --lang 需要以下之一：zh_CN, en\n用 ludomatch --help 查看选项\n",
         true},
        {"an argument that is no option",
         {u"--lang"_s, u"en"_s, u"table.ini"_s},
         2,
         "",
         "ludomatch: unexpected argument: table.ini\nSee ludomatch --help for the options\n",
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment run = env;
        if (c.display)
            run.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        QProcess window;
        window.setProcessEnvironment(run);
        window.start(QString::fromUtf8(LUDOMATCH_WINDOW), c.args);
        ASSERT_TRUE(window.waitForFinished(60000));
        EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(window.exitCode(), c.exitCode);
        const QByteArray out = window.readAllStandardOutput();
        EXPECT_TRUE(out.startsWith(c.outStart)) << out.toStdString();
        const QByteArray err = window.readAllStandardError();
        // Just the end is compared, so lines that come before the message on standard error do not
        // fail the row.
        EXPECT_TRUE(err.endsWith(c.errEnd)) << err.toStdString();
    }
}
#endif

} // namespace

namespace {

// A table of the second game, its last genre with every kind of problem.
const QByteArray kGame2 = "[Config]\n"
                          "Game=2\n"
                          "GenresName=0,5,7\n"
                          "ThemesName=Ninja,\"Sea, Salt\",Plain\n"
                          "ThemesRating=3,1,0\n"
                          "[0]\n"
                          "DisplayName=滑雪\n"
                          "MinorGenres=5,7\n"
                          "Customer=儿童,全年龄\n"
                          "Themes=Ninja,\"Sea, Salt\"\n"
                          "Focus=1,2,3,4,5,6,7,8\n"
                          "Align=2,3,4\n"
                          "Priorities=40,30,20,10\n"
                          "Unlock=1976-01\n"
                          "[5]\n"
                          "DisplayName=动作\n"
                          "Customer=青少年,成人\n"
                          "MinorGenres=0\n"
                          "Themes=Ninja,\"Sea, Salt\"\n"
                          "Focus=3,2,7,6,4,4,10,4\n"
                          "Align=5,7,9\n"
                          "Priorities=10,40,30,20\n"
                          "Unlock=1979-08\n"
                          "[7]\n"
                          "DisplayName=坏\n"
                          "Customer=成人,火星人\n"
                          "Themes=Ninja\n"
                          "Focus=1,2,3\n"
                          "Align=5,11,x\n"
                          "Priorities=50,50,10,0\n"
                          "Unlock=1980-13\n";

class CliGame2Test : public CliTest {
protected:
    // Takes the place of the base class's SetUp, so the demo table of the first game is not
    // written. Genres 0 and 5 are sound and list each other; genre 7, 坏, has a fault in its
    // market, focus, alignment, priorities and date.
    void SetUp() override { WriteBytes(Ini(), kGame2); }
};

// Unlike the first game's panel, this one prints faulty values as the table holds them, 11 and x
// among them, and then fails. A topic's line has its name, its rating and the codes of its genres,
// with the last part empty for Plain, which no genre lists.
TEST_F(CliGame2Test, AnswersForTheSecondGame)
{
    // For 1980 the pairings are 0 with 5, 5 with 0 and 0 with 7; genre 7 lists no sub-genres, so
    // it appears only as one. For 1978 genre 0 alone is unlocked, which makes no pair.
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QByteArray out;
    } cases[] = {
        {"scheme",
         {u"scheme"_s, u"5"_s},
         0,
         "focus\t3\t2\t7\t6\t4\t4\t10\t4\nalign\t5\t7\t9\npriorities\t10\t40\t30\t20\n"
         "market\t青少年,成人\nunlock\t1979-08\n"},
        {"scheme in English: the target groups in the game's words",
         {u"--lang"_s, u"en"_s, u"scheme"_s, u"5"_s},
         0,
         "focus\t3\t2\t7\t6\t4\t4\t10\t4\nalign\t5\t7\t9\npriorities\t10\t40\t30\t20\n"
         "market\tTeenagers,Adults\nunlock\t1979-08\n"},
        {"a scheme out of range is printed as held and fails",
         {u"scheme"_s, u"坏"_s},
         1,
         "focus\t1\t2\t3\nalign\t5\t11\tx\npriorities\t50\t50\t10\t0\nmarket\t成人,火星人\n"
         "unlock\t1980-13\n"},
        {"topics", {u"topics"_s}, 0, "Ninja\t3\t0,5,7\nSea, Salt\t1\t0,5\nPlain\t0\t\n"},
        {"pairings of genres unlocked by a year",
         {u"combos"_s, u"--year"_s, u"1980"_s},
         0,
         "0\t5\t2\tNinja,\"Sea, Salt\"\n5\t0\t2\tNinja,\"Sea, Salt\"\n0\t7\t1\tNinja\n"},
        {"none unlocked yet", {u"combos"_s, u"--year"_s, u"1978"_s}, 0, ""},
        {"the starter table is the first game's", {u"standard"_s}, 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.out);
        // Standard error must be empty for a success and must hold something for a failure; its
        // wording is left to other tests.
        EXPECT_EQ(r.err.isEmpty(), c.exitCode == 0) << r.err.toStdString();
    }
    EXPECT_EQ(ReadBytes(Ini()), kGame2);
}

TEST_F(CliGame2Test, CheckKnowsTheSecondGamesFields)
{
    // A full-width comma in a topic's name is the game's: no problem of the table.
    WriteBytes(Ini(), QByteArray(kGame2).replace("Plain", "平，原"));
    // Genre 7 gives six lines: the unknown market 火星人, three focus items where eight are needed,
    // two alignment items out of range (11 and x), priorities that add up to 50+50+10+0=110, and
    // month 13.
    const TCliResult r = Run({u"check"_s});
    EXPECT_EQ(r.exitCode, 1);
    QStringList found;
    for (const QByteArray &line : r.out.split('\n')) {
        // Keeps the code and the kind of the problem and drops the wording, so the texts may
        // change without touching this test.
        if (!line.isEmpty())
            found.append(QString::fromUtf8(line).section(u'\t', 0, 1));
    }
    EXPECT_EQ(found,
              (QStringList{u"7\tunknown-market"_s, u"7\tfocus-items"_s, u"7\talign-range"_s,
                           u"7\talign-range"_s, u"7\tpriorities-sum"_s, u"7\tunlock-date"_s}));
}

// A field of the other game's tables is refused, naming the game, and nothing
// is written: a second game's Scheme would be a line that nothing shows. (The
// error display adds no full stop after a closing parenthesis.)
TEST_F(CliTest, SetTakesOnlyTheFieldsOfTheTablesGame)
{
    // The field is recognised without regard to letter case, and the message spells it as the
    // table does: "focus" is answered with "Focus".
    const struct {
        const char *name;
        QByteArray table;
        QStringList args;
        QByteArray err;
    } cases[] = {
        {"the first game's scheme in a second game's table",
         kGame2,
         {u"set"_s, u"0"_s, u"Scheme"_s, u"1,2,3,4,5,6,7,8,9"_s},
         "Scheme is a field of the first game (MadGamesTycoon); this table is of the second "
         "game (MadGamesTycoon 2)\n"},
        {"the second game's focus in a first game's table",
         "[Config]\nGenresName=SKI\n",
         {u"set"_s, u"SKI"_s, u"focus"_s, u"1,2,3,4,5,6,7,8"_s},
         "Focus is a field of the second game (MadGamesTycoon 2); this table is of the first "
         "game (MadGamesTycoon)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Ini(), c.table);
        const TCliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(ReadBytes(Ini()), c.table);
    }
}

// A refused target group is told with every word that is taken, in the
// language in use.
TEST_F(CliGame2Test, ARefusedTargetGroupListsTheWordsTaken)
{
    // Kids is a word the command takes, so the message names Aliens alone. One bad word refuses
    // the whole value; the first is not stored by itself. The English list adds the short forms
    // and tags, the Chinese one has the five words only.
    TCliResult r = Run({u"set"_s, u"0"_s, u"Customer"_s, u"Kids,Aliens"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Customer: \"Aliens\" is none of the game's five target groups: Children "
                     "(Kids, KID), Teenagers (Teens, TEEN), Adults (ADULT), Seniors (OLD), "
                     "Everyone (All, ALL)\n");
    r = Run({u"--lang"_s, u"zh_CN"_s, u"set"_s, u"0"_s, u"Customer"_s, u"Kids,Aliens"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(r.err),
              u"Customer：“Aliens”不是游戏中的五种目标群体之一（儿童、青少年、成人、老年、"
              u"全年龄）.\n"_s);
    EXPECT_EQ(ReadBytes(Ini()), kGame2);
}

// What is accepted is stored in one form: full-width commas and "、" become plain commas, blanks
// go, a month gets two digits, and words and tags in either language become the table's Chinese
// ones. "KID、teen" so ends up as 儿童,青少年. Refused values miss by little: 50+50+0+1 is 101, and 11
// is one above the limit.
TEST_F(CliGame2Test, SetValidatesTheSecondGamesFields)
{
    const struct {
        const char *name;
        QString field, value;
        QByteArray written; // the line the file then holds; empty: refused
    } cases[] = {
        {"focus with a full-width comma", u"focus"_s, u"1，2, 3,4,5,6,7,9"_s,
         "Focus=1,2,3,4,5,6,7,9\n"},
        {"focus of seven items", u"Focus"_s, u"1,2,3,4,5,6,7"_s, {}},
        {"alignment out of range", u"Align"_s, u"1,2,11"_s, {}},
        {"alignment", u"Align"_s, u"0,10,5"_s, "Align=0,10,5\n"},
        {"priorities not adding up to 100", u"Priorities"_s, u"50,50,0,1"_s, {}},
        {"priorities", u"Priorities"_s, u"25,25,25,25"_s, "Priorities=25,25,25,25\n"},
        {"a month of one digit", u"Unlock"_s, u"1977-3"_s, "Unlock=1977-03\n"},
        {"no month", u"Unlock"_s, u"1977-13"_s, {}},
        {"target groups", u"Customer"_s, u"老年，青少年"_s, "Customer=老年,青少年\n"},
        {"a target group that is none of the five", u"Customer"_s, u"儿童,外星人"_s, {}},
        {"the game's tags and the window's separator", u"Customer"_s, u"KID、teen"_s,
         "Customer=儿童,青少年\n"},
        {"English words and short forms", u"Customer"_s, u"Adults, kids,All"_s,
         "Customer=成人,儿童,全年龄\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Accepted rows stay in the file, so the state to compare with is read anew for each row
        // and not taken from kGame2.
        const QByteArray before = ReadBytes(Ini());
        const TCliResult r = Run({u"set"_s, u"0"_s, c.field, c.value});
        if (c.written.isEmpty()) {
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(ReadBytes(Ini()), before);
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(ReadBytes(Ini()).contains(c.written));
        }
    }
}

// A field line gives the genre, the field, the table's value and then the game's, so the player
// sees what an import would overwrite. The dry run prints the same lines and keeps the player's
// values; the import puts the game's back.
TEST_F(CliGame2Test, AnImportTellsTheTablesValueAndTheGamesOfEachFieldItChanges)
{
    // The game writes its dates as month and year, and the table holds them as numbers: AUG 1979
    // is stored as 1979-08. Genre 0 has JAN 1976, which is not edited below and so gives no line.
    const QString exe = MakeGame2Folder(m_dir.filePath(u"game2"_s),
                                        "[ID]0\n[NAME CH]滑雪\n[DATE]JAN 1976\n\n"
                                        "[ID]5\n[NAME CH]动作\n[DATE]AUG 1979\n[EOF]\n",
                                        {{u"EN"_s, "Ninja <0><5>\n"}, {u"CH"_s, "忍者\n"}});
    const QString game = m_dir.filePath(u"game2"_s);
    ASSERT_EQ(Run({u"import"_s, game}).exitCode, 0);
    ASSERT_EQ(Run({u"set"_s, u"5"_s, u"Unlock"_s, u"1980-02"_s}).exitCode, 0);
    ASSERT_EQ(Run({u"set"_s, u"0"_s, u"DisplayName"_s, u"我的\t滑雪"_s}).exitCode, 0);
    const QByteArray edited = ReadBytes(Ini());
    // The tab that was typed into the display name is printed as a blank, as a real one would
    // split the line into one column too many.
    const QByteArray fields = "field\t0\tDisplayName\t我的 滑雪\t滑雪\n"
                              "field\t5\tUnlock\t1980-02\t1979-08\n"
                              + MissingGame2ItemsOutput(exe);

    TCliResult r = Run({u"import"_s, u"--dry-run"_s});
    EXPECT_EQ(r.out, "topics\t1\n" + fields) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(Ini()), edited);
    r = Run({u"import"_s});
    EXPECT_EQ(r.out, "导入游戏设置完成！！！\ntopics\t1\n" + fields) << r.err.toStdString();
    EXPECT_TRUE(ReadBytes(Ini()).contains("\nUnlock=1979-08\n"));
}

TEST_F(CliGame2Test, ImportsTheSecondGameAndAsksBeforeReplacingTheOther)
{
    const QString game2 =
        MakeGame2Folder(m_dir.filePath(u"game2"_s), "[ID]3\n[NAME CH]三\n\n[NAME EN]Lost\n",
                        {{u"EN"_s, "Three <3><M2><8>\n"}, {u"CH"_s, "叁\n"}});
    TCliResult r = Run({u"import"_s, m_dir.filePath(u"game2"_s)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QByteArray("导入游戏设置完成！！！\ntopics\t1\nadded\t叁\nremoved\tNinja\n"
                                "removed\tSea, Salt\nremoved\tPlain\nunknown\t8\t1\n"
                                "genre\tadded\t3\ngenre\tremoved\t0\ngenre\tremoved\t5\n"
                                "genre\tremoved\t7\nskipped\t4\tno-id\n")
                         + MissingGame2ItemsOutput(game2));
    EXPECT_EQ(Run({u"topics"_s}).out, QByteArray("叁\t2\t3\n"));
    EXPECT_EQ(Run({u"languages"_s, game2}).out, QByteArray("CH\nEN\n"));

    // A table of the second game would lose its fields to the first game's import. It is therefore
    // refused with a hint at --replace, and goes through once that option is given.
    const QString game1 = MakeGameFolder(m_dir.filePath(u"game1"_s), "<SKI>\n", "Ninja\n");
    const QByteArray before = ReadBytes(Ini());
    r = Run({u"import"_s, game1});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("--replace"));
    EXPECT_EQ(ReadBytes(Ini()), before);
    r = Run({u"import"_s, game1, u"--replace"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The first game has no ratings, so the middle column is empty but still there, which keeps
    // the columns the same for both games.
    EXPECT_EQ(Run({u"topics"_s}).out, QByteArray("Ninja\t\tSKI\n"));
}

} // namespace
