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
    escaped.replace(u"/"_s, u"\\/"_s);
    WriteFileAt(root + u"/steamapps/libraryfolders.vdf"_s,
                "\"LibraryFolders\" { \"1\" \"" + escaped.toUtf8() + "\" \"2\" \"" + root.toUtf8()
                    + "\" \"3\" \"/nowhere/at/all\" }");
    WriteFileAt(flatpak + u"/steamapps/libraryfolders.vdf"_s, "\"libraryfolders\" { \"0\" {");
    const QString first = MakeGameFolder(root + u"/steamapps/common/Mad Games Tycoon"_s, "", "");
    const QString second = other + u"/steamapps/common/Mad Games Tycoon 2/madgamestycoon.EXE"_s;
    WriteFileAt(second, "MZ");
    WriteFileAt(flatpak + u"/steamapps/common/Other/MadGamesTycoon.exe.bak"_s, "MZ");
    WriteFileAt(other + u"/steamapps/common/Deeper/bin/MadGamesTycoon.exe"_s, "MZ");
    // ~/.steam/steam is the same root again, through a link.
    ASSERT_TRUE(QDir().mkpath(home.filePath(u".steam"_s)));
    ASSERT_TRUE(QFile::link(root, home.filePath(u".steam/steam"_s)));

    const TSteamUser user{home.path(), home.filePath(u".local/share"_s)};
    EXPECT_EQ(SteamRoots(user).size(), 3); // ~/.steam/root does not exist
    EXPECT_EQ(LocateGames(user), QStringList({QFileInfo(first).canonicalFilePath(),
                                              QFileInfo(second).canonicalFilePath()}));

    EXPECT_EQ(LocateGames({home.filePath(u"empty"_s), home.filePath(u"empty/data"_s)}),
              QStringList());
}

} // namespace
