// Benchmarks of the core and of the window's handlers at every scale, beside the
// baselines they are measured against. scripts/bench.sh turns the results into
// ratios.
#include "AppSetup.h"
#include "CollidingNames.h"
#include "Combos.h"
#include "DesignPanel.h"
#include "FileAccess.h"
#include "FileLock.h"
#include "GameImport.h"
#include "Matching.h"
#include "PosixFile.h"
#include "Scheme.h"
#include "SyntheticGame.h"
#include "TableCheck.h"
#include "uBase.h"
#include "uCombos.h"
#include "uMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// One generated game per scale, with its table loaded as the window loads it.
struct Fixture {
    QTemporaryDir dir;
    TSyntheticGame game;
    TGameConfig config;
    TGenresList list;
    QStringList mainTopics; // the main genre's topics, split
    QByteArray savedBytes;  // the settings file as a save writes it
    std::unique_ptr<TfrmMain> window;

    explicit Fixture(const TScale &scale)
    {
        game = MakeSyntheticGame(dir.path(), scale);
        LoadGameConfig(game.ini, config, list);
        mainTopics = SplitCommaList(config.GameGenres[list.IndexOfName(game.mainCode)].Themes);
        QFile saved(game.ini);
        saved.open(QIODevice::ReadOnly);
        savedBytes = saved.readAll();
    }

    TfrmMain &Window()
    {
        if (!window) {
            window = std::make_unique<TfrmMain>(dir.path() + u'/');
            window->show();
        }
        return *window;
    }
    template <typename W = QComboBox>
    W *Get(const char *name)
    {
        return Window().findChild<W *>(QString::fromLatin1(name));
    }
    int MainIndex() const { return static_cast<int>(list.IndexOfName(game.mainCode)); }
};

// Kept until the end of main: their windows must go before the application does.
std::map<std::string, std::unique_ptr<Fixture>> fixtures;

Fixture &FixtureFor(const TScale &scale)
{
    auto &fixture = fixtures[scale.name];
    if (!fixture)
        fixture = std::make_unique<Fixture>(scale);
    return *fixture;
}

// What a user's choice does: the selector moves, then raises its signal.
void UserChooses(QComboBox *selector, int index)
{
    selector->setCurrentIndex(index);
    Q_EMIT selector->activated(index);
}

using BenchBody = void (*)(benchmark::State &, Fixture &);

// Loads two files in turn, so that each load parses its file as start-up does.
void Load(benchmark::State &state, Fixture &f)
{
    const QString other = f.dir.filePath(u"other.ini"_s);
    QFile::remove(other);
    QFile::copy(f.game.ini, other);
    QFile append(other);
    append.open(QIODevice::Append);
    append.write("; another file\r\n");
    append.close();
    const QString paths[2] = {f.game.ini, other};
    int which = 0;
    for (auto _ : state) {
        TGameConfig config;
        TGenresList list;
        LoadGameConfig(paths[which], config, list);
        benchmark::DoNotOptimize(config);
        which ^= 1;
    }
}

// The settings file as a window keeps it: read at start-up, then saved. Read
// here before the timing starts, so that no save parses a file it never read.
TSettingsFile LoadedSettings(const QString &path)
{
    TSettingsFile settings(path);
    TGameConfig config;
    TGenresList list;
    settings.Load(config, list);
    return settings;
}

// Saves as the window does, through the settings file it keeps.
void Save(benchmark::State &state, Fixture &f)
{
    TGameConfig config = f.config;
    TSettingsFile settings = LoadedSettings(f.game.ini);
    for (auto _ : state)
        settings.Save(config);
}

// A save after an import: every topic list differs from the file's.
void SaveChanged(benchmark::State &state, Fixture &f)
{
    TGameConfig tables[2] = {f.config, f.config};
    for (TGameGenresData &genre : tables[1].GameGenres)
        genre.Themes += u",新题材"_s;
    TSettingsFile settings = LoadedSettings(f.game.ini);
    int which = 0;
    for (auto _ : state) {
        settings.Save(tables[which]);
        which ^= 1;
    }
}

