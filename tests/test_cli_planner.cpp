/*
 * Puts questions about genres, features, platforms and plans to RunCli against a small table
 * marked Game=2, and checks how dates, names and languages change the answers. The fixture writes
 * the table anew before each test and puts its path in front of the arguments. The first test only
 * reads and ends by comparing the table's bytes; the second changes and then replaces it to reach
 * the refusals.
 */
#include "Cli.h"
#include "TestSupport.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A second game's table with what its import brings for planning: Adventure (3)
// unlocks in October 1980, Console X ends in June 1980, Split Screen is good
// for Action and bad for Skill.
const QByteArray kPlanTable = "[Config]\nGame=2\nGenresName=0,5,3\n"
                              "ThemesName=忍者,海盗,太空\nThemesFullName=Ninja,Pirates,Space\n"
                              "ThemesRating=3,2,0\nFeaturesName=0,1\nPlatformsName=0,7\n"
                              "[0]\nFullName=Skill\nDisplayName=技巧\nCustomer=儿童,青少年\n"
                              "MinorGenres=5\nThemes=忍者,太空\nUnlock=1976-01\n"
                              "[5]\nFullName=Action\nDisplayName=动作\nCustomer=青少年,成人\n"
                              "MinorGenres=0\nThemes=忍者,海盗,太空\nUnlock=1979-08\n"
                              "[3]\nFullName=Adventure\nDisplayName=冒险\nCustomer=青少年\n"
                              "MinorGenres=0,5\nThemes=海盗,太空\nUnlock=1980-10\n"
                              "[Feature.0]\nFullName=Save Game\nDisplayName=存档\nKind=4\n"
                              "Unlock=1976-01\nGood=0,5\n"
                              "[Feature.1]\nFullName=Split Screen\nDisplayName=分屏\nKind=6\n"
                              "Unlock=1980-10\nGood=5\nBad=0\n"
                              "[Platform.0]\nFullName=PC\nDisplayName=PC\nMaker=多家\nKind=0\n"
                              "Units=1000\nReleased=1976-01\n"
                              "[Platform.7]\nFullName=Console X\nDisplayName=主机X\nMaker=Maker\n"
                              "Kind=1\nUnits=5000\nReleased=1977-03\nEnded=1980-06\n";

class CliPlannerTest : public ::testing::Test {
protected:
    // Runs before each test on a fixture of its own, so a test may overwrite the table without the
    // next one seeing it.
    void SetUp() override { WriteBytes(Ini(), kPlanTable); }
    QString Ini() const { return m_dir.filePath(u"plan.ini"_s); }
    TCliResult Run(QStringList args) const
    {
        // --ini comes first so that a case can still start with --lang, another option that stands
        // before the command.
        return RunCli(QStringList{u"--ini"_s, Ini()} + args, m_dir.filePath(u"unused.ini"_s));
    }
    QTemporaryDir m_dir;
};

