/*
 * Checks what is entered for a genre, brings it into the form the table stores and changes the
 * table. The check functions alter nothing: they return the text to store or a refusal, which
 * RefusalText puts into words, and the functions that store a value do not check it again. Keys,
 * kinds and ranges come from the rows of one table, reached through the field's enumerator. Genres
 * are addressed by index, which holds only until one is removed or moved, and the comma list of
 * codes is changed in step with the entries.
 */
#include "GenreEdit.h"

#include "CommaList.h"
#include "DesignPanel.h"
#include "GenreCode.h"
#include "Language.h"
#include "Markets.h"
#include "Scheme.h"
#include "SettingsFile.h"
#include "StandardGenres.h"
#include "Wording.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// The refusal text for a bad code spells this number out, so the two must change together.
constexpr qsizetype kMaxCodeLength = 32;

// The editor's fields are rows of the table of fields: the descriptive ones
// first, in the table's order, and the second game's design after Themes.
constexpr std::size_t kFirstDesignRow = 6;
// Both enumerations are cast straight to row offsets, so a row moved without its enumerator would
// make every access by that enumerator reach another field. Comparing the rows of Scheme, Focus
// and Unlock stops the build when the runs shift.
static_assert(
    kGenreKeyTable[static_cast<std::size_t>(TGenreField::Scheme)].field == &TGameGenresData::Scheme
        && kGenreKeyTable[kFirstDesignRow].field == &TGameGenresData::Focus
        && kGenreKeyTable[kFirstDesignRow + static_cast<std::size_t>(TDesignField::Unlock)].field
               == &TGameGenresData::Unlock,
    "TGenreField and TDesignField name rows of the table of fields");

const TGenreKey &KeyOf(TGenreField field)
{
    return GenreKeys()[static_cast<std::size_t>(field)];
}

const TGenreKey &DesignKeyOf(TDesignField field)
{
    return GenreKeys()[kFirstDesignRow + static_cast<std::size_t>(field)];
}

QStringView StandardValue(const TStandardGenre &standard, TGenreField field)
{
    // There is no default label, so that a compiler can warn when a new field has no case; Scheme
    // leaves the switch for the return below, which gives every path a value.
    switch (field) {
    case TGenreField::FullName:
        return standard.fullName;
    case TGenreField::DisplayName:
        return standard.displayName;
    case TGenreField::Customer:
        return standard.customer;
    case TGenreField::MinorGenres:
        return standard.minorGenres;
    case TGenreField::Scheme:
        break;
    }
    return standard.scheme;
}

// The value of a refused check is empty, just as that of a cleared field is, so a caller has to
// look at the refusal before it stores the value.
TCheckedValue Refused(TRefusal refusal)
{
    return {{}, std::move(refusal)};
}

