#include "uCombos.h"

#include "Controls.h"
#include "ErrorDisplay.h"
#include "FileAccess.h"
#include "GenreEdit.h"
#include "Language.h"
#include "ScreenFit.h"
#include "TableSession.h"
#include "TopicRatings.h"
#include "TopicsText.h"
#include "Translated.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

enum Column { kMain, kSub, kCount, kTopics, kMarket, kColumns };

// A cell shows so much of a long list of topics; the copy and the export give it whole.
constexpr qsizetype kShownTopicsLength = 400;

// The topics' age ratings by their folded names, where the table gives one.
using TRatings = QHash<QString, QString>;

TRatings RatingsOf(const TGameConfig &config)
{
    TRatings ratings;
    if (config.ThemesRating.isEmpty())
        return ratings;
    for (const TTopicRow &row : TopicRows(config)) {
        if (!row.rating.isEmpty() && row.rating != u"0")
            ratings.insert(row.name.toCaseFolded(), row.rating);
    }
    return ratings;
}

QString TopicsShown(const QList<QStringView> &topics, const TRatings &ratings)
{
    if (ratings.isEmpty())
        return SeparatedTopics(topics);
    QStringList rated;
    rated.reserve(topics.size());
    for (const QStringView topic : topics) {
        const auto rating = ratings.constFind(topic.toString().toCaseFolded());
        rated.append(rating == ratings.cend() ? topic.toString()
                                              : topic.toString() + u" (M"_s + *rating + u')');
    }
    return SeparatedTopics(QList<QStringView>(rated.cbegin(), rated.cend()));
}

// What a genre is called in the overview: its name as the window shows it, or
// its code where it has none.
QString GenreShown(const TGameGenresData &genre)
{
    const QString name = ShownGenreName(genre, WindowLanguage().Naming());
    return name.isEmpty() ? genre.GenresName : name;
}

// The columns' captions, source texts of the context "TfrmCombos".
constexpr const char *kCaptions[kColumns] = {
    QT_TRANSLATE_NOOP("TfrmCombos", "主类型"), QT_TRANSLATE_NOOP("TfrmCombos", "子类型"),
    QT_TRANSLATE_NOOP("TfrmCombos", "共同主题数"), QT_TRANSLATE_NOOP("TfrmCombos", "共同主题"),
    QT_TRANSLATE_NOOP("TfrmCombos", "目标市场")};

QString ColumnCaption(int column)
{
    return QCoreApplication::translate("TfrmCombos", kCaptions[column]);
}

} // namespace