// The steps of a save besides writing its bytes, each timed alone over the bytes
// that save_changed writes, so that a save's ratio to baseline_write can be
// taken apart. The two tables take turns, as in save_changed.
struct SaveStepTables {
    TGameConfig tables[2];
    int which = 0;

    explicit SaveStepTables(const Fixture &f)
        : tables{f.config, f.config}
    {
        for (TGameGenresData &genre : tables[1].GameGenres)
            genre.Themes += u",新题材"_s;
    }
    TGameConfig &Next()
    {
        which ^= 1;
        return tables[which];
    }
};

// Serialising: the table laid over the document kept from the last save, its
// changed lines encoded, and the file's bytes put together.
void SaveStepSerialise(benchmark::State &state, Fixture &f)
{
    SaveStepTables tables(f);
    TIniDocument doc = TIniDocument::FromBytes(f.savedBytes);
    for (auto _ : state) {
        WriteGameConfig(doc, tables.Next());
        doc.Settle();
        benchmark::DoNotOptimize(doc.ToBytes());
    }
}

// The identity check before the rename: the file's stamp taken and compared
// with the one its read had.
void SaveStepIdentity(benchmark::State &state, Fixture &f)
{
    const std::optional<TFileStamp> read = StampAt(f.game.ini);
    for (auto _ : state)
        benchmark::DoNotOptimize(StampAt(f.game.ini) == read);
}

// The file read again and compared with the bytes kept from the last save, as
// the check before the rename does while the file's times are too close to tell.
// A file of its own: the saves timed beside it change the settings file.
void SaveStepReread(benchmark::State &state, Fixture &f)
{
    const QString path = f.dir.filePath(u"reread.ini"_s);
    const TFileStamp stamp = ReplaceFile(path, f.savedBytes);
    const TFileStamp now = StampAt(path).value_or(TFileStamp{});
    if (!SameWrite(stamp, now) || !FileHolds(path, now, f.savedBytes)) {
        state.SkipWithError("the file does not hold the bytes written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(FileHolds(path, now, f.savedBytes));
}

// The lock taken and let go, with the record of the save written into the lock
// file: the stamp and the checksum (XXH3) of the bytes written. A file of its
// own, whose record is true: a record of the settings file that the saves timed
// beside it did not write would have the windows of other benchmarks wait for
// it to rest.
void SaveStepLockRecord(benchmark::State &state, Fixture &f)
{
    const QString path = f.dir.filePath(u"locked.ini"_s);
    const TFileStamp stamp = ReplaceFile(path, f.savedBytes);
    for (auto _ : state) {
        const TFileLock lock(path, TFileLock::kDefaultWait);
        benchmark::DoNotOptimize(lock.LastSave());
        lock.RecordSave({stamp, ContentChecksum(f.savedBytes)});
    }
}

// The folder synced, so that the rename is on disk.
void SaveStepFolderSync(benchmark::State &state, Fixture &f)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SyncFolder(f.dir.path()));
}

// The replacing alone: a temporary file written and synced, renamed into place,
// the folder synced.
void SaveStepReplace(benchmark::State &state, Fixture &f)
{
    const QString path = f.dir.filePath(u"replaced.ini"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplaceFile(path, f.savedBytes));
}

// A save after another program wrote the file since this one read it: the file
// as it is now is parsed and this program's one changed field is laid over it.
// The other program's write is not timed. It is a save of Ludomatch's, which
// the lock file records, so that the file is read at once rather than after a
// rest.
void SaveMerged(benchmark::State &state, Fixture &f)
{
    const QString path = f.dir.filePath(u"merged.ini"_s);
    QFile::remove(path);
    QFile::copy(f.game.ini, path);
    TSettingsFile other(path);
    TGameConfig theirs;
    TGenresList theirList;
    other.Load(theirs, theirList);
    TSettingsFile settings(path);
    TGameConfig mine;
    TGenresList myList;
    settings.Load(mine, myList);
    const QString names[2] = {u"另一个名字"_s, u"Another name"_s};
    int which = 0;
    for (auto _ : state) {
        state.PauseTiming();
        theirs.GameGenres.front().DisplayName = names[which];
        other.Save(theirs);
        mine.GameGenres.back().DisplayName = names[which];
        state.ResumeTiming();
        settings.Save(mine);
        state.PauseTiming();
        if (mine.GameGenres.front().DisplayName != names[which]) {
            state.SkipWithError("the other program's change was not kept");
            break;
        }
        which ^= 1;
        state.ResumeTiming();
    }
}

