/*
 * Checks the way from a Steam library list to the games found on disk. ReadLibraryFolders is
 * tested alone on bytes in memory; LocateGames is tested on folders built in a temporary home,
 * where it goes from the Steam roots through the libraries they list to the game files. The later
 * tests use RootListing to write such a list and look at what a search reports besides games: the
 * libraries it took and whether the limit left some out. Expected paths that exist are in
 * canonical form, because links and other spellings of a folder have to end in one entry.
 */
#include "SteamLibraries.h"
#include "TestSupport.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A library list as Steam may leave it, and the libraries it names.
struct LibraryList {
    const char *name;
    QByteArray vdf;
    QStringList libraries;
};

TEST(SteamLibraries, ReadsBothFormsOfTheLibraryList)
{
    // Keys are matched whatever their case, and in the flat form entries such as "ContentStatsID"
    // are passed over. A malformed list gives nothing at all, not even what was read before the
    // fault: in the stray brace case "/x" is complete, yet the result is empty. The last input
    // states its length, 5, since its first byte is zero and would otherwise end it.
    const LibraryList cases[] = {
        {"the nested form",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.steam\"\n"
         "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"1342330\"\t\t\"0\"\n\t\t}\n\t}\n"
         "\t\"1\"\n\t{\n\t\t\"PATH\"\t\t\"/mnt/games\"\n\t}\n}\n",
         {u"/home/p/.steam"_s, u"/mnt/games"_s}},
        {"the old flat form",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
         "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"/mnt/old\"\n\t\"2\"\t\t\"/mnt/"
         "older\"\n}\n",
         {u"/mnt/old"_s, u"/mnt/older"_s}},
        {"escapes and comments",
         "// written by Steam\n\"libraryfolders\" { \"0\" { \"path\" \"D:\\\\Games\\\\\\\"S\\\"\" "
         "} }",
         {u"D:\\Games\\\"S\""_s}},
        {"a path deeper in is not a library",
         "\"l\" { \"0\" { \"apps\" { \"path\" \"/x\" } } }",
         {}},
        {"an unclosed object lists none", "\"l\" { \"0\" { \"path\" \"/x\" }", {}},
        {"an unclosed quote lists none", "\"l\" { \"1\" \"/x", {}},
        {"a stray brace lists none", "\"l\" { \"1\" \"/x\" } }", {}},
        {"not text at all", QByteArray("\x00\xff\xfe{{", 5), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadLibraryFolders(c.vdf), c.libraries);
    }
}

TEST(SteamLibraries, FindsEachGameOnceInEveryLibrary)
{
    QTemporaryDir home;
    const QString root = home.filePath(u".local/share/Steam"_s);
    const QString other = home.filePath(u"disk2/SteamLibrary"_s);
    const QString flatpak = home.filePath(u".var/app/com.valvesoftware.Steam/.local/share/Steam"_s);
    // The root lists the second library (escaped, in the old form), itself, and
    // one that is gone; the Flatpak root's list is malformed.
    QString escaped = other;
    // Puts a backslash before each slash, so the second library is found only if the reader undoes
    // the escape.
    escaped.replace(u"/"_s, u"\\/"_s);
    WriteFileAt(root + u"/steamapps/libraryfolders.vdf"_s,
                "\"LibraryFolders\" { \"1\" \"" + escaped.toUtf8() + "\" \"2\" \"" + root.toUtf8()
                    + "\" \"3\" \"/nowhere/at/all\" }");
    WriteFileAt(flatpak + u"/steamapps/libraryfolders.vdf"_s, "\"libraryfolders\" { \"0\" {");
    const QString first = MakeGameFolder(root + u"/steamapps/common/Mad Games Tycoon"_s, "", "");
    // The name differs from the usual one in case only and must still be found.
    const QString second = other + u"/steamapps/common/Mad Games Tycoon 2/madgamestycoon.EXE"_s;
    WriteFileAt(second, "MZ");
    // Neither of the next two files may count: one has a further suffix after .exe, the other lies
    // one folder too deep below common.
    WriteFileAt(flatpak + u"/steamapps/common/Other/MadGamesTycoon.exe.bak"_s, "MZ");
    WriteFileAt(other + u"/steamapps/common/Deeper/bin/MadGamesTycoon.exe"_s, "MZ");
    // ~/.steam/steam is the same root again, through a link.
    ASSERT_TRUE(QDir().mkpath(home.filePath(u".steam"_s)));
    ASSERT_TRUE(QFile::link(root, home.filePath(u".steam/steam"_s)));

    const TSteamUser user{home.path(), home.filePath(u".local/share"_s)};
    // The link and the folder it points to count as two roots here; with the Flatpak root that
    // makes three. The next check shows that the game behind both is still reported once.
    EXPECT_EQ(SteamRoots(user).size(), 3); // ~/.steam/root does not exist
    EXPECT_EQ(LocateGames(user).games, QStringList({QFileInfo(first).canonicalFilePath(),
                                                    QFileInfo(second).canonicalFilePath()}));

    EXPECT_EQ(LocateGames({home.filePath(u"empty"_s), home.filePath(u"empty/data"_s)}).games,
              QStringList());
}

