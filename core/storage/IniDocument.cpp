#include "IniDocument.h"

#include "CommaList.h"
#include "GenreCode.h"
#include "LudoError.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Names match as the file's lines are read: trimmed of blanks, and without
// letter case. A name asked for is taken the same way, so that a section the
// program adds for " X" is found again as "X".
bool SameName(QStringView a, QStringView b)
{
    return SameSection(a, b);
}

// Keyed with the process's random seed: a file's section names must not be able
// to fill one run of the index.
quint32 NameHash(QStringView name)
{
    const auto seed = static_cast<std::size_t>(QHashSeed::globalSeed());
    return static_cast<quint32>(qHash(TItemSet::Folded{TrimBlanks(name)}, seed));
}

// The name of a "[name]" line, or nothing when the line is no section header.
std::optional<QStringView> HeaderName(QStringView line)
{
    const QStringView trimmed = TrimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (close < 1)
        return std::nullopt;
    return TrimBlanks(trimmed.sliced(1, close - 1));
}

struct KeyLine {
    QStringView key;
    qsizetype valueStart; // where the value begins, after "=" and any blanks
};

// A "key=value" line; comments (";") and lines without "=" hold no key.
std::optional<KeyLine> ParseKeyLine(QStringView line)
{
    const QStringView trimmed = TrimBlanks(line);
    if (trimmed.isEmpty() || trimmed.front() == u';')
        return std::nullopt;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringView key = TrimBlanks(line.first(equals));
    if (key.isEmpty())
        return std::nullopt;
    qsizetype valueStart = equals + 1;
    while (valueStart < line.size() && IsBlank(line[valueStart]))
        ++valueStart;
    return KeyLine{key, valueStart};
}

QStringView ValueOf(QStringView line, const KeyLine &parsed)
{
    QStringView value = line.sliced(parsed.valueStart);
    // A value ends at a NUL, as it would for any C string reader of the file.
    if (const qsizetype nul = value.indexOf(QChar(0)); nul >= 0)
        value.truncate(nul);
    return TrimBlanks(value);
}

// Whether the value of a line whose text after "=" and its blanks is `text`
// is `value`, without looking for a NUL through the whole value first: the
// value read is a prefix of that text (which starts with no blank), so the line
// holds `value` when that text starts with it, `value` has no NUL and no blank
// at its end, and only blanks follow it up to a NUL or the line's end.
bool HoldsValue(QStringView text, QStringView value)
{
    // What follows a value the line holds is a blank or a NUL: looked at first,
    // it tells most changed values apart without comparing them.
    if (text.size() > value.size() && !IsBlank(text[value.size()]))
        return false;
    if (!text.startsWith(value) || (!value.isEmpty() && IsBlank(value.back())))
        return false;
    for (const QChar c : text.sliced(value.size())) {
        if (c.isNull())
            break;
        if (!IsBlank(c))
            return false;
    }
    return !value.contains(QChar(0));
}

// `head` followed by `value`, copied in one pass that also looks for what would
// break the line: an empty result for a value that does.
std::optional<QString> JoinOnOneLine(QStringView head, QStringView value)
{
    QString line(head.size() + value.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(line.data());
    std::copy_n(head.utf16(), head.size(), out);
    out += head.size();
    const char16_t *in = value.utf16();
    const bool fits = EveryBlock(value.size(), [in, out](qsizetype from, qsizetype count) {
        char16_t found = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            out[i] = in[i];
            found |= LineBreakMask(in[i]);
        }
        return !found;
    });
    return fits ? std::optional<QString>(std::move(line)) : std::nullopt;
}

// A value is stored on one line: it may hold no line break, nor a NUL, which
// would end it for any reader of the file.
[[noreturn]] void RefuseLineBreak(const QString &section, const QString &key)
{
    throw LudoError(u"The value of \"%1\" in section [%2] holds a line break or a NUL "
                    "character and cannot be stored in the settings file"_s.arg(key, section));
}

