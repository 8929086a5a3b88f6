#include "Cli.h"

#include "Matching.h"
#include "Scheme.h"
#include "uBase.h"

#include <QDir>
#include <QFileInfo>

#include <deque>
#include <functional>
#include <map>
#include <new>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

const char kUsage[] =
    "usage: ludomatch-cli [--ini FILE] COMMAND [ARG ...]\n"
    "commands:\n"
    "  genres             the genre codes and their display names\n"
    "  common MAIN SUB    topics that fit both genres\n"
    "  find TOPIC         genres that fit a topic\n"
    "  match MAIN TOPIC   sub-genres and sub-topics for a main genre and a topic\n"
    "  scheme CODE        the recommended design settings of a genre\n"
    "  import GAME        rebuild the topic data from a game's executable or folder\n"
    "  save               save the settings file as loaded\n"
    "  matrix             the genre-by-topic fit table as CSV\n";

// The table as the window holds it after start-up, and where it came from.
struct Session {
    QString iniPath;
    TGameConfig config;
    TGenresList genresList;
    TCliResult result;

    void Print(const QString &line) { result.out += line.toUtf8() + '\n'; }
    void PrintLines(const QStringList &lines)
    {
        for (const QString &line : lines)
            Print(line);
    }

    // A code given as an argument must name a genre of the table.
    qsizetype GenreIndex(const QString &code) const
    {
        const qsizetype index = genresList.IndexOfName(code);
        if (index < 0)
            throw LudoError(u"Unknown genre code: "_s + code);
        return index;
    }
};

// The panel as four tab-separated lines: sliders, value labels, boxes, market.
void PrintPanel(Session &s, const TMemoryPanel &panel)
{
    QStringList sliders{u"sliders"_s}, labels{u"labels"_s}, boxes{u"boxes"_s};
    for (int k = 1; k <= IDesignPanel::kSliders; ++k) {
        sliders.append(QString::number(panel.Slider(k)));
        (k <= IDesignPanel::kBalanceSliders ? labels : boxes).append(panel.ValueText(k));
    }
    for (const QStringList *line : {&sliders, &labels, &boxes})
        s.Print(line->join(u'\t'));
    s.Print(u"market\t"_s + panel.Market());
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
QString CsvField(const QString &field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\r')
        && !field.contains(u'\n'))
        return field;
    QString quoted = field;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

void PrintMatrix(Session &s)
{
    QStringList header{u"topic"_s};
    std::deque<TListItems> themes; // the sets below point into these
    std::vector<TItemSet> fits;
    for (const TGameGenresData &genre : std::as_const(s.config.GameGenres)) {
        header.append(CsvField(genre.GenresName));
        fits.emplace_back(themes.emplace_back(genre.Themes).Items());
    }
    s.Print(header.join(u','));
    for (const QString &topic : SplitCommaList(s.config.ThemesName)) {
        QString row = CsvField(topic);
        for (const TItemSet &fit : fits)
            row += fit.Holds(topic) ? u",1"_s : u",0"_s;
        s.Print(row);
    }
}

struct Command {
    qsizetype argCount;
    std::function<void(Session &, const QStringList &)> run;
};

const std::map<QString, Command> &Commands()
{
    static const std::map<QString, Command> commands{
        {u"genres"_s,
         {0,
          [](Session &s, const QStringList &) {
              for (qsizetype i = 0; i < s.genresList.Count(); ++i)
                  s.Print(s.genresList.Entry(i));
          }}},
        {u"common"_s,
         {2,
          [](Session &s, const QStringList &a) {
              const qsizetype main = s.GenreIndex(a[0]);
              s.GenreIndex(a[1]);
              s.Print(GetCommonThemes(main, a[1], s.config, s.genresList));
          }}},
        {u"find"_s,
         {1,
          [](Session &s, const QStringList &a) {
              QStringList lines{u"主题："_s + a[0], u"合适的类型："_s};
              GetGenresMateT(a[0], s.config, lines);
              s.PrintLines(lines);
          }}},
        {u"match"_s,
         {2,
          [](Session &s, const QStringList &a) {
              s.GenreIndex(a[0]);
              QStringList lines;
              GetGenresMateG(a[1], a[0], s.config, s.genresList, lines);
              s.PrintLines(lines);
          }}},
        {u"scheme"_s,
         {1,
          [](Session &s, const QStringList &a) {
              s.GenreIndex(a[0]);
              TMemoryPanel panel;
              try {
                  GetScheme(a[0], s.config, s.genresList, panel);
              } catch (const LudoError &) {
                  PrintPanel(s, panel); // as it stands where applying the scheme stopped
                  throw;
              }
              PrintPanel(s, panel);
          }}},
        {u"import"_s,
         {1,
          [](Session &s, const QStringList &a) {
              // A folder given here is the game's folder itself.
              const QString gameExe =
                  QFileInfo(a[0]).isDir() ? QDir(a[0]).filePath(u"MadGamesTycoon.exe"_s) : a[0];
              const TImportResult result = ImportFromGame(gameExe, s.iniPath, s.config);
              if (result.outcome != TImportOutcome::Imported) {
                  // The window shows this text in its own message box, not as an error.
                  s.result.exitCode = kFailed;
                  s.result.err += result.message.toUtf8() + '\n';
                  return;
              }
              s.Print(result.message);
          }}},
        {u"matrix"_s, {0, [](Session &s, const QStringList &) { PrintMatrix(s); }}},
        {u"save"_s,
         {0, [](Session &s, const QStringList &) { SaveGameConfig(s.iniPath, s.config); }}},
    };
    return commands;
}

TCliResult Usage(const QString &problem)
{
    TCliResult result;
    result.exitCode = kUsageError;
    result.err = "ludomatch-cli: " + problem.toUtf8() + '\n' + kUsage;
    return result;
}

} // namespace

TCliResult RunCli(const QStringList &args, const QString &defaultIni)
{
    return RunCli(args, [&] { return defaultIni; });
}

TCliResult RunCli(const QStringList &args, const std::function<QString()> &defaultIni)
{
    Session session;
    QStringList rest = args;
    const bool iniGiven = !rest.isEmpty() && rest.front() == u"--ini";
    if (iniGiven) {
        if (rest.size() < 2 || rest[1].isEmpty())
            return Usage(u"--ini needs a file"_s);
        session.iniPath = rest[1];
        rest.remove(0, 2);
    }
    if (rest.isEmpty())
        return Usage(u"no command given"_s);

    const QString name = rest.takeFirst();
    const auto command = Commands().find(name);
    if (command == Commands().end())
        return Usage(u"unknown command: "_s + name);
    if (rest.size() != command->second.argCount)
        return Usage(
            u"%1 takes %2 argument(s)"_s.arg(name, QString::number(command->second.argCount)));
    if (name == u"import" && rest[0].isEmpty())
        return Usage(u"import needs the game's executable or folder"_s);

    const auto fail = [&](const QString &text) {
        session.result.exitCode = kFailed;
        session.result.err += ErrorDisplayText(text).toUtf8() + '\n';
    };
    try {
        if (!iniGiven)
            session.iniPath = defaultIni();
        LoadGameConfig(session.iniPath, session.config, session.genresList);
        command->second.run(session, rest);
    } catch (const LudoError &error) {
        fail(error.text());
    } catch (const std::bad_alloc &) {
        session.result.out.clear(); // and with it, most likely, the memory to go on
        fail(OutOfMemoryText());
    }
    return session.result;
}