// A Steam root under `home` whose library list names `libraries` in the old form.
QString RootListing(const QTemporaryDir &home, const QStringList &libraries)
{
    const QString root = home.filePath(u".local/share/Steam"_s);
    QByteArray vdf = "\"LibraryFolders\" {";
    // Keys count from 1, as in the flat form: the libraries a and b give "1" "a" "2" "b".
    for (qsizetype i = 0; i < libraries.size(); ++i)
        vdf += " \"" + QByteArray::number(i + 1) + "\" \"" + libraries[i].toUtf8() + '"';
    WriteFileAt(root + u"/steamapps/libraryfolders.vdf"_s, vdf + " }");
    // Canonical, so that callers can compare it with the paths a search reports.
    return QFileInfo(root).canonicalFilePath();
}

TEST(SteamLibraries, ALibraryIsLookedIntoOnceHoweverItIsNamed)
{
    QTemporaryDir home;
    const QString library = home.filePath(u"disk2/SteamLibrary"_s);
    WriteFileAt(library + u"/steamapps/common/MGT/MadGamesTycoon.exe"_s, "MZ");
    const QString link = home.filePath(u"link"_s);
    ASSERT_TRUE(QFile::link(library, link));
    // This folder is not made. Qt gives an empty canonical path for what does not exist, so its
    // case expects the absolute path instead.
    const QString gone = home.filePath(u"gone/lib"_s);
    const QString canonical = QFileInfo(library).canonicalFilePath();

    // The step out and back goes through disk2/x, which is not made either, so that path has to be
    // tidied as text before it can match.
    const struct {
        const char *name;
        QString again; // listed after `library` itself, 100 times
        QString expected;
    } cases[] = {
        {"the same text", library, canonical},
        {"a trailing slash", library + u'/', canonical},
        {"a dot folder", home.filePath(u"disk2/./SteamLibrary"_s), canonical},
        {"a step out and back", home.filePath(u"disk2/x/../SteamLibrary"_s), canonical},
        {"a link", link, canonical},
        {"a folder that does not exist, by its cleaned path", gone + u"/./"_s,
         QFileInfo(gone).absoluteFilePath()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first entry is the plain name of the folder that the case repeats, which makes 101
        // entries for one folder.
        QStringList listed{c.expected == canonical ? library : gone};
        for (int i = 0; i < 100; ++i)
            listed.append(c.again);
        const QString root = RootListing(home, listed);
        const TGameSearch search = LocateGames({home.path(), home.filePath(u".local/share"_s)});
        // The root comes first, being a library itself, and the 101 entries add just one more.
        EXPECT_EQ(search.libraries, QStringList({root, c.expected}));
        EXPECT_FALSE(search.librariesLeftOut);
    }
}

TEST(SteamLibraries, NoMoreThanTheLimitOfLibrariesIsLookedInto)
{
    // With the root added, the first count fills the limit exactly and the second goes over it by
    // one.
    for (const qsizetype listed : {kMaxLibraries - 1, kMaxLibraries}) {
        SCOPED_TRACE(listed);
        QTemporaryDir home;
        // Distinct folders, the last of them a library with the game.
        QStringList libraries;
        for (qsizetype i = 0; i < listed; ++i)
            libraries.append(home.filePath(u"lib%1"_s.arg(i)));
        // Only this folder is made; the others take up places in the limit without existing. Being
        // last, it is the one dropped when the list is too long, and the game goes with it.
        WriteFileAt(libraries.last() + u"/steamapps/common/MGT/MadGamesTycoon.exe"_s, "MZ");
        RootListing(home, libraries);

        const TGameSearch search = LocateGames({home.path(), home.filePath(u".local/share"_s)});
        const bool cut = listed + 1 > kMaxLibraries; // the root is a library too
        EXPECT_EQ(search.libraries.size(), kMaxLibraries);
        EXPECT_EQ(search.librariesLeftOut, cut);
        EXPECT_EQ(search.games.size(), cut ? 0 : 1);
    }
}

} // namespace
