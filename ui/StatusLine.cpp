/*
 * Keeps one line of status text and a button for importing again. Each message goes through Say,
 * which sets the text, the tooltip and the button together, so a later message also takes back an
 * offer made by an earlier one.
 */
#include "StatusLine.h"

#include "Controls.h"
#include "ImportWording.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

QString SummaryFirstLine(const TImportSummary &summary)
{
    // Keeps what stands before the first line break: the counts, without the list of unknown
    // codes, which has no room in a bar of one line.
    return SummaryText(summary).section(u'\n', 0, 0);
}

TStatusLine::TStatusLine(QWidget *parent)
    : QStatusBar(parent)
    , m_text(Named(new QLabel(this), u"lblStatus"_s))
    , m_import(Named(new QPushButton(u"重新导入…"_s, this), u"btnImportAgain"_s))
{
    setObjectName(u"stbMain"_s);
    setSizeGripEnabled(false);
    // A long path is cut rather than widening the window.
    m_text->setMinimumWidth(1);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addWidget(m_text, 1);
    addPermanentWidget(m_import);
    m_import->hide();
    connect(m_import, &QPushButton::clicked, this, &TStatusLine::ImportAgain);
}

void TStatusLine::Saved(const QString &path)
{
    Say(u"已保存到 %1"_s.arg(QDir::toNativeSeparators(path)));
}

void TStatusLine::Imported(const TImportSummary &summary)
{
    Say(u"已导入。"_s + SummaryFirstLine(summary));
}

void TStatusLine::NothingFound(const QString &topic)
{
    Say(topic.isEmpty() ? u"没有找到合适的类型"_s : u"没有找到合适的类型：%1"_s.arg(topic));
}

void TStatusLine::Reloaded(const QString &path)
{
    Say(u"配置文件已在别处修改，已重新读取：%1"_s.arg(QDir::toNativeSeparators(path)));
}

void TStatusLine::GameChanged(const TImportSummary &summary)
{
    // The one message that passes true, and so the one that shows the button.
    Say(u"游戏的主题与类型表不同，重新导入将会：%1"_s.arg(SummaryFirstLine(summary)), true);
}

QString TStatusLine::Text() const
{
    return m_text->text();
}

void TStatusLine::Say(const QString &text, bool offerImport)
{
    m_text->setText(text);
    // The label may be cut by a narrow window; the tooltip still gives the whole message.
    m_text->setToolTip(text);
    m_import->setVisible(offerImport);
}
