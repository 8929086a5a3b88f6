#include "uMain.h"

#include "CommaList.h"
#include "Controls.h"
#include "DesignPanelBox.h"
#include "ErrorAdvice.h"
#include "ErrorDisplay.h"
#include "FirstRunGuide.h"
#include "GameImport.h"
#include "GenreEdit.h"
#include "ImportWording.h"
#include "KeyboardWays.h"
#include "Language.h"
#include "LanguageMenu.h"
#include "Matching.h"
#include "NamesLanguageMenu.h"
#include "OutputArea.h"
#include "Scheme.h"
#include "ScreenFit.h"
#include "SettingsFile.h"
#include "SettingsWatcher.h"
#include "Startup.h"
#include "StatusLine.h"
#include "SteamLibraries.h"
#include "TableCheck.h"
#include "TableWording.h"
#include "TopicSelector.h"
#include "Translated.h"
#include "uAbout.h"
#include "uCheck.h"
#include "uCombos.h"
#include "uGenres.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize{731, 541};
// English names of genres are longer than Chinese ones: in another language the
// window is this much wider, so that the selectors show a whole name.
constexpr int kWiderForNames = 240;

// The output areas' words while they are empty: before an answer, and for an
// answer that holds nothing.
constexpr const char *kCommonTopicsPlaceholder =
    QT_TRANSLATE_NOOP("TfrmMain", "选择主类型和子类型后，这里列出它们共同的主题");
constexpr const char *kNoCommonTopics = QT_TRANSLATE_NOOP("TfrmMain", "这两个类型没有共同的主题");
constexpr const char *kResultsPlaceholder =
    QT_TRANSLATE_NOOP("TfrmMain", "输入主题后按“查找”，这里列出合适的类型；选择主类型和主题后按"
                                  "“匹配”，这里列出子类型与副主题");
constexpr const char *kNoMatch = QT_TRANSLATE_NOOP("TfrmMain", "没有可以与这个主题搭配的子类型");
constexpr int kTypesColumnWidth = 405;
constexpr int kLowerGroupHeight = 250;

TOutputArea *OutputArea(const QString &name, QWidget *parent)
{
    return Named(new TOutputArea(parent), name);
}

// Each genre selector keeps the genre's code beside each shown name.
void AddGenreItem(QComboBox *selector, const QString &displayName, const QString &code)
{
    selector->addItem(displayName, code);
}

// The topics whose names hold a blank: the output areas keep them whole too.
QStringList SpacedTopics(const QStringList &topics)
{
    QStringList spaced;
    for (const QString &topic : topics) {
        if (std::any_of(topic.cbegin(), topic.cend(), [](QChar c) { return IsBlank(c); }))
            spaced.append(topic);
    }
    return spaced;
}

// A selector's drop-down list is as wide as its longest name, so that no name is
// cut, however narrow the selector.
void WidenList(QComboBox *selector)
{
    QAbstractItemView *list = selector->view();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
}

// A filled selector starts with nothing chosen, as the user has chosen nothing yet.
void ChooseNothing(QComboBox *selector)
{
    selector->setCurrentIndex(-1);
}

QString CodeAt(const QComboBox *selector, int index)
{
    return selector->itemData(index).toString();
}

void CopyItems(const QComboBox *from, QComboBox *to)
{
    for (int i = 0; i < from->count(); ++i)
        AddGenreItem(to, from->itemText(i), CodeAt(from, i));
}

// After a command: the area shows its start, the caret at the start, and takes the focus.
void ShowFromTop(TOutputArea *area)
{
    area->moveCursor(QTextCursor::Start);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    area->setFocus(Qt::OtherFocusReason);
}

// `fields`: each field with its caption's source text.
QHBoxLayout *LabelledRow(QWidget *parent,
                         std::initializer_list<std::pair<const char *, QWidget *>> fields)
{
    auto *row = new QHBoxLayout;
    for (const auto &[caption, field] : fields) {
        auto *label = new QLabel(parent);
        Translated(label, [label, caption] { label->setText(TfrmMain::tr(caption)); });
        row->addWidget(label);
        row->addWidget(field, 1);
    }
    return row;
}

} // namespace