void RefuseLineBreaks(const QString &section, const QString &key, QStringView value)
{
    if (!FitsOnOneLine(value))
        RefuseLineBreak(section, key);
}

// Cuts a sequence of code units into lines at CR, LF or CR LF, calling
// `line(start, length, eolUnits)` for each; `codeAt(i)` is the code of unit i.
template <typename CodeAt, typename OnLine>
void ForEachLine(qsizetype units, CodeAt codeAt, OnLine line)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t code = codeAt(i);
        if (code != u'\r' && code != u'\n')
            continue;
        const qsizetype eol = code == u'\r' && i + 1 < units && codeAt(i + 1) == u'\n' ? 2 : 1;
        line(start, i - start, eol);
        i += eol - 1;
        start = i + 1;
    }
    if (start < units)
        line(start, units - start, qsizetype(0));
}

// The lines of the bytes after the mark, in code units of the encoding.
template <typename OnLine>
void ForEachByteLine(QByteArrayView body, TTextEncoding encoding, OnLine line)
{
    if (encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE) {
        const qsizetype hi = encoding == TTextEncoding::Utf16LE ? 1 : 0;
        const auto codeAt = [&](qsizetype i) -> char16_t {
            return static_cast<unsigned char>(body[2 * i + 1 - hi])
                   | static_cast<unsigned char>(body[2 * i + hi]) << 8;
        };
        ForEachLine(body.size() / 2, codeAt, line);
        return;
    }
    // One byte a unit: the breaks are looked for with memchr, many bytes a step.
    // Where each of CR and LF stands next is kept until the lines pass it, so
    // that a file with one kind of break only is read through once for the other.
    const char *const bytes = body.data();
    const qsizetype size = body.size();
    const auto next = [&](char code, qsizetype from) -> qsizetype {
        const void *at = std::memchr(bytes + from, code, static_cast<std::size_t>(size - from));
        return at ? static_cast<const char *>(at) - bytes : size;
    };
    qsizetype start = 0;
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    while (start < size) {
        if (nextCr < start)
            nextCr = next('\r', start);
        if (nextLf < start)
            nextLf = next('\n', start);
        const qsizetype at = std::min(nextCr, nextLf);
        if (at == size)
            break;
        const qsizetype eol = bytes[at] == '\r' && at + 1 < size && bytes[at + 1] == '\n' ? 2 : 1;
        line(start, at - start, eol);
        start = at + eol;
    }
    if (start < size)
        line(start, size - start, qsizetype(0));
}

constexpr qint32 kEmptySlot = -1;

} // namespace

TIniDocument::TIniDocument()
    : m_newline("\n")
    , m_slots(16, kEmptySlot)
{
    m_bytesAreUtf8OfText = true; // no bytes yet, and UTF-8 from the first
    m_sections.append(Section());
}

TIniDocument TIniDocument::FromBytes(const QByteArray &bytes)
{
    if (bytes.size() > kMaxSettingsFileBytes)
        throw LudoError(u"A settings file of %1 bytes is too large (at most %2)"_s.arg(
            QString::number(bytes.size()), QString::number(kMaxSettingsFileBytes)));

    TIniDocument doc;
    doc.m_newline.clear(); // taken from the file below
    TDecodedText decoded = DecodeSettingsText(bytes);
    doc.m_encoding = decoded.detected.encoding;
    doc.m_bytes = bytes;
    doc.m_bomLength = decoded.detected.bomLength;
    doc.m_text = std::move(decoded.text);
    doc.m_bytesAreUtf8OfText = decoded.clean && doc.m_encoding == TTextEncoding::Utf8;

    const QByteArrayView body = QByteArrayView(bytes).sliced(doc.m_bomLength);
    doc.CutLines(body, doc.m_text.size());
    doc.IndexSections();

    // A lone CR written before a blank line of LF would fuse with it into one
    // CR LF break and swallow that line; CR LF stands alone wherever it goes.
    if (doc.m_newline.isEmpty())
        doc.m_newline = EncodeText(u"\n", doc.m_encoding);
    else if (doc.m_newline == EncodeText(u"\r", doc.m_encoding))
        doc.m_newline = EncodeText(u"\r\n", doc.m_encoding);
    return doc;
}

