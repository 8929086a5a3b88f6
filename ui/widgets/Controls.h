#pragma once

#include <QString>

#include <functional>

class QColor;
class QComboBox;
class QLabel;
class QSize;
class QStyleOptionComboBox;
class QObject;
class QWidget;

// Gives a control the object name by which tests and tools find it.
template <typename W>
W *Named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The colour of what the player should look at again.
QColor WarningColor();

// A genre selector: shows display names and keeps each genre's code beside its
// name. Its drop-down list opens as wide as its longest name, so that no name
// is cut, however narrow the selector.
QComboBox *GenreSelector(const QString &name, QWidget *parent);

// The size of a selector as Qt sizes one whose size-adjust policy is
// AdjustToMinimumContentsLengthWithIcon, whatever its items: room for its
// minimum contents length of characters beside an icon. `option`: the
// selector's own style option. The genre and topic selectors size themselves
// so rather than by that policy, which has Qt make a selector's drop-down list
// as the policy is set; otherwise the list is made as it first opens.
QSize ShortSelectorSize(const QComboBox &selector, const QStyleOptionComboBox &option);

// The caption of `control`, whose text `text` gives in the language in use: the
// label is the control's buddy, and its text the name a screen reader says.
QLabel *CaptionFor(QWidget *control, std::function<QString()> text, QWidget *parent);

// A label that shows a path on one line no wider than `width`: a longer path
// with its middle left out ("/home/…/MadGamesTycoon.exe"), whole in its tooltip.
QLabel *PathLabel(const QString &path, int width, QWidget *parent);

// The name a genre selector shows: the chosen name, or where the selector is too
// narrow its start and "…" (the whole name is then its tooltip).
QString ShownSelectorText(const QComboBox *selector);

// Adds a genre to a selector: its shown name, its code beside it.
void AddGenreItem(QComboBox *selector, const QString &displayName, const QString &code);
// Gives `to` the items of `from`, codes and all.
void CopyItems(const QComboBox *from, QComboBox *to);
// The code of the item at `index`, and of the item chosen (null when none is).
QString CodeAt(const QComboBox *selector, int index);
QString ChosenCode(const QComboBox *selector);
// A filled selector starts with nothing chosen, as the user has chosen nothing yet.
void ChooseNothing(QComboBox *selector);
// Chooses the genre of `code` again, where the selector still offers it; its index, or -1.
int ChooseAgain(QComboBox *selector, const QString &code);

// Runs `work` once the window just shown is on screen: in the event loop's
// second pass, the first one having put the window there. Nothing is done if
// `context` is gone by then.
void AfterTheFirstFrame(QObject *context, std::function<void()> work);
