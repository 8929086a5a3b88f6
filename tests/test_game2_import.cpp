/*
 * Checks how the second game's genre and topic texts are read and how an import merges them into
 * the settings file. The Game2Reader tests hand strings straight to ReadGame2. The Game2ImportTest
 * ones build a game folder from the same sample texts, load a table, run ImportFromGame or
 * PreviewImport, and compare the outcome, the summary, the table in memory and the bytes of the
 * file. Both halves rest on topics being matched across languages by their line, since only one
 * language's file carries the fit tags.
 */
#include "Game2Import.h"
#include "GameImport.h"
#include "SteamLibraries.h"
#include "TaggedText.h"
#include "TestSupport.h"

#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// Two genres as the game writes them, the second with the design that players'
// guides give for Action.
const QByteArray kGenres = "[ID]0\n"
                           "[NAME EN]Skiing\n"
                           "[NAME CH]滑雪\n"
                           "[DATE]JAN 1976\n"
                           "[TGROUP]<KID><ALL>\n"
                           "[GAMEPLAY]40\n[GRAPHIC]30\n[SOUND]20\n[CONTROL]10\n"
                           "[GENRE COMB]<5>\n"
                           "[FOCUS0]1\n[FOCUS1]2\n[FOCUS2]3\n[FOCUS3]4\n"
                           "[FOCUS4]5\n[FOCUS5]6\n[FOCUS6]7\n[FOCUS7]8\n"
                           "[ALIGN0]2\n[ALIGN1]3\n[ALIGN2]4\n"
                           "\n"
                           "[ID]5\n"
                           "[NAME EN]Action\n"
                           "[NAME CH]动作\n"
                           "[DATE]AUG 1979\n"
                           "[TGROUP]<TEEN><ADULT>\n"
                           "[GAMEPLAY]10\n[GRAPHIC]40\n[SOUND]30\n[CONTROL]20\n"
                           "[GENRE COMB]<0>\n"
                           "[FOCUS0]3\n[FOCUS1]2\n[FOCUS2]7\n[FOCUS3]6\n"
                           "[FOCUS4]4\n[FOCUS5]4\n[FOCUS6]10\n[FOCUS7]4\n"
                           "[ALIGN0]5\n[ALIGN1]7\n[ALIGN2]9\n"
                           "[EOF]\n";
// A number in a fit tag is a genre's ID and <M3> is a rating: Ninja fits genres 0 and 5 and is
// rated 3, while Plain has no tags and gets rating 0. The Chinese names below follow the same line
// order, so 海与盐 takes the tags of Sea and Salt.
const QByteArray kEnglishTopics = "Ninja <0><5><M3>\nSea and Salt <5><M1>\nPlain\n";
const QByteArray kChineseTopics = "忍者\n海与盐\n平原\n";

// All ten parameters are strings, so the compiler does not notice two that are swapped: keep the
// order of the assignments below. Scheme is not set, as these files give none.
TGameGenresData Game2Genre(const QString &code, const QString &full, const QString &display,
                           const QString &customer, const QString &minor, const QString &themes,
                           const QString &focus, const QString &align, const QString &priorities,
                           const QString &unlock)
{
    TGameGenresData g;
    g.GenresName = code;
    g.FullName = full;
    g.DisplayName = display;
    g.Customer = customer;
    g.MinorGenres = minor;
    g.Themes = themes;
    g.Focus = focus;
    g.Align = align;
    g.Priorities = priorities;
    g.Unlock = unlock;
    return g;
}