// An unlock month as the table writes it, YYYY-MM; a month of one digit is taken.
std::optional<QString> MonthWritten(QStringView text)
{
    // Four characters before the dash and one or two after it: "1979-8" has 6 and "1979-08" has 7.
    const qsizetype dash = text.indexOf(u'-');
    if (dash != 4 || text.size() < 6 || text.size() > 7)
        return std::nullopt;
    const QStringView year = text.first(4);
    const QStringView month = text.sliced(5);
    // Only 0 to 9 count, so that a sign is refused here before toInt would accept it: "1979-+8"
    // fails.
    const auto digits = [](QStringView part) {
        return std::all_of(part.begin(), part.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (!digits(year) || !digits(month))
        return std::nullopt;
    const int m = month.toInt();
    if (m < 1 || m > 12)
        return std::nullopt;
    // The month is padded to two digits, so "1979-8" is stored as "1979-08".
    return u"%1-%2"_s.arg(year).arg(m, 2, 10, QChar(u'0'));
}

// Resolves each item to a genre of the table and refuses the whole value at the first item that
// fails, so nothing is stored in part.
TCheckedValue CheckMinorGenres(const TGameConfig &config, qsizetype genre, const QString &value,
                               const QStringList &keptCodes)
{
    const QString field = FieldKey(TGenreField::MinorGenres);
    QStringList written;
    for (const QString &item : ListValueItems(value)) {
        if (HoldsItem(written, item))
            return Refused({TRefusalReason::Repeated, field, item});
        // The second game's codes are bare numbers: its genres are taken by name too.
        const qsizetype at =
            GameOf(config) == TGame::Second ? GenreNamed(config, item) : GenreIndexOf(config, item);
        // Compared by code and not by index, since a code named twice in the table has two entries
        // that are the same genre.
        if (at >= 0
            && SameCode(config.GameGenres[at].GenresName, config.GameGenres[genre].GenresName))
            return Refused({TRefusalReason::OwnCode, field, item});
        // What is stored is the code as the table writes it, not the item as typed. An item that
        // the table lacks passes only if the caller lists it in keptCodes, and then stays as
        // typed.
        if (at >= 0)
            written.append(config.GameGenres[at].GenresName);
        else if (HoldsItem(keptCodes, item))
            written.append(item);
        else
            return Refused({TRefusalReason::NotACode, field, item});
    }
    return {JoinQuotedCommaList(written), std::nullopt};
}

// The second game's target groups: each one of the five markets, once.
TCheckedValue CheckGroups(const QString &value)
{
    const QString field = FieldKey(TGenreField::Customer);
    QStringList written;
    for (const QString &named : ListValueItems(value)) {
        // Brought into the table's writing before the tests below, so that one market entered
        // under two of its names is found as a repetition.
        const QString item = TableMarket(named);
        if (!IsGameMarket(item))
            return Refused({TRefusalReason::NotAGroup, field, item});
        if (written.contains(item))
            return Refused({TRefusalReason::Repeated, field, item});
        written.append(item);
    }
    return {JoinCommaList(written), std::nullopt};
}

TCheckedValue CheckScheme(const QString &value)
{
    const QString field = FieldKey(TGenreField::Scheme);
    const QStringList items = ListValueItems(value);
    // An empty list is no error: it clears the scheme. Any other list needs all nine numbers.
    if (items.isEmpty())
        return {};
    if (items.size() != IDesignPanel::kSliders)
        return Refused({TRefusalReason::ItemCount, field, QString::number(items.size())});
    QStringList written;
    for (int k = 1; k <= IDesignPanel::kSliders; ++k) {
        const QString &item = items[k - 1];
        const std::optional<int> number = FieldNumber(item);
        if (!number)
            return Refused({TRefusalReason::NotANumber, field, item, k});
        // The range depends on the position: 20 is refused as the third item, a balance slider
        // from -5 to 5, but passes as the seventh, a focus slider from 0 to 50.
        const TSliderRange range = SliderRange(k);
        if (*number < range.min || *number > range.max)
            return Refused({TRefusalReason::OutOfRange, field, item, k, range.min, range.max});
        // Written anew from the number, so that a plus sign or leading zeros do not reach the
        // table.
        written.append(QString::number(*number));
    }
    return {JoinCommaList(written), std::nullopt};
}

} // namespace

QString FieldKey(TGenreField field)
{
    return KeyOf(field).key.toString();
}

std::optional<TGenreField> FieldNamed(QStringView name)
{
    for (const TGenreField field : kGenreFields) {
        if (SameItem(KeyOf(field).key, name))
            return field;
    }
    return std::nullopt;
}

// The row's pointer to member picks the text, so a field's key, kind and storage cannot name
// different fields.
QString &FieldOf(TGameGenresData &genre, TGenreField field)
{
    return genre.*KeyOf(field).field;
}

const QString &FieldOf(const TGameGenresData &genre, TGenreField field)
{
    return genre.*KeyOf(field).field;
}

// The reason's value is the index into the texts, so they must stand in the order of the
// enumerators. ItemsNeeded passes the wanted count in the place of the range's minimum: for three
// items where four are needed, %2 is 3 and %4 is 4. The 9 sliders and the sum of 100 are written
// out in their texts and do not follow the constants or the table.
QString RefusalText(const TRefusal &refusal)
{
    // %1 the field, %2 the item, %3 the position, %4 and %5 the range.
    static constexpr TTextsFor<TRefusalReason> kTexts = TextsFor<TRefusalReason>(
        QT_TRANSLATE_NOOP("Refusal", "%1：不能包含换行符或空字符"),
        QT_TRANSLATE_NOOP("Refusal", "%1：“%2”不是类型表中的代码"),
        QT_TRANSLATE_NOOP("Refusal", "%1：“%2”是这个类型自己"),
        QT_TRANSLATE_NOOP("Refusal", "%1：“%2”出现了两次"),
        QT_TRANSLATE_NOOP("Refusal", "%1：需要 9 个数字，而不是 %2 个"),
        QT_TRANSLATE_NOOP("Refusal", "%1：第 %3 项“%2”不是整数"),
        QT_TRANSLATE_NOOP("Refusal", "%1：第 %3 项 %2 超出了 %4 到 %5 的范围"),
        QT_TRANSLATE_NOOP(
            "Refusal", "%1：“%2”不是有效的类型代码，只能由 1 到 32 个英文字母、数字、“_”或“-”组成"),
        QT_TRANSLATE_NOOP("Refusal", "%1：类型表中已经有“%2”"),
        QT_TRANSLATE_NOOP("Refusal", "%1：“%2”是配置文件中类型表本身的节名 [Config]"),
        QT_TRANSLATE_NOOP("Refusal", "%1：需要 %4 个数字，而不是 %2 个"),
        QT_TRANSLATE_NOOP("Refusal", "%1：各项之和应为 100，而不是 %2"),
        QT_TRANSLATE_NOOP("Refusal", "%1：“%2”不是“年-月”形式的月份，例如 1979-08"),
        QT_TRANSLATE_NOOP(
            "Refusal", "%1：“%2”不是游戏中的五种目标群体之一（儿童、青少年、成人、老年、全年龄）"));
    return FillIn(
        QCoreApplication::translate("Refusal", kTexts[static_cast<std::size_t>(refusal.reason)]),
        {refusal.field, refusal.item, QString::number(refusal.position),
         QString::number(refusal.min), QString::number(refusal.max)});
}

TCheckedValue CheckValue(const TGameConfig &config, qsizetype genre, TGenreField field,
                         const QString &value, const QStringList &keptCodes)
{
    // Tested before anything else, so that it holds for every kind of field, the free texts
    // included.
    if (!FitsOnOneLine(value))
        return Refused({TRefusalReason::LineBreak, FieldKey(field), {}});
    switch (KeyOf(field).kind) {
    case TFieldKind::Codes:
        return CheckMinorGenres(config, genre, value, keptCodes);
    case TFieldKind::Scheme:
        return CheckScheme(value);
    case TFieldKind::Market:
        // The second game takes a list made up of known markets only. The first takes a single
        // text, where a market that TableMarket does not know is kept, trimmed, instead of
        // refused.
        if (GameOf(config) == TGame::Second)
            return CheckGroups(value);
        return {TableMarket(TrimBlanks(value).toString()), std::nullopt};
    default:
        break;
    }
    return {TrimBlanks(value).toString(), std::nullopt};
}

// Accepts an optional sign followed by the digits 0 to 9 and leaves the conversion to
// ParseSchemeNumber. "-3" and "+3" get that far; "1.5", "3a" and an empty item do not.
std::optional<int> FieldNumber(QStringView item)
{
    const QStringView digits =
        item.startsWith(u'+') || item.startsWith(u'-') ? item.sliced(1) : item;
    // A sign on its own leaves nothing after it. The test for empty is needed because all_of is
    // true for an empty range.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        }))
        return std::nullopt;
    return ParseSchemeNumber(item);
}

TDesignItems DesignItems(TDesignField field)
{
    const TGenreKey &key = DesignKeyOf(field);
    return {key.items, key.min, key.max};
}

QString DesignFieldKey(TDesignField field)
{
    return DesignKeyOf(field).key.toString();
}

std::optional<TDesignField> DesignFieldNamed(QStringView name)
{
    for (const TDesignField field : kDesignFields) {
        if (SameItem(DesignKeyOf(field).key, name))
            return field;
    }
    return std::nullopt;
}

QString &DesignFieldOf(TGameGenresData &genre, TDesignField field)
{
    return genre.*DesignKeyOf(field).field;
}

const QString &DesignFieldOf(const TGameGenresData &genre, TDesignField field)
{
    return genre.*DesignKeyOf(field).field;
}

// Works from the field's row alone: a month is handled first, and the rest are lists of numbers,
// tested for their count, then each number, then the sum. The first failure decides which refusal
// is given.
TCheckedValue CheckDesignValue(TDesignField field, const QString &value)
{
    const QString key = DesignFieldKey(field);
    if (!FitsOnOneLine(value))
        return Refused({TRefusalReason::LineBreak, key, {}});
    if (DesignKeyOf(field).kind == TFieldKind::Month) {
        const QStringView month = TrimBlanks(value);
        // An empty month clears the field, as an empty list does further down.
        if (month.isEmpty())
            return {};
        const std::optional<QString> written = MonthWritten(month);
        if (!written)
            return Refused({TRefusalReason::NotAMonth, key, month.toString()});
        return {*written, std::nullopt};
    }
    const QStringList items = ListValueItems(value);
    if (items.isEmpty())
        return {};
    const TDesignItems expected = DesignItems(field);
    // The count is tested before the loop, which indexes items up to expected.count.
    if (items.size() != expected.count)
        return Refused(
            {TRefusalReason::ItemsNeeded, key, QString::number(items.size()), 0, expected.count});
    QStringList written;
    int sum = 0;
    for (int k = 1; k <= expected.count; ++k) {
        const QString &item = items[k - 1];
        const std::optional<int> number = FieldNumber(item);
        if (!number)
            return Refused({TRefusalReason::NotANumber, key, item, k});
        if (*number < expected.min || *number > expected.max)
            return Refused({TRefusalReason::OutOfRange, key, item, k, expected.min, expected.max});
        sum += *number;
        written.append(QString::number(*number));
    }
    // A sum of 0 in the row means that none is required. Where it is 100, the items 40, 30, 20, 10
    // pass, while 40, 30, 20, 20 are refused with 110.
    if (DesignKeyOf(field).sum != 0 && sum != DesignKeyOf(field).sum)
        return Refused({TRefusalReason::PrioritySum, key, QString::number(sum)});
    return {JoinCommaList(written), std::nullopt};
}

// Sets the field in each entry whose code names the same section as the given genre's, so that
// entries sharing a section do not end up with different values for one key.
void SetDesignField(TGameConfig &config, qsizetype genre, TDesignField field, const QString &value)
{
    const QString code = config.GameGenres[genre].GenresName;
    for (TGameGenresData &entry : config.GameGenres) {
        if (SameSection(entry.GenresName, code))
            DesignFieldOf(entry, field) = value;
    }
}

// The text is taken by value because its separators are replaced in place: "A，B、C" becomes "A,B,C"
// and splits into three items.
QStringList ListValueItems(QString value)
{
    // A Chinese input method's comma, and the enumeration comma that the window
    // itself lists target groups with.
    value.replace(u'，', u',').replace(u'、', u',');
    return SplitCommaList(value);
}

// Built once, in the order of kMarketTexts. MarketName and TableMarket use an index into one as an
// index into the other, so the order must stay the same.
const QStringList &GameMarkets()
{
    static const QStringList markets = [] {
        QStringList names;
        for (const char *market : kMarketTexts)
            names.append(QString::fromUtf8(market));
        return names;
    }();
    return markets;
}

// The market must be written exactly as the table writes it to be found; any other text comes back
// unchanged. The translation is looked up by the source text, which is why the index leads back to
// kMarketTexts.
QString MarketName(const QString &market)
{
    const qsizetype known = GameMarkets().indexOf(market);
    return known < 0 ? market : QCoreApplication::translate("Market", kMarketTexts[known]);
}

QStringList MarketNamesOf(const QString &value)
{
    QStringList names;
    for (const QString &market : ListValueItems(value))
        names.append(MarketName(market));
    return names;
}

// The reverse of MarketName, for any interface language: tries each market's tag, short form and
// translations, and the first market that matches wins. A text that matches none is returned as
// given, blanks included, so a caller that needs a real market must ask IsGameMarket afterwards.
QString TableMarket(const QString &market)
{
    const QStringView trimmed = TrimBlanks(market);
    for (qsizetype i = 0; i < qsizetype(std::size(kMarketTexts)); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A market without a short form has an empty one here, which would otherwise match an
        // empty text.
        if (SameItem(kMarketTags[at], trimmed)
            || (!kMarketShortForms[at].isEmpty() && SameItem(kMarketShortForms[at], trimmed)))
            return GameMarkets()[i];
        // All interface languages are tried, not just the current one, so a name entered in
        // another language is still recognised.
        for (const QString &language : InterfaceLanguages()) {
            if (SameItem(TextIn(language, "Market", kMarketTexts[i]), trimmed))
                return GameMarkets()[i];
        }
    }
    return market;
}

bool IsGameMarket(QStringView market)
{
    return GameMarkets().contains(market);
}

bool IsValidCode(QStringView code)
{
    if (code.isEmpty() || code.size() > kMaxCodeLength)
        return false;
    // Limited to these ASCII characters because a code is both an item of a comma list and a
    // section name: commas, quotes, blanks and brackets would be read as part of the syntax.
    return std::all_of(code.begin(), code.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
               || c == u'_' || c == u'-';
    });
}

