#pragma once

#include "GameImport.h"
#include "GenresList.h"
#include "GenreTable.h"
#include "ImportSummary.h"
#include "ImportSupport.h"
#include "IniDocument.h"
#include "Language.h"
#include "SettingsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>

// GoogleTest prints Qt strings readably in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *os << '}';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}
QT_END_NAMESPACE

inline void PrintTo(const TGameGenresData &g, std::ostream *os)
{
    *os << '{'
        << QStringList{g.GenresName,  g.FullName, g.DisplayName, g.Customer,
                       g.MinorGenres, g.Scheme,   g.Themes}
               .join(u" | ")
               .toStdString()
        << '}';
}

inline void PrintTo(const TImportSummary &s, std::ostream *os)
{
    *os << '{' << ImportSummaryLines(s).join(u" | ").toStdString() << '}';
}

inline void PrintTo(const TGameConfig &c, std::ostream *os)
{
    *os << "GameFile=" << c.GameFile.toStdString() << " GenresName=" << c.GenresName.toStdString()
        << " ThemesName=" << c.ThemesName.toStdString()
        << " ThemesLanguage=" << c.ThemesLanguage.toStdString() << " genres:";
    for (const TGameGenresData &g : c.GameGenres) {
        *os << ' ';
        PrintTo(g, os);
    }
}

// The system's words for an error number, as a failure names its reason.
inline QString SystemReasonText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Writes `bytes` to `path`, making the folders on the way.
inline void WriteFileAt(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    WriteBytes(path, bytes);
}

// The text of the failure that `work` raises, as the error display shows it; nothing
// when it runs to its end.
template <typename Work>
std::optional<QString> FailureTextOf(Work &&work)
{
    const std::optional<TFailure> failure = FailureOf(std::forward<Work>(work));
    return failure ? std::optional<QString>(failure->text) : std::nullopt;
}

// Another program's edit of a settings file that a test's program has open (the
// command line, say): read, changed by `edit` and saved.
inline void EditElsewhere(const QString &ini, const std::function<void(TGameConfig &)> &edit)
{
    TSettingsFile other(ini);
    TGameConfig table;
    TGenresList list;
    other.Load(table, list);
    edit(table);
    other.Save(table);
}

// `language` in use for the life of the object, as a program that speaks it
// holds it; then Chinese again.
struct TLanguageInUse {
    explicit TLanguageInUse(const QString &language)
        : held(language)
    {
    }
    TLanguage held;
};

