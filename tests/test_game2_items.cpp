#include "Game2Items.h"
#include "GameImport.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kItemsGenres = "[ID]0\n[NAME EN]Skiing\n[NAME CH]滑雪\n[DATE]JAN 1976\n\n"
                                "[ID]5\n[NAME EN]Action\n[NAME CH]动作\n[DATE]AUG 1979\n[EOF]\n";

// As the game writes them: a byte-order mark, CRLF; one feature without a
// Chinese name, one dated where no game reaches.
const QByteArray kFeatures = "\xEF\xBB\xBF"
                             "[ID]0\r\n[TYP]4\r\n[NAME EN]Save Game\r\n[NAME CH]存档\r\n"
                             "[DESC EN]Lets players save.\r\n[DATE]JAN 1976\r\n[GOOD]<0><5>\r\n"
                             "[GAMEPLAY]5\r\n[GRAPHIC]0\r\n[SOUND]0\r\n[TECH]1\r\n\r\n"
                             "[ID]1\r\n[TYP]6\r\n[NAME EN]Split Screen\r\n[DATE]OCT 1980\r\n"
                             "[GOOD]<5>\r\n[BAD]<0>\r\n\r\n"
                             "[ID]2\r\n[TYP]9\r\n[NAME EN]From a Mod\r\n[DATE]NOV 2500\r\n\r\n"
                             "[EOF]\r\n";
const QByteArray kPlatforms = "\xEF\xBB\xBF"
                              "[ID]0\r\n[NAME EN]PC\r\n[MANUFACTURER EN]Various\r\n"
                              "[MANUFACTURER CH]多家\r\n[DATE]JAN 1976\r\n[TYP]0\r\n"
                              "[UNITS]1000000\r\n[TECHLEVEL]1\r\n[END]\r\n\r\n"
                              "[ID]7\r\n[NAME EN]Console X\r\n[NAME CH]主机X\r\n"
                              "[MANUFACTURER EN]Maker\r\n[DATE]MAR 1977\r\n[DATE END]JUN 1980\r\n"
                              "[TYP]1\r\n[UNITS]5000\r\n[TECHLEVEL]2\r\n[END]\r\n";

class Game2ItemsTest : public TFolderTest {
protected:
    QString Ini() const { return m_dir.filePath(u"Ludomatch.ini"_s); }
    QString Data(const QString &file) const
    {
        return m_dir.filePath(u"game/Mad Games Tycoon 2_Data/Extern/Text/DATA/"_s + file);
    }
    QString Game()
    {
        const QString exe = MakeGame2Folder(
            m_dir.filePath(u"game"_s), kItemsGenres,
            {{u"EN"_s, "Ninja <0><5><M3>\nPirates <5>\n"}, {u"CH"_s, "忍者\n海盗\n"}});
        WriteFileAt(Data(u"GameplayFeatures.txt"_s), kFeatures);
        WriteFileAt(Data(u"Platforms.txt"_s), kPlatforms);
        return exe;
    }
};

TEST_F(Game2ItemsTest, TheImportReadsEveryTagIntoTheTableThatIsSavedAndReadBack)
{
    TGameConfig config;
    const TImportResult result = ImportFromGame(Game(), Ini(), config);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported) << result.message.toStdString();

    EXPECT_EQ(config.ThemesName, u"忍者,海盗"_s);
    EXPECT_EQ(config.ThemesFullName, u"Ninja,Pirates"_s);
    EXPECT_EQ(config.FeaturesName, u"0,1,2"_s);
    EXPECT_EQ(config.PlatformsName, u"0,7"_s);
    const QList<TGameFeature> features{
        {u"0"_s, u"Save Game"_s, u"存档"_s, u"4"_s, u"1976-01"_s, u"0,5"_s, {}, u"5,0,0,1"_s},
        {u"1"_s, u"Split Screen"_s, u"Split Screen"_s, u"6"_s, u"1980-10"_s, u"5"_s, u"0"_s, {}},
        {u"2"_s, u"From a Mod"_s, u"From a Mod"_s, u"9"_s, u"2500-11"_s, {}, {}, {}},
    };
    EXPECT_EQ(config.Features, features);
    const QList<TGamePlatform> platforms{
        {u"0"_s, u"PC"_s, u"PC"_s, u"多家"_s, u"0"_s, u"1000000"_s, u"1"_s, u"1976-01"_s, {}},
        {u"7"_s, u"Console X"_s, u"主机X"_s, u"Maker"_s, u"1"_s, u"5000"_s, u"2"_s, u"1977-03"_s,
         u"1980-06"_s},
    };
    EXPECT_EQ(config.Platforms, platforms);
    EXPECT_EQ(LoadedTable(Ini()), config);
    const QByteArray saved = ReadBytes(Ini());
    EXPECT_TRUE(saved.contains("\n[Feature.1]\nFullName=Split Screen\nDisplayName=Split Screen\n"
                               "Kind=6\nUnlock=1980-10\nGood=5\nBad=0\n[Feature.2]\n"));
    EXPECT_TRUE(saved.contains("\n[Platform.0]\nFullName=PC\nDisplayName=PC\nMaker=多家\nKind=0\n"
                               "Units=1000000\nTechLevel=1\nReleased=1976-01\n[Platform.7]\n"));
    EXPECT_EQ(
        ImportSummaryLines(result.summary),
        (QStringList{u"topics\t2"_s, u"added\t忍者"_s, u"added\t海盗"_s, u"genre\tadded\t0"_s,
                     u"genre\tadded\t5"_s, u"feature\tadded\t0"_s, u"feature\tadded\t1"_s,
                     u"feature\tadded\t2"_s, u"platform\tadded\t0"_s, u"platform\tadded\t7"_s}));
}

