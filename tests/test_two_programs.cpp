// Two programs on one settings file: the window and the command line, or two
// commands at once. No edit of either may be lost.
#include "Cli.h"
#include "FileLock.h"
#include "TestSupport.h"

#include <QProcess>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kTable = "[Config]\n"
                          "GenresName=SKI,ARC,RPG\n"
                          "ThemesName=Ninja,Space\n"
                          "[SKI]\nFullName=Skiing\nDisplayName=滑雪\nThemes=Ninja\n"
                          "[ARC]\nFullName=Arcade\nDisplayName=街机\nThemes=Space\n"
                          "[RPG]\nFullName=Role-Playing\nDisplayName=角色扮演\n";

class TwoProgramsTest : public TFolderTest {
protected:
    QString Ini() const { return m_dir.filePath(u"t.ini"_s); }

    // The table as the file holds it now.
    TGameConfig OnDisk() const { return TTableFromText(ReadBytes(Ini())).config; }
};

QString FieldIn(const TGameConfig &config, const QString &code, QString TGameGenresData::*field)
{
    for (const TGameGenresData &genre : config.GameGenres) {
        if (genre.GenresName == code)
            return genre.*field;
    }
    return u"(no genre "_s + code + u')';
}

TGameGenresData &GenreOf(TGameConfig &config, const QString &code)
{
    for (TGameGenresData &genre : config.GameGenres) {
        if (genre.GenresName == code)
            return genre;
    }
    ADD_FAILURE() << "no genre " << code.toStdString();
    static TGameGenresData none;
    return none;
}

void AddCode(TGameConfig &config, const QString &code)
{
    config.GenresName += u',' + code;
    config.GameGenres.append({code, {}, code + u" name"_s, {}, {}, {}, {}});
}

void RemoveCode(TGameConfig &config, const QString &code)
{
    QStringList codes = config.GenresName.split(u',');
    const qsizetype at = codes.indexOf(code);
    codes.removeAt(at);
    config.GenresName = codes.join(u',');
    config.GameGenres.removeAt(at);
}

