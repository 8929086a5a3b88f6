#include "uMain.h"

#include "CommaList.h"
#include "DesignSlider.h"
#include "ErrorDisplay.h"
#include "GameImport.h"
#include "Matching.h"
#include "Scheme.h"
#include "SettingsFile.h"
#include "TopicSelector.h"
#include "uAbout.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize{731, 541};
constexpr int kTypesColumnWidth = 405;
constexpr int kDesignColumnWidth = 310;
constexpr int kLowerGroupHeight = 250;

struct BalanceCaptions {
    const char16_t *left;
    const char16_t *right;
};
constexpr BalanceCaptions kBalanceCaptions[] = {
    {u"游戏玩法", u"画质"},     {u"剧情", u"游戏时长"},     {u"气氛", u"功能"},
    {u"游戏深度", u"新手玩家"}, {u"核心玩家", u"休闲玩家"},
};
constexpr const char16_t *kFocusCaptions[] = {u"画面", u"音质", u"技术", u"游戏性"};

QFont WindowFont()
{
    QFont font;
    // WenQuanYi Micro Hei stands in where the Windows font is missing. The first
    // family installed is named alone: every family named that is missing would
    // cost a search of the system's fonts at the first text drawn.
    const QStringList families{u"微软雅黑"_s, u"Microsoft YaHei"_s, u"WenQuanYi Micro Hei"_s};
    const QStringList present = QFontDatabase::families();
    const auto installed = std::find_if(families.cbegin(), families.cend(), [&](const QString &f) {
        return present.contains(f, Qt::CaseInsensitive);
    });
    font.setFamilies(installed == families.cend() ? families : QStringList{*installed});
    font.setPointSize(12);
    // Hinting has FreeType analyse the whole font before the first character it
    // draws, a large part of start-up for a CJK font, with no visible gain here.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

template <typename W>
W *Named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QComboBox *GenreSelector(const QString &name, QWidget *parent)
{
    auto *combo = Named(new QComboBox(parent), name);
    combo->setMaxVisibleItems(25);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(6);
    return combo;
}

QPlainTextEdit *OutputArea(const QString &name, QWidget *parent)
{
    auto *area = Named(new QPlainTextEdit(parent), name);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    area->setPalette(palette);
    return area;
}

// Each genre selector keeps the genre's code beside each shown name.
void AddGenre(QComboBox *selector, const QString &displayName, const QString &code)
{
    selector->addItem(displayName, code);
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
        AddGenre(to, from->itemText(i), CodeAt(from, i));
}

// After a command: the area shows its start, the caret at the start, and takes the focus.
void ShowFromTop(QPlainTextEdit *area)
{
    area->moveCursor(QTextCursor::Start);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    area->setFocus(Qt::OtherFocusReason);
}

QHBoxLayout *LabelledRow(std::initializer_list<std::pair<const char16_t *, QWidget *>> fields)
{
    auto *row = new QHBoxLayout;
    for (const auto &[caption, field] : fields) {
        row->addWidget(new QLabel(QString::fromUtf16(caption)));
        row->addWidget(field, 1);
    }
    return row;
}

} // namespace

TfrmMain::TfrmMain(QString appPath, QWidget *parent)
    : QMainWindow(parent)
    , m_appPath(std::move(appPath))
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(u"Ludomatch"_s);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setWindowIcon(LudomatchIcon());
    BuildMenu();

    // Each control is made inside the window, so that it takes the window's font
    // at once instead of measuring itself in the default font first.
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(6, 4, 6, 6);
    columns->addWidget(BuildTypesColumn(central));
    columns->addWidget(BuildDesignColumn(central));
    // The client area is the part below the menu bar.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
}

