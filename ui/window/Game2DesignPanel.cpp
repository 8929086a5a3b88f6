/*
 * Shows the recommended design of one genre of the second game as sliders, numbers and labels. The
 * constructor builds the rows once, and ShowGenre fills them from what ReadGame2Design makes of a
 * genre. Numbers go straight into their controls, while the groups, the unlock date and the locked
 * state are kept in members, so that ShowTexts can write them again in another language without
 * the genre. ShowTexts ends in NameValues, which builds the names for screen readers from the
 * texts then shown.
 */
#include "Game2DesignPanel.h"

#include "Controls.h"
#include "DesignSlider.h"
#include "Game2Captions.h"
#include "Game2Design.h"
#include "GenreEdit.h"
#include "Language.h"
#include "TableWording.h"
#include "Translated.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TGame2DesignPanel::TGame2DesignPanel(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(u"grpDesign2"_s);
    // Compact, so that the window needs no scrolling on a screen of 1280 by 800:
    // the sliders close together, the four priorities two by two.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    auto *facts = new QFormLayout;
    facts->setVerticalSpacing(0);
    auto *groupsCaption = new QLabel(this);
    auto *unlockCaption = new QLabel(this);
    m_groups = Named(new QLabel(this), u"lblGroups"_s);
    m_groups->setWordWrap(true);
    m_unlock = Named(new QLabel(this), u"lblUnlock"_s);
    facts->addRow(groupsCaption, m_groups);
    facts->addRow(unlockCaption, m_unlock);
    layout->addLayout(facts);
    // The three calls add their boxes to layout() in the order they appear from top to bottom, so
    // the layout must exist by now. They also come before the closure below is registered: it
    // reaches m_priorities through ShowTexts and NameValues, and those pointers are set in
    // BuildPriorities.
    BuildFocus();
    BuildAlign();
    BuildPriorities();
    layout->addStretch(1);
    // Untitled: it stands in the design group, whose title says what it is.
    Translated(this, [this, groupsCaption, unlockCaption] {
        groupsCaption->setText(GroupsCaption());
        unlockCaption->setText(DesignFieldCaption(TDesignField::Unlock));
        ShowTexts();
    });
}

void TGame2DesignPanel::BuildFocus()
{
    auto *box = Named(new QGroupBox(this), u"grpFocus"_s);
    auto *grid = new QGridLayout(box);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setColumnStretch(1, 1);
    // The closure below takes a copy of this array of pointers; the labels belong to box, which is
    // also the object given to Translated.
    std::array<QLabel *, kFocus> captions{};
    for (int k = 0; k < kFocus; ++k) {
        const auto at = static_cast<std::size_t>(k);
        captions[at] = new QLabel(box);
        m_focus[at] = Named(new TDesignSlider(0, 10, 1, box), u"sldFocus%1"_s.arg(k));
        m_focusValues[at] = Named(new QLabel(u"0"_s, box), u"lblFocus%1"_s.arg(k));
        grid->addWidget(captions[at], k, 0);
        grid->addWidget(m_focus[at], k, 1);
        grid->addWidget(m_focusValues[at], k, 2);
    }
    layout()->addWidget(box);
    Translated(box, [this, box, captions] {
        box->setTitle(DesignFieldCaption(TDesignField::Focus));
        for (std::size_t k = 0; k < captions.size(); ++k) {
            captions[k]->setText(Game2Caption(kGame2FocusCaptions[k]));
            // The caption is a separate label with no tie to the slider, so the slider gets the
            // same words as its own name, renewed with the language.
            m_focus[k]->setAccessibleName(Game2Caption(kGame2FocusCaptions[k]));
        }
    });
}

void TGame2DesignPanel::BuildAlign()
{
    auto *box = Named(new QGroupBox(this), u"grpAlign"_s);
    auto *grid = new QGridLayout(box);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setColumnStretch(1, 1);
    std::array<std::array<QLabel *, 2>, kAlign> poles{};
    for (int k = 0; k < kAlign; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // The labels for the two ends of the scale stand on either side of the slider, in columns
        // 0 and 2, and the number follows in column 3.
        poles[at] = {new QLabel(box), new QLabel(box)};
        m_align[at] = Named(new TDesignSlider(0, 10, 5, box), u"sldAlign%1"_s.arg(k));
        m_alignValues[at] = Named(new QLabel(u"0"_s, box), u"lblAlign%1"_s.arg(k));
        grid->addWidget(poles[at][0], k, 0, Qt::AlignRight);
        grid->addWidget(m_align[at], k, 1);
        grid->addWidget(poles[at][1], k, 2);
        grid->addWidget(m_alignValues[at], k, 3);
    }
    layout()->addWidget(box);
    Translated(box, [this, box, poles] {
        box->setTitle(DesignFieldCaption(TDesignField::Align));
        for (std::size_t k = 0; k < poles.size(); ++k) {
            poles[k][0]->setText(Game2Caption(kGame2AlignPoles[k][0]));
            poles[k][1]->setText(Game2Caption(kGame2AlignPoles[k][1]));
            m_align[k]->setAccessibleName(Game2AlignCaption(static_cast<int>(k)));
        }
    });
}