// An import as the import command makes it: with the tokens the table lacks and
// the summary of what changed.
void Import(benchmark::State &state, Fixture &f)
{
    for (auto _ : state) {
        TGameConfig config = f.config;
        QList<TUnknownToken> unknown;
        ImportGameThemes(f.game.fit, f.game.names, config, &unknown);
        benchmark::DoNotOptimize(SummariseImport(f.config, config, std::move(unknown)));
    }
}

// The summary of a first import, where every topic and every fit is new: the
// most an import can have to compare.
void SummaryAllNew(benchmark::State &state, Fixture &f)
{
    TGameConfig empty = f.config;
    empty.ThemesName.clear();
    for (TGameGenresData &genre : empty.GameGenres)
        genre.Themes.clear();
    for (auto _ : state)
        benchmark::DoNotOptimize(SummariseImport(empty, f.config, {}));
}

// A first import, into a table that has no topics yet: every topic and every fit
// is new, and the summary compares them all.
void ImportFirst(benchmark::State &state, Fixture &f)
{
    TGameConfig empty = f.config;
    empty.ThemesName.clear();
    for (TGameGenresData &genre : empty.GameGenres)
        genre.Themes.clear();
    for (auto _ : state) {
        TGameConfig config = empty;
        QList<TUnknownToken> unknown;
        ImportGameThemes(f.game.fit, f.game.names, config, &unknown);
        benchmark::DoNotOptimize(SummariseImport(empty, config, std::move(unknown)));
    }
}

void Common(benchmark::State &state, Fixture &f)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCommonThemes(f.MainIndex(), f.game.subCode, f.config, f.list,
                                                 TGenreNaming::DisplayName));
}

void Find(benchmark::State &state, Fixture &f)
{
    for (auto _ : state) {
        QStringList lines;
        GetGenresMateT(f.game.busyTopic, f.config, lines);
        benchmark::DoNotOptimize(lines);
    }
}

void Match(benchmark::State &state, Fixture &f)
{
    for (auto _ : state) {
        QStringList lines;
        GetGenresMateG(f.game.busyTopic, f.game.mainCode, f.config, f.list, lines);
        benchmark::DoNotOptimize(lines);
    }
}

// A main genre that lists its sub-genre once for each topic of the game: the
// work must still grow with the topics alone.
void MatchRepeatedMinor(benchmark::State &state, Fixture &f)
{
    TGameConfig config = f.config;
    const qsizetype topics = SplitCommaList(config.ThemesName).size();
    config.GameGenres[f.MainIndex()].MinorGenres = QStringList(topics, f.game.subCode).join(u',');
    for (auto _ : state) {
        QStringList lines; // no sub-genre fits this topic: only the pairing work is timed
        GetGenresMateG(u"no such topic"_s, f.game.mainCode, config, f.list, lines);
        benchmark::DoNotOptimize(lines);
    }
}

// Every pairing of the table with its common topics, as the overview builds them.
void Combos(benchmark::State &state, Fixture &f)
{
    for (auto _ : state) {
        const TCombos combos(f.config, f.list);
        benchmark::DoNotOptimize(combos.Rows());
    }
}

// Baseline: the common-topics answer asked once for each pairing of the overview.
void BaselineCommonPerRow(benchmark::State &state, Fixture &f)
{
    QList<std::pair<qsizetype, QString>> pairs;
    const TCombos combos(f.config, f.list);
    for (const TComboRow &row : combos.Rows())
        pairs.append({row.main, f.config.GameGenres[row.sub].GenresName});
    for (auto _ : state) {
        for (const auto &[main, sub] : std::as_const(pairs))
            benchmark::DoNotOptimize(
                GetCommonThemes(main, sub, f.config, f.list, TGenreNaming::DisplayName));
    }
}

