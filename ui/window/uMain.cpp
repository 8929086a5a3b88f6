#include "uMain.h"

#include "CommaList.h"
#include "Controls.h"
#include "DesignPanelBox.h"
#include "ErrorDisplay.h"
#include "FirstRunGuide.h"
#include "ImportFlow.h"
#include "KeyboardWays.h"
#include "Language.h"
#include "LastChoices.h"
#include "MainMenu.h"
#include "Matching.h"
#include "OutputArea.h"
#include "Scheme.h"
#include "ScreenFit.h"
#include "StatusLine.h"
#include "TableCommands.h"
#include "TableSession.h"
#include "TableWording.h"
#include "TopicNames.h"
#include "TopicRatings.h"
#include "TopicSelector.h"
#include "Translated.h"
#include "uAbout.h"
#include "uCombos.h"
#include "UnknownTopic.h"
#include "uPlanner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmMain::TfrmMain(const QString &appPath, QWidget *parent)
    : TfrmMain(TSettingsFileAt{appPath + kSettingsFileName.toString()}, parent)
{
}

TfrmMain::TfrmMain(const TSettingsFileAt &settingsFile, QWidget *parent)
    : QMainWindow(parent)
    , m_session(new TTableSession(settingsFile.path, this))
    , m_imports(new TImportFlow(*m_session, this))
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
    ConnectGuarded(m_design, &TDesignPanelBox::GameDateChosen, this, &TfrmMain::KeepGameDate);
    ConnectGuarded(m_design->GenreSelector(), &QComboBox::activated, this, &TfrmMain::NoteChoices);
    SetTabOrder();
    new TMenuKeys(this);
    // The client area is the part below the menu bar.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());

    ConnectGuarded(m_session, &TTableSession::TableChanged, this, &TfrmMain::TableChanged);
    ConnectGuarded(m_session, &TTableSession::SavedOverOthers, this,
                   [this](const QList<TSaveConflict> &conflicts) {
                       ShowNotice(this, ConflictMessage(conflicts));
                   });
    ConnectGuarded(m_session, &TTableSession::ReloadFailed, this,
                   [this](const TFailure &failure) { ShowErrorDisplay(this, failure); });
    ConnectGuarded(m_session, &TTableSession::FileGone, this,
                   [this] { Status()->FileGone(m_session->Path()); });
    WaitForOthers();
    ConnectGuarded(m_imports, &TImportFlow::Imported, this,
                   [this](const TImportSummary &summary) { Status()->Imported(summary); });
    ConnectGuarded(m_imports, &TImportFlow::GameChanged, this,
                   [this](const TImportSummary &summary) { Status()->GameChanged(summary); });
    ConnectGuarded(m_imports, &TImportFlow::GameUnchanged, this, [this] {
        if (m_status)
            m_status->GameUnchanged();
    });
    // In another language than Chinese the genres are named otherwise, and an
    // answer shown has other headings.
    Translated(this, [this] {
        WidenForNames();
        if (m_session->Genres().Count() > 0) {
            ShowTable();
            AskAgain();
        }
        ShowPlaceholders();
        NameForScreenReaders();
    });
}

void TfrmMain::WaitForOthers()
{
    m_session->SetWhileWaiting([this] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !m_cancelWait;
    });
    ConnectGuarded(m_session, &TTableSession::WaitStarted, this, [this] {
        m_cancelWait = false;
        menuBar()->setEnabled(false);
        centralWidget()->setEnabled(false);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        Status()->Waiting(m_session->Path());
    });
    ConnectGuarded(m_session, &TTableSession::WaitEnded, this, [this] {
        QApplication::restoreOverrideCursor();
        menuBar()->setEnabled(true);
        centralWidget()->setEnabled(true);
        Status()->WaitOver();
    });
}

const TGameConfig &TfrmMain::GameConfig() const
{
    return m_session->Table();
}

