/*
 * Writes made-up installations of two games to disk, with text files whose size follows the given
 * scale. For the first game it also writes a settings file, then loads it, imports the topic files
 * into its table and saves it again, so the result looks like one already in use. The second game
 * gets only its data files, and the caller does the import. Content comes from fixed-seed
 * generators reduced with the remainder operator, because the standard distributions may give
 * other numbers in another library.
 */
#include "SyntheticGame.h"

#include "CollidingNames.h"

#include "GameImport.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Creates the missing parent folders first. A failed mkpath is not checked here because the open
// that follows then fails, and any failure ends the program: a benchmark over a partial file would
// measure the wrong thing.
void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Starts from the standard genre codes and pads with numbered ones, so index 20 would give G020.
// The final cut matters when fewer codes are asked for than the standard list holds.
QStringList Codes(int count)
{
    QStringList codes = kDefaultGenresName.toString().split(u',');
    for (int i = codes.size(); i < count; ++i)
        codes.append(u"G%1"_s.arg(i, 3, 10, QChar(u'0')));
    return codes.first(count);
}

// Half the topics have Chinese names, half ASCII ones, as a translated game has.
// The number that makes a name unique has the same width at every scale, so that
// 100 times the topics are 100 times the text, not more.
QString TopicName(int index, std::mt19937 &random)
{
    // Five digits keep the width constant up to index 99999. Index 7 gives Topic00007; an even
    // index gives two to four syllables followed by its number.
    const QString number = u"%1"_s.arg(index, 5, 10, QChar(u'0'));
    static const QString syllables =
        u"忍者海盗太空动物魔法机器人城市赛车恐龙医院学校战争间谍音乐农场"_s;
    // Odd indexes return before any draw, so only even ones advance the caller's generator.
    if (index % 2)
        return u"Topic"_s + number;
    QString name;
    const int length = 2 + static_cast<int>(random() % 3);
    for (int i = 0; i < length; ++i)
        name += syllables[static_cast<qsizetype>(random() % syllables.size())];
    return name + number;
}

} // namespace

// Needs at least seven genres: a genre may be given six different sub-genres, none of them itself,
// and the loop that picks them would not end with fewer codes to choose from.
TSyntheticGame MakeSyntheticGame(const QString &folder, const TScale &scale)
{
    std::mt19937 random(20261216);
    const QStringList codes = Codes(scale.genres);
    TSyntheticGame game;
    const QString gameFolder = folder + u"/game"_s;
    game.exe = gameFolder + u"/MadGamesTycoon.exe"_s;
    const TGameTopicFiles files = GameTopicFiles(game.exe);
    game.fit = files.fit;
    game.names = files.names;
    game.ini = folder + u"/Ludomatch.ini"_s;
    game.mainCode = codes[0];

    QStringList given;
    if (scale.names == TTopicNames::Ordinary)
        given = OrdinaryNames(scale.topics);
    else if (scale.names == TTopicNames::Colliding)
        given = CollidingNames(scale.topics);

    // Topic 0 fits every genre; every other topic fits about a third of them.
    QByteArray fit, names = "\xEF\xBB\xBF";
    // Each pass adds one line to both files, so line t of the fit file belongs to the topic on
    // line t of the names file. A topic that fits no genre still gets its empty line, which keeps
    // the two in step.
    for (int t = 0; t < scale.topics; ++t) {
        const QString name = given.isEmpty() ? TopicName(t, random) : given[t];
        if (t == 0)
            game.busyTopic = name;
        names += name.toUtf8() + "\r\n";
        for (const QString &code : codes) {
            // The test for topic 0 comes first and short-circuits, so that topic gets every code
            // and draws no numbers.
            if (t == 0 || random() % 3 == 0)
                fit += '<' + code.toLatin1() + '>';
        }
        fit += "\r\n";
    }
    Write(game.exe, "MZ");
    Write(game.fit, fit);
    Write(game.names, names);

    // The genres draw from a stream of their own: at every scale with the same
    // number of genres they have the same sub-genres and schemes, so that only
    // the topics grow.
    std::mt19937 genreRandom(20261216);
    // GameFile and ThemesName start empty, as do the Themes of each genre below; the topics come
    // from the import at the end.
    QByteArray ini = "[Config]\r\nGameFile=\r\nGenresName=" + codes.join(u',').toLatin1()
                     + "\r\nThemesName=\r\n";
    for (int g = 0; g < codes.size(); ++g) {
        QStringList minor;
        // Gives 3 to 6 sub-genres. The loop draws again when it hits the genre itself or a code
        // already taken, so the list has no repeats.
        const int minorCount = 3 + static_cast<int>(genreRandom() % 4);
        while (minor.size() < minorCount) {
            const QString code = codes[static_cast<qsizetype>(genreRandom() % codes.size())];
            if (code != codes[g] && !minor.contains(code))
                minor.append(code);
        }
        // The first genre is also mainCode, so this pair is a main genre and a sub-genre it really
        // lists.
        if (g == 0)
            game.subCode = minor.front();
        QStringList scheme;
        // The first five values lie between -5 and 5, the other four between 0 and 50.
        for (int k = 0; k < 9; ++k)
            scheme.append(QString::number(k < 5 ? static_cast<int>(genreRandom() % 11) - 5
                                                : static_cast<int>(genreRandom() % 51)));
        ini += "\r\n[" + codes[g].toLatin1() + "]\r\nFullName=Genre " + codes[g].toLatin1()
               + "\r\nDisplayName=" + u"类型%1"_s.arg(g).toUtf8() + "\r\nCustomer="
               + u"全年龄"_s.toUtf8() + "\r\nMinorGenres=" + minor.join(u',').toLatin1()
               + "\r\nScheme=" + scheme.join(u',').toLatin1() + "\r\nThemes=\r\n";
    }
    Write(game.ini, ini);

    TGameConfig config;
    TGenresList list;
    // The order matters: the import reads the topic files written above and starts from the table
    // just loaded, and the save then puts the imported table into the same settings file.
    LoadGameConfig(game.ini, config, list);
    config = ImportTable(game.exe, config).table;
    SaveGameConfig(game.ini, config);
    return game;
}