// One keystroke in the overview's text box, with the window's model and count
// label: a text that no genre and no topic holds, so that every common topic
// of every row is looked at. The two texts take turns.
void CombosFilterKeystroke(benchmark::State &state, Fixture &f)
{
    TfrmCombos combos;
    combos.ShowTable(f.config, f.list);
    combos.show();
    auto *text = combos.findChild<QLineEdit *>(u"edtCombosText"_s);
    const QString typed[2] = {u"无此"_s, u"无此题"_s};
    int which = 0;
    for (auto _ : state) {
        text->setText(typed[which]);
        which ^= 1;
    }
}

void Scheme(benchmark::State &state, Fixture &f)
{
    for (auto _ : state) {
        TMemoryPanel panel;
        GetScheme(f.game.mainCode, f.config, f.list, panel);
        benchmark::DoNotOptimize(panel);
    }
}

// Baseline: reading both topic files and cutting them into lines with plain Qt.
void BaselineRead(benchmark::State &state, Fixture &f)
{
    for (auto _ : state) {
        for (const QString &path : {f.game.fit, f.game.names}) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QStringDecoder decoder(QStringConverter::Utf8);
            const QString text = decoder.decode(file.readAll());
            benchmark::DoNotOptimize(text.split(u'\n'));
        }
    }
}

// Baseline: putting the bytes of the saved settings file on disk, as durably as a save does.
void BaselineWrite(benchmark::State &state, Fixture &f)
{
    const QString path = f.dir.filePath(u"baseline.ini"_s);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(f.savedBytes);
        file.flush();
        fsync(file.handle());
    }
}

void FormShow(benchmark::State &state, Fixture &f)
{
    for (auto _ : state) {
        TfrmMain window(f.dir.path() + u'/');
        window.show();
    }
}

void CbbTypeChange(benchmark::State &state, Fixture &f)
{
    auto *selector = f.Get("cbbType");
    for (auto _ : state)
        UserChooses(selector, f.MainIndex());
}

void CbbSubTypeChange(benchmark::State &state, Fixture &f)
{
    UserChooses(f.Get("cbbType"), f.MainIndex());
    auto *selector = f.Get("cbbSubType");
    for (auto _ : state)
        UserChooses(selector, 0);
}

void CbbType1Change(benchmark::State &state, Fixture &f)
{
    auto *selector = f.Get("cbbType1");
    for (auto _ : state)
        UserChooses(selector, f.MainIndex());
}

// Baseline: filling a selector with the same topics.
void BaselineAddItems(benchmark::State &state, Fixture &f)
{
    QComboBox combo;
    for (auto _ : state) {
        combo.clear();
        combo.addItems(f.mainTopics);
    }
}

void Btn1Click(benchmark::State &state, Fixture &f)
{
    f.Get("cbbGenres")->setEditText(f.game.busyTopic);
    auto *button = f.Get<QPushButton>("btn1");
    for (auto _ : state)
        button->click();
}

void BtnMateClick(benchmark::State &state, Fixture &f)
{
    UserChooses(f.Get("cbbType1"), f.MainIndex());
    UserChooses(f.Get("cbbGenres"), static_cast<int>(f.mainTopics.indexOf(f.game.busyTopic)));
    auto *button = f.Get<QPushButton>("btnMate");
    for (auto _ : state)
        button->click();
}

// The table's check, as the check menu item and `ludomatch-cli check` run it.
void CheckWholeTable(benchmark::State &state, Fixture &f)
{
    const TIniDocument doc = TIniDocument::FromBytes(f.savedBytes);
    for (auto _ : state) {
        const QList<TTableProblem> problems =
            CheckTable(f.config, [&](const QString &code) { return doc.SectionHasKeys(code); });
        benchmark::DoNotOptimize(problems);
    }
}

