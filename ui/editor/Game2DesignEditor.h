#pragma once

#include "GenreEdit.h"
#include "GenreTable.h"

#include <QObject>

#include <array>
#include <span>
#include <vector>

class QCheckBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

// The genre editor's fields for a table of the second game: the target groups as
// five boxes to tick; the recommended design as number boxes in the game's ranges
// (eight focus values and three alignments from 0 to 10, four priorities in
// percent with their sum beside them); and the month the genre unlocks. Its rows
// go into the editor's form, so that their captions line up with the others.
class TGame2DesignEditor final : public QObject {
    Q_OBJECT

public:
    TGame2DesignEditor(QFormLayout *form, QWidget *parent);

    void SetVisible(bool visible);
    // Shows the genre's values: a field that holds no number shows blank boxes.
    void ShowGenre(const TGameGenresData &genre);
    // A design field as its boxes give it, in the form the field is written in; a
    // field whose boxes are all blank is empty.
    QString Value(TDesignField field) const;
    // The ticked target groups, in the game's order, as the table writes them.
    QString Groups() const;

    QSpinBox *Box(TDesignField field, int k) const;
    QLineEdit *Unlock() const { return m_unlock; }
    QLabel *PrioritySum() const { return m_sum; }

Q_SIGNALS:
    void DesignEdited(TDesignField field);
    void GroupsEdited();

private:
    QWidget *BuildGroups(QWidget *parent);
    QWidget *BuildFocus(QWidget *parent);
    QWidget *BuildAlign(QWidget *parent);
    QWidget *BuildPriorities(QWidget *parent);
    QSpinBox *NumberBox(TDesignField field, int k, QWidget *parent);
    QGridLayout *BoxColumns(TDesignField field, std::span<const char *const> captions,
                            QWidget *row);
    void BoxEdited(TDesignField field, QSpinBox *changed);
    void ShowSum();

    QFormLayout *m_form;
    std::vector<QWidget *> m_rows; // each row's field, to show or hide the row
    std::array<QCheckBox *, 5> m_groups{};
    std::array<std::vector<QSpinBox *>, 3> m_boxes; // Focus, Align, Priorities
    QLabel *m_sum = nullptr;
    QLineEdit *m_unlock = nullptr;
    bool m_showing = false; // set while a genre is shown: no edit then
};