std::optional<TRefusal> CheckNewCode(const TGameConfig &config, const QString &code)
{
    const QString field = kGenresNameKey.toString();
    if (!IsValidCode(code))
        return TRefusal{TRefusalReason::BadCode, field, code};
    if (GenreIndexOf(config, code) >= 0)
        return TRefusal{TRefusalReason::CodeTaken, field, code};
    // Its keys would go into the table's own section.
    if (SameSection(code, kConfigSection))
        return TRefusal{TRefusalReason::Reserved, field, code};
    return std::nullopt;
}

// Searched from the end, so that a code named twice gives its last entry; -1 if there is none.
qsizetype GenreIndexOf(const TGameConfig &config, QStringView code)
{
    for (qsizetype i = config.GameGenres.size() - 1; i >= 0; --i) {
        if (SameCode(config.GameGenres[i].GenresName, code))
            return i;
    }
    return -1;
}

// Looks for a code first, then for a display or full name. A code therefore wins over another
// genre's equal name, and a name shared by different genres finds none.
qsizetype GenreNamed(const TGameConfig &config, QStringView name)
{
    // An empty name stops here, since it would match any genre whose display or full name is
    // empty.
    if (const qsizetype byCode = GenreIndexOf(config, name); byCode >= 0 || name.isEmpty())
        return byCode;
    qsizetype found = -1;
    for (const TGameGenresData &genre : config.GameGenres) {
        if (!SameCode(genre.DisplayName, name) && !SameCode(genre.FullName, name))
            continue;
        // The entries of a code named twice are one genre, which the later stands for.
        const qsizetype index = GenreIndexOf(config, genre.GenresName);
        // If the entries at 2 and 5 have different codes but the same display name, the second
        // match gives -1 instead of picking one of them.
        if (found >= 0 && found != index)
            return -1;
        found = index;
    }
    return found;
}