// Every line keeps its bytes, so that a line the program does not change is
// written back exactly; its text is cut from the file's decoded text, where the
// line breaks stand at the same places.
void TIniDocument::CutLines(QByteArrayView body, qsizetype textUnits)
{
    const qsizetype unit = UnitBytes();
    const bool halfUnitAtEnd = body.size() % unit != 0;

    // Counted first, so that the records take exactly the room they need.
    qsizetype count = 0;
    bool lastEnded = true;
    ForEachByteLine(body, m_encoding, [&](qsizetype, qsizetype, qsizetype eol) {
        ++count;
        lastEnded = eol != 0;
    });
    if (halfUnitAtEnd && lastEnded)
        ++count; // half a character at the end is a line of its own
    m_lines.reserve(static_cast<std::size_t>(count));

    ForEachByteLine(body, m_encoding, [&](qsizetype start, qsizetype length, qsizetype eol) {
        Line line{};
        line.start = static_cast<quint32>(start * unit);
        line.length = static_cast<quint32>(length * unit);
        line.eolUnits = static_cast<quint32>(eol);
        m_lines.push_back(line);
        if (m_newline.isEmpty() && eol != 0)
            m_newline = body.sliced((start + length) * unit, eol * unit).toByteArray();
    });
    if (halfUnitAtEnd) {
        if (m_lines.empty() || m_lines.back().eolUnits != 0)
            m_lines.push_back(Line{static_cast<quint32>(body.size() - 1), 0, 0, 0, 0, 0});
        m_lines.back().length += 1;
    }

    qsizetype textLines = 0;
    const QString &text = m_text;
    ForEachLine(
        textUnits, [&](qsizetype i) { return text[i].unicode(); },
        [&](qsizetype start, qsizetype length, qsizetype) {
            if (textLines < LineCount()) {
                m_lines[textLines].textStart = static_cast<quint32>(start);
                m_lines[textLines].textLength = static_cast<quint32>(length);
            }
            ++textLines;
        });
    // Should a decoding error have swallowed a break, the lines are decoded one
    // by one instead.
    if (textLines != LineCount())
        DecodeLinesOneByOne(body);
}

void TIniDocument::DecodeLinesOneByOne(QByteArrayView body)
{
    QStringDecoder decoder = PieceDecoder(m_encoding);
    QString text;
    for (Line &line : m_lines) {
        const QString piece =
            DecodePiece(decoder, body.sliced(line.start, line.length), m_encoding);
        line.textStart = static_cast<quint32>(text.size());
        line.textLength = static_cast<quint32>(piece.size());
        text += piece;
    }
    m_text = std::move(text);
}

void TIniDocument::IndexSections()
{
    for (qsizetype i = 0; i < LineCount(); ++i) {
        const QStringView text = Text(m_lines[i]);
        if (HeaderName(text)) {
            m_sections.last().count = static_cast<quint32>(i - m_sections.last().first);
            Section section;
            section.first = static_cast<quint32>(i);
            m_sections.append(section);
        } else if (m_sections.size() > 1 && !m_sections.last().hasKeys && ParseKeyLine(text)) {
            m_sections.last().hasKeys = true;
        }
    }
    m_sections.last().count = static_cast<quint32>(LineCount() - m_sections.last().first);

    qsizetype slots = 16;
    while (slots < 2 * m_sections.size())
        slots *= 2;
    m_slots.assign(static_cast<std::size_t>(slots), kEmptySlot);
    for (qsizetype s = 1; s < m_sections.size(); ++s) {
        m_sections[s].hash = NameHash(SectionName(s));
        if (FindSection(SectionName(s)) < 0)
            IndexSection(s);
    }
}

