#include "uAbout.h"

#include "Translated.h"
#include "Version.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize{435, 162};
constexpr int kPictureSize = 32;

// `text`: the caption's source text.
QLabel *Caption(const char *text)
{
    auto *label = new QLabel;
    Translated(label, [label, text] { label->setText(TfrmAbout::tr(text)); });
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

QLabel *Value(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"frmAbout"_s);
    Translated(this, [this] { setWindowTitle(tr("关于")); });
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    QFont font;
    font.setFamilies({u"宋体"_s, u"SimSun"_s, u"WenQuanYi Micro Hei"_s});
    font.setPointSize(9);
    setFont(font);

    auto *img1 = new QLabel;
    img1->setObjectName(u"img1"_s);
    img1->setFixedSize(kPictureSize, kPictureSize);
    img1->setPixmap(QApplication::windowIcon().pixmap(kPictureSize, kPictureSize));

    m_version = Value(u"lblVersion"_s, QString());
    auto *lbl4 = Value(u"lbl4"_s, QString());
    lbl4->setWordWrap(true);
    auto *lblMaker = Value(u"lbl2"_s, QString());
    auto *lblGameVersion = Value(u"lblGameVersion"_s, QString());

    auto *btn1 = new QPushButton;
    Translated(this, [lbl4, lblMaker, lblGameVersion, btn1] {
        lbl4->setText(tr("本工具改编自一位玩家前辈的同类小工具，感谢原作者的思路与分享。"));
        lblMaker->setText(tr("Ludomatch 开发组"));
        lblGameVersion->setText(tr("所有版本"));
        btn1->setText(tr("确定"));
    });
    btn1->setObjectName(u"btn1"_s);
    connect(btn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->addWidget(img1, 0, 0, 2, 1, Qt::AlignTop);
    const std::pair<const char *, QLabel *> rows[] = {
        {QT_TR_NOOP("名称："), Value(u"lblExeName"_s, u"Ludomatch"_s)},
        {QT_TR_NOOP("制作："), lblMaker},
        {QT_TR_NOOP("版本："), m_version},
        {QT_TR_NOOP("适用版本："), lblGameVersion},
        {QT_TR_NOOP("说明："), lbl4},
    };
    int row = 0;
    for (const auto &[caption, value] : rows) {
        grid->addWidget(Caption(caption), row, 1);
        grid->addWidget(value, row++, 2);
    }
    grid->addWidget(btn1, 0, 3, Qt::AlignTop);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row - 1, 1);
    setFixedSize(kClientSize);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    m_version->setText(kVersionText.toString());
    QDialog::showEvent(event);
}
