#include "GameImport.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class GameImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_exe = m_dir.filePath(u"game/MadGamesTycoon.exe"_s);
        WriteFileAt(m_exe, "MZ");
        m_ini = m_dir.filePath(u"Ludomatch.ini"_s);
        WriteBytes(m_ini, "[Config]\nGenresName=SKI,ARC\n[SKI]\nDisplayName=滑雪\n");
        TGenresList list;
        LoadGameConfig(m_ini, m_config, list);
    }
    void WriteGameFiles()
    {
        MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI><ARC>\r\n<ARC>\r\n",
                       "\xEF\xBB\xBF忍者\r\n海盗\r\n");
    }
    QTemporaryDir m_dir;
    QString m_exe, m_ini;
    TGameConfig m_config;
};

TEST_F(GameImportTest, ImportsRecordsTheGameAndSaves)
{
    WriteGameFiles();
    const TImportResult result = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(result.outcome, TImportOutcome::Imported);
    EXPECT_EQ(result.message, u"导入游戏设置完成！！！"_s);
    EXPECT_EQ(m_config.GameFile, m_exe);

    const QByteArray saved = ReadBytes(m_ini);
    EXPECT_EQ(saved, ("[Config]\nGenresName=SKI,ARC\nGameFile=" + m_exe.toUtf8()
                      + "\nThemesName=忍者,海盗\n[SKI]\nDisplayName=滑雪\nFullName=\nCustomer=\n"
                        "MinorGenres=\nScheme=\nThemes=忍者\n[ARC]\nFullName=\nDisplayName=\n"
                        "Customer=\nMinorGenres=\nScheme=\nThemes=忍者,海盗\n"));

    // A second import from the same game gives the same file.
    TGameConfig again = LoadedTable(m_ini);
    ImportFromGame(m_exe, m_ini, again);
    EXPECT_EQ(ReadBytes(m_ini), saved);
}

TEST_F(GameImportTest, AMissingTopicFileIsNamedAndNothingChanges)
{
    const QByteArray before = ReadBytes(m_ini);
    const TGameConfig config = m_config;
    const QString fit = GameTopicFiles(m_exe).fit;
    const QString names = GameTopicFiles(m_exe).names;

    TImportResult result = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(result.outcome, TImportOutcome::FitFileMissing);
    EXPECT_EQ(result.message, u"加载题材设置文件错误，\""_s + fit + u"\"文件不存在！"_s);

    ASSERT_TRUE(QDir().mkpath(names)); // a folder where the names file should be
    WriteFileAt(fit, "<SKI>");
    result = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(result.outcome, TImportOutcome::NamesFileMissing);
    EXPECT_EQ(result.message, u"加载题材名称文件错误，\""_s + names + u"\"文件不存在！"_s);

    EXPECT_EQ(m_config, config);
    EXPECT_EQ(ReadBytes(m_ini), before);
}

TEST_F(GameImportTest, APreviewTellsWhatTheImportWouldChangeAndChangesNothing)
{
    const QByteArray before = ReadBytes(m_ini);
    const TGameConfig config = m_config;
    TImportResult preview = PreviewImport(m_exe, m_config);
    EXPECT_EQ(preview.outcome, TImportOutcome::FitFileMissing);
    EXPECT_EQ(preview.message, ImportFromGame(m_exe, m_ini, m_config).message);

    WriteGameFiles();
    preview = PreviewImport(m_exe, m_config);
    EXPECT_EQ(preview.outcome, TImportOutcome::Imported);
    EXPECT_EQ(preview.message, QString());
    EXPECT_TRUE(preview.changesTopics);
    EXPECT_EQ(m_config, config);
    EXPECT_EQ(ReadBytes(m_ini), before);

    // What the import then does, the preview said.
    const TImportResult imported = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(preview.summary, imported.summary);
    EXPECT_EQ(ImportSummaryLines(preview.summary).front(), u"topics\t2"_s);
    EXPECT_FALSE(PreviewImport(m_exe, m_config).changesTopics);

    // A topic that only changed its letter case is a change of the lists, though
    // the summary, which compares as the lists do, names no topic.
    WriteBytes(GameTopicFiles(m_exe).names, "忍者\nPirates\n");
    ImportFromGame(m_exe, m_ini, m_config);
    WriteBytes(GameTopicFiles(m_exe).names, "忍者\npirates\n");
    preview = PreviewImport(m_exe, m_config);
    EXPECT_TRUE(preview.changesTopics);
    EXPECT_EQ(ImportSummaryLines(preview.summary), QStringList{u"topics\t2"_s});
}

TEST_F(GameImportTest, AFailedSaveKeepsTheNewDataInMemory)
{
    WriteGameFiles();
    const QString unwritable = m_dir.filePath(u"missing/Ludomatch.ini"_s);
    EXPECT_THROW(ImportFromGame(m_exe, unwritable, m_config), LudoError);
    EXPECT_EQ(m_config.ThemesName, u"忍者,海盗"_s);
    EXPECT_EQ(m_config.GameFile, m_exe);
}

} // namespace
