/*
 * Runs whole command lines through RunCli and compares exit code, standard output and standard
 * error byte for byte. The calls differ only in their arguments, so each row of the table settles
 * one question of reading or of which complaint comes first. They share a temporary directory with
 * a table of two genres that list no topics, which keeps the expected answers short. Exit code 0
 * goes with a call that was answered, 2 with one that was refused.
 */
#include "Cli.h"
#include "TestSupport.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// How a call is read where it could be read more than one way: arguments are
// taken as given, and what looks like an option is one only where the call
// would be wrong without it.
TEST(CliCalls, ACallThatCouldBeReadTwoWaysIsReadOneWay)
{
    const QTemporaryDir dir;
    const QString ini = dir.filePath(u"calls.ini"_s);
    // With no topics in either genre there is nothing to pair, so an accepted combos call prints
    // nothing. That is how "combos --topic --csv" shows that --csv was taken as the topic.
    WriteBytes(ini, "[Config]\nGenresName=SKI,ARC\n[SKI]\nDisplayName=滑雪\n[ARC]\n"
                    "DisplayName=街机\n");
    // Ends the error text of every refused call here. The unknown topic "--" gets no such line:
    // that call is answered with exit code 0 and only remarks on the topic.
    const QByteArray pointer = "\nludomatch-cli --help lists the commands and options\n";
    // Stands before the command. The case with a second --ini after genres relies on this one
    // having been taken already, which leaves the later one as an option genres lacks.
    const QStringList withIni{u"--ini"_s, ini};
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QByteArray out, err;
    } cases[] = {
        {"an option's value may look like an option",
         withIni + QStringList{u"combos"_s, u"--topic"_s, u"--csv"_s}, 0, "", ""},
        {"\"--\" is an argument like any other", withIni + QStringList{u"find"_s, u"--"_s}, 0,
         "主题：--\n合适的类型：\n", "ludomatch-cli: The topic \"--\" is not in the table\n"},
        {"a flag given twice is an option the command lacks",
         withIni + QStringList{u"combos"_s, u"--csv"_s, u"--csv"_s}, 2, "",
         "ludomatch-cli: unknown option --csv for combos" + pointer},
        {"a missing value at the end",
         withIni + QStringList{u"combos"_s, u"--min"_s, u"2"_s, u"--topic"_s}, 2, "",
         "ludomatch-cli: --topic needs a value" + pointer},
        {"an option with a value given twice",
         withIni + QStringList{u"combos"_s, u"--topic"_s, u"a"_s, u"--topic"_s, u"b"_s}, 2, "",
         "ludomatch-cli: --topic is given twice" + pointer},
        {"a whole number is checked as its option is taken, before the arguments",
         withIni + QStringList{u"combos"_s, u"--min"_s, u"x"_s, u"y"_s}, 2, "",
         "ludomatch-cli: --min needs a whole number, not: x" + pointer},
        {"the arguments are checked before the names language",
         withIni + QStringList{u"import"_s, u"--names"_s, u"../cn"_s, u"a"_s, u"b"_s}, 2, "",
         "ludomatch-cli: import takes 0 or 1 argument(s)" + pointer},
        {"an empty game is told before the names language",
         withIni + QStringList{u"import"_s, QString(), u"--names"_s, u"../cn"_s}, 2, "",
         "ludomatch-cli: import needs the game's executable or folder" + pointer},
        {"an empty game of languages", withIni + QStringList{u"languages"_s, QString()}, 2, "",
         "ludomatch-cli: languages needs the game's executable or folder" + pointer},
        {"a names language that is no folder name",
         withIni + QStringList{u"import"_s, u"--names"_s, u"../cn"_s}, 2, "",
         "ludomatch-cli: --names needs a folder name of MadGamesTycoon_Data/Text, not: ../cn"
             + pointer},
        {"--ini after the command, once named, is an argument",
         withIni + QStringList{u"genres"_s, u"--ini"_s, ini}, 2, "",
         "ludomatch-cli: unknown option --ini for genres" + pointer},
        {"--ini=FILE is no option", withIni + QStringList{u"--ini="_s + ini, u"genres"_s}, 2, "",
         "ludomatch-cli: unknown command: --ini=" + ini.toUtf8() + pointer},
        {"the tool's options among the arguments are options the command lacks",
         withIni + QStringList{u"common"_s, u"SKI"_s, u"--lang"_s, u"en"_s, u"ARC"_s}, 2, "",
         "ludomatch-cli: unknown option --lang for common" + pointer},
        {"after the arguments, each of --ini and --lang once",
         {u"genres"_s, u"--lang"_s, u"en"_s, u"--ini"_s, ini, u"--lang"_s, u"en"_s},
         2,
         "",
         "ludomatch-cli: unknown option --lang for genres" + pointer},
        {"a missing --lang at the end", withIni + QStringList{u"import"_s, u"a"_s, u"--lang"_s}, 2,
         "", "ludomatch-cli: --lang needs one of: zh_CN, en" + pointer},
        {"help with more is no help",
         {u"--help"_s, u"genres"_s},
         2,
         "",
         "ludomatch-cli: unknown command: --help" + pointer},
        {"no command after the tool's options",
         {u"--lang"_s, u"en"_s},
         2,
         "",
         "ludomatch-cli: no command given" + pointer},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The second path names a file this test never writes. The calls without --ini get no
        // other table, and they are expected to fail on their arguments.
        const TCliResult r = RunCli(c.args, dir.filePath(u"unused.ini"_s));
        // Expectations that do not stop the test let the remaining cases run after a mismatch, and
        // the trace above tells which one failed.
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

} // namespace