TfrmMain::TfrmMain(const QString &appPath, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(appPath + kSettingsFileName.toString())
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(u"Ludomatch"_s);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildMenu();

    // Each control is made inside the window, so that it takes the window's font
    // at once instead of measuring itself in the default font first. A screen
    // too small for the whole window scrolls its content.
    auto *scroll = Named(new QScrollArea(this), u"scrClient"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus
    setCentralWidget(scroll);
    auto *central = new QWidget(scroll);
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(6, 4, 6, 6);
    // Both columns take a share of any room beyond what they need.
    columns->addWidget(BuildTypesColumn(central), 4);
    m_design = new TDesignPanelBox(central);
    columns->addWidget(m_design, 3);
    scroll->setWidget(central);
    // A selection event is the user's: activated, never a change made from code.
    ConnectGuarded(m_design->GenreSelector(), &QComboBox::activated, this, &TfrmMain::cbb1Change);
    SetTabOrder();
    new TMenuKeys(this);
    // The client area is the part below the menu bar.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    // In another language than Chinese the genres are named otherwise, and an
    // answer shown has other headings.
    Translated(this, [this] {
        WidenForNames();
        if (m_genresList.Count() > 0)
            ShowTable();
        ShowPlaceholders();
        if (m_lowerAnswer)
            m_results->ShowText(m_lowerAnswer().join(u'\n'), m_spacedTopics);
    });
}

void TfrmMain::BuildMenu()
{
    menuBar()->setObjectName(u"mmMain"_s);
    // `caption`: the source text of the menu's or the item's caption.
    const auto topMenu = [this](const QString &name, const char *caption) {
        QMenu *added = menuBar()->addMenu(QString());
        added->setObjectName(name);
        Translated(added, [added, caption] { added->setTitle(tr(caption)); });
        return added;
    };
    const auto item = [this](QMenu *menu, const QString &name, const char *caption,
                             void (TfrmMain::*handler)()) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(name);
        Translated(action, [action, caption] { action->setText(tr(caption)); });
        ConnectGuarded(action, &QAction::triggered, this, handler);
    };
    const auto separator = [](QMenu *menu, const QString &name) {
        menu->addSeparator()->setObjectName(name);
    };

    QMenu *mniFile = topMenu(u"mniFile"_s, QT_TR_NOOP("文件"));
    item(mniFile, u"mniLoadGFile"_s, QT_TR_NOOP("指定游戏"), &TfrmMain::mniLoadGFileClick);
    AddNamesLanguageMenu(
        mniFile, this, [this]() -> const TGameConfig & { return m_gameConfig; },
        [this](const QString &language) { ImportGame(m_gameConfig.GameFile, language); });
    separator(mniFile, u"mniN2"_s);
    item(mniFile, u"mniSaveConfig"_s, QT_TR_NOOP("保存配置"), &TfrmMain::mniSaveConfigClick);
    separator(mniFile, u"mniN1"_s);
    item(mniFile, u"mniExit"_s, QT_TR_NOOP("退出"), &TfrmMain::mniExitClick);

    QMenu *mniEdit = topMenu(u"mniEdit"_s, QT_TR_NOOP("编辑"));
    item(mniEdit, u"mniEditGenres"_s, QT_TR_NOOP("类型资料…"), &TfrmMain::mniEditGenresClick);
    item(mniEdit, u"mniStandardGenres"_s, QT_TR_NOOP("填入标准类型资料"),
         &TfrmMain::mniStandardGenresClick);
    separator(mniEdit, u"mniN3"_s);
    item(mniEdit, u"mniCheckTable"_s, QT_TR_NOOP("检查资料"), &TfrmMain::mniCheckTableClick);
    item(mniEdit, u"mniOpenFolder"_s, QT_TR_NOOP("打开配置文件所在文件夹"),
         &TfrmMain::mniOpenFolderClick);

    QMenu *mniTools = topMenu(u"mniTools"_s, QT_TR_NOOP("工具"));
    item(mniTools, u"mniCombos"_s, QT_TR_NOOP("组合总览"), &TfrmMain::mniCombosClick);

    QMenu *mniHelp = topMenu(u"mniHelp"_s, QT_TR_NOOP("帮助"));
    AddLanguageMenu(mniHelp, this);
    item(mniHelp, u"mniAbout"_s, QT_TR_NOOP("关于"), &TfrmMain::mniAboutClick);
}