TEST(Game2Reader, ReadsEveryTagOfTheGenresAndTopics)
{
    const TGame2Table table =
        ReadGame2(QString::fromUtf8(kGenres), QString::fromUtf8(kEnglishTopics),
                  QString::fromUtf8(kChineseTopics), u"CH");
    EXPECT_EQ(table.genresName, u"0,5"_s);
    EXPECT_EQ(table.themesName, u"忍者,海与盐,平原"_s);
    EXPECT_EQ(table.themesRating, u"3,1,0"_s);
    ASSERT_EQ(table.genres.size(), 2);
    // The tags are turned into the table's wording here: <KID><ALL> becomes 儿童,全年龄, the eight
    // FOCUS lines one list, and JAN 1976 becomes 1976-01. The priorities run gameplay, graphic,
    // sound, control, which gives 40,30,20,10.
    EXPECT_EQ(table.genres[0],
              Game2Genre(u"0"_s, u"Skiing"_s, u"滑雪"_s, u"儿童,全年龄"_s, u"5"_s, u"忍者"_s,
                         u"1,2,3,4,5,6,7,8"_s, u"2,3,4"_s, u"40,30,20,10"_s, u"1976-01"_s));
    EXPECT_EQ(table.genres[1],
              Game2Genre(u"5"_s, u"Action"_s, u"动作"_s, u"青少年,成人"_s, u"0"_s, u"忍者,海与盐"_s,
                         u"3,2,7,6,4,4,10,4"_s, u"5,7,9"_s, u"10,40,30,20"_s, u"1979-08"_s));
    // The rating tags <M3> and <M1> name no genre, yet they must not be reported as unknown
    // tokens.
    EXPECT_TRUE(table.unknown.isEmpty());
    EXPECT_TRUE(table.skipped.isEmpty());
}

