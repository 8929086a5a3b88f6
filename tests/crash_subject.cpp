// A program that saves a settings file one way, for the test that kills it at
// each system call of that save. It makes a call of its own just before the
// save begins, which the test finds in the trace: the calls after it are the
// save's.
//
//   crash_subject save INI         a table changed and saved
//   crash_subject merged INI       the same, over a file that another program
//                                  replaced since it was read (sed -i)
//   crash_subject import INI GAME  an import from the game executable GAME
//   crash_subject raced INI        a save over which another program replaces the
//                                  file between its read and its rename
//
// Prints "saved" once the save is done.
#include "ImportSupport.h"
#include "LudoError.h"
#include "SettingsFile.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void SetFullName(TGameConfig &config, const QString &code, const QString &name)
{
    for (TGameGenresData &genre : config.GameGenres) {
        if (genre.GenresName == code)
            genre.FullName = name;
    }
}

// What `sed -i` does: a new file with the change takes the old one's place.
bool ReplaceAsAnotherProgram(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray changed = file.readAll().replace(from, to);
    file.close();
    QFile other(path + u".sed"_s);
    if (!other.open(QIODevice::WriteOnly) || other.write(changed) != changed.size()
        || !other.flush()
        || ::rename(QFile::encodeName(other.fileName()).constData(),
                    QFile::encodeName(path).constData())
               != 0)
        return false;
    // A moment longer than a file's times need to tell a later write from this
    // one: the save that reads the file next then compares its bytes or not
    // alike in every run, however busy the machine, and so makes the same calls.
    ::usleep(60'000);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const QByteArray mode = argv[1];
    const QString ini = QFile::decodeName(argv[2]);
    try {
        TSettingsFile settings(ini);
        // The kills are to fall in the save, not in a wait for a file at rest.
        settings.SetRestTime(std::chrono::milliseconds(0));
        TGameConfig config;
        TGenresList list;
        settings.Load(config, list);
        if (mode == "merged"
            && !ReplaceAsAnotherProgram(ini, "FullName=Arcade", "FullName=Outside"))
            return 3;
        [[maybe_unused]] const int marker = ::access("/ludomatch-crash-test-marker", F_OK);
        if (mode == "import" && argc > 3) {
            if (ImportFromGame(QFile::decodeName(argv[3]), settings, config).outcome
                != TImportOutcome::Imported)
                return 4;
        } else if (mode == "raced") {
            // Another program replaces the file between the save's read and its
            // rename: the save reads it again, merges again and writes anew.
            SetFullName(config, u"SKI"_s, u"Saved"_s);
            TPendingSave save = settings.PrepareSave(config);
            if (!ReplaceAsAnotherProgram(ini, "FullName=Arcade", "FullName=Outside"))
                return 3;
            settings.CommitSave(save, config);
        } else {
            SetFullName(config, u"SKI"_s, u"Saved"_s);
            settings.Save(config);
        }
    } catch (const LudoError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::puts("saved");
    return 0;
}
