#pragma once

#include <QStatusBar>

#include <functional>

struct TImportSummary;
class QLabel;
class QPushButton;

// The line at the bottom of the main window: what the program just did, in a
// few words, and, when the game has changed since the last import, a button that
// imports again.
class TStatusLine final : public QStatusBar {
    Q_OBJECT

public:
    explicit TStatusLine(QWidget *parent = nullptr);

    void Saved(const QString &path);
    void Imported(const TImportSummary &summary);
    void NothingFound(const QString &topic);
    void Found(const QString &topic, qsizetype genres);
    void AskForTopic();
    // A match's answer: how many sub-genres pair with the main genre and topic.
    void Matched(const QString &genre, const QString &topic, qsizetype subGenres);
    // The topic asked about is in no list of the table, so nothing fits it:
    // `notice` says so, with the table's nearest names, in the language in use.
    void UnknownTopic(std::function<QString()> notice);
    void Reloaded(const QString &path);
    // The settings file is gone; the table stays, and a save makes the file again.
    void FileGone(const QString &path);
    // An import would change the table: says what differs, and offers to import
    // until the next import, whatever is said meanwhile.
    void GameChanged(const TImportSummary &summary);

    // Waiting for another program that holds the settings file, with a button
    // that gives up (CancelWait); WaitOver when the wait ends.
    void Waiting(const QString &path);
    void WaitOver();

    // The game holds what the table holds: no import to offer.
    void GameUnchanged();

    QString Text() const;

Q_SIGNALS:
    void ImportAgain();
    void CancelWait();

private:
    // `words`: what to say, in the language in use.
    void Say(std::function<QString()> words);
    void Show();

    std::function<QString()> m_words;

    QLabel *m_text;
    QPushButton *m_import;
    QPushButton *m_cancelWait;
    bool m_waitSaid = false; // the line says that the window waits
};

// The first line of what an import changed, as the import's message box gives it.
QString SummaryFirstLine(const TImportSummary &summary);
