#pragma once

#include <QDialog>

class QLabel;

// The About box: the program's name, maker, version and a word of thanks.
class TfrmAbout final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_version = nullptr; // lblVersion
};