// A second game's installation and its table as an import made it.
struct Game2Fixture {
    QTemporaryDir dir;
    TSyntheticGame2 game;
    TGameConfig config;

    explicit Game2Fixture(const TScale2 &scale)
    {
        game = MakeSyntheticGame2(dir.path(), scale);
        TGenresList list;
        const QString ini = dir.filePath(u"Ludomatch.ini"_s);
        LoadGameConfig(ini, config, list);
        config = ImportTable(game.exe, config).table;
        SaveGameConfig(ini, config);
    }
};

Game2Fixture &Game2FixtureFor(const TScale2 &scale)
{
    static std::map<std::string, std::unique_ptr<Game2Fixture>> made;
    auto &fixture = made[scale.name];
    if (!fixture)
        fixture = std::make_unique<Game2Fixture>(scale);
    return *fixture;
}

// The second game's whole import of a game update, as the update check makes it:
// every file read, the table built and compared with the one the table holds.
void Import2(benchmark::State &state, const TScale2 &scale)
{
    Game2Fixture &f = Game2FixtureFor(scale);
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewImport(f.game.exe, f.config));
}

// Baseline: reading the second game's three files and cutting them into lines
// with plain Qt.
void BaselineRead2(benchmark::State &state, const TScale2 &scale)
{
    Game2Fixture &f = Game2FixtureFor(scale);
    for (auto _ : state) {
        for (const QString &path : std::as_const(f.game.files)) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QStringDecoder decoder(QStringConverter::Utf8);
            const QString text = decoder.decode(file.readAll());
            benchmark::DoNotOptimize(text.split(u'\n'));
        }
    }
}

// The overview's filter for the genres unlocked by a year, over every pairing.
void CombosYear(benchmark::State &state, const TScale2 &scale)
{
    Game2Fixture &f = Game2FixtureFor(scale);
    TGenresList list;
    ListGenres(f.config, list);
    const TCombos combos(f.config, list);
    TComboFilter filter;
    filter.month = TMonth{1995, 12};
    for (auto _ : state)
        benchmark::DoNotOptimize(FilterCombos(combos.Rows(), filter, combos.Table()));
}

// The window's answer to a change of the game's date, the planner open: the
// date kept in the table (a save), the design panel, the overview's month and
// the planner's features and platforms shown anew.
void GameDateChange(benchmark::State &state, const TScale2 &scale)
{
    Game2Fixture &f = Game2FixtureFor(scale);
    TfrmMain window(f.dir.path() + u'/');
    window.show();
    window.findChild<QAction *>(u"mniPlanner"_s)->trigger();
    auto *date = window.findChild<QDateEdit *>(u"dteGameDate"_s);
    // Always another month than the one shown, whatever an earlier run left in the table.
    const QDate one(1990, 6, 1), other(1995, 6, 1);
    for (auto _ : state)
        date->setDate(date->date() == one ? other : one);
}

