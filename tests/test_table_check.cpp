/*
 * Holds CheckTable to the exact list of problems it gives for a table. Each case changes one spot
 * of the sound table kSound through Replaced, and Check parses the result and turns the problems
 * into Found records that can be compared and printed. Codes, kinds, subjects, positions and the
 * order of the problems all count, so a change in the order of the checks shows here as well. The
 * last test covers the wording of a problem in two languages.
 */
#include "TableCheck.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// A sound genre, to which each case adds the one fault it is about.
const QByteArray kSound = "[Config]\n"
                          "GenresName=SKI,ARC\n"
                          "ThemesName=Ninja,Pirates\n"
                          "[SKI]\nDisplayName=技巧\nCustomer=全年龄\nMinorGenres=ARC\n"
                          "Scheme=-5,5,0,0,0,0,50,25,$19\nThemes=ninja\n"
                          "[ARC]\nDisplayName=街机\nScheme=0,0,0,0,0,0,0,0,0\n";

struct Found {
    QString code;
    QString kind;
    QString subject;
    // Counts scheme items from 1; it is 0 where the problem is not about a single item.
    int position;

    friend bool operator==(const Found &, const Found &) = default;
    // GoogleTest picks this up by its name and prints readable records when a comparison fails.
    friend void PrintTo(const Found &f, std::ostream *os)
    {
        *os << f.code.toStdString() << ' ' << f.kind.toStdString() << ' ' << f.subject.toStdString()
            << ' ' << f.position;
    }
};

std::vector<Found> Check(const QByteArray &ini)
{
    // The same bytes are read twice: the document answers whether a code has a section with keys,
    // and the table supplies the config to check. Both have to outlive the loop, as the question
    // is asked through a reference to the document.
    const TIniDocument doc = TIniDocument::FromBytes(ini);
    const TTableFromText table(ini);
    std::vector<Found> found;
    for (const TTableProblem &p :
         CheckTable(table.config, [&](const QString &code) { return doc.SectionHasKeys(code); }))
        found.push_back({p.code, ProblemKindName(p.kind), p.subject, p.position});
    return found;
}

QByteArray Replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    // Replaces each occurrence and returns the text unchanged if there is none, so `from` must
    // match kSound to the letter. The nine zeros, for example, occur only in ARC's scheme. The
    // text is a copy, which leaves kSound as it was.
    return text.replace(from, to);
}

TEST(TableCheck, ASoundTableHasNoProblems)
{
    EXPECT_EQ(Check(kSound), std::vector<Found>{});
}

TEST(TableCheck, FindsEachKindOfProblem)
{
    // One fault can bring others with it. MOV without a section also lacks a name and scheme
    // items. A fullwidth comma does not separate, so "0，0" is read as item 1 and the nine items
    // become eight; in the same way "Ninja，Pirates" is one topic, and SKI's ninja is no longer
    // known.
    const struct {
        const char *name;
        QByteArray ini;
        std::vector<Found> found;
    } cases[] = {
        {"duplicate-code, on the later entry only",
         Replaced(kSound, "SKI,ARC\n", "SKI,ARC,ski\n"),
         {{u"ski"_s, u"duplicate-code"_s, u"ski"_s, 0}}},
        {"no-section",
         Replaced(kSound, "SKI,ARC\n", "SKI,ARC,MOV\n"),
         {{u"MOV"_s, u"no-section"_s, u"MOV"_s, 0},
          {u"MOV"_s, u"empty-name"_s, {}, 0},
          {u"MOV"_s, u"scheme-items"_s, u"0"_s, 0}}},
        {"empty-name",
         Replaced(kSound, "DisplayName=街机", "DisplayName= "),
         {{u"ARC"_s, u"empty-name"_s, {}, 0}}},
        {"scheme-items",
         Replaced(kSound, "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0"),
         {{u"ARC"_s, u"scheme-items"_s, u"10"_s, 0}}},
        {"scheme-number",
         Replaced(kSound, "0,0,0,0,0,0,0,0,0", "0,0,0,0,x,0,0,0,0"),
         {{u"ARC"_s, u"scheme-number"_s, u"x"_s, 5}}},
        {"scheme-range",
         Replaced(kSound, "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,-1"),
         {{u"ARC"_s, u"scheme-range"_s, u"-1"_s, 9}}},
        {"fullwidth-comma in a genre",
         Replaced(kSound, "0,0,0,0,0,0,0,0,0", "0，0,0,0,0,0,0,0,0"),
         {{u"ARC"_s, u"scheme-items"_s, u"8"_s, 0},
          {u"ARC"_s, u"scheme-number"_s, u"0，0"_s, 1},
          {u"ARC"_s, u"fullwidth-comma"_s, u"Scheme"_s, 0}}},
        {"fullwidth-comma in the table",
         Replaced(kSound, "Ninja,Pirates", "Ninja，Pirates"),
         {{{}, u"fullwidth-comma"_s, u"ThemesName"_s, 0},
          {u"SKI"_s, u"unknown-topic"_s, u"ninja"_s, 0}}},
        {"unknown-minor",
         Replaced(kSound, "MinorGenres=ARC", "MinorGenres=ARC,,RTS"),
         {{u"SKI"_s, u"unknown-minor"_s, u"RTS"_s, 0}}},
        {"self-minor",
         Replaced(kSound, "MinorGenres=ARC", "MinorGenres=ski"),
         {{u"SKI"_s, u"self-minor"_s, u"ski"_s, 0}}},
        {"unknown-topic",
         Replaced(kSound, "Themes=ninja", "Themes=ninja,Zoo"),
         {{u"SKI"_s, u"unknown-topic"_s, u"Zoo"_s, 0}}},
        {"unknown-market, the text as it stands",
         Replaced(kSound, "Customer=全年龄", "Customer=全年龄，尤其是成年玩家"),
         {{u"SKI"_s, u"unknown-market"_s, u"全年龄，尤其是成年玩家"_s, 0}}},
        {"unknown-market in another script",
         Replaced(kSound, "Customer=全年龄", "Customer=Adults"),
         {{u"SKI"_s, u"unknown-market"_s, u"Adults"_s, 0}}},
        {"no market is no problem", Replaced(kSound, "Customer=全年龄", "Customer="), {}},
        {"no topic is unknown while the table lists none",
         Replaced(kSound, "Ninja,Pirates", ""),
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.ini), c.found);
    }
}

// The markets take the place of the one in kSound in turn; the last puts back the same text.
TEST(TableCheck, EachOfTheGamesMarketsIsSound)
{
    for (const char *market : {"儿童", "青少年", "成人", "老年", "全年龄"}) {
        SCOPED_TRACE(market);
        EXPECT_EQ(Check(Replaced(kSound, "全年龄", market)), std::vector<Found>{});
    }
}

TEST(TableCheck, DetailsReadAsASentence)
{
    const TTableProblem problem{u"ARC"_s, TProblemKind::SchemeRange, u"-1"_s, 9};
    EXPECT_EQ(ProblemDetail(problem), u"设计配方第 9 项 -1 超出滑块的范围"_s);
    // From here on the texts are English, so the Chinese wording has to be checked before this
    // line.
    const TLanguageInUse english(u"en"_s);
    EXPECT_EQ(ProblemDetail(problem), u"item 9 (-1) is outside its slider's range"_s);
}

} // namespace
