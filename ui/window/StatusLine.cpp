/*
 * Shows one notice at a time, kept as a function that makes the words rather than as finished
 * text. The methods that report something hand such a function to Say, which stores it and calls
 * Show; a change of language runs it again. Two buttons come and go apart from the text: the
 * import button stays through later notices, and the cancel button lasts from Waiting to WaitOver.
 */
#include "StatusLine.h"

#include "Controls.h"
#include "ImportSummary.h"
#include "ImportWording.h"
#include "Translated.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

QString SummaryFirstLine(const TImportSummary &summary)
{
    // Everything before the first line break, or the whole text if there is none.
    return SummaryText(summary).section(u'\n', 0, 0);
}

TStatusLine::TStatusLine(QWidget *parent)
    : QStatusBar(parent)
    , m_text(Named(new QLabel(this), u"lblStatus"_s))
    , m_import(Named(new QPushButton(this), u"btnImportAgain"_s))
    , m_cancelWait(Named(new QPushButton(this), u"btnCancelWait"_s))
{
    setObjectName(u"stbMain"_s);
    setSizeGripEnabled(false);
    // A long notice wraps rather than widening the window or hiding under the
    // button beside it; a long path without blanks is cut.
    m_text->setMinimumWidth(1);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addWidget(m_text, 1);
    addPermanentWidget(m_import);
    m_import->hide();
    connect(m_import, &QPushButton::clicked, this, &TStatusLine::ImportAgain);
    addPermanentWidget(m_cancelWait);
    m_cancelWait->hide();
    connect(m_cancelWait, &QPushButton::clicked, this, &TStatusLine::CancelWait);
    // What was said is said again in the language chosen.
    Translated(this, [this] {
        m_import->setText(tr("重新导入…"));
        m_cancelWait->setText(tr("取消等待"));
        // Before the first notice m_words is empty, and calling an empty std::function throws.
        if (m_words)
            Show();
    });
}

void TStatusLine::Saved(const QString &path)
{
    Say([path] { return tr("已保存到 %1").arg(QDir::toNativeSeparators(path)); });
}

void TStatusLine::Imported(const TImportSummary &summary)
{
    m_import->hide();
    Say([summary] { return tr("已导入。") + SummaryFirstLine(summary); });
}

void TStatusLine::NothingFound(const QString &topic)
{
    Say([topic] {
        return topic.isEmpty() ? tr("没有找到合适的类型") : tr("没有找到合适的类型：%1").arg(topic);
    });
}

void TStatusLine::Found(const QString &topic, qsizetype genres)
{
    Say([topic, genres] { return tr("合适的类型：%1（%2 个）").arg(topic).arg(genres); });
}

void TStatusLine::Matched(const QString &genre, const QString &topic, qsizetype subGenres)
{
    Say([genre, topic, subGenres] {
        // The count goes in as a string so that one arg call fills all three places at once: a
        // name that itself contains %3 is left as it is.
        return subGenres == 0 ? tr("%1 与主题 %2：没有可搭配的子类型").arg(genre, topic)
                              : tr("%1 与主题 %2：%3 个可搭配的子类型")
                                    .arg(genre, topic, QString::number(subGenres));
    });
}

void TStatusLine::UnknownTopic(std::function<QString()> notice)
{
    // The notice is a function too, called at each showing, so its part follows the language with
    // the rest.
    Say([notice = std::move(notice)] { return tr("没有找到合适的类型。%1").arg(notice()); });
}

void TStatusLine::AskForTopic()
{
    Say([] { return tr("请输入主题"); });
}

void TStatusLine::FileGone(const QString &path)
{
    Say([path] {
        return tr("配置文件已不在：%1。类型表仍在窗口中，保存时会重新建立这个文件")
            .arg(QDir::toNativeSeparators(path));
    });
}

void TStatusLine::Reloaded(const QString &path)
{
    Say([path] {
        return tr("配置文件已在别处修改，已重新读取：%1").arg(QDir::toNativeSeparators(path));
    });
}

void TStatusLine::GameChanged(const TImportSummary &summary)
{
    Say([summary] { return DifferenceText(summary); });
    // Read after Say, when the label already holds the new text; the tooltip keeps it once another
    // notice takes the line.
    m_import->setToolTip(m_text->text());
    m_import->show();
}

void TStatusLine::Waiting(const QString &path)
{
    Say([path] {
        return tr("正在等待另一个程序保存配置文件：%1").arg(QDir::toNativeSeparators(path));
    });
    m_cancelWait->show();
    // Set after Say, which clears it.
    m_waitSaid = true;
}

// What the wait led to says itself; a wait that led to nothing to say is over.
void TStatusLine::WaitOver()
{
    m_cancelWait->hide();
    // If another notice came during the wait, Say has cleared the flag and that notice stays;
    // otherwise an empty text replaces the waiting one.
    if (std::exchange(m_waitSaid, false))
        Say([] { return QString(); });
}

void TStatusLine::GameUnchanged()
{
    m_import->hide();
}

QString TStatusLine::Text() const
{
    return m_text->text();
}

void TStatusLine::Say(std::function<QString()> words)
{
    m_waitSaid = false;
    m_words = std::move(words);
    Show();
}

void TStatusLine::Show()
{
    const QString text = m_words();
    m_text->setText(text);
    m_text->setToolTip(text);
}
