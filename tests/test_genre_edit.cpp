/*
 * Checks the rules for editing a genre table without opening a window. A test parses a short INI
 * text into table.config, calls one or more editing functions on it and compares the result.
 * CheckValue and CheckNewCode only judge a proposed text and report a refusal, while
 * SetGenreField, AddGenre, RemoveGenre, MoveGenre, RemoveCode and ApplyFill change the table they
 * are given. The changing functions must keep two views of the same data alike: the comma list in
 * GenresName and the records in GameGenres. The last test needs no table, as it reads the second
 * game's design numbers from a single genre record.
 */
#include "CommaList.h"
#include "Game2Design.h"
#include "GenreEdit.h"
#include "StandardGenres.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// SKI, ARC, BRA, and SKI once more; MOV's section exists but is not listed.
const QByteArray kGenreEditTable = "[Config]\n"
                                   "GenresName=SKI,ARC,BRA,ski\n"
                                   "[SKI]\n"
                                   "DisplayName=滑雪\n"
                                   "[ARC]\n"
                                   "FullName=Arcade\n";

// Each case gives CheckValue a raw text and expects either the normal form to store or a refusal,
// not both. Normalising comes before judging: in " -5，+5, 05,0,-0,0,50，25 ,1" both kinds of comma
// separate, blanks go, and +5, 05 and -0 become 5, 5 and 0, which leaves nine numbers. Items 1 to
// 5 may run from -5 to 5 and items 6 to 9 from 0 to 50, so -6 in third place and 51 in last place
// are both out of range.
TEST(GenreEdit, ValuesAreCheckedAndWrittenInOneForm)
{
    const TTableFromText table(kGenreEditTable);
    const struct {
        const char *name;
        TGenreField field;
        QString value;
        QString written; // when accepted
        std::optional<TRefusalReason> refused;
        // The part of the input that caused the refusal, in the player's own spelling: "Ski" stays
        // "Ski" although the code is SKI. For a wrong item count it holds the number of items
        // found, such as "8", and for a line break it is empty.
        QString item;
    } cases[] = {
        {"a name is trimmed of blanks", TGenreField::DisplayName, u"  技巧\t"_s, u"技巧"_s, {}, {}},
        {"any single-line text",
         TGenreField::Customer,
         u"成人, 老年 = all"_s,
         u"成人, 老年 = all"_s,
         {},
         {}},
        {"an English market is written as the table's word",
         TGenreField::Customer,
         u" children "_s,
         u"儿童"_s,
         {},
         {}},
        {"a Chinese market stays", TGenreField::Customer, u"全年龄"_s, u"全年龄"_s, {}, {}},
        {"a line break is refused",
         TGenreField::FullName,
         u"a\nb"_s,
         {},
         TRefusalReason::LineBreak,
         {}},
        {"a NUL is refused",
         TGenreField::Customer,
         u"a"_s + QChar(0),
         {},
         TRefusalReason::LineBreak,
         {}},
        {"sub-genres as the table spells them",
         TGenreField::MinorGenres,
         u"arc, Bra"_s,
         u"ARC,BRA"_s,
         {},
         {}},
        {"full-width commas separate sub-genres",
         TGenreField::MinorGenres,
         u"ARC，BRA"_s,
         u"ARC,BRA"_s,
         {},
         {}},
        {"an empty list clears", TGenreField::MinorGenres, QString(), QString(), {}, {}},
        {"an unknown sub-genre",
         TGenreField::MinorGenres,
         u"ARC,MOV"_s,
         {},
         TRefusalReason::NotACode,
         u"MOV"_s},
        {"an empty item names no code",
         TGenreField::MinorGenres,
         u"ARC,,BRA"_s,
         {},
         TRefusalReason::NotACode,
         QString()},
        {"the genre itself, in any case",
         TGenreField::MinorGenres,
         u"Ski"_s,
         {},
         TRefusalReason::OwnCode,
         u"Ski"_s},
        {"a repeat, in any case",
         TGenreField::MinorGenres,
         u"ARC,arc"_s,
         {},
         TRefusalReason::Repeated,
         u"arc"_s},
        {"a scheme in plain numbers",
         TGenreField::Scheme,
         u" -5，+5, 05,0,-0,0,50，25 ,1"_s,
         u"-5,5,5,0,0,0,50,25,1"_s,
         {},
         {}},
        {"an empty scheme clears", TGenreField::Scheme, u" "_s, QString(), {}, {}},
        {"eight numbers",
         TGenreField::Scheme,
         u"1,2,3,4,5,6,7,8"_s,
         {},
         TRefusalReason::ItemCount,
         u"8"_s},
        {"ten numbers",
         TGenreField::Scheme,
         u"1,2,3,4,5,6,7,8,9,10"_s,
         {},
         TRefusalReason::ItemCount,
         u"10"_s},
        {"hexadecimal is no plain number",
         TGenreField::Scheme,
         u"1,2,3,4,$5,6,7,8,9"_s,
         {},
         TRefusalReason::NotANumber,
         u"$5"_s},
        {"a fraction",
         TGenreField::Scheme,
         u"1,2,3,4,5,6,7,8,9.5"_s,
         {},
         TRefusalReason::NotANumber,
         u"9.5"_s},
        {"a balance beyond 5",
         TGenreField::Scheme,
         u"1,2,-6,4,5,6,7,8,9"_s,
         {},
         TRefusalReason::OutOfRange,
         u"-6"_s},
        {"a focus below 0",
         TGenreField::Scheme,
         u"1,2,3,4,5,-1,7,8,9"_s,
         {},
         TRefusalReason::OutOfRange,
         u"-1"_s},
        {"a focus beyond 50",
         TGenreField::Scheme,
         u"1,2,3,4,5,6,7,8,51"_s,
         {},
         TRefusalReason::OutOfRange,
         u"51"_s},
        {"a number too long to read",
         TGenreField::Scheme,
         u"1,2,3,4,5,6,7,8,99999999999"_s,
         {},
         TRefusalReason::NotANumber,
         u"99999999999"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 is SKI throughout, which is why "Ski" as a sub-genre is refused as the genre's
        // own code, while "arc, Bra" is accepted and takes the spelling of the table, "ARC,BRA".
        const TCheckedValue checked = CheckValue(table.config, 0, c.field, c.value);
        // Both sides must agree before the refusal is read, because the optional is dereferenced
        // below. A mismatch ends the whole test here instead of reading an empty optional.
        ASSERT_EQ(checked.refusal.has_value(), c.refused.has_value());
        if (c.refused) {
            EXPECT_EQ(checked.refusal->reason, *c.refused);
            EXPECT_EQ(checked.refusal->item, c.item);
            EXPECT_EQ(checked.refusal->field, FieldKey(c.field));
        } else {
            // An accepted empty value means that the field is cleared. QString compares a null and
            // an empty string as equal, so this check does not tell the two apart.
            EXPECT_EQ(checked.value, c.written);
        }
    }
}

TEST(GenreEdit, TheSecondGamesTargetGroupsAreTakenInEitherLanguage)
{
    // Game=2 changes what Customer means: a list of target groups instead of a single market text.
    // With the first game's table "成人, 老年 = all" passes as free text, whereas here each item has
    // to be a known group.
    const TTableFromText table("[Config]\nGame=2\nGenresName=0,1\n");
    const struct {
        const char *name;
        QString value;
        QString written; // empty: refused
    } cases[] = {
        {"English groups as the table's words", u"Adults，Seniors"_s, u"成人,老年"_s},
        {"the two languages mixed", u"儿童,Everyone"_s, u"儿童,全年龄"_s},
        {"a group named twice in two languages", u"Adults,成人"_s, {}},
        {"the game's tag and a short form", u"kid、Teens"_s, u"儿童,青少年"_s},
        {"a word of neither", u"Aliens"_s, {}},
    };
    // Words are translated before repeats are looked for. "Adults,成人" is therefore refused, since
    // both items become 成人, while "kid、Teens" turns into "儿童,青少年", with the enumeration comma
    // accepted as a separator too.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TCheckedValue checked = CheckValue(table.config, 0, TGenreField::Customer, c.value);
        // An empty expected text can stand for a refusal here because no accepted case yields an
        // empty list.
        EXPECT_EQ(checked.refusal.has_value(), c.written.isEmpty());
        if (!checked.refusal) {
            EXPECT_EQ(checked.value, c.written);
        }
    }
}

