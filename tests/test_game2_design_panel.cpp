#include "Game2DesignPanel.h"
#include "Language.h"
#include "TableWording.h"
#include "Translated.h"
#include "WidgetSupport.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

TGameGenresData Action()
{
    TGameGenresData genre;
    genre.GenresName = u"5"_s;
    genre.Customer = u"青少年,成人"_s;
    genre.Focus = u"3,2,7,6,4,4,10,4"_s;
    genre.Align = u"5,7,12"_s; // the last beyond the slider's end
    genre.Priorities = u"10,40,30,20"_s;
    genre.Unlock = u"1979-08"_s;
    return genre;
}

TEST(Game2DesignPanel, ShowsTheGenresDesignDisplayOnly)
{
    TGame2DesignPanel panel;
    panel.ShowGenre(Action());
    const int focus[] = {3, 2, 7, 6, 4, 4, 10, 4};
    for (int k = 0; k < TGame2DesignPanel::kFocus; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(panel.Focus(k)->value(), focus[k]);
        EXPECT_EQ(panel.Focus(k)->minimum(), 0);
        EXPECT_EQ(panel.Focus(k)->maximum(), 10);
        EXPECT_FALSE(panel.Focus(k)->isEnabled());
        EXPECT_FALSE(panel.Focus(k)->accessibleName().isEmpty());
    }
    const int align[] = {5, 7, 10};
    for (int k = 0; k < TGame2DesignPanel::kAlign; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(panel.Align(k)->value(), align[k]);
        EXPECT_EQ(panel.Align(k)->maximum(), 10);
        EXPECT_FALSE(panel.Align(k)->isEnabled());
    }
    const QString priorities[] = {u"10%"_s, u"40%"_s, u"30%"_s, u"20%"_s};
    for (int k = 0; k < TGame2DesignPanel::kPriorities; ++k)
        EXPECT_EQ(panel.Priority(k)->text(), priorities[k]);
    // Each word whole where the label breaks its lines: joined by U+2060.
    EXPECT_EQ(panel.Groups()->text(), u"青\u2060少\u2060年、成\u2060人"_s);
    EXPECT_EQ(panel.Unlock()->text(), u"1979-08"_s);

    panel.Clear();
    EXPECT_EQ(panel.Focus(6)->value(), 0);
    EXPECT_EQ(panel.Priority(0)->text(), QString());
    EXPECT_EQ(panel.Groups()->text(), QString());
}

TEST(Game2DesignPanel, CaptionsInTheLanguageInUse)
{
    TGame2DesignPanel panel;
    panel.ShowGenre(Action());
    const struct {
        const char *name;
        QString language, focus, align, groups;
    } cases[] = {
        {"Chinese", u"zh_CN"_s, u"萌新上手度"_s, u"核心玩家 ↔ 休闲玩家"_s,
         u"青\u2060少\u2060年、成\u2060人"_s},
        {"English", u"en"_s, u"Beginner friendliness"_s, u"Core players ↔ Casual players"_s,
         u"Teenagers, Adults"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ApplyLanguage(c.language);
        EXPECT_EQ(panel.Focus(2)->accessibleName(), c.focus);
        EXPECT_EQ(panel.Align(0)->accessibleName(), c.align);
        // As a screen reader reads it: the core players' pole first, at 0.
        const QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(panel.Align(0));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->text(QAccessible::Name), c.align);
        EXPECT_EQ(panel.Align(0)->minimum(), 0);
        EXPECT_EQ(panel.Groups()->text(), c.groups);
        bool captioned = false;
        for (const QLabel *label : panel.findChildren<QLabel *>())
            captioned = captioned || label->text() == c.focus;
        EXPECT_TRUE(captioned);
    }
    ApplyLanguage(kSourceLanguage.toString());
}

// Where a label breaks the line of the target groups, it breaks between words:
// never inside "老年", at any width. Without the joiners some width would.
TEST(Game2DesignPanel, AMarketWordIsNeverBrokenOverTwoLines)
{
    const QString plain = u"儿童、青少年、成人、老年、全年龄"_s;
    // How often, over widths from narrow to wide, a line starts inside a word.
    const auto breaksInsideAWord = [](const QString &text) {
        int inside = 0;
        for (int width = 10; width < 300; width += 3) {
            QTextLayout layout(text, QApplication::font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                const int start = line.textStart();
                // A line that starts after a character of a word and not after "、".
                if (start > 0 && text[start - 1] != u'、' && text[start] != u'、')
                    ++inside;
            }
            layout.endLayout();
        }
        return inside;
    };
    EXPECT_GT(breaksInsideAWord(plain), 0) << "the check finds a word broken";
    EXPECT_EQ(breaksInsideAWord(WithWholeMarketWords(plain)), 0);
}

} // namespace