void TfrmMain::BuildMenu()
{
    BuildMainMenu(this, {.chooseGame = [this] { m_imports->ChooseGameAndImport(); },
                         .table = [this]() -> const TGameConfig & { return m_session->Table(); },
                         .namesLanguage =
                             [this](const QString &language) {
                                 m_imports->Import(m_session->Table().GameFile, language);
                             },
                         .save = [this] { m_session->Save(); },
                         .exit = [this] { close(); }, // nothing is saved on the way out
                         .editGenres = [this] { EditGenres(*m_session, this); },
                         .standardGenres = [this] { FillStandardGenres(*m_session, this); },
                         .checkTable = [this] { CheckGenreTable(*m_session, this); },
                         .openFolder = [this] { OpenSettingsFolder(*m_session, this); },
                         .combos = [this] { mniCombosClick(); },
                         .planner = [this] { mniPlannerClick(); },
                         .about =
                             [this] {
                                 TfrmAbout about(this);
                                 about.exec();
                             }});
}

// Made when it first has something to say: until then the window has no use
// for it, and its content has the whole height.
TStatusLine *TfrmMain::Status()
{
    if (!m_status) {
        m_status = new TStatusLine(this);
        setStatusBar(m_status);
        m_status->show(); // a child made after the window was shown is not shown with it
        ConnectGuarded(m_status, &TStatusLine::CancelWait, this, [this] { m_cancelWait = true; });
        ConnectGuarded(m_status, &TStatusLine::ImportAgain, this,
                       [this] { m_imports->ChooseGameAndImport(); });
    }
    return m_status;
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

void TfrmMain::FormShow()
{
    RunGuarded(this, [&] { m_session->Load(); });
    // Once the window is on screen: nothing that it does is needed for the first frame.
    AfterTheFirstFrame(this, [this] {
        // Not under an open dialog, whose work started from the table as it is.
        m_session->Watch([] { return QApplication::activeModalWidget() != nullptr; });
    });
}

void TfrmMain::TableChanged(TTableChange why)
{
    m_design->ShowGame(GameOf(m_session->Table()));
    // The planner is the second game's: a first game's table has none of its data.
    if (auto *planner = findChild<QAction *>(u"mniPlanner"_s))
        planner->setVisible(GameOf(m_session->Table()) == TGame::Second);
    GrowToFit();
    ShowTable();
    AskAgain();
    switch (why) {
    case TTableChange::Loaded:
        m_design->ResetTexts();
        ChooseAsLastTime();
        break;
    case TTableChange::Reloaded:
        Status()->Reloaded(m_session->Path());
        break;
    case TTableChange::Saved:
        Status()->Saved(m_session->Path());
        break;
    case TTableChange::Imported: // the import says what it changed
        break;
    }
}

void TfrmMain::ShowTable()
{
    const TGameConfig &table = m_session->Table();
    const TGenresList &genres = m_session->Genres();
    QComboBox *const design = m_design->GenreSelector();
    const QString mainCode = ChosenCode(m_mainGenre);
    const QString subCode = ChosenCode(m_subGenre);
    const QString matchCode = ChosenCode(m_matchGenre);
    const QString designCode = ChosenCode(design);
    const QString typed = m_topics->currentText();
    for (QComboBox *selector : {m_mainGenre, m_subGenre, m_matchGenre, design})
        selector->clear();

    // Positions in the selectors are positions in the table.
    for (qsizetype i = 0; i < genres.Count(); ++i)
        AddGenreItem(m_mainGenre, ShownName(i), genres.Name(i));
    CopyItems(m_mainGenre, m_matchGenre);
    CopyItems(m_mainGenre, design);
    const int main = ChooseAgain(m_mainGenre, mainCode);
    if (main >= 0) {
        FillSubGenres(main);
        ChooseAgain(m_subGenre, subCode);
    }
    const int match = ChooseAgain(m_matchGenre, matchCode);
    ChooseAgain(design, designCode);

    const QStringList topics = SplitCommaList(table.ThemesName);
    m_spacedTopics = SpacedTopics(topics);
    m_genreTopics.Clear(); // the lists of the table before
    ShowTopics(match >= 0 && match < table.GameGenres.size() ? m_genreTopics.Split(
                   table.GameGenres[match].GenresName, table.GameGenres[match].Themes)
                                                             : topics,
               typed);
    m_design->ShowGameDate(table);
}

void TfrmMain::AskAgain()
{
    if (m_commonAnswered)
        ShowCommonTopics();
    ShowLowerAnswer();
    const QString designCode = ChosenCode(m_design->GenreSelector());
    if (designCode.isNull())
        m_design->Clear();
    else
        ShowScheme(designCode);
    ShowPlaceholders();
}

// The common topics of the pair chosen; nothing, where either is no longer chosen.
void TfrmMain::ShowCommonTopics()
{
    const int main = m_mainGenre->currentIndex();
    const int sub = m_subGenre->currentIndex();
    if (main < 0 || sub < 0) {
        m_commonTopics->clear();
        m_commonAnswered = false;
        return;
    }
    m_commonAnswered = true;
    m_commonTopics->ShowText(GetCommonThemes(main, CodeAt(m_subGenre, sub), m_session->Table(),
                                             m_session->Genres(), WindowLanguage().Naming()),
                             m_spacedTopics);
}

qsizetype TfrmMain::ShowLowerAnswer()
{
    const TGameConfig &table = m_session->Table();
    QStringList lines;
    switch (m_lower.kind) {
    case TLowerQuestion::Kind::None:
        return 0;
    case TLowerQuestion::Kind::Find:
        lines = FindHeadingLines(m_lower.topic);
        GetGenresMateT(TableTopicName(table, m_lower.topic), table, lines,
                       WindowLanguage().Naming());
        break;
    case TLowerQuestion::Kind::Match:
        if (m_session->Genres().IndexOfName(m_lower.code) < 0) {
            // The genre it was asked for is gone: so is the answer.
            m_lower = {};
            m_matchAnswered = false;
            m_results->clear();
            return 0;
        }
        GetGenresMateG(TableTopicName(table, m_lower.topic), m_lower.code, table,
                       m_session->Genres(), lines, WindowLanguage().Naming());
        break;
    }
    m_results->ShowText(lines.join(u'\n'), m_spacedTopics);
    return lines.size();
}

void TfrmMain::ShowScheme(const QString &code)
{
    const TGameConfig &table = m_session->Table();
    if (GameOf(table) == TGame::First) {
        GetScheme(code, table, m_session->Genres(), *m_design);
        return;
    }
    if (const TGameGenresData *genre = GenreByCode(table, m_session->Genres(), code))
        m_design->ShowSecondGameGenre(*genre);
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
    const TGameConfig &table = m_session->Table();
    if (entry < table.GameGenres.size()) {
        const TGameGenresData &genre = table.GameGenres[entry];
        if (const QString shown = ShownGenreName(genre, WindowLanguage().Naming());
            shown != genre.DisplayName)
            return shown;
    }
    return m_session->Genres().Value(entry);
}

// The sub-genres that the main genre at `mainIndex` lists and the table has,
// none chosen.
void TfrmMain::FillSubGenres(int mainIndex)
{
    const TGameConfig &table = m_session->Table();
    const TGenresList &genres = m_session->Genres();
    m_subGenre->clear();
    if (mainIndex >= table.GameGenres.size())
        return;
    for (const QString &code : SplitCommaList(table.GameGenres[mainIndex].MinorGenres)) {
        const qsizetype entry = genres.IndexOfName(code);
        if (entry >= 0)
            AddGenreItem(m_subGenre, ShownName(entry), genres.Name(entry));
    }
    ChooseNothing(m_subGenre);
}

void TfrmMain::cbbSubTypeChange(int index)
{
    m_commonAnswered = true;
    const QString common =
        GetCommonThemes(m_mainGenre->currentIndex(), CodeAt(m_subGenre, index), m_session->Table(),
                        m_session->Genres(), WindowLanguage().Naming());
    ShowPlaceholders();
    m_commonTopics->ShowText(common, m_spacedTopics);
    ShowFromTop(m_commonTopics);
}

void TfrmMain::cbbType1Change(int index)
{
    if (index < 0)
        return;
    const TGameConfig &table = m_session->Table();
    const QString code = CodeAt(m_matchGenre, index);
    ShowScheme(code);
    m_design->GenreSelector()->setCurrentIndex(index);
    const TGameGenresData *genre = GenreByCode(table, m_session->Genres(), code);
    // The topic typed stays: the player may choose the genre after the topic.
    ShowTopics(genre ? m_genreTopics.Split(genre->GenresName, genre->Themes) : QStringList(),
               m_topics->currentText());
}

void TfrmMain::ShowTopics(const QStringList &topics, const QString &typed)
{
    m_topics->SetTopics(ShownTopicNames(topics, m_session->Table(), WindowLanguage().Naming()));
    if (!typed.isEmpty()) {
        m_topics->setCurrentIndex(m_topics->findText(typed, Qt::MatchFixedString));
        m_topics->setEditText(typed);
    }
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
    m_lower = {TLowerQuestion::Kind::Find, topic, {}};
    QStringList lines = FindHeadingLines(topic);
    const qsizetype headings = lines.size();
    GetGenresMateT(TableTopicName(m_session->Table(), topic), m_session->Table(), lines,
                   WindowLanguage().Naming());
    m_results->ShowText(lines.join(u'\n'), m_spacedTopics);
    if (topic.isEmpty())
        Status()->AskForTopic();
    else if (!TableKnowsTopic(m_session->Table(), topic))
        TellUnknownTopic(topic);
    else if (lines.size() == headings)
        Status()->NothingFound(topic);
    else
        Status()->Found(TopicWithRating(m_session->Table(), topic), lines.size() - headings);
}

void TfrmMain::btnMateClick()
{
    if (m_matchGenre->currentIndex() < 0 || m_topics->currentIndex() < 0)
        return;
    m_results->clear();
    m_lower = {TLowerQuestion::Kind::Match, m_topics->currentText(),
               CodeAt(m_matchGenre, m_matchGenre->currentIndex())};
    m_matchAnswered = true;
    ShowPlaceholders();
    // Each sub-genre that pairs is a block of four lines.
    const qsizetype subGenres = ShowLowerAnswer() / 4;
    ShowFromTop(m_results);
    if (!TableKnowsTopic(m_session->Table(), m_lower.topic))
        TellUnknownTopic(m_lower.topic);
    else
        Status()->Matched(m_matchGenre->currentText(), m_lower.topic, subGenres);
}

void TfrmMain::TellUnknownTopic(const QString &topic)
{
    Status()->UnknownTopic([this, topic] { return UnknownTopicNotice(m_session->Table(), topic); });
}

void TfrmMain::OfferFirstRunGuide()
{
    // The window opens on an answer: the first main genre chosen, as a player would.
    if (::OfferFirstRunGuide(*m_session, *m_imports, this) && m_mainGenre->currentIndex() < 0
        && m_mainGenre->count() > 0) {
        m_mainGenre->setCurrentIndex(0);
        cbbTypeChange(0);
    }
}

void TfrmMain::LookForGameUpdate()
{
    m_imports->LookForGameUpdate();
}

// The window opens on the choices last made on its table, those the table still
// allows, each as if the player had made it again.
void TfrmMain::ChooseAsLastTime()
{
    const TLastChoices last = RememberedChoices(m_session->Path());
    if (const int main = ChooseAgain(m_mainGenre, last.mainCode); main >= 0) {
        cbbTypeChange(main);
        if (const int sub = ChooseAgain(m_subGenre, last.subCode); sub >= 0)
            cbbSubTypeChange(sub);
    }
    if (ChooseAgain(m_design->GenreSelector(), last.designCode) >= 0)
        ShowScheme(last.designCode);
    if (!last.topic.isEmpty())
        m_topics->setEditText(last.topic);
}