TEST_F(Game2ItemsTest, AReimportTellsTheItemsAddedRemovedAndChanged)
{
    TGameConfig config;
    const QString exe = Game();
    ASSERT_EQ(ImportFromGame(exe, Ini(), config).outcome, TImportOutcome::Imported);
    QByteArray features = kFeatures;
    features.replace("[DATE]OCT 1980", "[DATE]NOV 1980");
    features.replace("[ID]2\r\n", "[ID]3\r\n");
    WriteFileAt(Data(u"GameplayFeatures.txt"_s), features);
    WriteFileAt(Data(u"Platforms.txt"_s),
                QByteArray(kPlatforms).replace("[UNITS]5000", "[UNITS]6000"));

    const TImportResult result = ImportFromGame(exe, Ini(), config);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported);
    EXPECT_EQ(ImportSummaryLines(result.summary),
              (QStringList{u"topics\t2"_s, u"feature\tadded\t3"_s, u"feature\tremoved\t2"_s,
                           u"field\tFeature.1\tUnlock\t1980-10\t1980-11"_s,
                           u"field\tPlatform.7\tUnits\t5000\t6000"_s}));
    EXPECT_EQ(LoadedTable(Ini()).FeaturesName, u"0,1,3"_s);
    // Nothing changed since: only what the game's folder lacks would be told.
    QFile::remove(Data(u"Platforms.txt"_s));
    EXPECT_EQ(ImportSummaryLines(PreviewImport(exe, config).summary),
              (QStringList{u"topics\t2"_s, u"platform\tremoved\t0"_s, u"platform\tremoved\t7"_s,
                           MissingLine(Data(u"Platforms.txt"_s))}));
}

TEST_F(Game2ItemsTest, AMissingFileLeavesItsItemsOutAndADamagedOneIsRefusedWhole)
{
    TGameConfig config;
    const QString exe = Game();
    QFile::remove(Data(u"GameplayFeatures.txt"_s));
    const TImportResult result = ImportFromGame(exe, Ini(), config);
    ASSERT_EQ(result.outcome, TImportOutcome::Imported) << result.message.toStdString();
    EXPECT_TRUE(config.Features.isEmpty());
    EXPECT_EQ(config.PlatformsName, u"0,7"_s);
    EXPECT_EQ(ImportSummaryLines(result.summary).back(),
              MissingLine(Data(u"GameplayFeatures.txt"_s)));

    const QByteArray before = ReadBytes(Ini());
    const struct {
        const char *name;
        QString file;
        QByteArray bytes;
        QString told; // what the message names besides the file
    } cases[] = {
        {"a NUL", u"Platforms.txt"_s, QByteArray("[ID]0\n[NAME EN]P\0C\n", 18), u"NUL"_s},
        {"bytes that are not UTF-8", u"GameplayFeatures.txt"_s, "[ID]0\n[NAME EN]\xC3\x28\n",
         u"line 2"_s},
        {"no block with an ID", u"GameplayFeatures.txt"_s, "a note\n[NAME EN]Nameless\n",
         u"[ID]"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Game();
        WriteFileAt(Data(c.file), c.bytes);
        TGameConfig kept = LoadedTable(Ini());
        try {
            ImportFromGame(exe, Ini(), kept);
            ADD_FAILURE() << "imported";
        } catch (const LudoError &e) {
            EXPECT_TRUE(e.text().contains(QDir::toNativeSeparators(Data(c.file))))
                << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(c.told)) << e.text().toStdString();
        }
        EXPECT_EQ(ReadBytes(Ini()), before);
    }
}

TEST_F(Game2ItemsTest, TheFirstGamesImportReadsItsEnglishTopicNamesToo)
{
    const QString exe = MakeGameFolder(m_dir.filePath(u"game1"_s), "<SKI>\n<SKI><ARC>\n",
                                       "忍者\n太空 歌剧\n", QByteArray("Ninja\nSpace Opera\n"));
    TGameConfig config = LoadedTable(Ini());
    ASSERT_EQ(ImportFromGame(exe, Ini(), config).outcome, TImportOutcome::Imported);
    EXPECT_EQ(config.ThemesName, u"忍者,\"太空 歌剧\""_s);
    EXPECT_EQ(config.ThemesFullName, u"Ninja,\"Space Opera\""_s);
    EXPECT_EQ(LoadedTable(Ini()).ThemesFullName, config.ThemesFullName);
}

} // namespace
