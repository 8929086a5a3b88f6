/*
 * Collects a command's answers and remarks as UTF-8 in the session's `result`, and finds the genre
 * an argument names. Save conflicts and unknown topics add lines to `err` and leave the exit code
 * alone. An unknown genre throws instead, which ends the command.
 */
#include "Session.h"

#include "CliCommand.h"
#include "GenreEdit.h"
#include "LudoError.h"
#include "UnknownTopic.h"

using namespace Qt::StringLiterals;

void TCliSession::PrintLines(const QStringList &lines)
{
    for (const QString &line : lines)
        Print(line);
}

void TCliSession::TellConflicts(const QList<TSaveConflict> &conflicts)
{
    // One tab-separated line per conflict: the word, the genre's code, the key.
    for (const TSaveConflict &c : conflicts)
        result.err += u"conflict\t%1\t%2\n"_s.arg(c.code, c.key).toUtf8();
}

void TCliSession::TellUnknownTopic(const QString &topic)
{
    if (const QString notice = UnknownTopicNotice(config, topic); !notice.isEmpty())
        result.err += "ludomatch-cli: " + notice.toUtf8() + '\n';
}

qsizetype TCliSession::GenreIndex(const QString &name) const
{
    const qsizetype index = GenreNamed(config, name);
    if (index < 0) {
        // The error lists every code of the table, so that the player can pick a valid one.
        QStringList codes = TableCodes(config);
        // The second game's codes are bare numbers, which say nothing without names.
        if (GameOf(config) == TGame::Second) {
            for (QString &code : codes)
                code +=
                    u'=' + ShownGenreName(config.GameGenres[GenreIndexOf(config, code)], naming);
        }
        throw LudoError(
            Said(QT_TRANSLATE_NOOP("Cli", "未知的类型代码：%1（%2）"))
                .arg(name,
                     codes.isEmpty()
                         ? Said(QT_TRANSLATE_NOOP("Cli", "表中没有类型"))
                         : Said(QT_TRANSLATE_NOOP("Cli", "表中有 %1")).arg(codes.join(u", "))));
    }
    return index;
}