// Each code once, at the place and in the writing of its first entry.
QStringList TableCodes(const TGameConfig &config)
{
    QStringList codes;
    QSet<QString> seen;
    for (const TGameGenresData &genre : config.GameGenres) {
        const QString key = CodeKey(genre.GenresName);
        if (!seen.contains(key)) {
            seen.insert(key);
            codes.append(genre.GenresName);
        }
    }
    return codes;
}

// Like SetDesignField, reaches all entries that share the genre's section. The value is stored as
// it stands, so it should be what CheckValue returned.
void SetGenreField(TGameConfig &config, qsizetype genre, TGenreField field, const QString &value)
{
    const QString code = config.GameGenres[genre].GenresName;
    for (TGameGenresData &entry : config.GameGenres) {
        if (SameSection(entry.GenresName, code))
            FieldOf(entry, field) = value;
    }
}

// Item i of the code list names entry i of GameGenres, so both are appended to together. The code
// is not tested here: CheckNewCode has to come first.
void AddGenre(TGameConfig &config, const TGameGenresData &genre)
{
    QStringList codes = SplitCommaList(config.GenresName);
    codes.append(genre.GenresName);
    config.GenresName = JoinQuotedCommaList(codes);
    config.GameGenres.append(genre);
}

// The same index is removed from both lists, which must be of equal length and hold it.
void RemoveGenre(TGameConfig &config, qsizetype genre)
{
    QStringList codes = SplitCommaList(config.GenresName);
    codes.removeAt(genre);
    config.GenresName = JoinQuotedCommaList(codes);
    config.GameGenres.removeAt(genre);
}