void TfrmMain::BuildMenu()
{
    menuBar()->setObjectName(u"mmMain"_s);
    const auto item = [this](QMenu *menu, const QString &name, const QString &caption,
                             void (TfrmMain::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
    };
    const auto separator = [](QMenu *menu, const QString &name) {
        menu->addSeparator()->setObjectName(name);
    };

    QMenu *mniFile = menuBar()->addMenu(u"文件"_s);
    mniFile->setObjectName(u"mniFile"_s);
    item(mniFile, u"mniLoadGFile"_s, u"指定游戏"_s, &TfrmMain::mniLoadGFileClick);
    separator(mniFile, u"mniN2"_s);
    item(mniFile, u"mniSaveConfig"_s, u"保存配置"_s, &TfrmMain::mniSaveConfigClick);
    separator(mniFile, u"mniN1"_s);
    item(mniFile, u"mniExit"_s, u"退出"_s, &TfrmMain::mniExitClick);

    QMenu *mniHelp = menuBar()->addMenu(u"帮助"_s);
    mniHelp->setObjectName(u"mniHelp"_s);
    item(mniHelp, u"mniAbout"_s, u"关于"_s, &TfrmMain::mniAboutClick);
}

QFileDialog *TfrmMain::OpenFileDialog()
{
    // Made at the first import rather than with the window: building a file
    // dialog costs more than the rest of start-up. It is kept from then on, so
    // that it offers the file chosen last.
    if (!dlgOpenFile) {
        dlgOpenFile = new QFileDialog(this);
        dlgOpenFile->setObjectName(u"dlgOpenFile"_s);
        // Any name may be given: only the folder of the chosen file is used.
        dlgOpenFile->setFileMode(QFileDialog::AnyFile);
        dlgOpenFile->setAcceptMode(QFileDialog::AcceptOpen);
        dlgOpenFile->setOptions(QFileDialog::DontUseNativeDialog
                                | QFileDialog::HideNameFilterDetails);
    }
    return dlgOpenFile;
}

QWidget *TfrmMain::BuildTypesColumn(QWidget *parent)
{
    auto *group = Named(new QGroupBox(u"类型与主题"_s, parent), u"grpTypes"_s);
    group->setFixedWidth(kTypesColumnWidth);
    auto *layout = new QVBoxLayout(group);

    cbbType = GenreSelector(u"cbbType"_s, group);
    cbbSubType = GenreSelector(u"cbbSubType"_s, group);
    layout->addLayout(LabelledRow({{u"主类型", cbbType}, {u"子类型", cbbSubType}}));

    auto *upper = Named(new QGroupBox(u" 主题与副主题"_s, group), u"grpCommon"_s);
    mmoGenres = OutputArea(u"mmoGenres"_s, upper);
    (new QVBoxLayout(upper))->addWidget(mmoGenres);
    layout->addWidget(upper, 1);

    cbbType1 = GenreSelector(u"cbbType1"_s, group);
    cbbGenres = Named(new TTopicSelector(group), u"cbbGenres"_s);
    cbbGenres->setMaxVisibleItems(16);
    cbbGenres->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbbGenres->setMinimumContentsLength(6);
    layout->addLayout(LabelledRow({{u"主类型", cbbType1}, {u"主题", cbbGenres}}));

    auto *lower = Named(new QGroupBox(u" 主题与副主题"_s, group), u"grpMatch"_s);
    lower->setFixedHeight(kLowerGroupHeight);
    auto *lowerLayout = new QVBoxLayout(lower);
    btn1 = Named(new QPushButton(u"查找"_s), u"btn1"_s);
    btnMate = Named(new QPushButton(u"匹配"_s), u"btnMate"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn1);
    buttons->addWidget(btnMate);
    lowerLayout->addLayout(buttons);
    mmoText = OutputArea(u"mmoText"_s, lower);
    lowerLayout->addWidget(mmoText, 1);
    layout->addWidget(lower);

    // A selection event is the user's: activated, never a change made from code.
    connect(cbbType, &QComboBox::activated, this, &TfrmMain::cbbTypeChange);
    connect(cbbSubType, &QComboBox::activated, this, &TfrmMain::cbbSubTypeChange);
    connect(cbbType1, &QComboBox::activated, this, &TfrmMain::cbbType1Change);
    connect(btn1, &QPushButton::clicked, this, &TfrmMain::btn1Click);
    connect(btnMate, &QPushButton::clicked, this, &TfrmMain::btnMateClick);
    return group;
}

QWidget *TfrmMain::BuildDesignColumn(QWidget *parent)
{
    auto *group = Named(new QGroupBox(u"游戏设置"_s, parent), u"grpDesign"_s);
    group->setFixedWidth(kDesignColumnWidth);
    auto *layout = new QVBoxLayout(group);

    cbb1 = GenreSelector(u"cbb1"_s, group);
    edt5 = Named(new QLineEdit, u"edt5"_s);
    edt5->setReadOnly(true);
    auto *form = new QFormLayout;
    form->addRow(u"主类型"_s, cbb1);
    form->addRow(u"目标市场"_s, edt5);
    layout->addLayout(form);
    BuildDesignSliders(group);
    layout->addStretch(1);

    connect(cbb1, &QComboBox::activated, this, &TfrmMain::cbb1Change);
    return group;
}

void TfrmMain::BuildDesignSliders(QGroupBox *group)
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (int k = 1; k <= kBalanceSliders; ++k) {
        const BalanceCaptions &captions = kBalanceCaptions[k - 1];
        auto *value = Named(new QLabel(u"0"_s), u"lbl%1"_s.arg(19 + k));
        value->setAlignment(Qt::AlignCenter);
        m_valueLabels[k - 1] = value;
        grid->addWidget(value, row++, 1);

        m_sliders[k - 1] = Named(new TDesignSlider(-5, 5, 5), u"trckbr%1"_s.arg(k));
        grid->addWidget(new QLabel(QString::fromUtf16(captions.left)), row, 0, Qt::AlignRight);
        grid->addWidget(m_sliders[k - 1], row, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(captions.right)), row++, 2);
    }
    grid->setRowMinimumHeight(row++, 10);
    for (int k = kBalanceSliders + 1; k <= kSliders; ++k) {
        const int focus = k - kBalanceSliders;
        m_sliders[k - 1] = Named(new TDesignSlider(0, 50, 0), u"trckbr%1"_s.arg(k));
        auto *box = Named(new QLineEdit, u"edt%1"_s.arg(focus));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setValidator(new QIntValidator(0, 50, box));
        box->setFixedWidth(48);
        m_focusBoxes[focus - 1] = box;
        grid->addWidget(new QLabel(QString::fromUtf16(kFocusCaptions[focus - 1])), row, 0,
                        Qt::AlignRight);
        grid->addWidget(m_sliders[k - 1], row, 1);
        grid->addWidget(box, row++, 2);
    }
    static_cast<QVBoxLayout *>(group->layout())->addLayout(grid);
}

