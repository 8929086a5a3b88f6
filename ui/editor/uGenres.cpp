#include "uGenres.h"

#include "CommaList.h"
#include "Controls.h"
#include "DesignCaptions.h"
#include "DesignPanel.h"
#include "ErrorDisplay.h"
#include "Game2DesignEditor.h"
#include "KeyboardWays.h"
#include "Language.h"
#include "Scheme.h"
#include "TableSession.h"
#include "TableWording.h"
#include "Translated.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

TfrmGenres::TfrmGenres(TTableSession &session, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_loaded(session.Table())
    , m_table(session.Table())
{
    SetUpForm(this, SecondGame());
    ConnectForm();
    // Roomy, but never beyond a small or scaled screen.
    QSize size(820, 640);
    if (const QScreen *shown = parent ? parent->screen() : screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(20, 60));
    resize(size);
    // Everything the list and the form show is shown again in the language chosen.
    Translated(this, [this] {
        setWindowTitle(tr("类型资料"));
        // The five markets offered, not imposed: another text is marked.
        m_showing = true;
        m_customer->clear();
        m_customer->addItems(MarketNames());
        m_showing = false;
        FillList(std::max(m_genres->currentRow(), 0));
    });
}

void TfrmGenres::ConnectForm()
{
    ConnectGuarded(m_buttons, &QDialogButtonBox::accepted, this, &TfrmGenres::accept);
    ConnectGuarded(m_buttons, &QDialogButtonBox::rejected, this, &TfrmGenres::reject);
    ConnectGuarded(m_genres, &QListWidget::currentRowChanged, this, &TfrmGenres::ShowGenre);
    ConnectGuarded(m_add, &QPushButton::clicked, this, &TfrmGenres::AddClick);
    ConnectGuarded(m_remove, &QPushButton::clicked, this, &TfrmGenres::RemoveClick);
    ConnectGuarded(m_moveUp, &QPushButton::clicked, this, [this] { MoveClick(-1); });
    ConnectGuarded(m_moveDown, &QPushButton::clicked, this, [this] { MoveClick(1); });
    ConnectGuarded(m_fullName, &QLineEdit::textChanged, this,
                   [this] { Edited(TGenreField::FullName); });
    ConnectGuarded(m_displayName, &QLineEdit::textChanged, this,
                   [this] { Edited(TGenreField::DisplayName); });
    ConnectGuarded(m_customer, &QComboBox::currentTextChanged, this, [this] {
        MarkMarket();
        Edited(TGenreField::Customer);
    });
    ConnectGuarded(m_minorGenres, &QListWidget::itemChanged, this,
                   [this] { Edited(TGenreField::MinorGenres); });
    ConnectGuarded(m_design2, &TGame2DesignEditor::GroupsEdited, this,
                   [this] { Edited(TGenreField::Customer); });
    ConnectGuarded(m_design2, &TGame2DesignEditor::DesignEdited, this,
                   &TfrmGenres::DesignValueEdited);
    for (int k = 1; k <= IDesignPanel::kSliders; ++k)
        ConnectGuarded(m_scheme[k - 1], &QSpinBox::valueChanged, this,
                       [this, k] { SchemeEdited(k); });
}

// The game's five markets by their names in the language in use.
QStringList TfrmGenres::MarketNames()
{
    QStringList names;
    for (const QString &market : GameMarkets())
        names.append(MarketName(market));
    return names;
}

namespace {

QString GenreLabel(const QString &code, const QString &displayName)
{
    return displayName.isEmpty() ? code : code + u"  "_s + displayName;
}

// The value behind a market as the box shows it: one of the game's five by its
// name in either language, any other text as typed.
QString MarketValue(const QString &shown)
{
    return TableMarket(shown);
}

// A scheme box one below its range shows nothing: the scheme holds no number.
bool IsBlankBox(const QSpinBox *box)
{
    return box->value() == box->minimum();
}

} // namespace

int TfrmGenres::CurrentRow() const
{
    return m_genres->currentRow();
}

bool TfrmGenres::HasChanges() const
{
    return m_pending.Shown(m_table) != m_loaded;
}

// A genre as the list and the form name it, with the edits made: by its display
// name, or in another language than Chinese by its full name where it has one.
QString TfrmGenres::ListedName(const TGameGenresData &genre) const
{
    TGameGenresData shown = genre;
    shown.FullName = m_pending.Shown(genre, TGenreField::FullName);
    shown.DisplayName = m_pending.Shown(genre, TGenreField::DisplayName);
    return ShownGenreName(shown, WindowLanguage().Naming());
}

void TfrmGenres::FillList(int row)
{
    m_showing = true;
    m_genres->clear();
    for (const TGameGenresData &genre : std::as_const(m_table.GameGenres)) {
        m_genres->addItem(GenreLabel(genre.GenresName, ListedName(genre)));
    }
    m_showing = false;
    m_genres->setCurrentRow(std::min(row, m_genres->count() - 1));
    ShowGenre(m_genres->currentRow());
}

void TfrmGenres::ShowGenre(int row)
{
    if (m_showing)
        return;
    m_fields->setEnabled(row >= 0);
    m_remove->setEnabled(row >= 0);
    m_moveUp->setEnabled(row > 0);
    m_moveDown->setEnabled(row >= 0 && row + 1 < m_genres->count());
    if (row < 0)
        return;

    m_showing = true;
    const TGameGenresData &genre = m_table.GameGenres[row];
    const auto shown = [&](TGenreField field) { return m_pending.Shown(genre, field); };
    m_code->setText(genre.GenresName);
    m_fullName->setText(shown(TGenreField::FullName));
    m_displayName->setText(shown(TGenreField::DisplayName));
    m_customer->setCurrentText(MarketName(shown(TGenreField::Customer)));
    m_customer->lineEdit()->setCursorPosition(0);
    MarkMarket();
    TGameGenresData showing = genre;
    showing.MinorGenres = shown(TGenreField::MinorGenres);
    ShowMinorGenres(showing);
    ShowScheme(shown(TGenreField::Scheme));
    if (SecondGame())
        m_design2->ShowGenre(m_pending.Shown(genre));
    const QStringList themes = SplitCommaList(genre.Themes);
    m_themesCaption->setText(tr("主题（%1）").arg(themes.size()));
    m_themes->setPlainText(themes.join(tr("，")));
    ShowProblems(genre.GenresName);
    m_showing = false;
}

// The codes the value names that the table lacks, first; then the table's
// other genres in table order, each code once; ticked where the value names them.
void TfrmGenres::ShowMinorGenres(const TGameGenresData &genre)
{
    m_minorGenres->clear();
    const QStringList named = ListValueItems(genre.MinorGenres);
    QStringList listed;
    const auto add = [&](const QString &code, const QString &label) {
        auto *item = new QListWidgetItem(label, m_minorGenres);
        item->setData(Qt::UserRole, code);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(HoldsItem(named, code) ? Qt::Checked : Qt::Unchecked);
        listed.append(code);
    };
    // First the codes the table lacks, where they are seen and can be unticked.
    for (const QString &code : named) {
        if (!code.isEmpty() && GenreIndexOf(m_table, code) < 0 && !HoldsItem(listed, code))
            add(code, code + tr("（类型表中没有）"));
    }
    for (const TGameGenresData &other : std::as_const(m_table.GameGenres)) {
        if (SameItem(other.GenresName, genre.GenresName) || HoldsItem(listed, other.GenresName))
            continue;
        add(other.GenresName, GenreLabel(other.GenresName, ListedName(other)));
    }
}

void TfrmGenres::ShowScheme(const QString &scheme)
{
    // As the design panel reads it: a missing or unreadable item is 0, and a
    // number beyond its slider's range stops at the end of the range. A scheme
    // that holds nothing shows no number at all.
    const TSchemeReading reading = ReadScheme(scheme);
    for (int k = 1; k <= IDesignPanel::kSliders; ++k) {
        QSpinBox *box = m_scheme[k - 1];
        box->setValue(reading.items.isEmpty() ? box->minimum() : reading.Position(k));
    }
}

// A target market other than the game's five is kept, and marked.
void TfrmGenres::MarkMarket()
{
    const QString market = MarketValue(m_customer->currentText());
    const bool other = !market.isEmpty() && !IsGameMarket(market);
    m_customer->setToolTip(other ? tr("“%1”不是游戏中的五种目标市场之一（%2），会照样保存")
                                       .arg(market, MarketNames().join(ListSeparator()))
                                 : QString());
    QPalette palette = m_customer->palette();
    if (other)
        palette.setColor(QPalette::Text, WarningColor());
    m_customer->lineEdit()->setPalette(palette);
}

void TfrmGenres::SchemeEdited(int changed)
{
    if (m_showing)
        return;
    // The first number put into a scheme that held none: the other boxes start
    // at 0, the middle of a balance and the least of a focus amount.
    const bool othersBlank = std::all_of(m_scheme.cbegin(), m_scheme.cend(), [&](QSpinBox *box) {
        return box == m_scheme[changed - 1] || IsBlankBox(box);
    });
    if (othersBlank && !IsBlankBox(m_scheme[changed - 1])) {
        m_showing = true;
        for (QSpinBox *box : m_scheme) {
            if (box != m_scheme[changed - 1])
                box->setValue(0);
        }
        m_showing = false;
    }
    Edited(TGenreField::Scheme);
}

void TfrmGenres::Edited(TGenreField field)
{
    const int row = CurrentRow();
    if (m_showing || row < 0)
        return;
    const TGameGenresData &genre = m_table.GameGenres[row];
    QString value;
    switch (field) {
    case TGenreField::FullName:
        value = m_fullName->text();
        break;
    case TGenreField::DisplayName:
        value = m_displayName->text();
        break;
    case TGenreField::Customer:
        value = SecondGame() ? m_design2->Groups() : MarketValue(m_customer->currentText());
        break;
    case TGenreField::MinorGenres:
        value = MinorGenresOfList();
        break;
    case TGenreField::Scheme: {
        // Nine blank boxes clear the scheme; a blank among numbers is no number.
        QStringList numbers;
        for (const QSpinBox *spin : m_scheme)
            numbers.append(IsBlankBox(spin) ? QString() : QString::number(spin->value()));
        const bool blank = std::all_of(m_scheme.cbegin(), m_scheme.cend(), IsBlankBox);
        value = blank ? QString() : JoinCommaList(numbers);
        break;
    }
    }
    m_pending.Set(genre.GenresName, field, value);
    if (field == TGenreField::DisplayName || field == TGenreField::FullName)
        m_genres->item(row)->setText(GenreLabel(genre.GenresName, ListedName(genre)));
    ShowProblems(genre.GenresName); // the notes follow the edits
}

void TfrmGenres::DesignValueEdited(TDesignField field)
{
    const int row = CurrentRow();
    if (m_showing || row < 0)
        return;
    const QString &code = m_table.GameGenres[row].GenresName;
    m_pending.Set(code, field, m_design2->Value(field));
    ShowProblems(code);
}

// The ticked codes: those the stored value names, in its order, then the others,
// in the list's order.
QString TfrmGenres::MinorGenresOfList() const
{
    QStringList ticked;
    for (int i = 0; i < m_minorGenres->count(); ++i) {
        const QListWidgetItem *item = m_minorGenres->item(i);
        if (item->checkState() == Qt::Checked)
            ticked.append(item->data(Qt::UserRole).toString());
    }
    QStringList codes;
    const TGameGenresData &genre = m_table.GameGenres[CurrentRow()];
    for (const QString &code : ListValueItems(genre.MinorGenres)) {
        if (HoldsItem(ticked, code) && !HoldsItem(codes, code))
            codes.append(code);
    }
    for (const QString &code : std::as_const(ticked)) {
        if (!HoldsItem(codes, code))
            codes.append(code);
    }
    return JoinQuotedCommaList(codes);
}

// The sub-genres the table lacks that the stored value names: kept while ticked.
QStringList TfrmGenres::KeptCodes(const TGameGenresData &genre) const
{
    QStringList kept;
    for (const QString &code : ListValueItems(genre.MinorGenres)) {
        if (GenreIndexOf(m_table, code) < 0)
            kept.append(code);
    }
    return kept;
}

void TfrmGenres::AddClick()
{
    QString code;
    for (;;) {
        QInputDialog ask(this);
        ask.setObjectName(u"dlgNewCode"_s);
        ask.setWindowTitle(tr("添加类型"));
        ask.setLabelText(tr("类型代码（1 到 32 个英文字母、数字、“_”或“-”，如 SKI）："));
        ask.setTextValue(code); // after a refused code, as typed, to be mended
        if (ask.exec() != QDialog::Accepted)
            return;
        code = ask.textValue();
        const std::optional<TRefusal> refusal = CheckNewCode(m_table, code);
        if (!refusal)
            break;
        QMessageBox::warning(this, windowTitle(), RefusalMessage(*refusal, std::nullopt));
    }
    TGameGenresData genre;
    genre.GenresName = code;
    // A section the file still holds for the code brings its values back.
    RunGuarded(this, [&] { m_session.ReadGenre(genre); });
    AddGenre(m_table, genre);
    FillList(static_cast<int>(m_table.GameGenres.size()) - 1);
}

void TfrmGenres::RemoveClick()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    const QString code = m_table.GameGenres[row].GenresName;
    QString question =
        tr("从类型表中移除“%1”吗？\n它在配置文件中的资料会保留，以后再添加代码 %2 即可恢复。")
            .arg(m_genres->item(row)->text(), code);
    // The genres that list it as a sub-genre, as the form shows them.
    QStringList naming;
    for (qsizetype i = 0; i < m_table.GameGenres.size(); ++i) {
        const TGameGenresData &other = m_table.GameGenres[i];
        if (SameCode(other.GenresName, code) || GenreIndexOf(m_table, other.GenresName) != i)
            continue; // itself, or the earlier entry of a code named twice
        if (HoldsItem(ListValueItems(m_pending.Shown(other, TGenreField::MinorGenres)), code))
            naming.append(tr("“%1”").arg(GenreLabel(other.GenresName, ListedName(other))));
    }
    if (!naming.isEmpty())
        question += u'\n'
                    + tr("%1仍把它列为子类型；移除后它们的子类型中会留下代码 %2，"
                         "可在各类型中取消勾选。")
                          .arg(naming.join(ListSeparator()), code);
    if (QMessageBox::question(this, windowTitle(), question) != QMessageBox::Yes)
        return;
    RemoveGenre(m_table, row);
    if (GenreIndexOf(m_table, code) < 0) {
        m_pending.Drop(code);
    }
    FillList(std::max(0, row - (row >= m_genres->count() - 1 ? 1 : 0)));
}