void RegisterGame2()
{
    const std::pair<const char *, void (*)(benchmark::State &, const TScale2 &)> benches[] = {
        {"import2", Import2},
        {"handler_gameDate", GameDateChange},
        {"baseline_read2", BaselineRead2},
        {"combos_year2", CombosYear},
    };
    for (const TScale2 &scale : kGame2Scales) {
        for (const auto &[name, body] : benches) {
            benchmark::RegisterBenchmark(
                (std::string(name) + '/' + scale.name).c_str(),
                [scale, body = body](benchmark::State &state) { body(state, scale); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

// A settings file of many sections, with ordinary or colliding names.
struct SectionsFixture {
    QTemporaryDir dir;
    QString ini;
    qsizetype oldLowBits = 0; // different low 16 bits of the old hash among the names

    explicit SectionsFixture(bool colliding)
    {
        const QStringList names =
            colliding ? CollidingNames(kManySections) : OrdinaryNames(kManySections);
        oldLowBits = DistinctLowBits(names, 16);
        if (colliding && oldLowBits != 1)
            qFatal("the colliding names do not collide in the old hash");
        ini = WriteManySections(dir.path(), names);
    }
};

// Loads the file as start-up and `ludomatch-cli genres` do.
void LoadManySections(benchmark::State &state, bool colliding)
{
    static std::map<bool, std::unique_ptr<SectionsFixture>> made;
    auto &f = made[colliding];
    if (!f)
        f = std::make_unique<SectionsFixture>(colliding);
    for (auto _ : state) {
        TGameConfig config;
        TGenresList list;
        LoadGameConfig(f->ini, config, list);
        benchmark::DoNotOptimize(config);
    }
    state.counters["old_hash_low16_values"] = static_cast<double>(f->oldLowBits);
}

// The same work on a table of ordinary topic names and on one whose names all
// share the low bits of the old hash: the second must not be much slower.
void RegisterCollisions()
{
    const std::pair<const char *, BenchBody> benches[] = {
        {"import_first", ImportFirst},
        {"query_common", Common},
        {"check_table", CheckWholeTable},
    };
    for (const TScale &scale : kCollisionScales) {
        for (const auto &[name, body] : benches) {
            benchmark::RegisterBenchmark((std::string(name) + '/' + scale.name).c_str(),
                                         [scale, body = body](benchmark::State &state) {
                                             Fixture &f = FixtureFor(scale);
                                             body(state, f);
                                             const QStringList topics =
                                                 SplitCommaList(f.config.ThemesName);
                                             state.counters["old_hash_low16_values"] =
                                                 static_cast<double>(DistinctLowBits(topics, 16));
                                         })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (const bool colliding : {false, true}) {
        benchmark::RegisterBenchmark(
            colliding ? "load_sections/colliding" : "load_sections/ordinary",
            [colliding](benchmark::State &state) { LoadManySections(state, colliding); })
            ->Unit(benchmark::kMicrosecond);
    }
}

void RegisterAll()
{
    const std::pair<const char *, BenchBody> benches[] = {
        {"load", Load},
        {"save", Save},
        {"save_changed", SaveChanged},
        {"save_merged", SaveMerged},
        {"save_step_serialise", SaveStepSerialise},
        {"save_step_identity", SaveStepIdentity},
        {"save_step_reread", SaveStepReread},
        {"save_step_lock_record", SaveStepLockRecord},
        {"save_step_folder_sync", SaveStepFolderSync},
        {"save_step_replace", SaveStepReplace},
        {"import", Import},
        {"summary_all_new", SummaryAllNew},
        {"query_common", Common},
        {"query_find", Find},
        {"query_match", Match},
        {"query_match_repeated_minor", MatchRepeatedMinor},
        {"query_scheme", Scheme},
        {"query_combos", Combos},
        {"combos_filter", CombosFilterKeystroke},
        {"check_table", CheckWholeTable},
        {"baseline_read", BaselineRead},
        {"baseline_write", BaselineWrite},
        {"handler_FormShow", FormShow},
        {"handler_cbbTypeChange", CbbTypeChange},
        {"handler_cbbSubTypeChange", CbbSubTypeChange},
        {"handler_cbbType1Change", CbbType1Change},
        {"handler_btn1Click", Btn1Click},
        {"handler_btnMateClick", BtnMateClick},
        {"baseline_addItems", BaselineAddItems},
    };
    for (const TScale &scale : kScales) {
        for (const auto &[name, body] : benches) {
            benchmark::RegisterBenchmark(
                (std::string(name) + '/' + scale.name).c_str(),
                [scale, body = body](benchmark::State &state) { body(state, FixtureFor(scale)); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    // What building the overview is weighed against, at the game's own scale.
    benchmark::RegisterBenchmark("baseline_common_per_row/game", [](benchmark::State &state) {
        BaselineCommonPerRow(state, FixtureFor(kScales[0]));
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says this of every window shown; it measures nothing.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (!message.contains(u"propagateSizeHints"_s))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    QApplication::setFont(LudomatchFont()); // as the program sets it
    RegisterAll();
    RegisterCollisions();
    RegisterGame2();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixtures.clear();
    return 0;
}