QString TfrmMain::SettingsPath() const
{
    return m_appPath + kSettingsFileName.toString();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    FormShow();
}

void TfrmMain::FormShow()
{
    RunGuarded(this, [&] {
        m_genresList.Clear();
        LoadGameConfig(SettingsPath(), m_gameConfig, m_genresList);

        // Positions in the selectors are positions in the table.
        for (qsizetype i = 0; i < m_genresList.Count(); ++i)
            AddGenre(cbbType, m_genresList.Value(i), m_genresList.Name(i));
        CopyItems(cbbType, cbbType1);
        CopyItems(cbbType, cbb1);
        for (QComboBox *selector : {cbbType, cbbType1, cbb1})
            ChooseNothing(selector);
        cbbGenres->SetTopics(SplitCommaList(m_gameConfig.ThemesName));

        for (QLabel *label : m_valueLabels)
            label->setText(u"0"_s);
        for (QLineEdit *box : m_focusBoxes)
            box->clear();
    });
}

void TfrmMain::ShowScheme(const QString &code)
{
    GetScheme(code, m_gameConfig, m_genresList, *this);
}

void TfrmMain::cbbTypeChange(int index)
{
    if (index < 0)
        return;
    RunGuarded(this, [&] {
        cbbSubType->clear();
        ShowScheme(CodeAt(cbbType, index));
        cbb1->setCurrentIndex(index);
        if (index >= m_gameConfig.GameGenres.size())
            return;
        for (const QString &code : SplitCommaList(m_gameConfig.GameGenres[index].MinorGenres)) {
            const qsizetype entry = m_genresList.IndexOfName(code);
            if (entry >= 0)
                AddGenre(cbbSubType, m_genresList.Value(entry), m_genresList.Name(entry));
        }
        ChooseNothing(cbbSubType);
    });
}