void TfrmGenres::MoveClick(int step)
{
    const int row = CurrentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= static_cast<int>(m_table.GameGenres.size()))
        return;
    MoveGenre(m_table, row, to);
    FillList(to);
}

// Checks every changed field; on the first refused one, shows the genre and says
// why. Otherwise writes the checked values into the table.
bool TfrmGenres::ApplyEdits(TGameConfig &table)
{
    struct Checked {
        qsizetype genre;
        std::variant<TGenreField, TDesignField> field;
        QString value;
    };
    QList<Checked> checked;
    const auto refuse = [&](qsizetype row, const QString &message) {
        m_genres->setCurrentRow(static_cast<int>(row));
        QMessageBox::warning(
            this, windowTitle(),
            tr("%1：%2").arg(m_genres->item(static_cast<int>(row))->text(), message));
        return false;
    };
    for (qsizetype row = 0; row < table.GameGenres.size(); ++row) {
        const TGameGenresData &genre = table.GameGenres[row];
        if (GenreIndexOf(table, genre.GenresName) != row)
            continue; // an earlier entry of a code named twice: the later one stands for both
        for (const TGenreField field : kGenreFields) {
            const std::optional<QString> edit = m_pending.Of(genre.GenresName, field);
            if (!edit)
                continue;
            const TCheckedValue value = CheckValue(table, row, field, *edit, KeptCodes(genre));
            if (value.refusal)
                return refuse(row, RefusalMessage(*value.refusal, field));
            checked.append({row, field, value.value});
        }
        for (const TDesignField field : kDesignFields) {
            const std::optional<QString> edit = m_pending.Of(genre.GenresName, field);
            if (!edit)
                continue;
            const TCheckedValue value = CheckDesignValue(field, *edit);
            if (value.refusal)
                return refuse(row, RefusalMessage(*value.refusal, field));
            checked.append({row, field, value.value});
        }
    }
    for (const Checked &c : std::as_const(checked)) {
        if (const auto *field = std::get_if<TGenreField>(&c.field))
            SetGenreField(table, c.genre, *field, c.value);
        else
            SetDesignField(table, c.genre, std::get<TDesignField>(c.field), c.value);
    }
    return true;
}