TEST(Game2Reader, TakesTheFilesAsTheyCome)
{
    const struct Case {
        const char *name;
        // `fit` and `names` are paired line by line. In the case with the names "a,C", the second
        // line has a name in neither file, so that topic drops out together with its rating 4, and
        // the ratings are "2,0" rather than "2,4,0".
        QString genres, fit, names;
        QString lang;
        // Genres keep the order of their blocks and lose leading zeros: blocks 1000 and 0042 give
        // "1000,42", whatever order the fit tags use.
        QString genresName, themesName, themesRating;
        QStringList display, themes; // per genre
        // A token is counted once per line, not per occurrence: 9 stands once on line A and twice
        // on line B, which makes 2.
        QList<TUnknownToken> unknown;
        QList<TSkippedBlock> skipped;
    } cases[] = {
        {"tags in any order, unknown ones read past, letter case of tags ignored",
         u"[PRICE]12\n[name en]Zed\n[DESC EN]text [with] brackets\n[ID]7\n"_s,
         u"A <7>\n"_s,
         u"A\n"_s,
         u"EN"_s,
         u"7"_s,
         u"A"_s,
         u"0"_s,
         {u"Zed"_s},
         {u"A"_s},
         {},
         {}},
        {"blank lines, blanks around tags, a block without a blank line before the next [ID]",
         u"\n\n  [ID]1  \n[NAME EN] One \n[ID]2\n[NAME EN]Two\n\n\n"_s,
         u"A <2><1>\n"_s,
         u"A\n"_s,
         u"EN"_s,
         u"1,2"_s,
         u"A"_s,
         u"0"_s,
         {u"One"_s, u"Two"_s},
         {u"A"_s, u"A"_s},
         {},
         {}},
        {"a block without [ID] and a repeated ID are skipped and told",
         u"[ID]1\n[NAME EN]One\n\n[NAME EN]Lost\n\n[ID]1\n[NAME EN]Again\n\n[ID]x\n"_s,
         u"A <1>\n"_s,
         u"A\n"_s,
         u"EN"_s,
         u"1"_s,
         u"A"_s,
         u"0"_s,
         {u"One"_s},
         {u"A"_s},
         {},
         {{4, {}}, {6, u"1"_s}, {9, {}}}},
        {"a mod's IDs, and [EOF] ends the genres",
         u"[ID]1000\n[NAME EN]Mod\n\n[ID]0042\n[NAME EN]Padded\n[EOF]\n[ID]3\n"_s,
         u"A <42><1000>\n"_s,
         u"A\n"_s,
         u"EN"_s,
         u"1000,42"_s,
         u"A"_s,
         u"0"_s,
         {u"Mod"_s, u"Padded"_s},
         {u"A"_s, u"A"_s},
         {},
         {}},
        {"a fit tag naming an ID the genres lack is unknown, counted by lines",
         u"[ID]1\n"_s,
         u"A <1><9>\nB <9><9><x>\n"_s,
         u"A\nB\n"_s,
         u"EN"_s,
         u"1"_s,
         u"A,B"_s,
         u"0,0"_s,
         {QString()},
         {u"A"_s},
         {{u"9"_s, 2}, {u"x"_s, 1}},
         {}},
        {"names with blanks and commas stay whole, quoted in the lists",
         u"[ID]1\n"_s,
         u"Sea, Salt <1><M5>\n  Deep Space  <1>\n"_s,
         u"Sea, Salt\nDeep Space\n"_s,
         u"EN"_s,
         u"1"_s,
         u"\"Sea, Salt\",\"Deep Space\""_s,
         u"5,0"_s,
         {QString()},
         {u"\"Sea, Salt\",\"Deep Space\""_s},
         {},
         {}},
        {"a genre without a name in the names language has its English name",
         u"[ID]1\n[NAME EN]One\n[NAME GE]Eins\n"_s,
         u"A <1>\n"_s,
         u"A\n"_s,
         u"GE"_s,
         u"1"_s,
         u"A"_s,
         u"0"_s,
         {u"Eins"_s},
         {u"A"_s},
         {},
         {}},
        {"a topic the names file lacks keeps the fit file's name; one without any name is none",
         u"[ID]1\n[NAME EN]One\n[NAME FR]Un\n"_s,
         u"A <1><M2>\n <1><M4>\nC <1>\n"_s,
         u"a\n"_s,
         u"FR"_s,
         u"1"_s,
         u"a,C"_s,
         u"2,0"_s,
         {u"Un"_s},
         {u"a,C"_s},
         {},
         {}},
        {"a topic's [EOF] line ends it",
         u"[ID]1\n"_s,
         u"A <1>\n[EOF]\nB <1>\n"_s,
         u"A\n[EOF]\nB\n"_s,
         u"EN"_s,
         u"1"_s,
         u"A"_s,
         u"0"_s,
         {QString()},
         {u"A"_s},
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TGame2Table table = ReadGame2(c.genres, c.fit, c.names, c.lang);
        EXPECT_EQ(table.genresName, c.genresName);
        EXPECT_EQ(table.themesName, c.themesName);
        EXPECT_EQ(table.themesRating, c.themesRating);
        // Gathered in the order of the genres, so one comparison covers the number of genres,
        // their order and their values.
        QStringList display, themes;
        for (const TGameGenresData &g : table.genres) {
            display.append(g.DisplayName);
            themes.append(g.Themes);
        }
        EXPECT_EQ(display, c.display);
        EXPECT_EQ(themes, c.themes);
        EXPECT_EQ(table.unknown, c.unknown);
        EXPECT_EQ(table.skipped, c.skipped);
    }
}

// The month's name becomes two digits after the year, so " dec   2020 " gives "2020-12". What
// cannot be read as a month and a year comes back unchanged, so nothing from the file is lost.
TEST(Game2Reader, UnlockMonths)
{
    const struct Case {
        const char *name;
        QString date, month;
    } cases[] = {
        {"the game's form", u"JAN 1976"_s, u"1976-01"_s},
        {"letter case and blanks", u" dec   2020 "_s, u"2020-12"_s},
        {"no month kept as it stands", u"1976"_s, u"1976"_s},
        {"an unknown month kept as it stands", u"FOO 1976"_s, u"FOO 1976"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnlockMonth(c.date), c.month);
    }
}

// Text in one of the encodings the game's files come in.
QByteArray Encoded(const QByteArray &utf8, bool utf16, bool mark, bool crlf)
{
    // The line ends are changed in the decoded text, before encoding. In UTF-16 a line end takes
    // two bytes for each character, so replacing bytes afterwards would break the text.
    QString text = QString::fromUtf8(utf8);
    if (crlf)
        text.replace(u"\n"_s, u"\r\n"_s);
    if (utf16) {
        // WriteBom puts the byte order mark in front. With the default flag the bytes start
        // directly with the text.
        QStringEncoder encoder(QStringEncoder::Utf16LE, mark ? QStringEncoder::Flag::WriteBom
                                                             : QStringEncoder::Flag::Default);
        return encoder(text);
    }
    // Only UTF-8 gets here, so these three bytes are its mark. The UTF-16 branch has already
    // returned with its own.
    return (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
}

class Game2ImportTest : public TFolderTest {
protected:
    QString Ini() const { return m_dir.filePath(u"Ludomatch.ini"_s); }
    // Each call writes to the same folder, so a test can call it again to change the game or to
    // bring back a file it removed. What is not passed falls back to the sample texts.
    QString Game(const QByteArray &genres = kGenres, const QByteArray &en = kEnglishTopics,
                 const QByteArray &ch = kChineseTopics)
    {
        return MakeGame2Folder(m_dir.filePath(u"game"_s), genres, {{u"EN"_s, en}, {u"CH"_s, ch}});
    }
};

TEST_F(Game2ImportTest, EveryFileVariantGivesTheSameTable)
{
    const QString exe = Game();
    TGameConfig expected = LoadedTable(Ini());
    // The plain import fills the settings file. Each variant below is compared with that saved
    // table.
    ASSERT_EQ(ImportFromGame(exe, Ini(), expected).outcome, TImportOutcome::Imported);
    const struct Case {
        const char *name;
        bool utf16, mark, crlf;
    } cases[] = {
        {"UTF-8 without a mark, LF", false, false, false},
        {"UTF-8 with a mark, CRLF", false, true, true},
        {"UTF-16LE with a mark, CRLF", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The variants overwrite the text files in place, so the executable's path, and with it
        // the table's GameFile, stays the same.
        const QString text = GameTextFolder(exe);
        // Genres.txt is UTF-8 in every version of the game.
        WriteBytes(text + u"/DATA/Genres.txt"_s, Encoded(kGenres, false, c.mark, c.crlf));
        WriteBytes(text + u"/EN/Themes_EN.txt"_s, Encoded(kEnglishTopics, c.utf16, c.mark, c.crlf));
        WriteBytes(text + u"/CH/Themes_CH.txt"_s, Encoded(kChineseTopics, c.utf16, c.mark, c.crlf));
        TGameConfig config = LoadedTable(Ini());
        // A preview against the saved table must find nothing to change. A mark left in the first
        // name, or a carriage return at the end of one, would make topics appear as added and
        // removed.
        const TImportResult result = PreviewImport(exe, config);
        ASSERT_EQ(result.outcome, TImportOutcome::Imported);
        EXPECT_FALSE(result.changesTopics);
        EXPECT_EQ(ImportSummaryLines(result.summary),
                  QStringList{u"topics\t3"_s} + MissingGame2ItemLines(exe));
    }
}

TEST_F(Game2ImportTest, AFirstRunTableBecomesTheWholeSecondGameTable)
{
    const QString exe = Game();
    // The comment and the [Other] section are not the import's own, and the comparison below
    // expects both to stay where they are.
    WriteBytes(Ini(), "; my notes\n[Config]\nGenresName=SKI,ARC\n[Other]\nkey=kept\n");
    TGameConfig config = LoadedTable(Ini());
    // This table names genres of the first game but holds no data for them, so there is nothing to
    // lose and no replacement to confirm.
    EXPECT_FALSE(ImportNeedsReplace(exe, config));
    const TImportResult result = ImportFromGame(exe, Ini(), config);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported) << result.message.toStdString();
    EXPECT_EQ(GameOf(config), TGame::Second);
    // Compared as a whole to fix the order of keys and sections as well as their values. The
    // topics' English names go into ThemesFullName although the table uses the Chinese ones, and
    // "Sea and Salt" is quoted for its blanks.
    EXPECT_EQ(ReadBytes(Ini()),
              "; my notes\n[Config]\nGenresName=0,5\nGameFile=" + exe.toUtf8()
                  + "\nThemesName=忍者,海与盐,平原\nThemesLanguage=CH\nGame=2\n"
                    "ThemesRating=3,1,0\nThemesFullName=Ninja,\"Sea and Salt\",Plain\n"
                    "[Other]\nkey=kept\n"
                    "[0]\nFullName=Skiing\nDisplayName=滑雪\nCustomer=儿童,全年龄\nMinorGenres=5\n"
                    "Scheme=\nThemes=忍者\nFocus=1,2,3,4,5,6,7,8\nAlign=2,3,4\n"
                    "Priorities=40,30,20,10\nUnlock=1976-01\n"
                    "[5]\nFullName=Action\nDisplayName=动作\nCustomer=青少年,成人\nMinorGenres=0\n"
                    "Scheme=\nThemes=忍者,海与盐\nFocus=3,2,7,6,4,4,10,4\nAlign=5,7,9\n"
                    "Priorities=10,40,30,20\nUnlock=1979-08\n");
    EXPECT_EQ(ImportSummaryLines(result.summary),
              (QStringList{u"topics\t3"_s, u"added\t忍者"_s, u"added\t海与盐"_s, u"added\t平原"_s,
                           u"genre\tadded\t0"_s, u"genre\tadded\t5"_s}
               + MissingGame2ItemLines(exe)));
    // Reading the file back must give the table left in memory, or the window and the file would
    // disagree after an import.
    EXPECT_EQ(LoadedTable(Ini()), config);
}

TEST_F(Game2ImportTest, AReimportTellsTheChangedValueAndTheAddedGenre)
{
    QString exe = Game();
    TGameConfig config = LoadedTable(Ini());
    ASSERT_EQ(ImportFromGame(exe, Ini(), config).outcome, TImportOutcome::Imported);

    QByteArray genres = kGenres;
    // Only the second sample genre has 9 here, so the replacement touches Action alone.
    genres.replace("[ALIGN2]9\n", "[ALIGN2]8\n");
    genres.replace("[EOF]\n", "\n[ID]9\n[NAME EN]Mod Genre\n[EOF]\n");
    exe = Game(genres, "Ninja <0><5><9><M3>\nSea and Salt <5><M1>\nPlain\n");
    const TImportResult result = ImportFromGame(exe, Ini(), config, u"EN"_s);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported);
    // Changing the names' language replaces each topic's name, so all three count as both removed
    // and added. For the same reason genre 0 shows +1 -1 for its one topic and genre 5 shows +2 -2
    // for its two, although their fit did not change. Only the Align line and genre 9 come from
    // the edited game.
    EXPECT_EQ(
        ImportSummaryLines(result.summary),
        (QStringList{u"topics\t3"_s, u"added\tNinja"_s, u"added\tSea and Salt"_s, u"added\tPlain"_s,
                     u"removed\t忍者"_s, u"removed\t海与盐"_s, u"removed\t平原"_s,
                     u"changed\t0\t+1\t-1"_s, u"changed\t5\t+2\t-2"_s, u"genre\tadded\t9"_s,
                     u"field\t0\tDisplayName\t滑雪\tSkiing"_s,
                     u"field\t5\tDisplayName\t动作\tAction"_s, u"field\t5\tAlign\t5,7,9\t5,7,8"_s}
         + MissingGame2ItemLines(exe)));
    EXPECT_EQ(config.GameGenres[1].Align, u"5,7,8"_s);
    EXPECT_EQ(config.GameGenres[2].Themes, u"Ninja"_s);
    EXPECT_EQ(config.ThemesLanguage, u"EN"_s);
}

TEST_F(Game2ImportTest, AReimportThatKeepsTheTablesFieldsTakesEverythingElse)
{
    TGameConfig config = LoadedTable(Ini());
    ASSERT_EQ(ImportFromGame(Game(), Ini(), config).outcome, TImportOutcome::Imported);
    // Stands for a player's edit. The table is loaded again afterwards, because the one in memory
    // does not know of the change.
    WriteBytes(Ini(), ReadBytes(Ini()).replace("Unlock=1979-08", "Unlock=1980-02"));
    config = LoadedTable(Ini());

    QByteArray genres = kGenres;
    genres.replace("[ALIGN2]9\n", "[ALIGN2]8\n");
    genres.replace("[EOF]\n", "\n[ID]9\n[NAME CH]模组\n[EOF]\n");
    // Plain now fits genre 5 as well, which is the +1 -0 expected below. Tags are not fields that
    // KeepTable holds back.
    const QString exe = Game(genres, "Ninja <0><5><9><M3>\nSea and Salt <5><M1>\nPlain <5><9>\n");
    // No language is given, and the topics stay in Chinese, the language the table was imported
    // in.
    const TImportResult result =
        ImportFromGame(exe, Ini(), config, {}, TOtherGame::Refuse, TChangedFields::KeepTable);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported) << result.message.toStdString();
    // Unlock and Align differ from the game's values, but kept fields are not reported as changes,
    // so no "field" lines appear.
    EXPECT_EQ(ImportSummaryLines(result.summary),
              (QStringList{u"topics\t3"_s, u"changed\t5\t+1\t-0"_s, u"genre\tadded\t9"_s}
               + MissingGame2ItemLines(exe)));
    ASSERT_EQ(config.GameGenres.size(), 3);
    EXPECT_EQ(config.GameGenres[1].Unlock, u"1980-02"_s) << "the player's";
    EXPECT_EQ(config.GameGenres[1].Align, u"5,7,9"_s) << "the table's, which the game changed";
    EXPECT_EQ(config.GameGenres[1].Themes, u"忍者,海与盐,平原"_s);
    // A genre that is new to the table has no values to keep, so it takes the game's even under
    // KeepTable.
    EXPECT_EQ(config.GameGenres[2].DisplayName, u"模组"_s);
    EXPECT_EQ(LoadedTable(Ini()), config);
}