// Made when it first has something to say: until then the window has no use
// for it, and its content has the whole height.
TStatusLine *TfrmMain::Status()
{
    if (!m_status) {
        m_status = new TStatusLine(this);
        setStatusBar(m_status);
        m_status->show(); // a child made after the window was shown is not shown with it
        ConnectGuarded(m_status, &TStatusLine::ImportAgain, this, &TfrmMain::mniLoadGFileClick);
    }
    return m_status;
}

QFileDialog *TfrmMain::OpenFileDialog()
{
    // Made at the first import rather than with the window: building a file
    // dialog costs more than the rest of start-up. It is kept from then on, so
    // that it offers the file chosen last.
    if (!m_openDialog) {
        m_openDialog = new QFileDialog(this);
        m_openDialog->setObjectName(u"dlgOpenFile"_s);
        // Any name may be given: only the folder of the chosen file is used.
        m_openDialog->setFileMode(QFileDialog::AnyFile);
        m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_openDialog->setOptions(QFileDialog::DontUseNativeDialog
                                 | QFileDialog::HideNameFilterDetails);
    }
    return m_openDialog;
}

QWidget *TfrmMain::BuildTypesColumn(QWidget *parent)
{
    auto *group = Named(new QGroupBox(parent), u"grpTypes"_s);
    Translated(group, [group] { group->setTitle(tr("类型与主题")); });
    group->setMinimumWidth(kTypesColumnWidth);
    auto *layout = new QVBoxLayout(group);

    m_mainGenre = GenreSelector(u"cbbType"_s, group);
    m_subGenre = GenreSelector(u"cbbSubType"_s, group);
    layout->addLayout(LabelledRow(
        group, {{QT_TR_NOOP("主类型"), m_mainGenre}, {QT_TR_NOOP("子类型"), m_subGenre}}));

    auto *upper = Named(new QGroupBox(group), u"grpCommon"_s);
    m_commonTopics = OutputArea(u"mmoGenres"_s, upper);
    (new QVBoxLayout(upper))->addWidget(m_commonTopics);
    layout->addWidget(upper, 1);

    m_matchGenre = GenreSelector(u"cbbType1"_s, group);
    m_topics = Named(new TTopicSelector(group), u"cbbGenres"_s);
    m_topics->setMaxVisibleItems(16);
    m_topics->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_topics->setMinimumContentsLength(6);
    layout->addLayout(
        LabelledRow(group, {{QT_TR_NOOP("主类型"), m_matchGenre}, {QT_TR_NOOP("主题"), m_topics}}));

    auto *lower = Named(new QGroupBox(group), u"grpMatch"_s);
    for (QGroupBox *box : {upper, lower})
        Translated(box, [box] { box->setTitle(tr(" 主题与副主题")); });
    // 250 high at first; as the window grows, both areas grow alike.
    lower->setMinimumHeight(kLowerGroupHeight);
    auto *lowerLayout = new QVBoxLayout(lower);
    m_findButton = Named(new QPushButton(lower), u"btn1"_s);
    m_matchButton = Named(new QPushButton(lower), u"btnMate"_s);
    Translated(m_findButton, [this] { m_findButton->setText(tr("查找")); });
    Translated(m_matchButton, [this] { m_matchButton->setText(tr("匹配")); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_findButton);
    buttons->addWidget(m_matchButton);
    lowerLayout->addLayout(buttons);
    m_results = OutputArea(u"mmoText"_s, lower);
    lowerLayout->addWidget(m_results, 1);
    for (QPushButton *button : {m_findButton, m_matchButton})
        PressOnEnter(button);
    layout->addWidget(lower, 1);

    // A selection event is the user's: activated, never a change made from code.
    ConnectGuarded(m_mainGenre, &QComboBox::activated, this, &TfrmMain::cbbTypeChange);
    ConnectGuarded(m_subGenre, &QComboBox::activated, this, &TfrmMain::cbbSubTypeChange);
    ConnectGuarded(m_matchGenre, &QComboBox::activated, this, &TfrmMain::cbbType1Change);
    ConnectGuarded(m_findButton, &QPushButton::clicked, this, &TfrmMain::btn1Click);
    // Enter in the topic box looks the topic up, as the find button does.
    ConnectGuarded(m_topics->lineEdit(), &QLineEdit::returnPressed, this, &TfrmMain::btn1Click);
    ConnectGuarded(m_matchButton, &QPushButton::clicked, this, &TfrmMain::btnMateClick);
    return group;
}

void TfrmMain::WidenForNames()
{
    if (CurrentLanguage() == kSourceLanguage)
        return;
    const QScreen *screen = this->screen();
    const int frame = frameGeometry().width() - width();
    int wider = kClientSize.width() + kWiderForNames;
    if (screen)
        wider = std::min(wider, screen->availableGeometry().width() - frame);
    if (wider <= width())
        return;
    resize(wider, height());
    // A window that grows on screen grows into it, not past its right edge.
    if (screen && isVisible()) {
        const QRect available = screen->availableGeometry();
        const int overflow = x() + wider + frame - 1 - available.right();
        if (overflow > 0)
            move(std::max(available.left(), x() - overflow), y());
    }
}

// What each area says while it is empty: what it will show, until it shows an
// answer; then that the answer holds nothing.
void TfrmMain::ShowPlaceholders()
{
    m_commonTopics->setPlaceholderText(
        tr(m_commonAnswered ? kNoCommonTopics : kCommonTopicsPlaceholder));
    m_results->setPlaceholderText(tr(m_matchAnswered ? kNoMatch : kResultsPlaceholder));
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (const QScreen *screen = this->screen())
        FitIntoScreen(*this, screen->availableGeometry());
    FormShow();
}

// Reading order: the left column from top to bottom, then the design panel's
// selector. What only shows a value (labels, sliders, read-only boxes) is left out.
void TfrmMain::SetTabOrder()
{
    const QWidget *chain[] = {m_mainGenre,   m_subGenre, m_commonTopics,
                              m_matchGenre,  m_topics,   m_findButton,
                              m_matchButton, m_results,  m_design->GenreSelector()};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(const_cast<QWidget *>(chain[i - 1]), const_cast<QWidget *>(chain[i]));
}

void TfrmMain::FormShow()
{
    RunGuarded(this, [&] { LoadTable(); });
    // Once the window is on screen: nothing that it does is needed for the first frame.
    AfterTheFirstFrame(this, [this] { RunGuarded(this, [&] { AfterFirstShow(); }); });
}

void TfrmMain::AfterFirstShow()
{
    m_watcher = new TSettingsWatcher(m_settings.Path(), this);
    ConnectGuarded(m_watcher, &TSettingsWatcher::Changed, this, &TfrmMain::SettingsFileChanged);
    // A change made between the load and now is looked for as any other.
    if (!m_settings.IsUpToDate())
        m_watcher->Later();
}

void TfrmMain::LoadTable()
{
    m_genresList.Clear();
    m_settings.Load(m_gameConfig, m_genresList);
    ShowTable();
    m_design->ResetTexts();
}

namespace {

QString ChosenCode(const QComboBox *selector)
{
    return selector->currentIndex() < 0 ? QString() : CodeAt(selector, selector->currentIndex());
}

// Chooses the genre of `code` again, where the selector still offers it.
int ChooseAgain(QComboBox *selector, const QString &code)
{
    const int index = code.isNull() ? -1 : selector->findData(code);
    selector->setCurrentIndex(index);
    return index;
}

} // namespace

void TfrmMain::ShowTable()
{
    QComboBox *const design = m_design->GenreSelector();
    const QString mainCode = ChosenCode(m_mainGenre);
    const QString subCode = ChosenCode(m_subGenre);
    const QString matchCode = ChosenCode(m_matchGenre);
    const QString designCode = ChosenCode(design);
    const QString typed = m_topics->currentText();
    for (QComboBox *selector : {m_mainGenre, m_subGenre, m_matchGenre, design})
        selector->clear();

    // Positions in the selectors are positions in the table.
    for (qsizetype i = 0; i < m_genresList.Count(); ++i)
        AddGenreItem(m_mainGenre, ShownName(i), m_genresList.Name(i));
    CopyItems(m_mainGenre, m_matchGenre);
    CopyItems(m_mainGenre, design);
    const int main = ChooseAgain(m_mainGenre, mainCode);
    if (main >= 0) {
        FillSubGenres(main);
        ChooseAgain(m_subGenre, subCode);
    }
    const int match = ChooseAgain(m_matchGenre, matchCode);
    ChooseAgain(design, designCode);

    const QStringList topics = SplitCommaList(m_gameConfig.ThemesName);
    m_spacedTopics = SpacedTopics(topics);
    m_topics->SetTopics(match >= 0 && match < m_gameConfig.GameGenres.size()
                            ? SplitCommaList(m_gameConfig.GameGenres[match].Themes)
                            : topics);
    if (!typed.isEmpty()) {
        m_topics->setCurrentIndex(m_topics->findText(typed, Qt::MatchFixedString));
        m_topics->setEditText(typed);
    }
    for (QComboBox *selector : {m_mainGenre, m_matchGenre, design})
        WidenList(selector);
    if (m_combos)
        m_combos->ShowTable(m_gameConfig, m_genresList);
}

void TfrmMain::Saved(const QList<TSaveConflict> &conflicts)
{
    m_genresList.Clear();
    ListGenres(m_gameConfig, m_genresList);
    ShowTable();
    Status()->Saved(m_settings.Path());
    if (!conflicts.isEmpty())
        ShowErrorDisplay(this, ConflictMessage(conflicts));
}

void TfrmMain::SettingsFileChanged()
{
    // Not under an open dialog, whose work started from the table as it is.
    if (QApplication::activeModalWidget()) {
        m_watcher->Later();
        return;
    }
    ReloadIfChanged();
}

void TfrmMain::ReloadIfChanged()
{
    if (m_settings.IsUpToDate())
        return;
    TGameConfig table;
    TGenresList list;
    m_settings.Load(table, list);
    m_gameConfig = std::move(table);
    m_genresList = std::move(list);
    ShowTable();
    Status()->Reloaded(m_settings.Path());
}

void TfrmMain::ShowScheme(const QString &code)
{
    GetScheme(code, m_gameConfig, m_genresList, *m_design);
}

void TfrmMain::cbbTypeChange(int index)
{
    if (index < 0)
        return;
    m_subGenre->clear();
    ShowScheme(CodeAt(m_mainGenre, index));
    m_design->GenreSelector()->setCurrentIndex(index);
    FillSubGenres(index);
}

// The name of the genre list's `entry` as the selectors show it.
QString TfrmMain::ShownName(qsizetype entry) const
{
    if (entry < m_gameConfig.GameGenres.size()) {
        const TGameGenresData &genre = m_gameConfig.GameGenres[entry];
        if (const QString shown = ShownGenreName(genre); shown != genre.DisplayName)
            return shown;
    }
    return m_genresList.Value(entry);
}

// The sub-genres that the main genre at `mainIndex` lists and the table has,
// none chosen.
void TfrmMain::FillSubGenres(int mainIndex)
{
    m_subGenre->clear();
    if (mainIndex >= m_gameConfig.GameGenres.size())
        return;
    for (const QString &code : SplitCommaList(m_gameConfig.GameGenres[mainIndex].MinorGenres)) {
        const qsizetype entry = m_genresList.IndexOfName(code);
        if (entry >= 0)
            AddGenreItem(m_subGenre, ShownName(entry), m_genresList.Name(entry));
    }
    ChooseNothing(m_subGenre);
    WidenList(m_subGenre);
}

void TfrmMain::cbbSubTypeChange(int index)
{
    const QString common = GetCommonThemes(m_mainGenre->currentIndex(), CodeAt(m_subGenre, index),
                                           m_gameConfig, m_genresList);
    m_commonAnswered = true;
    ShowPlaceholders();
    m_commonTopics->ShowText(common, m_spacedTopics);
    ShowFromTop(m_commonTopics);
}

void TfrmMain::cbbType1Change(int index)
{
    if (index < 0)
        return;
    const QString code = CodeAt(m_matchGenre, index);
    ShowScheme(code);
    m_design->GenreSelector()->setCurrentIndex(index);
    const qsizetype genre = m_genresList.IndexOfName(code);
    m_topics->SetTopics(SplitCommaList(genre >= 0 && genre < m_gameConfig.GameGenres.size()
                                           ? m_gameConfig.GameGenres[genre].Themes
                                           : QString()));
}

void TfrmMain::cbb1Change(int index)
{
    if (index < 0)
        return;
    ShowScheme(CodeAt(m_design->GenreSelector(), index));
}

void TfrmMain::btn1Click()
{
    // The text as the box shows it, typed or chosen, not trimmed.
    const QString topic = m_topics->currentText();
    const qsizetype headings = FindHeadingLines(topic).size();
    m_lowerAnswer = [this, topic] {
        QStringList lines = FindHeadingLines(topic);
        GetGenresMateT(topic, m_gameConfig, lines);
        return lines;
    };
    const QStringList lines = m_lowerAnswer();
    m_results->ShowText(lines.join(u'\n'), m_spacedTopics);
    if (lines.size() == headings)
        Status()->NothingFound(topic);
}

void TfrmMain::btnMateClick()
{
    if (m_matchGenre->currentIndex() < 0 || m_topics->currentIndex() < 0)
        return;
    m_results->clear();
    m_lowerAnswer = [this, topic = m_topics->currentText(),
                     code = CodeAt(m_matchGenre, m_matchGenre->currentIndex())] {
        QStringList lines;
        GetGenresMateG(topic, code, m_gameConfig, m_genresList, lines);
        return lines;
    };
    m_matchAnswered = true;
    ShowPlaceholders();
    m_results->ShowText(m_lowerAnswer().join(u'\n'), m_spacedTopics);
    ShowFromTop(m_results);
}

void TfrmMain::mniLoadGFileClick()
{
    ChooseGameAndImport();
}

bool TfrmMain::ChooseGameAndImport()
{
    QFileDialog *dialog = OpenFileDialog();
    dialog->setWindowTitle(tr("指定游戏文件"));
    dialog->setNameFilter(tr("游戏执行文件(MadGamesTycoon.exe) (*.exe)"));
    if (!m_lastChosenGame.isEmpty())
        dialog->selectFile(m_lastChosenGame);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    m_lastChosenGame = dialog->selectedFiles().constFirst();
    return ImportGame(m_lastChosenGame);
}

bool TfrmMain::ImportGame(const QString &game, const QString &namesLanguage)
{
    const TImportResult result = ImportFromGame(
        game, m_settings, m_gameConfig,
        namesLanguage.isEmpty() ? NamesLanguageToImport(m_gameConfig, game) : namesLanguage);
    const bool imported = result.outcome == TImportOutcome::Imported;
    if (imported) {
        Saved(result.conflicts);
        Status()->Imported(result.summary);
    }
    QMessageBox box(imported ? QMessageBox::Information : QMessageBox::Critical,
                    imported ? tr("提示") : tr("错误"), result.message, QMessageBox::Ok, this);
    if (imported) {
        box.setInformativeText(SummaryText(result.summary));
        box.setDetailedText(SummaryDetails(result.summary));
    } else {
        box.setInformativeText(MissingGameFileAdvice());
    }
    box.exec();
    return imported;
}

void TfrmMain::mniSaveConfigClick()
{
    Saved(m_settings.Save(m_gameConfig));
}

void TfrmMain::mniExitClick()
{
    close(); // nothing is saved on the way out
}

void TfrmMain::mniEditGenresClick()
{
    // The editor starts from the table as the file holds it now.
    RunGuarded(this, [&] { ReloadIfChanged(); });
    TfrmGenres editor(m_settings, m_gameConfig, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    m_gameConfig = editor.SavedTable();
    Saved(editor.Conflicts());
}

void TfrmMain::mniStandardGenresClick()
{
    FillStandardGenres();
}

bool TfrmMain::FillStandardGenres()
{
    ReloadIfChanged(); // a field filled elsewhere is not empty
    const QList<TFilledField> fill = StandardFill(m_gameConfig);
    if (fill.isEmpty()) {
        QMessageBox::information(this, tr("填入标准类型资料"),
                                 tr("类型表中的标准类型没有空白的字段，没有可填入的资料。"));
        return false;
    }
    const QString question =
        tr("将为类型表中的标准类型填入 %1 个空白字段（英文名称、显示名称、目标市场、子类型和"
           "设计配方），已有内容的字段不会改动。\n\n设计配方中画面、音质、技术、游戏性四项各为 "
           "25，只是平均分配的中性起点，并不是推荐值。\n\n填入并保存吗？")
            .arg(fill.size());
    if (QMessageBox::question(this, tr("填入标准类型资料"), question) != QMessageBox::Yes)
        return false;
    // Only the filled fields are laid over the file: what another program
    // changed there meanwhile stays.
    TGameConfig filled = m_gameConfig;
    ApplyFill(filled, fill);
    const QList<TSaveConflict> conflicts = m_settings.Save(filled);
    m_gameConfig = std::move(filled);
    Saved(conflicts);
    return true;
}

void TfrmMain::mniCheckTableClick()
{
    const QList<TTableProblem> problems = CheckTable(
        m_gameConfig, [&](const QString &code) { return m_settings.SectionHasKeys(code); });
    ShowTableProblems(this, problems, m_gameConfig);
}

void TfrmMain::mniOpenFolderClick()
{
    const QString folder = QFileInfo(m_settings.Path()).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        QMessageBox::information(this, tr("打开配置文件所在文件夹"),
                                 tr("无法打开文件管理器。配置文件在：\n%1")
                                     .arg(QDir::toNativeSeparators(m_settings.Path())));
}

void TfrmMain::OfferFirstRunGuide()
{
    if (HoldsGenreData(m_gameConfig))
        return;
    QString found = m_gameConfig.GameFile;
    if (!QFileInfo(found).isFile()) {
        const QStringList games = LocateGames(TSteamUser::FromEnvironment()).games;
        found = games.isEmpty() ? QString() : games.constFirst();
    }
    TFirstRunSteps steps{[this] { return FillStandardGenres(); },
                         [this](const QString &game) {
                             m_lastChosenGame = game;
                             return ImportGame(game);
                         },
                         [this] { return ChooseGameAndImport(); }};
    TFirstRunGuide guide(std::move(steps), found, this);
    guide.exec();
    // The window opens on an answer: the first main genre chosen, as a player would.
    if (m_mainGenre->currentIndex() < 0 && m_mainGenre->count() > 0
        && HoldsGenreData(m_gameConfig)) {
        m_mainGenre->setCurrentIndex(0);
        cbbTypeChange(0);
    }
}

void TfrmMain::LookForGameUpdate()
{
    const QString game = m_gameConfig.GameFile;
    if (game.isEmpty() || !QFileInfo(game).isFile())
        return;
    // A game that cannot be read now is the import's to report, when the player imports.
    TImportResult preview;
    if (FailureOf([&] {
            preview = PreviewImport(game, m_gameConfig, NamesLanguageToImport(m_gameConfig, game));
        }))
        return;
    if (preview.outcome == TImportOutcome::Imported && preview.changesTopics) {
        m_lastChosenGame = game;
        Status()->GameChanged(preview.summary);
    }
}

void TfrmMain::mniCombosClick()
{
    if (!m_combos) {
        m_combos = new TfrmCombos(this);
        ConnectGuarded(m_combos, &TfrmCombos::PairChosen, this, &TfrmMain::ChoosePair);
    }
    m_combos->Open(m_gameConfig, m_genresList);
}

void TfrmMain::ChoosePair(int mainIndex, const QString &subCode)
{
    if (mainIndex < 0 || mainIndex >= m_mainGenre->count())
        return;
    m_mainGenre->setCurrentIndex(mainIndex);
    cbbTypeChange(mainIndex);
    const int sub = m_subGenre->findData(subCode);
    m_subGenre->setCurrentIndex(sub);
    if (sub >= 0)
        cbbSubTypeChange(sub);
    raise();
    activateWindow();
}

void TfrmMain::mniAboutClick()
{
    TfrmAbout about(this);
    about.exec();
}