void TfrmGenres::reject()
{
    bool drop = false;
    RunGuarded(this, [&] {
        drop = !HasChanges()
               || QMessageBox::question(this, windowTitle(),
                                        tr("对类型资料的修改还没有保存。要放弃这些修改吗？"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                      == QMessageBox::Yes;
    });
    if (drop)
        QDialog::reject();
}

void TfrmGenres::accept()
{
    bool saved = false;
    RunGuarded(this, [&] {
        TGameConfig table = m_table;
        if (!ApplyEdits(table))
            return;
        m_session.Save(table);
        m_table = m_session.Table();
        saved = true;
    });
    if (saved)
        QDialog::accept(); // a failed save keeps the dialog, and the edits in it
}

// Notes on what the genre holds, as the form now shows it, that the form cannot
// show as it stands.
void TfrmGenres::ShowProblems(const QString &code)
{
    const QStringList lines = FormProblemLines(m_pending.Shown(m_table), code);
    m_problemsArea->setVisible(!lines.isEmpty());
    m_problemsNote->setText(lines.isEmpty()
                                ? QString()
                                : tr("这个类型的资料有下面的问题；没有改动的字段保存时会原样保留：")
                                      + u'\n' + WithWholeMarketWords(lines.join(u'\n')));
}

void TfrmGenres::GoTo(const TTableProblem &problem)
{
    FocusProblem(problem, GenreIndexOf(m_table, problem.code));
}