void TfrmMain::cbbSubTypeChange(int index)
{
    RunGuarded(this, [&] {
        mmoGenres->setPlainText(GetCommonThemes(cbbType->currentIndex(), CodeAt(cbbSubType, index),
                                                m_gameConfig, m_genresList));
        ShowFromTop(mmoGenres);
    });
}

void TfrmMain::cbbType1Change(int index)
{
    if (index < 0)
        return;
    RunGuarded(this, [&] {
        const QString code = CodeAt(cbbType1, index);
        ShowScheme(code);
        cbb1->setCurrentIndex(index);
        const qsizetype genre = m_genresList.IndexOfName(code);
        cbbGenres->SetTopics(SplitCommaList(genre >= 0 && genre < m_gameConfig.GameGenres.size()
                                                ? m_gameConfig.GameGenres[genre].Themes
                                                : QString()));
    });
}

void TfrmMain::cbb1Change(int index)
{
    if (index < 0)
        return;
    RunGuarded(this, [&] { ShowScheme(CodeAt(cbb1, index)); });
}

void TfrmMain::btn1Click()
{
    RunGuarded(this, [&] {
        // The text as the box shows it, typed or chosen, not trimmed.
        const QString topic = cbbGenres->currentText();
        QStringList lines{u"主题："_s + topic, u"合适的类型："_s};
        GetGenresMateT(topic, m_gameConfig, lines);
        mmoText->setPlainText(lines.join(u'\n'));
    });
}

void TfrmMain::btnMateClick()
{
    if (cbbType1->currentIndex() < 0 || cbbGenres->currentIndex() < 0)
        return;
    RunGuarded(this, [&] {
        mmoText->clear();
        QStringList lines;
        GetGenresMateG(cbbGenres->currentText(), CodeAt(cbbType1, cbbType1->currentIndex()),
                       m_gameConfig, m_genresList, lines);
        mmoText->setPlainText(lines.join(u'\n'));
        ShowFromTop(mmoText);
    });
}

void TfrmMain::mniLoadGFileClick()
{
    QFileDialog *dialog = OpenFileDialog();
    dialog->setWindowTitle(u"指定游戏文件"_s);
    dialog->setNameFilter(u"游戏执行文件(MadGamesTycoon.exe) (*.exe)"_s);
    if (!m_lastChosenGame.isEmpty())
        dialog->selectFile(m_lastChosenGame);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    m_lastChosenGame = dialog->selectedFiles().constFirst();

    RunGuarded(this, [&] {
        const TImportResult result = ImportFromGame(m_lastChosenGame, SettingsPath(), m_gameConfig);
        const bool imported = result.outcome == TImportOutcome::Imported;
        QMessageBox box(imported ? QMessageBox::Information : QMessageBox::Critical,
                        imported ? u"提示"_s : u"错误"_s, result.message, QMessageBox::Ok, this);
        box.exec();
    });
}

void TfrmMain::mniSaveConfigClick()
{
    RunGuarded(this, [&] { SaveGameConfig(SettingsPath(), m_gameConfig); });
}

void TfrmMain::mniExitClick()
{
    close(); // nothing is saved on the way out
}

void TfrmMain::mniAboutClick()
{
    TfrmAbout about(this);
    about.exec();
}

void TfrmMain::SetSlider(int k, int value)
{
    m_sliders[k - 1]->setValue(value); // QSlider clamps into its range
}

int TfrmMain::Slider(int k) const
{
    return m_sliders[k - 1]->value();
}

void TfrmMain::SetValueText(int k, const QString &text)
{
    if (k <= kBalanceSliders)
        m_valueLabels[k - 1]->setText(text);
    else
        m_focusBoxes[k - kBalanceSliders - 1]->setText(text);
}

void TfrmMain::SetMarket(const QString &text)
{
    edt5->setText(text);
}