// A test with a temporary folder to write files into.
class TFolderTest : public ::testing::Test {
protected:
    // Writes a file at `name` in the folder; returns its path.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        WriteFileAt(path, bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

// A game installation in `folder`: its executable, its two topic files with the
// given lines and, where `englishLines` are given, its English names file.
// Returns the executable's path.
inline QString MakeGameFolder(const QString &folder, const QByteArray &fitLines,
                              const QByteArray &nameLines,
                              const std::optional<QByteArray> &englishLines = std::nullopt)
{
    const QString exe = QDir(folder).filePath(QStringLiteral("MadGamesTycoon.exe"));
    WriteFileAt(exe, "MZ");
    const TGameTopicFiles files = GameTopicFiles(exe);
    WriteFileAt(files.fit, fitLines);
    WriteFileAt(files.names, nameLines);
    if (englishLines)
        WriteFileAt(GameTopicFiles(exe, u"en").names, *englishLines);
    return exe;
}

// The line of an import's summary that tells a file of the game missing.
inline QString MissingLine(const QString &path)
{
    return QStringLiteral("missing\t") + QDir::toNativeSeparators(path);
}
// That of the first game's English names, which the fixtures above leave out.
inline QString MissingEnglishLine(const QString &exe)
{
    return MissingLine(GameTopicFiles(exe, u"en").names);
}

// Those of the second game's features and platforms, which MakeGame2Folder leaves
// out, as lines of a command's output.
inline QByteArray MissingGame2ItemsOutput(const QString &exe)
{
    const QString data = QFileInfo(exe).absolutePath()
                         + QStringLiteral("/Mad Games Tycoon 2_Data/Extern/Text/DATA/");
    return (MissingLine(data + QStringLiteral("GameplayFeatures.txt")) + u'\n'
            + MissingLine(data + QStringLiteral("Platforms.txt")) + u'\n')
        .toUtf8();
}
inline QStringList MissingGame2ItemLines(const QString &exe)
{
    return QString::fromUtf8(MissingGame2ItemsOutput(exe)).split(u'\n', Qt::SkipEmptyParts);
}

// A second game's installation in `folder`: its executable, DATA/Genres.txt and a
// topics file per language folder, with the given bytes. Returns the executable's path.
inline QString MakeGame2Folder(const QString &folder, const QByteArray &genres,
                               const QList<std::pair<QString, QByteArray>> &topics)
{
    const QString exe = QDir(folder).filePath(QStringLiteral("Mad Games Tycoon 2.exe"));
    WriteFileAt(exe, "MZ");
    const QString text =
        QDir(folder).filePath(QStringLiteral("Mad Games Tycoon 2_Data/Extern/Text"));
    WriteFileAt(text + QStringLiteral("/DATA/Genres.txt"), genres);
    for (const auto &[lang, bytes] : topics)
        WriteFileAt(text + u'/' + lang + QStringLiteral("/Themes_") + lang + QStringLiteral(".txt"),
                    bytes);
    return exe;
}

// A genre as a test writes it: code, display name, sub-genres, topics.
struct TTestGenre {
    QString code, display, minor, themes;
};

// Fills a table and its code list in step, as loading a settings file does.
inline void FillTable(std::initializer_list<TTestGenre> genres, TGameConfig &config,
                      TGenresList &list)
{
    for (const TTestGenre &g : genres) {
        TGameGenresData data;
        data.GenresName = g.code;
        data.DisplayName = g.display;
        data.MinorGenres = g.minor;
        data.Themes = g.themes;
        config.GameGenres.append(data);
        list.Append(g.code, g.display);
    }
}

// A table and its code list, in step, as loading a settings file makes them.
struct TTestTable {
    TGameConfig config;
    TGenresList list;

    explicit TTestTable(std::initializer_list<TTestGenre> genres)
    {
        FillTable(genres, config, list);
    }
};

// The table that loading the settings file at `path` gives.
inline TGameConfig LoadedTable(const QString &path)
{
    TGameConfig config;
    TGenresList list;
    LoadGameConfig(path, config, list);
    return config;
}

// The table and code list that loading a settings file of this text gives.
struct TTableFromText {
    TGameConfig config;
    TGenresList list;

    explicit TTableFromText(const QByteArray &iniText)
    {
        ReadGameConfig(TIniDocument::FromBytes(iniText), config, list);
    }
};

// The whole visible state of a design panel, to compare in one go.
struct TPanelState {
    std::array<int, 9> sliders{};
    std::array<QString, 9> texts; // five value labels, then four number boxes
    QString market;

    friend bool operator==(const TPanelState &, const TPanelState &) = default;
    friend void PrintTo(const TPanelState &s, std::ostream *os)
    {
        for (const int v : s.sliders)
            *os << v << ' ';
        *os << '|';
        for (const QString &text : s.texts)
            *os << text.toStdString() << '/';
        *os << '|' << s.market.toStdString();
    }
};

// A panel state; `texts` holds the nine texts separated by "/".
inline TPanelState PanelState(std::array<int, 9> sliders, const QString &texts,
                              const QString &market)
{
    TPanelState state{sliders, {}, market};
    const QStringList parts = texts.split(u'/');
    for (qsizetype i = 0; i < parts.size() && i < 9; ++i)
        state.texts[static_cast<std::size_t>(i)] = parts[i];
    return state;
}