// Searches again after each removal, because the indexes behind it have shifted, until no entry
// has the code. The view must not point into the text of an entry, which may be gone by the next
// search.
void RemoveCode(TGameConfig &config, QStringView code)
{
    for (qsizetype at = GenreIndexOf(config, code); at >= 0; at = GenreIndexOf(config, code))
        RemoveGenre(config, at);
}

// `to` is the index the genre has afterwards: moving 0 to 2 in A, B, C gives B, C, A.
void MoveGenre(TGameConfig &config, qsizetype from, qsizetype to)
{
    QStringList codes = SplitCommaList(config.GenresName);
    codes.move(from, to);
    config.GenresName = JoinQuotedCommaList(codes);
    config.GameGenres.move(from, to);
}

// Gives a text only for a key that is known and not a field of this table's game; an unknown key
// yields nothing, so the caller has to report that itself.
std::optional<QString> OtherGameFieldText(const TGameConfig &config, QStringView key)
{
    const TGenreKey *field = GenreKeyNamed(key);
    const TGame game = GameOf(config);
    if (!field || field->BelongsTo(game))
        return std::nullopt;
    const char *text =
        game == TGame::Second
            ? QT_TRANSLATE_NOOP("Refusal", "%1 是第一代游戏（MadGamesTycoon）的字段，"
                                           "这个类型表是第二代游戏（MadGamesTycoon 2）的")
            : QT_TRANSLATE_NOOP("Refusal", "%1 是第二代游戏（MadGamesTycoon 2）的字段，"
                                           "这个类型表是第一代游戏（MadGamesTycoon）的");
    return QCoreApplication::translate("Refusal", text).arg(field->key);
}

