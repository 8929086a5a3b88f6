#include "SteamLibraries.h"

#include "FileAccess.h"
#include "Game2Import.h"
#include "LudoError.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The key-value files Steam writes are small; anything far larger is not one.
constexpr qint64 kMaxVdfBytes = qint64{16} * 1024 * 1024;
// Objects nest a few levels deep in these files; deeper ones are not Steam's.
constexpr int kMaxDepth = 64;

enum class TTokenKind { Text, Open, Close, End, Bad };

struct TToken {
    TTokenKind kind;
    QString text;
};

// Reads the tokens of the format: quoted texts with backslash escapes, bare
// words, braces, and "//" comments to the end of the line.
class TVdfTokens {
public:
    explicit TVdfTokens(QByteArrayView bytes)
        : m_text(QString::fromUtf8(bytes))
    {
    }

    TToken Next()
    {
        SkipBlanksAndComments();
        if (m_pos >= m_text.size())
            return {TTokenKind::End, {}};
        const QChar c = m_text[m_pos];
        if (c == u'{' || c == u'}') {
            ++m_pos;
            return {c == u'{' ? TTokenKind::Open : TTokenKind::Close, {}};
        }
        if (c == u'"')
            return Quoted();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !m_text[m_pos].isSpace() && m_text[m_pos] != u'{'
               && m_text[m_pos] != u'}' && m_text[m_pos] != u'"')
            ++m_pos;
        return {TTokenKind::Text, m_text.sliced(start, m_pos - start)};
    }

private:
    void SkipBlanksAndComments()
    {
        while (m_pos < m_text.size()) {
            if (m_text[m_pos].isSpace()) {
                ++m_pos;
            } else if (QStringView(m_text).sliced(m_pos).startsWith(u"//")) {
                while (m_pos < m_text.size() && m_text[m_pos] != u'\n')
                    ++m_pos;
            } else {
                return;
            }
        }
    }

    TToken Quoted()
    {
        QString text;
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            const QChar c = m_text[m_pos];
            if (c == u'"') {
                ++m_pos;
                return {TTokenKind::Text, text};
            }
            if (c == u'\\' && m_pos + 1 < m_text.size()) {
                const QChar escaped = m_text[++m_pos];
                text += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
            } else {
                text += c;
            }
        }
        return {TTokenKind::Bad, {}}; // no closing quote
    }

    QString m_text;
    qsizetype m_pos = 0;
};

// A library by its canonical path, or, where it does not exist, by its cleaned
// absolute path.
QString LibraryKey(const QString &library)
{
    const QFileInfo info(library);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The listed libraries, each once, up to kMaxLibraries of them. The same text
// listed again is skipped before the file system is asked about it.
QStringList DistinctLibraries(const QStringList &listed, bool &leftOut)
{
    QStringList libraries;
    QSet<QString> texts, keys;
    for (const QString &library : listed) {
        if (texts.contains(library))
            continue;
        texts.insert(library);
        const QString key = LibraryKey(library);
        if (keys.contains(key))
            continue;
        if (libraries.size() == kMaxLibraries) {
            leftOut = true;
            break;
        }
        keys.insert(key);
        libraries.append(key);
    }
    return libraries;
}

bool IsNumber(const QString &text)
{
    return !text.isEmpty()
           && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QStringList ReadLibraryFolders(QByteArrayView vdf)
{
    QStringList libraries;
    TVdfTokens tokens(vdf);
    QStringList keys; // the keys of the objects that enclose the current one
    std::optional<QString> key;
    for (;;) {
        const TToken token = tokens.Next();
        switch (token.kind) {
        case TTokenKind::End:
            return keys.isEmpty() && !key ? libraries : QStringList();
        case TTokenKind::Bad:
            return {};
        case TTokenKind::Open:
            if (!key || keys.size() >= kMaxDepth)
                return {};
            keys.append(*std::exchange(key, std::nullopt));
            break;
        case TTokenKind::Close:
            if (key || keys.isEmpty())
                return {};
            keys.removeLast();
            break;
        case TTokenKind::Text:
            if (!key) {
                key = token.text;
                break;
            }
            // The old form: numbered libraries right inside the root object. The
            // current one: a "path" inside a numbered object there.
            if ((keys.size() == 1 && IsNumber(*key))
                || (keys.size() == 2 && IsNumber(keys.last())
                    && key->compare(u"path", Qt::CaseInsensitive) == 0)) {
                if (!token.text.isEmpty())
                    libraries.append(token.text);
            }
            key.reset();
            break;
        }
    }
}

TSteamUser TSteamUser::FromEnvironment()
{
    const QString home = qEnvironmentVariable("HOME", QDir::homePath());
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = home + u"/.local/share"_s;
    return {home, dataHome};
}

QStringList SteamRoots(const TSteamUser &user)
{
    QStringList roots;
    for (const QString &root :
         {user.home + u"/.steam/steam"_s, user.home + u"/.steam/root"_s,
          user.dataHome + u"/Steam"_s,
          user.home + u"/.var/app/com.valvesoftware.Steam/.local/share/Steam"_s}) {
        if (QFileInfo(root).isDir())
            roots.append(root);
    }
    return roots;
}

TGameSearch LocateGames(const TSteamUser &user)
{
    QStringList listed;
    for (const QString &root : SteamRoots(user)) {
        listed.append(root);
        const QString vdf = root + u"/steamapps/libraryfolders.vdf"_s;
        if (!QFileInfo(vdf).isFile())
            continue;
        try {
            listed += ReadLibraryFolders(
                ReadWholeFile(vdf, kMaxVdfBytes, u"The file \"%1\" is too large (%2 > %3)"_s));
        } catch (const LudoError &) {
            // Unreadable: it lists no library, and the search goes on.
        }
    }

    TGameSearch search;
    search.libraries = DistinctLibraries(listed, search.librariesLeftOut);
    QSet<QString> seen;
    for (const QString &library : std::as_const(search.libraries)) {
        const QDir common(library + u"/steamapps/common"_s);
        for (const QFileInfo &folder :
             common.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            for (const QFileInfo &file :
                 QDir(folder.filePath()).entryInfoList(QDir::Files, QDir::Name)) {
                if (file.fileName().compare(u"MadGamesTycoon.exe", Qt::CaseInsensitive) != 0
                    && file.fileName().compare(kGame2Executable, Qt::CaseInsensitive) != 0)
                    continue;
                const QString canonical = file.canonicalFilePath();
                if (!canonical.isEmpty() && !seen.contains(canonical)) {
                    seen.insert(canonical);
                    search.games.append(canonical);
                }
            }
        }
    }
    return search;
}