// Enters a section into the index by name, where no earlier one has its name.
void TIniDocument::IndexSection(qsizetype section)
{
    if (2 * (m_indexed + 1) > Slots()) {
        std::vector<qint32> old =
            std::exchange(m_slots, std::vector<qint32>(m_slots.size() * 2, kEmptySlot));
        m_indexed = 0;
        for (const qint32 s : std::as_const(old)) {
            if (s != kEmptySlot)
                IndexSection(s);
        }
    }
    const qsizetype mask = Slots() - 1;
    qsizetype slot = m_sections[section].hash & mask;
    while (m_slots[slot] != kEmptySlot)
        slot = (slot + 1) & mask;
    m_slots[slot] = static_cast<qint32>(section);
    ++m_indexed;
}

qsizetype TIniDocument::FindSection(QStringView name) const
{
    const quint32 hash = NameHash(name);
    const qsizetype mask = Slots() - 1;
    for (qsizetype slot = hash & mask; m_slots[slot] != kEmptySlot; slot = (slot + 1) & mask) {
        const qint32 s = m_slots[slot];
        if (m_sections[s].hash == hash && SameName(SectionName(s), name))
            return s;
    }
    return -1;
}

qsizetype TIniDocument::LineCount() const
{
    return static_cast<qsizetype>(m_lines.size());
}

qsizetype TIniDocument::Slots() const
{
    return static_cast<qsizetype>(m_slots.size());
}

qsizetype TIniDocument::UnitBytes() const
{
    return m_encoding == TTextEncoding::Utf16LE || m_encoding == TTextEncoding::Utf16BE ? 2 : 1;
}

// The whole text of a line that is not split; of a split one, its part before
// the value (see KeyText), which is all that is asked of it but its value.
QStringView TIniDocument::Text(const Line &line) const
{
    if (line.owned)
        return m_owned[line.start].text;
    return QStringView(m_text).sliced(line.textStart, line.textLength);
}

QStringView TIniDocument::KeyText(const Line &line) const
{
    return Text(line);
}

bool TIniDocument::IsBlankLine(const Line &line) const
{
    return !(line.owned && m_owned[line.start].split) && TrimBlanks(Text(line)).isEmpty();
}

QStringView TIniDocument::SectionName(qsizetype section) const
{
    const Section &s = m_sections[section];
    const Line &header = s.count > 0 ? m_lines[s.first] : m_added[s.added].first();
    return *HeaderName(Text(header));
}

std::optional<TIniDocument::LineAt> TIniDocument::FindKey(qsizetype section, QStringView key) const
{
    const Section &s = m_sections[section];
    const QStringView wanted = TrimBlanks(key);
    const auto holds = [&](const Line &line) {
        const QStringView text = KeyText(line);
        // Most lines of a section hold other keys: one whose first character
        // differs from the key's, letter case aside, is passed over unread.
        const auto first = std::find_if_not(text.cbegin(), text.cend(), IsBlank);
        if (first == text.cend() || (!wanted.isEmpty() && !MayBeSameLetter(*first, wanted.front())))
            return false;
        const std::optional<KeyLine> parsed = ParseKeyLine(text);
        return parsed && SameName(parsed->key, key);
    };
    // Lines are added only after those read, and only for keys not yet there,
    // so the first line that holds the key comes first in the file too.
    for (quint32 i = s.first + 1; i < s.first + s.count; ++i) {
        if (holds(m_lines[i]))
            return LineAt{false, i};
    }
    if (s.added >= 0) {
        const QList<Line> &added = m_added[s.added];
        for (qsizetype i = s.count == 0 ? 1 : 0; i < added.size(); ++i) { // past its header
            if (holds(added[i]))
                return LineAt{true, i};
        }
    }
    return std::nullopt;
}

const TIniDocument::Line &TIniDocument::LineOf(qsizetype section, LineAt at) const
{
    return at.added ? m_added[m_sections[section].added][at.index] : m_lines[at.index];
}

TIniDocument::Line &TIniDocument::LineOf(qsizetype section, LineAt at)
{
    return at.added ? m_added[m_sections[section].added][at.index] : m_lines[at.index];
}

