#include "FuzzSupport.h"
#include "IniDocument.h"
#include "SettingsFile.h"

#include <QByteArrayList>

#include <array>

// The lines of 8-bit text without their line ends.
static QByteArrayList RawLines(const QByteArray &bytes)
{
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(bytes.sliced(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

// Lines whose key the program writes may change; every other line must stay.
static bool MayChange(const QByteArray &line)
{
    static const std::array<QByteArray, 9> owned{"gamefile",    "genresname",  "themesname",
                                                 "fullname",    "displayname", "customer",
                                                 "minorgenres", "scheme",      "themes"};
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return false;
    // Trimmed as the settings file trims names: of every character up to the blank.
    QByteArray key = line.first(equals);
    while (!key.isEmpty() && static_cast<unsigned char>(key.front()) <= 32)
        key.remove(0, 1);
    while (!key.isEmpty() && static_cast<unsigned char>(key.back()) <= 32)
        key.chop(1);
    key = key.toLower();
    return std::find(owned.cbegin(), owned.cend(), key) != owned.cend();
}

static bool KeepsForeignLines(const QByteArray &before, const QByteArray &after)
{
    const QByteArrayList old = RawLines(before);
    const QByteArrayList now = RawLines(after);
    // A last line without a line end may end in part of a character, which a
    // save mends before it adds lines after it.
    const bool openEnd = !before.endsWith('\n') && !before.endsWith('\r');
    qsizetype at = 0;
    for (qsizetype i = 0; i < old.size(); ++i) {
        if (MayChange(old[i]) || (openEnd && i == old.size() - 1))
            continue;
        while (at < now.size() && now[at] != old[i])
            ++at;
        if (at == now.size())
            return false;
        ++at;
    }
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TIniDocument doc = TIniDocument::FromBytes(bytes);
    TGameConfig config;
    TGenresList list;
    ReadGameConfig(doc, config, list);
    FUZZ_CHECK(list.Count() == config.GameGenres.size());

    WriteGameConfig(doc, config);
    const QByteArray saved = doc.ToBytes();
    doc.Settle();
    FUZZ_CHECK(doc.ToBytes() == saved);

    TGameConfig reloaded;
    TGenresList reloadedList;
    ReadGameConfig(TIniDocument::FromBytes(saved), reloaded, reloadedList);
    FUZZ_CHECK(reloaded == config);

    // Saving what was loaded from a saved file changes nothing more.
    TIniDocument again = TIniDocument::FromBytes(saved);
    WriteGameConfig(again, reloaded);
    FUZZ_CHECK(again.ToBytes() == saved);

    // The document just saved and settled stands in for its bytes read anew (the
    // settings file keeps it for the next load and save), so it must read and
    // save alike.
    TGameConfig fromMemory;
    TGenresList fromMemoryList;
    ReadGameConfig(doc, fromMemory, fromMemoryList);
    FUZZ_CHECK(fromMemory == reloaded);
    WriteGameConfig(doc, fromMemory);
    FUZZ_CHECK(doc.ToBytes() == saved);

    const TTextEncoding encoding = DecodeSettingsText(bytes).detected.encoding;
    const bool utf16 = encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE;
    if (!utf16)
        FUZZ_CHECK(KeepsForeignLines(bytes, saved));
    return 0;
}