QString StandardIsFirstGameText()
{
    return QCoreApplication::translate(
        "Refusal", "标准类型资料是第一代游戏的，不能填入第二代游戏（MadGamesTycoon 2）的类型表");
}

// Only lists what could be filled in, so that it can be shown before ApplyFill changes the table.
// Genres without standard data are passed over, and a field that already holds a text is not
// listed.
QList<TFilledField> StandardFill(const TGameConfig &config)
{
    QList<TFilledField> fill;
    QSet<QString> seen; // a code named twice is one genre, filled once
    for (const TGameGenresData &genre : config.GameGenres) {
        const TStandardGenre *standard = FindStandardGenre(genre.GenresName);
        const QString key = CodeKey(genre.GenresName);
        if (!standard || seen.contains(key))
            continue;
        seen.insert(key);
        for (const TGenreField field : kGenreFields) {
            if (FieldOf(genre, field).isEmpty())
                fill.append({genre.GenresName, field, StandardValue(*standard, field).toString()});
        }
    }
    return fill;
}

// The fill names genres by code, so each is looked up afresh. Every code must still be in the
// table, since SetGenreField uses the index without testing for -1.
void ApplyFill(TGameConfig &config, const QList<TFilledField> &fill)
{
    for (const TFilledField &filled : fill)
        SetGenreField(config, GenreIndexOf(config, filled.code), filled.field, filled.value);
}