TIniDocument::OwnedLine &TIniDocument::Own(Line &line)
{
    if (!line.owned) {
        OwnedLine owned;
        owned.text = Text(line).toString();
        const QByteArrayView body = QByteArrayView(m_bytes).sliced(m_bomLength);
        owned.kept = m_bytes; // the line's bytes, shared
        owned.keptFrom = m_bomLength + line.start;
        owned.keptLength = line.length;
        owned.eol =
            body.sliced(line.start + line.length, line.eolUnits * UnitBytes()).toByteArray();
        owned.encoded = true;
        line.owned = 1;
        line.start = static_cast<quint32>(m_owned.size());
        m_owned.append(std::move(owned));
    }
    return m_owned[line.start];
}

namespace {

// How many code units two texts have in common at their start: compared in
// long stretches (one call each, which the library compares at the widest the
// processor allows), then a block at a time in the stretch where they differ,
// then unit by unit in that block.
qsizetype CommonStart(QStringView a, QStringView b)
{
    constexpr qsizetype kStretch = 8192;
    constexpr qsizetype kBlock = 64;
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype same = 0;
    while (same + kStretch <= shorter
           && std::memcmp(a.utf16() + same, b.utf16() + same, kStretch * sizeof(char16_t)) == 0)
        same += kStretch;
    while (same + kBlock <= shorter
           && std::memcmp(a.utf16() + same, b.utf16() + same, kBlock * sizeof(char16_t)) == 0)
        same += kBlock;
    while (same < shorter && a[same] == b[same])
        ++same;
    return same;
}

// The length in UTF-8 of a text of whole characters: one byte below U+0080, two
// below U+0800, three up to U+FFFF, and four for a surrogate pair (two for each
// of its halves). Counted in blocks, a count of the block's own width each, so
// that the compiler counts eight units at a time.
qsizetype Utf8Length(QStringView text)
{
    const auto extra = [](char16_t c) {
        return char16_t(char16_t(c >= 0x80) + char16_t((c >= 0x800) & ((c & 0xF800) != 0xD800)));
    };
    const char16_t *units = text.utf16();
    qsizetype bytes = text.size();
    EveryBlock(text.size(), [&](qsizetype from, qsizetype count) {
        char16_t inBlock = 0; // at most two for each of 128 units
        for (qsizetype i = from; i < from + count; ++i)
            inBlock += extra(units[i]);
        bytes += inBlock;
        return true;
    });
    return bytes;
}

} // namespace

// A changed line's bytes. Where the file's lines are their texts in UTF-8, the
// part at the start that the change keeps is the line's own bytes, copied, and
// only the rest is encoded: a game update mostly adds topics at the end of each
// list, and each list can run to hundreds of kilobytes.
QByteArray TIniDocument::EncodeReplacing(const Line &line, QStringView text) const
{
    QStringEncoder encoder = PieceEncoder(m_encoding);
    if (!m_bytesAreUtf8OfText
        || (line.owned && (!m_owned[line.start].encoded || m_owned[line.start].split)))
        return encoder.encode(text);
    // A line written before holds its text and the text's bytes, as one read does.
    const QStringView old = line.owned ? QStringView(m_owned[line.start].text) : Text(line);
    const auto [before, after] = LineBytes(line);
    qsizetype same = CommonStart(old, text);
    if (same > 0 && old[same - 1].isHighSurrogate())
        --same; // never half a character
    // The bytes kept are those before the part that changed, counted from the
    // line's end: a change near the end, the common one, is counted in a few
    // units rather than the whole line.
    const qsizetype kept = before.size() + after.size() - Utf8Length(old.sliced(same));
    if (kept < 0) // cannot be, for bytes that are the text in UTF-8
        return encoder.encode(text);
    QByteArray bytes;
    bytes.reserve(kept + (text.size() - same) * 3);
    bytes.append(before.first(std::min(kept, before.size())));
    if (kept > before.size())
        bytes.append(after.first(kept - before.size()));
    bytes.append(encoder.encode(text.sliced(same)));
    return bytes;
}