// Each name becomes a section header with no keys under it, so the names must be distinct for the
// file to hold as many sections as there are names.
QString WriteManySections(const QString &folder, const QStringList &names)
{
    QByteArray ini = "[Config]\nGameFile=\nGenresName=" + kDefaultGenresName.toString().toLatin1()
                     + "\nThemesName=\n";
    for (const QString &name : names)
        ini += '[' + name.toUtf8() + "]\n";
    const QString path = folder + u"/Ludomatch.ini"_s;
    Write(path, ini);
    return path;
}

TSyntheticGame2 MakeSyntheticGame2(const QString &folder, const TScale2 &scale)
{
    std::mt19937 random(20261217);
    const QString gameFolder = folder + u"/game2"_s;
    const QString text = gameFolder + u"/Mad Games Tycoon 2_Data/Extern/Text"_s;
    // The order of this list is a contract with the writes at the end, which address the files by
    // index: genres, English topics, Chinese topics, features, platforms.
    TSyntheticGame2 game{gameFolder + u"/Mad Games Tycoon 2.exe"_s,
                         {text + u"/DATA/Genres.txt"_s, text + u"/EN/Themes_EN.txt"_s,
                          text + u"/CH/Themes_CH.txt"_s, text + u"/DATA/GameplayFeatures.txt"_s,
                          text + u"/DATA/Platforms.txt"_s}};
    // Gives a number from 0 to below - 1, so below must be positive. It captures the shared
    // generator by reference; adding or removing a call changes the values drawn after it.
    const auto number = [&](int below) { return QByteArray::number(random() % below); };
    static const char *const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static const char *const kGroups[] = {"<KID>", "<TEEN>", "<ADULT>", "<OLD>", "<ALL>"};
    QByteArray genres = "\xEF\xBB\xBF";
    for (int g = 0; g < scale.genres; ++g) {
        const QByteArray id = QByteArray::number(g);
        // The four shares from GAMEPLAY to CONTROL are constant and add up to 100. The year falls
        // between 1976 and 2015, and the two target groups are drawn separately, so they can be
        // the same.
        genres += "[ID]" + id + "\r\n[NAME EN]Genre " + id + "\r\n[NAME GE]Genre " + id
                  + "\r\n[NAME CH]" + u"类型"_s.toUtf8() + id + "\r\n[DESC EN]A genre of games "
                  + "that players of every age know well, number " + id + ".\r\n[DESC GE]Ein "
                  + "Genre, das Spieler jeden Alters kennen, Nummer " + id + ".\r\n[DATE]"
                  + kMonths[random() % 12] + ' ' + QByteArray::number(1976 + random() % 40)
                  + "\r\n[PIC]icon_" + id + "\r\n[TGROUP]" + kGroups[random() % 5]
                  + kGroups[random() % 5] + "\r\n[GAMEPLAY]40\r\n[GRAPHIC]30\r\n"
                  + "[SOUND]20\r\n[CONTROL]10\r\n[GENRE COMB]";
        // Four genre ids below the genre count, drawn without a check for repeats or for the
        // genre's own id.
        for (int k = 0; k < 4; ++k)
            genres += '<' + number(scale.genres) + '>';
        genres += "\r\n";
        // FOCUS0 to FOCUS7 and ALIGN0 to ALIGN2 each get a value from 0 to 10.
        for (int k = 0; k < 8; ++k)
            genres += "[FOCUS" + QByteArray::number(k) + ']' + number(11) + "\r\n";
        for (int k = 0; k < 3; ++k)
            genres += "[ALIGN" + QByteArray::number(k) + ']' + number(11) + "\r\n";
        genres += "\r\n";
    }
    genres += "[EOF]\r\n";

    // Each topic fits a few genres, as the game's do.
    QByteArray english = "\xEF\xBB\xBF", chinese = "\xEF\xBB\xBF";
    // Both topic files gain one line per pass, so the same line number means the same topic in
    // each. Only the English line carries the tags: one to six genre ids, which may repeat, then a
    // rating from M1 to M5, as in Topic 4 <3><12><M2>.
    for (int t = 0; t < scale.topics; ++t) {
        const QString name = TopicName(t, random);
        english += "Topic " + QByteArray::number(t) + ' ';
        const int fits = 1 + static_cast<int>(random() % 6);
        for (int k = 0; k < fits; ++k)
            english += '<' + number(scale.genres) + '>';
        english += "<M" + QByteArray::number(1 + random() % 5) + ">\r\n";
        chinese += name.toUtf8() + "\r\n";
    }
    // Draws a month and year such as MAR 1984, in the same form and range as the genre dates.
    const auto date = [&] {
        return QByteArray(kMonths[random() % 12]) + ' ' + QByteArray::number(1976 + random() % 40);
    };
    QByteArray features = "\xEF\xBB\xBF";
    for (int f = 0; f < scale.features; ++f) {
        const QByteArray id = QByteArray::number(f);
        // The ids in GOOD and BAD are drawn below the genre count, so they refer to genres written
        // above.
        features += "[ID]" + id + "\r\n[TYP]" + number(7) + "\r\n[NAME EN]Feature " + id
                    + "\r\n[NAME GE]Merkmal " + id + "\r\n[NAME CH]" + u"特性"_s.toUtf8() + id
                    + "\r\n[DESC EN]What feature " + id + " adds to a game.\r\n[DATE]" + date()
                    + "\r\n[PRICE]" + number(100000) + "\r\n[DEV COSTS]" + number(100000)
                    + "\r\n[GOOD]<" + number(scale.genres) + "><" + number(scale.genres)
                    + ">\r\n[BAD]<" + number(scale.genres) + ">\r\n[GAMEPLAY]" + number(10)
                    + "\r\n[GRAPHIC]" + number(10) + "\r\n[SOUND]" + number(10) + "\r\n[TECH]"
                    + number(10) + "\r\n\r\n";
    }
    features += "[EOF]\r\n";
    QByteArray platforms = "\xEF\xBB\xBF";
    for (int p = 0; p < scale.platforms; ++p) {
        const QByteArray id = QByteArray::number(p);
        platforms += "[ID]" + id + "\r\n[NAME EN]Platform " + id + "\r\n[NAME CH]"
                     + u"平台"_s.toUtf8() + id + "\r\n[MANUFACTURER EN]Maker " + number(50)
                     + "\r\n[MANUFACTURER GE]" + "Hersteller\r\n[DATE]" + date() + "\r\n[DATE END]"
                     + date() + "\r\n[PIC]" + "platform_" + id + "\r\n[TYP]" + number(5)
                     + "\r\n[UNITS]" + number(100000000) + "\r\n[TECHLEVEL]" + number(8)
                     + "\r\n[END]\r\n\r\n";
    }
    // The executable is only a two-byte placeholder; the content that matters is in the text files
    // beside it, written in the order of game.files.
    Write(game.exe, "MZ");
    Write(game.files[0], genres);
    Write(game.files[1], english);
    Write(game.files[2], chinese);
    Write(game.files[3], features);
    Write(game.files[4], platforms);
    return game;
}