TEST_F(Game2ImportTest, TheOtherGamesImportIsRefusedUnlessReplacing)
{
    const QString game2 = Game();
    const QString game1 =
        MakeGameFolder(m_dir.filePath(u"first"_s), "<SKI>\n<ARC>\n", "Ninja\nSpace\n");
    const struct Case {
        const char *name;
        // The table is first imported from `from`, then `to` is tried on it. The two cases run the
        // same pair of games in both directions.
        QString from, to;
        TGame game;
        QString genresName;
    } cases[] = {
        {"the first game's table, then the second game", game1, game2, TGame::Second, u"0,5"_s},
        {"the second game's table, then the first game", game2, game1, TGame::First,
         kDefaultGenresName.toString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from a table without data, so that the first import needs no
        // replacement whichever game it comes from.
        WriteBytes(Ini(), "[Config]\nGenresName=SKI,ARC\n");
        TGameConfig config = LoadedTable(Ini());
        ASSERT_EQ(ImportFromGame(c.from, Ini(), config).outcome, TImportOutcome::Imported);
        const QByteArray before = ReadBytes(Ini());
        // Copied after the first import, since ImportFromGame takes the table by reference and a
        // refused import must leave it equal to this.
        const TGameConfig table = config;
        EXPECT_TRUE(ImportNeedsReplace(c.to, config));

        // Refusing is the default: only a caller that passes TOtherGame::Replace gives up the
        // other game's table.
        EXPECT_EQ(ImportFromGame(c.to, Ini(), config).outcome, TImportOutcome::OtherGame);
        EXPECT_EQ(PreviewImport(c.to, config).outcome, TImportOutcome::OtherGame);
        EXPECT_EQ(config, table);
        EXPECT_EQ(ReadBytes(Ini()), before);

        ASSERT_EQ(ImportFromGame(c.to, Ini(), config, {}, TOtherGame::Replace).outcome,
                  TImportOutcome::Imported);
        EXPECT_EQ(GameOf(config), c.game);
        // Going back to the first game brings its default genre list, not the "SKI,ARC" that the
        // case began with, as the second game's import had replaced that.
        EXPECT_EQ(config.GenresName, c.genresName);
        EXPECT_EQ(LoadedTable(Ini()), config);
    }
}

TEST_F(Game2ImportTest, AMissingFileIsNamedAndNothingChanges)
{
    const QString exe = Game();
    const QString text = GameTextFolder(exe);
    const struct Case {
        const char *name;
        QString remove;
        TImportOutcome outcome;
        QString named;
    } cases[] = {
        {"Genres.txt", u"/DATA/Genres.txt"_s, TImportOutcome::GenresFileMissing,
         u"加载类型设置文件错误，\""_s + text + u"/DATA/Genres.txt\"文件不存在！"_s},
        {"the topics file with the fit tags", u"/EN/Themes_EN.txt"_s,
         TImportOutcome::FitFileMissing,
         u"加载题材设置文件错误，\""_s + text + u"/EN/Themes_EN.txt\"文件不存在！"_s},
        {"the names language's topics file", u"/CH/Themes_CH.txt"_s,
         TImportOutcome::NamesFileMissing,
         u"加载题材名称文件错误，\""_s + text + u"/CH/Themes_CH.txt\"文件不存在！"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the file removed by the case before. Without this the second case would run
        // with two files missing and could not tell which one decides the outcome.
        Game();
        ASSERT_TRUE(QFile::remove(text + c.remove));
        WriteBytes(Ini(), "[Config]\nGenresName=SKI\n");
        TGameConfig config = LoadedTable(Ini());
        const TGameConfig before = config;
        const TImportResult result = ImportFromGame(exe, Ini(), config);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message, c.named);
        // The import must fail before it changes anything: both the table passed in and the file
        // are as they were.
        EXPECT_EQ(config, before);
        EXPECT_EQ(ReadBytes(Ini()), "[Config]\nGenresName=SKI\n");
    }
}

TEST_F(Game2ImportTest, TheFitTagsAreTakenFromGermanWhereEnglishLacksThem)
{
    // The English file exists but has no tags at all, so the fit has to come from the German one.
    const QString exe = MakeGame2Folder(m_dir.filePath(u"game"_s), kGenres,
                                        {{u"EN"_s, "Ninja\nSea\nPlain\n"},
                                         {u"GE"_s, "Ninja <5><M2>\nMeer <0>\nEbene\n"},
                                         {u"CH"_s, kChineseTopics}});
    TGameConfig config = LoadedTable(Ini());
    ASSERT_EQ(ImportFromGame(exe, Ini(), config).outcome, TImportOutcome::Imported);
    EXPECT_EQ(config.ThemesRating, u"2,0,0"_s);
    EXPECT_EQ(config.GameGenres[0].Themes, u"海与盐"_s);
    EXPECT_EQ(config.GameGenres[1].Themes, u"忍者"_s);
    EXPECT_EQ(GameTopicLanguages(exe), (QStringList{u"CH"_s, u"EN"_s, u"GE"_s}));
}

TEST_F(Game2ImportTest, EitherGameIsFoundByItsExecutable)
{
    const struct Case {
        const char *name;
        QString file;
        TGame game;
    } cases[] = {
        {"the second game", u"Mad Games Tycoon 2.exe"_s, TGame::Second},
        {"its name in another letter case", u"mad games tycoon 2.EXE"_s, TGame::Second},
        {"the first game", u"MadGamesTycoon.exe"_s, TGame::First},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new home for each case, so that the search finds just the one game written there.
        QTemporaryDir home;
        const QString folder = home.filePath(u".steam/steam/steamapps/common/Some Game"_s);
        // Two bytes are enough: the game is told by the name of its executable, not by its content
        // or by its folder, which has a made-up name.
        WriteFileAt(folder + u'/' + c.file, "MZ");
        const QStringList games = LocateGames({home.path(), home.filePath(u"data"_s)}).games;
        ASSERT_EQ(games.size(), 1);
        // The name comes back as it is on the disk, not in the usual spelling, so the path also
        // works where letter case counts.
        EXPECT_EQ(QFileInfo(games[0]).fileName(), c.file);
        EXPECT_EQ(GameOfExecutable(games[0]), c.game);
        EXPECT_EQ(GameExecutableIn(folder), folder + u'/' + c.file);
    }
}

TEST(Game2Table, AFirstGameFileKeepsItsBytes)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Ludomatch.ini"_s);
    // Lacks several keys and uses CRLF, so that both the added lines and the line ends can be
    // checked.
    const QByteArray bytes = "[Config]\r\nGenresName=SKI\r\nThemesName=A\r\n[SKI]\r\nThemes=A\r\n";
    WriteBytes(ini, bytes);
    TGameConfig config = LoadedTable(ini);
    SaveGameConfig(ini, config);
    EXPECT_EQ(GameOf(config), TGame::First);
    // The lines that were there stay in place. Absent keys are added empty at the end of their
    // section, also with CRLF. None of the second game's keys, such as Game, ThemesRating or
    // Focus, may appear in a first game's file.
    EXPECT_EQ(ReadBytes(ini), "[Config]\r\nGenresName=SKI\r\nThemesName=A\r\nGameFile=\r\n"
                              "[SKI]\r\nThemes=A\r\nFullName=\r\nDisplayName=\r\nCustomer=\r\n"
                              "MinorGenres=\r\nScheme=\r\n");
}

} // namespace