std::pair<QByteArrayView, QByteArrayView> TIniDocument::LineBytes(const Line &line) const
{
    if (!line.owned)
        return {QByteArrayView(m_bytes).sliced(m_bomLength + line.start, line.length), {}};
    const OwnedLine &owned = m_owned[line.start];
    return {owned.Kept(), owned.raw};
}

// Encoded at once, while the text is still in the processor's cache: a changed
// topic list of a large game is hundreds of kilobytes.
void TIniDocument::Replace(Line &line, QString text)
{
    QByteArray raw = EncodeReplacing(line, text);
    if (line.owned) {
        OwnedLine &owned = m_owned[line.start];
        owned.text = std::move(text);
        owned.value.clear();
        owned.split = false;
        owned.SetRaw(std::move(raw));
        return;
    }
    // The line's old text and bytes are not copied: they are replaced whole.
    OwnedLine owned;
    owned.text = std::move(text);
    owned.SetRaw(std::move(raw));
    const QByteArrayView body = QByteArrayView(m_bytes).sliced(m_bomLength);
    owned.eol = body.sliced(line.start + line.length, line.eolUnits * UnitBytes()).toByteArray();
    line.owned = 1;
    line.start = static_cast<quint32>(m_owned.size());
    m_owned.append(std::move(owned));
}

// The value given is compared with the one the line holds, and only the part
// after what the two share at their start is looked at further: encoded, and,
// where the line's value was checked when it was given, searched for what would
// break the line. The line keeps its part before the value and the value as
// given, shared with the caller's string rather than copied: a game update
// mostly adds topics at the end of each list, and each list can run to hundreds
// of kilobytes.
bool TIniDocument::ReplaceValue(Line &line, const QString &value)
{
    const bool split = line.owned && m_owned[line.start].split;
    if (split && m_owned[line.start].value.isSharedWith(value))
        return true; // the very string this line was given
    QStringView head;
    QStringView old; // the line's text after "=" and its blanks
    if (split) {
        head = m_owned[line.start].text;
        old = m_owned[line.start].value;
    } else {
        const QStringView text = Text(line);
        const qsizetype valueStart = ParseKeyLine(text)->valueStart;
        head = text.first(valueStart);
        old = text.sliced(valueStart);
    }
    // A line that already holds the value stays as it is, spacing and all.
    if (HoldsValue(old, value))
        return true;
    if (!value.isEmpty() && IsBlank(value.front())) {
        // Its value would be read back from after those blanks: a line whole.
        std::optional<QString> changed = JoinOnOneLine(head, value);
        if (!changed)
            return false;
        Replace(line, std::move(*changed));
        return true;
    }
    qsizetype same = CommonStart(old, value);
    if (same > 0 && old[same - 1].isHighSurrogate())
        --same; // never half a character
    if (!FitsOnOneLine(QStringView(value).sliced(split ? same : 0)))
        return false;

    QStringEncoder encoder = PieceEncoder(m_encoding);
    // Where the file's lines are their texts in UTF-8, the bytes of what the
    // change keeps are the line's own, shared with the array they stand in:
    // counted from the line's end, so that a change near the end, the common
    // one, counts a few units only, and only the rest is encoded.
    OwnedLine bytes;
    bool encoded = false;
    if (m_bytesAreUtf8OfText && !(line.owned && !m_owned[line.start].encoded)) {
        const auto [before, after] = LineBytes(line);
        const qsizetype kept = before.size() + after.size() - Utf8Length(old.sliced(same));
        if (kept >= 0) { // cannot be otherwise, for bytes that are the text in UTF-8
            bytes.kept = line.owned ? m_owned[line.start].kept : m_bytes;
            bytes.keptFrom = line.owned ? m_owned[line.start].keptFrom : m_bomLength + line.start;
            bytes.keptLength = std::min(kept, before.size());
            if (kept > before.size())
                bytes.raw = after.first(kept - before.size()).toByteArray();
            bytes.raw += encoder.encode(QStringView(value).sliced(same));
            encoded = true;
        }
    }
    if (!encoded) {
        bytes.raw = encoder.encode(head);
        bytes.raw += encoder.encode(value);
    }
    QString headText = split ? QString() : head.toString();
    if (!line.owned) {
        OwnedLine owned;
        const QByteArrayView body = QByteArrayView(m_bytes).sliced(m_bomLength);
        owned.eol =
            body.sliced(line.start + line.length, line.eolUnits * UnitBytes()).toByteArray();
        line.owned = 1;
        line.start = static_cast<quint32>(m_owned.size());
        m_owned.append(std::move(owned));
    }
    OwnedLine &owned = m_owned[line.start];
    if (!split)
        owned.text = std::move(headText);
    owned.value = value;
    owned.kept = std::move(bytes.kept);
    owned.keptFrom = bytes.keptFrom;
    owned.keptLength = bytes.keptLength;
    owned.raw = std::move(bytes.raw);
    owned.encoded = true;
    owned.split = true;
    return true;
}