// The built rows of one table, the ones the filter shows, in the order sorted.
class TCombosModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(const TGameConfig &config, const TGenresList &genresList)
    {
        beginResetModel();
        m_combos = std::make_unique<TCombos>(config, genresList);
        m_ratings = RatingsOf(config);
        Refilter();
        endResetModel();
    }
    void SetFilter(const TComboFilter &filter)
    {
        beginResetModel();
        m_filter = filter;
        Refilter();
        endResetModel();
    }

    const TGameConfig &Config() const { return m_combos->Table(); }
    const QList<TComboRow> &Rows() const { return m_combos->Rows(); }
    qsizetype Total() const { return Rows().size(); }
    const TComboRow &RowAt(int row) const { return Rows()[m_shown[static_cast<std::size_t>(row)]]; }

    // A cell's whole text, as copied and exported.
    QString Text(int row, int column) const
    {
        const TComboRow &r = RowAt(row);
        switch (column) {
        case kMain:
            return GenreShown(Config().GameGenres[r.main]);
        case kSub:
            return GenreShown(Config().GameGenres[r.sub]);
        case kCount:
            return QString::number(r.Count());
        case kTopics:
            return TopicsShown(r.topics, m_ratings);
        default:
            return MarketNamesOf(Config().GameGenres[r.main].Customer).join(ListSeparator());
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : kColumns;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const TComboRow &row = RowAt(index.row());
        switch (role) {
        case Qt::DisplayRole:
            if (index.column() == kCount)
                return static_cast<int>(row.Count()); // a number, shown and sorted as one
            if (index.column() == kTopics)
                return Shortened(Text(index.row(), kTopics));
            return Text(index.row(), index.column());
        case Qt::ToolTipRole:
            if (index.column() == kMain || index.column() == kSub)
                return Config().GameGenres[index.column() == kMain ? row.main : row.sub].GenresName;
            if (index.column() == kTopics)
                return Shortened(Text(index.row(), kTopics));
            return {};
        case Qt::TextAlignmentRole:
            if (index.column() == kCount)
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
            return section == kCount ? Qt::DescendingOrder : Qt::AscendingOrder; // most first
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return section >= 0 && section < kColumns ? ColumnCaption(section) : QVariant();
    }

    void sort(int column, Qt::SortOrder order) override
    {
        beginResetModel();
        m_sortColumn = column;
        m_order = order;
        Sort();
        endResetModel();
    }

private:
    static QString Shortened(const QString &text)
    {
        return text.size() <= kShownTopicsLength ? text : text.left(kShownTopicsLength) + u'…';
    }

    void Refilter()
    {
        m_shown.clear();
        for (qsizetype i = 0; i < Rows().size(); ++i) {
            if (ComboShown(Rows()[i], m_filter, Config()))
                m_shown.push_back(i);
        }
        Sort();
    }

    // Rows that sort alike keep the order they were built in: most common
    // topics first, then the table's order.
    void Sort()
    {
        std::sort(m_shown.begin(), m_shown.end());
        const bool up = m_order == Qt::AscendingOrder;
        if (m_sortColumn == kCount) {
            std::stable_sort(m_shown.begin(), m_shown.end(), [&](qsizetype a, qsizetype b) {
                return up ? Rows()[a].Count() < Rows()[b].Count()
                          : Rows()[b].Count() < Rows()[a].Count();
            });
            return;
        }
        std::vector<QString> keys(static_cast<std::size_t>(Rows().size()));
        for (std::size_t i = 0; i < m_shown.size(); ++i)
            keys[static_cast<std::size_t>(m_shown[i])] = Text(static_cast<int>(i), m_sortColumn);
        std::stable_sort(m_shown.begin(), m_shown.end(), [&](qsizetype a, qsizetype b) {
            const int compared = QString::localeAwareCompare(keys[static_cast<std::size_t>(a)],
                                                             keys[static_cast<std::size_t>(b)]);
            return up ? compared < 0 : compared > 0;
        });
    }

    std::unique_ptr<TCombos> m_combos = std::make_unique<TCombos>(TGameConfig(), TGenresList());
    TRatings m_ratings;
    TComboFilter m_filter;
    std::vector<qsizetype> m_shown; // positions in the rows
    int m_sortColumn = kCount;
    Qt::SortOrder m_order = Qt::DescendingOrder;
};

TfrmCombos::TfrmCombos(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"frmCombos"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(BuildFilters());

    m_model = new TCombosModel(this);
    m_view = Named(new QTableView(this), u"tblCombos"_s);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(kTopics, QHeaderView::Stretch);
    for (const auto &[column, width] : {std::pair{kMain, 110}, {kSub, 110}, {kMarket, 90}})
        header->resizeSection(column, std::max(width, header->sectionSizeHint(column)));
    // The heading of the counts is wider than any count, with its sort mark.
    header->setSectionResizeMode(kCount, QHeaderView::ResizeToContents);
    // Most common topics first until the player sorts otherwise.
    header->setSortIndicator(kCount, Qt::DescendingOrder);
    m_view->setSortingEnabled(true);
    layout->addWidget(m_view, 1);

    m_copy = Named(new QAction(m_view), u"actCombosCopy"_s);
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    m_view->addAction(m_copy);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_view->installEventFilter(this);

    auto *bottom = new QHBoxLayout;
    m_shown = Named(new QLabel(this), u"lblCombosShown"_s);
    bottom->addWidget(m_shown, 1);
    m_export = Named(new QPushButton(this), u"btnCombosExport"_s);
    bottom->addWidget(m_export);
    layout->addLayout(bottom);

    Translated(this, [this] {
        setWindowTitle(tr("组合总览"));
        m_copy->setText(tr("复制"));
        m_export->setText(tr("导出 CSV…"));
        ShowFilterTexts();
        m_view->setAccessibleName(tr("主类型与子类型的组合"));
        if (m_main->count() > 0)
            m_main->setItemText(0, tr("全部主类型"));
        // A heading in another language may be wider than its column.
        QHeaderView *columns = m_view->horizontalHeader();
        columns->resizeSection(
            kMarket, std::max(columns->sectionSize(kMarket), columns->sectionSizeHint(kMarket)));
        ShowCount();
    });

    ConnectGuarded(m_view, &QTableView::doubleClicked, this,
                   [this](const QModelIndex &index) { ChooseRow(index.row()); });
    ConnectGuarded(m_copy, &QAction::triggered, this, &TfrmCombos::CopyClick);
    ConnectGuarded(m_export, &QPushButton::clicked, this, &TfrmCombos::ExportClick);

    // Roomy, but never beyond a small or scaled screen.
    // English names are wider than the Chinese the columns are made for.
    QSize size(WidthForNames(760), 460);
    if (const QScreen *shown = parent ? parent->screen() : screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(20, 60));
    resize(size);
}

void TfrmCombos::ShowTable(const TGameConfig &config, const TGenresList &genresList)
{
    // The main genre chosen stays chosen while the table has it.
    const QString chosen =
        m_main->currentIndex() > 0 ? m_main->currentData().toString() : QString();
    m_main->clear();
    m_main->addItem(tr("全部主类型"), QString());
    for (const TGameGenresData &genre : config.GameGenres)
        m_main->addItem(GenreShown(genre), genre.GenresName);
    const int again = chosen.isNull() ? 0 : m_main->findData(chosen);
    m_main->setCurrentIndex(std::max(again, 0));
    // The month follows the game's date whenever the date changes.
    if (config.GameDate != m_gameDate) {
        m_gameDate = config.GameDate;
        const std::optional<TMonth> date = ReadMonth(m_gameDate);
        const QSignalBlocker quiet(m_month);
        m_month->setDate(date ? QDate(date->year, date->month, 1) : AnyMonth());
    }
    m_model->SetTable(config, genresList);
    Filter();
    if (WindowLanguage().Code() != kSourceLanguage) {
        for (const int column : {kMain, kSub, kMarket})
            m_view->resizeColumnToContents(column);
    }
}

void TfrmCombos::Follow(TTableSession &session)
{
    m_session = &session;
    ConnectGuarded(m_session, &TTableSession::TableChanged, this, &TfrmCombos::TableChanged);
    ShowTable(session.Table(), session.Genres());
}

// A hidden overview waits for its next opening: the pairings of a large table
// take a moment to build.
void TfrmCombos::TableChanged()
{
    m_stale = !isVisible();
    if (!m_stale)
        ShowTable(m_session->Table(), m_session->Genres());
}

void TfrmCombos::Open()
{
    if (m_stale && m_session)
        ShowTable(m_session->Table(), m_session->Genres());
    m_stale = false;
    show();
    // Each time it opens, inside the screen its main window is on, frame and all:
    // the player may have moved it partly off, or the main window to another screen.
    if (const QScreen *shown = parentWidget() ? parentWidget()->screen() : screen()) {
        const QRect available = shown->availableGeometry();
        resize(size().boundedTo(available.size().shrunkBy(WindowFrame(*this))));
        MoveInside(*this, available);
    }
    raise();
    activateWindow();
}

void TfrmCombos::Filter()
{
    TComboFilter filter;
    filter.text = m_text->text();
    filter.main = m_main->currentIndex() - 1; // the first item is every main genre
    filter.minCount = m_min->value();
    filter.naming = WindowLanguage().Naming();
    if (const QDate month = m_month->date(); month > AnyMonth())
        filter.month = TMonth{month.year(), month.month()};
    if (m_market->currentIndex() > 0)
        filter.market = m_market->currentData().toString();
    if (m_rating->currentIndex() > 0)
        filter.rating = m_rating->currentData().toInt();
    m_model->SetFilter(filter);
    ShowCount();
}

void TfrmCombos::ShowCount()
{
    m_shown->setText(tr("显示 %1 个组合，共 %2 个").arg(m_model->rowCount()).arg(m_model->Total()));
}

void TfrmCombos::ChooseRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const TComboRow &pair = m_model->RowAt(row);
    Q_EMIT PairChosen(static_cast<int>(pair.main),
                      m_model->Config().GameGenres[pair.sub].GenresName);
}