// The expected rows follow from the unlock months and ratings. By 1980-09 Adventure (1980-10) is
// still locked, so only 0 with 5 and 5 with 0 remain, each sharing 忍者 and 太空. A month later
// Adventure joins, and --rating 2 drops 忍者, rated 3, while 海盗 (2) and 太空 (0) stay: 0 with 5 falls
// from two topics to one. Split Screen is bad for 0 and good for 5, so a plan of both calls it
// mixed.
TEST_F(CliPlannerTest, PlansTheSecondGameAtItsDate)
{
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QByteArray out;
    } cases[] = {
        {"every feature",
         {u"features"_s},
         0,
         "0\t4\t1976-01\t存档\t0,5\t\n1\t6\t1980-10\t分屏\t5\t0\n"},
        {"a genre's features by its name, in English",
         {u"--lang"_s, u"en"_s, u"features"_s, u"技巧"_s},
         0,
         "good\t0\tSave Game\nbad\t1\tSplit Screen\n"},
        {"features a month before one unlocks",
         {u"features"_s, u"5"_s, u"--date"_s, u"1980-09"_s},
         0,
         "good\t0\t存档\n"},
        {"platforms on sale the month one ends",
         {u"platforms"_s, u"--date"_s, u"1980-06"_s},
         0,
         "0\t0\t1976-01\t\t1000\tPC\t多家\n7\t1\t1977-03\t1980-06\t5000\t主机X\tMaker\n"},
        {"a year alone is its December",
         {u"platforms"_s, u"--date"_s, u"1980"_s},
         0,
         "0\t0\t1976-01\t\t1000\tPC\t多家\n"},
        {"a plan by English topic names",
         {u"plan"_s, u"0"_s, u"5"_s, u"--topic"_s, u"pirates"_s, u"--date"_s, u"1980-10"_s},
         0,
         "main\t0\t技巧\t1976-01\nsub\t5\t动作\t1979-08\tgood\ntopic\t海盗\t2\tno\tyes\n"
         "market\t青少年\nfocus\t\nalign\t\npriorities\t\ngood\t0\t存档\nmixed\t1\t分屏\n"
         "platform\t0\tPC\n"},
        {"pairings unlocked by a month",
         {u"combos"_s, u"--year"_s, u"1980-09"_s},
         0,
         "0\t5\t2\t忍者,太空\n5\t0\t2\t忍者,太空\n"},
        {"and in the month they unlock",
         {u"combos"_s, u"--year"_s, u"1980-10"_s, u"--market"_s, u"Teens"_s, u"--rating"_s, u"2"_s},
         0,
         "3\t5\t2\t海盗,太空\n0\t5\t1\t太空\n5\t0\t1\t太空\n3\t0\t1\t太空\n"},
        {"find by the English name",
         {u"find"_s, u"Pirates"_s},
         0,
         "主题：Pirates\n合适的类型：\n动作\n冒险\n"},
        {"English answers give English topic names",
         {u"--lang"_s, u"en"_s, u"common"_s, u"Action"_s, u"Adventure"_s},
         0,
         "Pirates, Space\n"},
        {"a month that is none", {u"platforms"_s, u"--date"_s, u"1980-13"_s}, 2, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult r = Run(c.args);
        // The table holds no expected error text, so what the call wrote there is shown when the
        // exit code is wrong.
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
    // None of the calls above may write to the table, not even to tidy it.
    EXPECT_EQ(ReadBytes(Ini()), kPlanTable);

    // A topic known by either name adds nothing to standard error; one the
    // table lacks is named there, the answer printed as before.
    EXPECT_EQ(Run({u"find"_s, u"Pirates"_s}).err, QByteArray());
    // The table writes "Pirates"; the lower-case spelling has to find it as well, without a
    // remark.
    EXPECT_EQ(Run({u"plan"_s, u"5"_s, u"--topic"_s, u"pirates"_s}).err, QByteArray());
    const TCliResult unknown = Run({u"plan"_s, u"5"_s, u"--subtopic"_s, u"Zombies"_s});
    EXPECT_EQ(unknown.exitCode, 0);
    // The columns after the topic are its rating, whether the main genre has it and whether the
    // sub genre has it. Zombies has no rating, Action does not list it, and without a sub genre
    // the last column is a dash. Only the start of the plan is compared.
    EXPECT_TRUE(unknown.out.startsWith("main\t5\t动作\t1979-08\nsubtopic\tZombies\t\tno\t-\n"))
        << unknown.out.toStdString();
    EXPECT_TRUE(unknown.err.contains("\"Zombies\" is not in the table"))
        << unknown.err.toStdString();
}

// These failures end with exit code 1: the call is well formed, but the table cannot answer it. A
// malformed value such as the month 1980-13 gives 2 instead.
TEST_F(CliPlannerTest, GenresAreTakenByNameAndATableWithoutTheDataIsTold)
{
    TCliResult r = Run({u"set"_s, u"3"_s, u"MinorGenres"_s, u"技巧,Action"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(ReadBytes(Ini()).contains("\nMinorGenres=0,5\nThemes=海盗,太空\nUnlock=1980-10\n"));
    // An unknown genre is answered with the ones that could be meant, as code and display name, in
    // the order of GenresName: 0, 5, 3 and not sorted by number.
    r = Run({u"plan"_s, u"Zombies"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("0=技巧, 5=动作, 3=冒险")) << r.err.toStdString();

    // Still a table of the second game, but without FeaturesName and PlatformsName. Both commands
    // must say so and fail, since an empty list with exit code 0 would read as "nothing is on
    // sale".
    WriteBytes(Ini(), "[Config]\nGame=2\nGenresName=0\n[0]\nDisplayName=技巧\n");
    for (const QStringList &args : {QStringList{u"features"_s}, QStringList{u"platforms"_s}}) {
        r = Run(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("The table has no")) << r.err.toStdString();
    }
    // Without Game=2 the plan is refused even though SKI is a genre the table lists.
    WriteBytes(Ini(), "[Config]\nGenresName=SKI\n");
    r = Run({u"plan"_s, u"SKI"_s});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("only a table of MadGamesTycoon 2")) << r.err.toStdString();
}

} // namespace