QByteArray TIniDocument::ToBytes() const
{
    const QByteArrayView body = QByteArrayView(m_bytes).sliced(m_bomLength);
    qsizetype size = m_bomLength + body.size();
    for (const OwnedLine &line : m_owned)
        size += line.keptLength + line.raw.size() + line.eol.size();
    QByteArray bytes = m_bytes.first(m_bomLength);
    bytes.reserve(size); // room enough, and exact for a file read and not changed
    QStringEncoder encoder = PieceEncoder(m_encoding);
    // The lines read and left as they were stand side by side in the bytes read:
    // each run of them is copied in one piece.
    TByteRun run;
    for (const Section &section : m_sections) {
        const quint32 insertAt = section.added >= 0 ? section.insertAt : section.count;
        for (quint32 i = 0; i < insertAt; ++i)
            AppendLine(bytes, run, m_lines[section.first + i], encoder);
        if (section.added >= 0) {
            for (const Line &line : m_added[section.added])
                AppendLine(bytes, run, line, encoder);
        }
        for (quint32 i = insertAt; i < section.count; ++i)
            AppendLine(bytes, run, m_lines[section.first + i], encoder);
    }
    AppendRun(bytes, run);
    return bytes;
}

void TIniDocument::AppendRun(QByteArray &bytes, TByteRun &run) const
{
    bytes += QByteArrayView(m_bytes).sliced(run.from, run.to - run.from);
    run = TByteRun{};
}

void TIniDocument::AppendLine(QByteArray &bytes, TByteRun &run, const Line &line,
                              QStringEncoder &encoder) const
{
    if (!line.owned) {
        const qsizetype from = m_bomLength + line.start;
        if (run.to != from) {
            AppendRun(bytes, run);
            run.from = from;
        }
        run.to = from + line.length + line.eolUnits * UnitBytes();
        return;
    }
    AppendRun(bytes, run);
    const OwnedLine &owned = m_owned[line.start];
    if (owned.encoded) {
        bytes += owned.Kept();
        bytes += owned.raw;
    } else {
        bytes += EncodeWhole(owned, encoder);
    }
    bytes += owned.eol;
}

QByteArray TIniDocument::EncodeWhole(const OwnedLine &line, QStringEncoder &encoder) const
{
    QByteArray bytes = encoder.encode(line.text);
    if (line.split)
        bytes += encoder.encode(line.value);
    return bytes;
}

void TIniDocument::Settle()
{
    QStringEncoder encoder = PieceEncoder(m_encoding);
    for (OwnedLine &line : m_owned) {
        if (!line.encoded) {
            line.SetRaw(EncodeWhole(line, encoder));
        }
    }
}

bool TIniDocument::SectionHasKeys(QStringView section) const
{
    const qsizetype found = FindSection(section);
    return found >= 0 && m_sections[found].hasKeys;
}