// A save lays over the file only what this program changed since it read it;
// what another program changed meanwhile stays.
TEST_F(TwoProgramsTest, ASaveKeepsWhatAnotherProgramChangedMeanwhile)
{
    using Edit = std::function<void(TGameConfig &)>;
    const struct {
        const char *name;
        Edit theirs;
        Edit ours;
        QString codes;                                   // GenresName afterwards
        QList<std::pair<QString, QString>> displayNames; // code, DisplayName afterwards
        QList<TSaveConflict> conflicts;
    } cases[] = {
        {"different fields of one genre",
         [](TGameConfig &c) { GenreOf(c, u"SKI"_s).FullName = u"Ski"_s; },
         [](TGameConfig &c) { GenreOf(c, u"SKI"_s).DisplayName = u"滑雪 2"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"SKI"_s, u"滑雪 2"_s}},
         {}},
        {"one field, one value",
         [](TGameConfig &c) { GenreOf(c, u"ARC"_s).DisplayName = u"A"_s; },
         [](TGameConfig &c) { GenreOf(c, u"ARC"_s).DisplayName = u"A"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"ARC"_s, u"A"_s}},
         {}},
        {"one field, two values: this program's stands and is told",
         [](TGameConfig &c) { GenreOf(c, u"ARC"_s).DisplayName = u"theirs"_s; },
         [](TGameConfig &c) { GenreOf(c, u"ARC"_s).DisplayName = u"ours"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"ARC"_s, u"ours"_s}},
         {{u"ARC"_s, u"DisplayName"_s}}},
        {"a genre added there, a field changed here",
         [](TGameConfig &c) { AddCode(c, u"NEW"_s); },
         [](TGameConfig &c) { GenreOf(c, u"SKI"_s).DisplayName = u"S"_s; },
         u"SKI,ARC,RPG,NEW"_s,
         {{u"NEW"_s, u"NEW name"_s}, {u"SKI"_s, u"S"_s}},
         {}},
        {"a genre removed there, a field changed here",
         [](TGameConfig &c) { RemoveCode(c, u"ARC"_s); },
         [](TGameConfig &c) { GenreOf(c, u"RPG"_s).DisplayName = u"R"_s; },
         u"SKI,RPG"_s,
         {{u"RPG"_s, u"R"_s}},
         {}},
        {"genres added on both sides",
         [](TGameConfig &c) { AddCode(c, u"TWO"_s); },
         [](TGameConfig &c) { AddCode(c, u"ONE"_s); },
         u"SKI,ARC,RPG,ONE,TWO"_s,
         {{u"ONE"_s, u"ONE name"_s}, {u"TWO"_s, u"TWO name"_s}},
         {}},
        {"removed there, added and moved here",
         [](TGameConfig &c) { RemoveCode(c, u"SKI"_s); },
         [](TGameConfig &c) {
             AddCode(c, u"ONE"_s);
             c.GenresName = u"ONE,RPG,ARC,SKI"_s;
             c.GameGenres = {c.GameGenres[3], c.GameGenres[2], c.GameGenres[1], c.GameGenres[0]};
         },
         u"ONE,RPG,ARC"_s,
         {{u"ONE"_s, u"ONE name"_s}},
         {}},
        {"a names language chosen there, a name changed here",
         [](TGameConfig &c) { c.ThemesLanguage = u"en"_s; },
         [](TGameConfig &c) { GenreOf(c, u"RPG"_s).DisplayName = u"R"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"RPG"_s, u"R"_s}},
         {}},
        {"a genre added there, a names language chosen here",
         [](TGameConfig &c) { AddCode(c, u"NEW"_s); },
         [](TGameConfig &c) { c.ThemesLanguage = u"en"_s; },
         u"SKI,ARC,RPG,NEW"_s,
         {{u"NEW"_s, u"NEW name"_s}},
         {}},
        {"topics imported there, a name changed here",
         [](TGameConfig &c) {
             c.ThemesName = u"Ninja,Space,Zoo"_s;
             GenreOf(c, u"RPG"_s).Themes = u"Zoo"_s;
         },
         [](TGameConfig &c) { GenreOf(c, u"RPG"_s).DisplayName = u"R"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"RPG"_s, u"R"_s}},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Ini(), kTable);
        TSettingsFile settings(Ini());
        TGameConfig config;
        TGenresList list;
        settings.Load(config, list);
        EditElsewhere(Ini(), c.theirs);
        const TGameConfig theirs = OnDisk();
        c.ours(config);
        const QString ourLanguage = config.ThemesLanguage;

        EXPECT_EQ(settings.Save(config), c.conflicts);
        const TGameConfig saved = OnDisk();
        EXPECT_EQ(saved.GenresName, c.codes);
        for (const auto &[code, name] : c.displayNames)
            EXPECT_EQ(FieldIn(saved, code, &TGameGenresData::DisplayName), name)
                << code.toStdString();
        // Nothing the other program wrote and this one left alone was put back.
        if (saved.GenresName.contains(u"SKI"_s) && theirs.GenresName.contains(u"SKI"_s)) {
            EXPECT_EQ(FieldIn(saved, u"SKI"_s, &TGameGenresData::FullName),
                      FieldIn(theirs, u"SKI"_s, &TGameGenresData::FullName));
        }
        EXPECT_EQ(saved.ThemesName, theirs.ThemesName);
        // Neither started with a names language: the one that chose one has it,
        // and a file for which neither did does not gain the key.
        EXPECT_EQ(saved.ThemesLanguage,
                  ourLanguage.isEmpty() ? theirs.ThemesLanguage : ourLanguage);
        EXPECT_EQ(ReadBytes(Ini()).contains("ThemesLanguage"), !saved.ThemesLanguage.isEmpty());
        // Afterwards the program holds what the file holds.
        EXPECT_EQ(config, saved);
    }
}

// With no other program writing, a save writes its table exactly as it did alone.
TEST_F(TwoProgramsTest, AloneASaveWritesItsWholeTable)
{
    WriteBytes(Ini(), kTable);
    TSettingsFile settings(Ini());
    TGameConfig config;
    TGenresList list;
    settings.Load(config, list);
    GenreOf(config, u"ARC"_s).Themes = u"Ninja"_s;
    EXPECT_TRUE(settings.Save(config).isEmpty());

    TIniDocument alone = TIniDocument::FromBytes(kTable);
    TGameConfig same = TTableFromText(kTable).config;
    GenreOf(same, u"ARC"_s).Themes = u"Ninja"_s;
    WriteGameConfig(alone, same);
    EXPECT_EQ(ReadBytes(Ini()), alone.ToBytes());
}

// Two codes whose sections are one ("SKI" and " SKI") are one genre: an edit of
// one is not undone by the other's old value.
TEST_F(TwoProgramsTest, CodesOfOneSectionAreEditedTogether)
{
    WriteBytes(Ini(), "[Config]\nGenresName=SKI,\" SKI\"\n[SKI]\nFullName=old\n");
    const TCliResult r =
        RunCli({u"--ini"_s, Ini(), u"set"_s, u"SKI"_s, u"FullName"_s, u"NEW"_s}, QString());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(Ini()), "[Config]\nGenresName=SKI,\" SKI\"\nGameFile=\nThemesName=\n"
                                "[SKI]\nFullName=NEW\nDisplayName=\nCustomer=\nMinorGenres=\n"
                                "Scheme=\nThemes=\n");
}

