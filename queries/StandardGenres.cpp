/*
 * Keeps a fixed table of sixteen genres and finds an entry by its code with a linear search. The
 * table is a compile-time constant whose views point at string literals, so a pointer handed out
 * stays valid for the whole run and is not to be freed. The sub-genres and the scheme are kept as
 * comma-separated text, to be split by whoever uses them. Each scheme has nine items, of which the
 * last four add up to 100. The sub-genre lists need not agree with each other: STR names RPG, but
 * RPG does not name STR.
 */
#include "StandardGenres.h"

#include "GenreCode.h"

#include "CommaList.h"

#include <algorithm>
#include <array>

namespace {

// From the game's wiki genre list and a widely used guide's table of ideal
// settings (2016-2017). Where the two differ (ADV's last two balance values),
// the wiki's order is kept.
constexpr std::array<TStandardGenre, 16> kStandardGenres{{
    {u"SKI", u"Skill Game", u"技巧", u"成人", u"ARC,BRA,JUM", u"-4,5,5,5,5,25,25,25,25"},
    {u"ARC", u"Arcade", u"街机", u"青少年", u"SKI,BRA,JUM,SPO,KAM,EGO,TPS",
     u"2,3,-2,2,3,25,25,25,25"},
    {u"BRA", u"Puzzle", u"益智", u"老年", u"SKI,ARC,JUM", u"-5,5,5,-5,2,25,25,25,25"},
    {u"JUM", u"Platformer", u"平台跳跃", u"青少年", u"SKI,ARC,BRA,RPG,EGO,TPS",
     u"0,0,-1,1,0,25,25,25,25"},
    {u"RPG", u"Role-Playing Game", u"角色扮演", u"成人", u"JUM,SPO,ADV,EGO,TPS",
     u"-1,-3,-5,-2,-5,25,25,25,25"},
    {u"ADV", u"Adventure", u"冒险", u"老年", u"BRA,RPG,MOV,TPS", u"-1,-5,-5,2,-3,25,25,25,25"},
    {u"STR", u"Strategy", u"策略", u"成人", u"RPG,BUI,RTS", u"-2,5,5,-5,-2,25,25,25,25"},
    {u"SPO", u"Sports Game", u"体育", u"成人", u"SKI,ARC,KAM,TPS", u"3,5,4,3,0,25,25,25,25"},
    {u"KAM", u"Fighting Game", u"格斗", u"青少年", u"ARC,JUM,SPO", u"2,4,4,4,0,25,25,25,25"},
    {u"SIM", u"Simulation", u"模拟", u"成人", u"ARC,SPO,KAM,EGO,TPS", u"5,5,3,-2,-5,25,25,25,25"},
    {u"WIS", u"Economic Simulation", u"经营模拟", u"老年", u"SPO,BUI,STR,RTS",
     u"-1,5,5,-5,-5,25,25,25,25"},
    {u"BUI", u"Building Game", u"建造", u"老年", u"WIS,RTS,STR", u"-2,5,5,-5,-4,25,25,25,25"},
    {u"RTS", u"Real-Time Strategy", u"即时战略", u"成人", u"ARC,BUI,WIS,STR",
     u"0,0,0,-1,-2,25,25,25,25"},
    {u"EGO", u"First-Person Shooter", u"第一人称射击", u"成人", u"ARC,KAM,JUM,RPG,SIM,SPO,TPS",
     u"5,2,-3,3,-3,25,25,25,25"},
    {u"TPS", u"Third-Person Shooter", u"第三人称射击", u"成人", u"ARC,KAM,EGO,JUM,RPG,SKI,SIM,SPO",
     u"4,2,-3,4,-3,25,25,25,25"},
    {u"MOV", u"Interactive Movie", u"互动电影", u"成人", u"ADV,BRA,SKI",
     u"5,-5,-5,5,3,25,25,25,25"},
}};

} // namespace

const TStandardGenre *FindStandardGenre(QStringView code)
{
    // Compared with SameCode rather than ==, so that a code matches here by the same rule as
    // elsewhere.
    const auto found =
        std::find_if(kStandardGenres.begin(), kStandardGenres.end(),
                     [&](const TStandardGenre &g) { return SameCode(g.code, code); });
    // The iterator of a std::array need not be a plain pointer, hence the &* to make one; the end
    // must be ruled out first, as it cannot be dereferenced.
    return found == kStandardGenres.end() ? nullptr : &*found;
}