bool TfrmCombos::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        RunGuarded(this, [&] { ChooseRow(m_view->currentIndex().row()); });
        return true;
    }
    if (key->matches(QKeySequence::Copy)) {
        RunGuarded(this, [&] { CopyClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The selected rows, as they are shown, one line each, the cells separated by tabs.
void TfrmCombos::CopyClick()
{
    QModelIndexList selected = m_view->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QString text;
    for (const QModelIndex &index : std::as_const(selected)) {
        QStringList cells;
        for (int column = 0; column < kColumns; ++column) {
            QString cell = m_model->Text(index.row(), column);
            // A tab or a line break inside a cell would make another cell or row.
            for (QChar &c : cell) {
                if (c == u'\t' || c == u'\n' || c == u'\r')
                    c = u' ';
            }
            cells.append(cell);
        }
        text += cells.join(u'\t') + u'\n';
    }
    QApplication::clipboard()->setText(text);
}

// The rows shown, in their order, as CSV with a byte-order mark: spreadsheet
// programs on Windows read a file without one in the system's code page.
void TfrmCombos::ExportClick()
{
    if (!m_saveDialog) {
        m_saveDialog = Named(new QFileDialog(this, tr("导出组合总览")), u"dlgCombosExport"_s);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setOptions(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setNameFilter(tr("CSV 文件 (*.csv)"));
        m_saveDialog->setDefaultSuffix(u"csv"_s);
        m_saveDialog->selectFile(tr("组合总览.csv"));
    }
    if (m_saveDialog->exec() != QDialog::Accepted || m_saveDialog->selectedFiles().isEmpty())
        return;
    QString csv = CsvRecord({ColumnCaption(kMain), ColumnCaption(kSub), ColumnCaption(kCount),
                             ColumnCaption(kTopics), ColumnCaption(kMarket)})
                  + u"\r\n"_s;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        csv += CsvRecord({m_model->Text(row, kMain), m_model->Text(row, kSub),
                          m_model->Text(row, kCount), ComboTopicsText(m_model->RowAt(row).Topics()),
                          m_model->Text(row, kMarket)})
               + u"\r\n"_s;
    }
    ReplaceFile(m_saveDialog->selectedFiles().constFirst(), "\xEF\xBB\xBF" + csv.toUtf8());
}