// The file's lock, which only the POSIX file code takes.
#ifdef LUDOMATCH_POSIX_FILES
TEST_F(TwoProgramsTest, ACommandThatCannotHaveTheLockFailsAndChangesNothing)
{
    WriteBytes(Ini(), kTable);
    const TFileLock busy(Ini(), TFileLock::kDefaultWait);
    ASSERT_TRUE(busy.IsHeld());
    const TCliResult r =
        RunCli({u"--ini"_s, Ini(), u"set"_s, u"SKI"_s, u"FullName"_s, u"X"_s}, QString());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("busy")) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(Ini()), kTable);
}

// Commands started at once, as a player's scripts or two terminals start them.
class ConcurrentCommandsTest : public TwoProgramsTest {
protected:
    // Runs every command line at the same time and waits for all of them.
    void RunAtOnce(const QStringList &commands)
    {
        QString script;
        for (const QString &command : commands)
            script +=
                u"\"$CLI\" --ini \"$INI\" "_s + command + u" >/dev/null 2>>\"$DIR/err\" &\n"_s;
        script += u"wait\n"_s;
        QProcess bash;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"CLI"_s, QString::fromUtf8(LUDOMATCH_CLI));
        env.insert(u"INI"_s, Ini());
        env.insert(u"DIR"_s, m_dir.path());
        bash.setProcessEnvironment(env);
        bash.start(u"bash"_s, {u"-c"_s, script});
        ASSERT_TRUE(bash.waitForFinished(60000));
        const QByteArray err = ReadBytes(m_dir.filePath(u"err"_s));
        EXPECT_EQ(err, QByteArray()) << err.toStdString();
    }
};

TEST_F(ConcurrentCommandsTest, EveryEditOfCommandsRunAtOnceIsKept)
{
    const QString game =
        MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI>\n<RPG>\n<ARC>\n", "Ninja\nZoo\nSpace\n");
    QStringList eightSets;
    QByteArray eightGenres = "[Config]\nGenresName=G0,G1,G2,G3,G4,G5,G6,G7\n";
    for (int i = 0; i < 8; ++i)
        eightSets.append(u"set G%1 FullName F%1"_s.arg(i));
    const struct {
        const char *name;
        QByteArray start; // the file before; empty: no file yet
        QStringList commands;
        std::function<void(const TGameConfig &)> expect;
    } cases[] = {
        {"set and set",
         kTable,
         {u"set SKI FullName A"_s, u"set ARC FullName B"_s},
         [](const TGameConfig &t) {
             EXPECT_EQ(t.GameGenres[0].FullName, u"A"_s);
             EXPECT_EQ(t.GameGenres[1].FullName, u"B"_s);
         }},
        {"eight sets", eightGenres, eightSets,
         [](const TGameConfig &t) {
             ASSERT_EQ(t.GameGenres.size(), 8);
             for (int i = 0; i < 8; ++i)
                 EXPECT_EQ(t.GameGenres[i].FullName, u"F%1"_s.arg(i));
         }},
        {"add and add",
         kTable,
         {u"add ONE"_s, u"add TWO"_s},
         [](const TGameConfig &t) {
             const QStringList codes = t.GenresName.split(u',');
             EXPECT_EQ(codes.size(), 5) << t.GenresName.toStdString();
             EXPECT_TRUE(codes.contains(u"ONE"_s) && codes.contains(u"TWO"_s));
         }},
        {"adds on a file that does not exist yet",
         {},
         {u"add ONE"_s, u"add TWO"_s, u"add THREE"_s},
         [](const TGameConfig &t) {
             const QStringList codes = t.GenresName.split(u',');
             EXPECT_EQ(codes.size(), 19) << t.GenresName.toStdString();
             for (const QString &code : {u"ONE"_s, u"TWO"_s, u"THREE"_s})
                 EXPECT_TRUE(codes.contains(code)) << code.toStdString();
         }},
        {"set and import",
         kTable,
         {u"set SKI FullName A"_s, u"import \""_s + game + u'"'},
         [](const TGameConfig &t) {
             EXPECT_EQ(t.GameGenres[0].FullName, u"A"_s);
             EXPECT_EQ(t.ThemesName, u"Ninja,Zoo,Space"_s);
             EXPECT_EQ(t.GameGenres[2].Themes, u"Zoo"_s);
         }},
        {"remove and standard",
         kTable,
         {u"remove ARC"_s, u"standard"_s},
         [](const TGameConfig &t) {
             EXPECT_EQ(t.GenresName, u"SKI,RPG"_s);
             EXPECT_FALSE(t.GameGenres[1].Scheme.isEmpty()); // filled by the starter table
         }},
    };
    for (const auto &c : cases) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            QFile::remove(Ini());
            QFile::remove(m_dir.filePath(u"err"_s));
            if (!c.start.isEmpty())
                WriteBytes(Ini(), c.start);
            RunAtOnce(c.commands);
            c.expect(OnDisk());
        }
    }
}
#endif

} // namespace