std::optional<QString> TIniDocument::Value(QStringView section, QStringView key) const
{
    const qsizetype found = FindSection(section);
    const std::optional<LineAt> at = found >= 0 ? FindKey(found, key) : std::nullopt;
    if (!at)
        return std::nullopt;
    const Line &line = LineOf(found, *at);
    if (line.owned && m_owned[line.start].split) // checked for NULs as it was given
        return TrimBlanks(m_owned[line.start].value).toString();
    const QStringView text = Text(line);
    return ValueOf(text, *ParseKeyLine(text)).toString();
}

bool TIniDocument::HasKey(QStringView section, QStringView key) const
{
    const qsizetype found = FindSection(section);
    return found >= 0 && FindKey(found, key);
}

void TIniDocument::SetValue(const QString &section, const QString &key, const QString &value)
{
    qsizetype found = FindSection(section);
    if (found >= 0) {
        if (const std::optional<LineAt> at = FindKey(found, key)) {
            if (!ReplaceValue(LineOf(found, *at), value))
                RefuseLineBreak(section, key);
            return;
        }
    }

    RefuseLineBreaks(section, key, value);
    if (found < 0) {
        TerminateLastLine();
        Section added;
        added.first = static_cast<quint32>(LineCount());
        added.added = static_cast<qint32>(m_added.size());
        added.hash = NameHash(section);
        m_added.append(QList<Line>{NewLine(u'[' + section + u']')});
        m_sections.append(added);
        found = m_sections.size() - 1;
        IndexSection(found);
    }

    Section &s = m_sections[found];
    if (s.added < 0) {
        // After the section's last line that is not blank, so the blank lines that
        // separate it from the next section stay where they are.
        quint32 at = s.count;
        while (at > 1 && IsBlankLine(m_lines[s.first + at - 1]))
            --at;
        if (at == s.count)
            Terminate(m_lines[s.first + s.count - 1]);
        s.insertAt = at;
        s.added = static_cast<qint32>(m_added.size());
        m_added.append(QList<Line>());
    }
    const Line line = NewLine(key + u'=' + value);
    m_added[m_sections[found].added].append(line);
    m_sections[found].hasKeys = true;
}

TIniDocument::Line &TIniDocument::LastLine(qsizetype section)
{
    Section &s = m_sections[section];
    if (s.added >= 0 && s.insertAt == s.count)
        return m_added[s.added].last();
    return m_lines[s.first + s.count - 1];
}

void TIniDocument::TerminateLastLine()
{
    for (qsizetype i = m_sections.size() - 1; i >= 0; --i) {
        if (m_sections[i].count > 0 || m_sections[i].added >= 0) {
            Terminate(LastLine(i));
            return;
        }
    }
}

// The file's last line gets a line end before anything is added after it.
void TIniDocument::Terminate(Line &line)
{
    if (line.eolUnits != 0 || (line.owned && !m_owned[line.start].eol.isEmpty()))
        return;
    OwnedLine &owned = Own(line);
    owned.eol = m_newline;
    // A file may end in part of a character (half a UTF-16 unit, the lead byte of
    // a GB18030 or UTF-8 sequence). Kept as it was, it would join the line end
    // into another character, or shift every character after it; such a line
    // is written anew from its text, which holds whole characters only.
    // A decoder each: one may keep part of a character from one call to the next.
    if (!owned.encoded)
        return;
    const QByteArray bytes = owned.Kept().toByteArray() + owned.raw;
    const QString raw = DecodeText(bytes, m_encoding);
    const QString eol = DecodeText(owned.eol, m_encoding);
    if (DecodeText(bytes + owned.eol, m_encoding) != raw + eol)
        owned.encoded = false;
}

TIniDocument::Line TIniDocument::NewLine(const QString &text)
{
    OwnedLine owned;
    owned.text = text;
    owned.eol = m_newline;
    Line line{};
    line.owned = 1;
    line.start = static_cast<quint32>(m_owned.size());
    m_owned.append(std::move(owned));
    return line;
}