TEST(GenreEdit, RefusalsNameTheFieldTheItemAndWhereItStands)
{
    // Positions in the messages count from 1, so the 51 at the end of nine numbers is item 9. The
    // second input starts with "%2" because chained QString::arg calls would treat such an
    // inserted text as a placeholder for the next argument and garble the message.
    const TTableFromText table(kGenreEditTable);
    const TCheckedValue range =
        CheckValue(table.config, 0, TGenreField::Scheme, u"1,2,3,4,5,6,7,8,51"_s);
    // An item that itself reads like a placeholder is shown as it stands.
    const TCheckedValue odd =
        CheckValue(table.config, 0, TGenreField::Scheme, u"%2,2,3,4,5,6,7,8,9"_s);
    const struct {
        const char *language;
        QString range, odd;
    } cases[] = {
        {"zh_CN", u"Scheme：第 9 项 51 超出了 0 到 50 的范围"_s, u"Scheme：第 1 项“%2”不是整数"_s},
        {"en", u"Scheme: item 9 (51) is outside 0 to 50"_s,
         u"Scheme: item 1 (\"%2\") is not a whole number"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Both refusals were made before a language was chosen. The wording is produced only in
        // RefusalText, so one stored refusal can be shown in Chinese and in English, and the
        // language object has to be alive during those calls.
        const TLanguageInUse language(QString::fromLatin1(c.language));
        EXPECT_EQ(RefusalText(*range.refusal), c.range);
        EXPECT_EQ(RefusalText(*odd.refusal), c.odd);
    }
}

TEST(GenreEdit, AnEditorKeepsTheUnknownSubGenresTheValueHeld)
{
    // Genre 1 is ARC, and the last argument names unknown codes that its value already held. MOV
    // passes only because it is in that list; the same code without the list is refused as
    // NotACode in the first test. "bra" is still rewritten as BRA.
    const TTableFromText table(kGenreEditTable);
    const TCheckedValue kept =
        CheckValue(table.config, 1, TGenreField::MinorGenres, u"MOV,bra"_s, {u"MOV"_s});
    ASSERT_FALSE(kept.refusal);
    EXPECT_EQ(kept.value, u"MOV,BRA"_s);
}

TEST(GenreEdit, NewCodesMustBeValidAndNew)
{
    // A code must have 1 to 32 characters from ASCII letters, digits, _ and -. It is then compared
    // without regard to letter case: "arc" collides with ARC, and "config" with the [Config]
    // section that holds the table's settings.
    const TTableFromText table(kGenreEditTable);
    const struct {
        const char *name;
        QString code;
        std::optional<TRefusalReason> refused;
    } cases[] = {
        {"letters, digits, _ and -", u"My_Genre-2"_s, {}},
        {"32 characters", QString(32, u'A'), {}},
        {"33 characters", QString(33, u'A'), TRefusalReason::BadCode},
        {"empty", QString(), TRefusalReason::BadCode},
        {"a blank", u"MO V"_s, TRefusalReason::BadCode},
        {"a comma", u"A,B"_s, TRefusalReason::BadCode},
        {"not ASCII", u"冒险"_s, TRefusalReason::BadCode},
        {"a bracket", u"A]"_s, TRefusalReason::BadCode},
        {"already there, in another case", u"arc"_s, TRefusalReason::CodeTaken},
        {"the table's own section", u"config"_s, TRefusalReason::Reserved},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TRefusal> refusal = CheckNewCode(table.config, c.code);
        ASSERT_EQ(refusal.has_value(), c.refused.has_value());
        if (c.refused) {
            EXPECT_EQ(refusal->reason, *c.refused);
        }
    }
}

TEST(GenreEdit, AFieldIsSetOnEveryEntryOfItsCode)
{
    // SKI is listed at 0 and again, as "ski", at 3. Lookups return the later entry, so a write
    // through index 0 has to reach index 3 as well, or a lookup would still see the old value. ARC
    // at index 1 shows that other codes are left alone.
    TTableFromText table(kGenreEditTable);
    ASSERT_EQ(GenreIndexOf(table.config, u"Ski"), 3); // the later entry, as lookups find it
    SetGenreField(table.config, 0, TGenreField::Customer, u"成人"_s);
    EXPECT_EQ(table.config.GameGenres[0].Customer, u"成人"_s);
    EXPECT_EQ(table.config.GameGenres[3].Customer, u"成人"_s);
    EXPECT_EQ(table.config.GameGenres[1].Customer, QString());
}

TEST(GenreEdit, AGenreIsNamedByCodeFirstThenByItsOneNameElseNone)
{
    // ARC's full name is SKI's display name; BRA's full name is MOV's display
    // name; "ski" is SKI named a second time; ß and SS are two codes.
    const TTableFromText table("[Config]\nGenresName=SKI,ARC,BRA,MOV,ski,ß\n"
                               "[SKI]\nDisplayName=技巧\nFullName=Skill Game\n"
                               "[ARC]\nDisplayName=街机\nFullName=技巧\n"
                               "[BRA]\nDisplayName=Brain\nFullName=Puzzle\n"
                               "[MOV]\nDisplayName=Puzzle\nFullName=SKI\n"
                               "[ß]\nDisplayName=Straße\n");
    // The table's indexes are SKI 0, ARC 1, BRA 2, MOV 3, ski 4 and ß 5. A code match wins over
    // names, so "SKI" gives 4 although MOV's full name is also SKI. For names, the two SKI entries
    // count as one genre, so "skill game" gives 4, but 技巧 belongs to both SKI and ARC and gives
    // -1.
    const struct {
        const char *name;
        QString given;
        qsizetype index;
    } cases[] = {
        {"a code, letter case ignored, its later entry", u"Ski"_s, 4},
        {"a code before a full name that is the same text", u"SKI"_s, 4},
        {"a display name, letter case ignored", u"brain"_s, 2},
        {"a full name, of a genre named twice", u"skill game"_s, 4},
        {"a name that two genres have", u"技巧"_s, -1},
        {"a display name and a full name of two genres", u"puzzle"_s, -1},
        {"a name no genre has", u"Racing"_s, -1},
        {"an empty text", QString(), -1},
        {"folding, not upper-casing: ß is not SS", u"STRASSE"_s, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Upper-casing would turn Straße into STRASSE and make the last case match; it must stay
        // without a match.
        EXPECT_EQ(GenreNamed(table.config, c.given), c.index);
    }
    // A code listed twice appears once, at the place and in the spelling of its first entry: SKI,
    // not ski. This is the opposite choice to the lookup, which returns the later index.
    EXPECT_EQ(TableCodes(table.config),
              (QStringList{u"SKI"_s, u"ARC"_s, u"BRA"_s, u"MOV"_s, u"ß"_s}));
}

TEST(GenreEdit, AddingAndRemovingKeepTheCodeListAndTheTableInStep)
{
    TTableFromText table(kGenreEditTable);
    TGameGenresData mov;
    mov.GenresName = u"MOV"_s;
    mov.DisplayName = u"互动电影"_s;
    // The new record goes to the end of both the list text and the records, and the existing "ski"
    // keeps its spelling.
    AddGenre(table.config, mov);
    EXPECT_EQ(table.config.GenresName, u"SKI,ARC,BRA,ski,MOV"_s);
    ASSERT_EQ(table.config.GameGenres.size(), 5);
    EXPECT_EQ(table.config.GameGenres.back(), mov);

    RemoveGenre(table.config, 1);
    EXPECT_EQ(table.config.GenresName, u"SKI,BRA,ski,MOV"_s);
    // The arguments are the old and the new index. After ARC is removed the order is
    // SKI,BRA,ski,MOV, so moving 3 to 0 puts MOV in front and shifts the other three back by one.
    MoveGenre(table.config, 3, 0);
    EXPECT_EQ(table.config.GenresName, u"MOV,SKI,BRA,ski"_s);
    QStringList codes;
    for (const TGameGenresData &genre : table.config.GameGenres)
        codes.append(genre.GenresName);
    EXPECT_EQ(codes, (QStringList{u"MOV"_s, u"SKI"_s, u"BRA"_s, u"ski"_s}));
}

TEST(GenreEdit, ChangesToTheCodeListKeepQuotedCodesWhole)
{
    // The first and third codes contain a blank and a comma, so they survive only while GenresName
    // keeps their quotes. Appending or moving by plain text operations would split "x,y" into two
    // codes and put the list out of step with the records.
    TTableFromText table("[Config]\nGenresName=\"A B\",SKI,\"x,y\"\n[SKI]\nDisplayName=技巧\n");
    // Both helpers capture the table by reference and read it anew on each call, so they can be
    // compared again after each change. One reads the list text, the other the records.
    const auto codes = [&] { return SplitCommaList(table.config.GenresName); };
    const auto entries = [&] {
        QStringList names;
        for (const TGameGenresData &genre : table.config.GameGenres)
            names.append(genre.GenresName);
        return names;
    };
    TGameGenresData added;
    added.GenresName = u"NEW"_s;
    AddGenre(table.config, added);
    EXPECT_EQ(codes(), (QStringList{u"A B"_s, u"SKI"_s, u"x,y"_s, u"NEW"_s}));
    MoveGenre(table.config, 0, 3);
    EXPECT_EQ(codes(), entries());
    RemoveCode(table.config, u"NEW");
    EXPECT_EQ(codes(), (QStringList{u"SKI"_s, u"x,y"_s, u"A B"_s}));
    EXPECT_EQ(codes(), entries());
    // Moving "A B" to the end and removing NEW leaves SKI first. Its display name shows that the
    // whole record moved with the code.
    EXPECT_EQ(table.config.GameGenres[0].DisplayName, u"技巧"_s);

    // A kept sub-genre with a blank reads back as one code.
    const TCheckedValue kept =
        CheckValue(table.config, 0, TGenreField::MinorGenres, u"\"Q R\""_s, {u"Q R"_s});
    ASSERT_FALSE(kept.refusal);
    EXPECT_EQ(SplitCommaList(kept.value), QStringList{u"Q R"_s});
}

TEST(GenreEdit, TheStarterTableFillsOnlyEmptyFieldsOfStandardGenres)
{
    TTableFromText table("[Config]\nGenresName=ADV,MyGenre,ski,SKI\n"
                         "[ADV]\nDisplayName=我的冒险\nScheme=1\n"
                         "[MyGenre]\nFullName=\n");
    // StandardFill only proposes and changes nothing. ADV keeps its own display name and its
    // scheme "1", as any text there counts as filled, MyGenre is no standard genre and yields
    // nothing, and the doubled ski is proposed once, under its first spelling.
    const QList<TFilledField> fill = StandardFill(table.config);
    const QList<TFilledField> expected{
        {u"ADV"_s, TGenreField::FullName, u"Adventure"_s},
        {u"ADV"_s, TGenreField::Customer, u"老年"_s},
        {u"ADV"_s, TGenreField::MinorGenres, u"BRA,RPG,MOV,TPS"_s},
        {u"ski"_s, TGenreField::FullName, u"Skill Game"_s},
        {u"ski"_s, TGenreField::DisplayName, u"技巧"_s},
        {u"ski"_s, TGenreField::Customer, u"成人"_s},
        {u"ski"_s, TGenreField::MinorGenres, u"ARC,BRA,JUM"_s},
        {u"ski"_s, TGenreField::Scheme, u"-4,5,5,5,5,25,25,25,25"_s},
    };
    EXPECT_EQ(fill, expected);

    // The proposals name codes, not indexes, so those for "ski" also reach the entry SKI at index
    // 3. A second StandardFill then finds nothing, which shows that filling can be repeated
    // without harm.
    ApplyFill(table.config, fill);
    EXPECT_EQ(table.config.GameGenres[0].DisplayName, u"我的冒险"_s);
    EXPECT_EQ(table.config.GameGenres[0].Scheme, u"1"_s);
    EXPECT_EQ(table.config.GameGenres[1].FullName, QString());
    EXPECT_EQ(table.config.GameGenres[3].DisplayName, u"技巧"_s);
    EXPECT_TRUE(StandardFill(table.config).isEmpty());
}

TEST(GenreEdit, EveryStarterValuePassesTheRulesOfAFullTable)
{
    // A table without a GenresName line comes up with 16 genres. The full set is needed here,
    // because a starter value may list sub-genres that a shorter table would not know.
    TTableFromText table("[Config]\n");
    ASSERT_EQ(table.config.GameGenres.size(), 16);
    for (qsizetype genre = 0; genre < table.config.GameGenres.size(); ++genre) {
        const QString &code = table.config.GameGenres[genre].GenresName;
        SCOPED_TRACE(code.toStdString());
        const TStandardGenre *standard = FindStandardGenre(code);
        ASSERT_NE(standard, nullptr);
        for (const auto &[field, value] :
             {std::pair{TGenreField::MinorGenres, standard->minorGenres},
              std::pair{TGenreField::Scheme, standard->scheme}}) {
            const TCheckedValue checked = CheckValue(table.config, genre, field, value.toString());
            EXPECT_FALSE(checked.refusal);
            // Being accepted is not enough: the starter text must already be in the normal form,
            // so that checking it gives back the same characters.
            EXPECT_EQ(checked.value, value.toString());
        }
    }
}

} // namespace

namespace {

// Reading for display is lenient where editing is strict. Whatever the number of items, the arrays
// come back full: "5, 12,x" becomes 5, 10 and 0, and the two given priorities are followed by two
// zeros.
TEST(Game2Design, ValuesAsThePanelShowsThem)
{
    TGameGenresData genre;
    genre.Focus = u"3,2,7,6,4,4,10,4"_s;
    genre.Align = u"5, 12,x"_s;
    genre.Priorities = u"10,40"_s;
    genre.Customer = u"青少年,成人"_s;
    genre.Unlock = u"1979-08"_s;
    const TGame2Design design = ReadGame2Design(genre);
    EXPECT_EQ(design.focus, (std::array<int, 8>{3, 2, 7, 6, 4, 4, 10, 4}));
    EXPECT_EQ(design.align, (std::array<int, 3>{5, 10, 0}));          // clamped; no number is 0
    EXPECT_EQ(design.priorities, (std::array<int, 4>{10, 40, 0, 0})); // missing items are 0
    EXPECT_EQ(design.groups, (QStringList{u"青少年"_s, u"成人"_s}));
    EXPECT_EQ(design.unlock, u"1979-08"_s);
}

} // namespace