void TGame2DesignPanel::BuildPriorities()
{
    auto *box = Named(new QGroupBox(this), u"grpPriorities"_s);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    std::array<QLabel *, kPriorities> captions{};
    for (int k = 0; k < kPriorities; ++k) {
        const auto at = static_cast<std::size_t>(k);
        captions[at] = new QLabel(box);
        m_priorities[at] = Named(new QLabel(box), u"lblPriority%1"_s.arg(k));
        // The buddy ties the caption to its value, which accessibility tools can then report as
        // labelled by it.
        captions[at]->setBuddy(m_priorities[at]);
        // Two by two: gameplay and graphics, then sound and control.
        grid->addWidget(captions[at], k / 2, (k % 2) * 2);
        // k / 2 is the row and k % 2 the half: k = 1 puts its caption in row 0, column 2 and its
        // value in column 3; k = 2 goes to row 1, columns 0 and 1.
        grid->addWidget(m_priorities[at], k / 2, (k % 2) * 2 + 1);
    }
    // The two value columns share the spare width equally, so the captions keep to their own size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout()->addWidget(box);
    Translated(box, [this, box, captions] {
        box->setTitle(DesignFieldCaption(TDesignField::Priorities));
        for (std::size_t k = 0; k < captions.size(); ++k) {
            // The values' accessible names are not set here, as they hold the number too:
            // NameValues makes them.
            captions[k]->setText(Game2Caption(kGame2PriorityCaptions[k]));
        }
    });
}

void TGame2DesignPanel::ShowGenre(const TGameGenresData &genre, bool locked)
{
    const TGame2Design design = ReadGame2Design(genre);
    // The loops here run over the design's arrays but index the panel's, so kFocus, kAlign and
    // kPriorities must not be smaller than the sizes in TGame2Design.
    for (std::size_t k = 0; k < design.focus.size(); ++k) {
        // The slider clamps to 0 to 10 but the label does not: a value of 12 would put the slider
        // at 10 and show "12".
        m_focus[k]->setValue(design.focus[k]);
        m_focusValues[k]->setText(QString::number(design.focus[k]));
    }
    for (std::size_t k = 0; k < design.align.size(); ++k) {
        m_align[k]->setValue(design.align[k]);
        m_alignValues[k]->setText(QString::number(design.align[k]));
    }
    // Only %1 is replaced and the last percent sign stays, so 40 reads "40%".
    for (std::size_t k = 0; k < design.priorities.size(); ++k)
        m_priorities[k]->setText(u"%1%"_s.arg(design.priorities[k]));
    // Kept as read from the genre, not as displayed: ShowTexts translates the groups and adds the
    // locked mark each time it runs.
    m_groupsShown = design.groups;
    m_unlockShown = design.unlock;
    m_locked = locked;
    ShowTexts();
}

void TGame2DesignPanel::Clear()
{
    ShowGenre({});
    // An empty genre would still leave a percentage in each priority, so these are blanked.
    // ShowGenre has already named the labels with those numbers, so the names have to be made
    // again.
    for (QLabel *priority : m_priorities)
        priority->clear();
    NameValues();
}

void TGame2DesignPanel::ShowTexts()
{
    QStringList groups;
    // as_const keeps the loop from detaching the shared Qt list, which would copy it.
    for (const QString &group : std::as_const(m_groupsShown))
        groups.append(MarketName(group));
    m_groups->setText(WithWholeMarketWords(groups.join(ListSeparator())));
    m_unlock->setText(m_locked ? tr("%1（未解锁）").arg(m_unlockShown) : m_unlockShown);
    m_unlock->setToolTip(m_locked ? tr("在游戏日期还没有解锁") : QString());
    // The colour is set in both cases, because the label keeps its palette: without the reset, an
    // unlocked genre shown after a locked one would stay in the warning colour.
    QPalette palette = m_unlock->palette();
    palette.setColor(QPalette::WindowText,
                     m_locked ? WarningColor() : this->palette().color(QPalette::WindowText));
    m_unlock->setPalette(palette);
    // Comes last, since the names are put together from the label texts set above.
    NameValues();
}

// A label that shows a value is read with its caption: a screen reader that
// reaches it alone says what the value is of ("游戏性 40%").
void TGame2DesignPanel::NameValues()
{
    const auto name = [](QLabel *value, const QString &caption) {
        // An empty value leaves the caption alone, with no trailing space.
        value->setAccessibleName(value->text().isEmpty() ? caption
                                                         : caption + u' ' + value->text());
    };
    name(m_groups, GroupsCaption());
    // U+2060 is the invisible word joiner, which matters only for breaking lines on screen; it is
    // taken out of the name, while the label's text keeps it.
    m_groups->setAccessibleName(m_groups->accessibleName().remove(QChar(0x2060)));
    name(m_unlock, DesignFieldCaption(TDesignField::Unlock));
    for (std::size_t k = 0; k < m_priorities.size(); ++k)
        name(m_priorities[k], Game2Caption(kGame2PriorityCaptions[k]));
}
