#include "AppSetup.h"

#include "Language.h"
#include "ScreenFit.h"
#include "SelectorAccessible.h"
#include "Translated.h"
#include "Version.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

QFont LudomatchFont()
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

namespace {

// An icon that is made only when it is first drawn or measured. Each request
// reaches the icon made as it would reach that icon's own engine: sizes that Qt
// passes in device pixels stay in device pixels.
class TIconOnFirstUse final : public QIconEngine {
public:
    explicit TIconOnFirstUse(std::function<QIcon()> make)
        : m_make(std::move(make))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine *clone() const override { return new TIconOnFirstUse(*this); }

private:
    const QIcon &Icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

// The frame that marks the control with the focus: two pixels of the highlight
// colour, seen on any button or area whether the focus came by key or by code.
void DrawFocusFrame(QPainter *painter, const QRect &rect, const QPalette &palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 2, 2);
    painter->restore();
}

// The system's style, with two changes. The control with the focus is framed
// plainly: buttons, boxes and list items, and the output areas and tables, which
// the system's style leaves unmarked. And the menu bar's button for menus that do
// not fit gets its icon when it first shows: reading that icon from Qt's resources
// loads every image format plugin installed, in the menu bar's constructor,
// though the button is hidden whenever the menus fit.
class TLudomatchStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect) {
            DrawFocusFrame(painter, option->rect, option->palette);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus))
            return;
        if (element == CE_PushButtonBevel)
            DrawFocusFrame(painter, option->rect.adjusted(2, 2, -2, -2), option->palette);
        else if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea *>(widget))
            DrawFocusFrame(painter, option->rect, option->palette);
    }

    // An area's frame is two pixels wide, so that its focus frame shows whole.
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea *>(widget))
            return std::max(base, 2);
        return base;
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        // The style may be replaced, and deleted, before the icon is drawn.
        return QIcon(new TIconOnFirstUse([base = QPointer<QStyle>(baseStyle()), icon] {
            return (base ? base.get() : QApplication::style())->standardIcon(icon);
        }));
    }
};

} // namespace

void SetUpAppearance()
{
    if (!dynamic_cast<TLudomatchStyle *>(QApplication::style()))
        QApplication::setStyle(new TLudomatchStyle);
    // Set for the application rather than the window: menus, pop-up lists and
    // dialogs are windows of their own and would take the system's font.
    QApplication::setFont(LudomatchFont());
    KeepDialogsOnScreen();
    NameSelectorsByTheirOwnNames();
}

bool SetUpApplication()
{
    SetUpAppearance();
    return InstallQtTranslations();
}

namespace {

QString WindowOptionsText(const char *text)
{
    return QCoreApplication::translate("WindowOptions", text);
}

// The options, each with its description's source text (context "WindowOptions").
struct TWindowOption {
    const char *name;
    const char *value; // empty for a flag
    const char *description;
};
constexpr TWindowOption kWindowOptions[] = {
    {"ini", "FILE",
     QT_TRANSLATE_NOOP("WindowOptions",
                       "使用这个配置文件（不存在时会新建，与 ludomatch-cli 相同）")},
    {"lang", "LANGUAGE",
     QT_TRANSLATE_NOOP("WindowOptions", "这次运行使用的界面语言（%1），不改变记住的语言选择")},
    {"help", "", QT_TRANSLATE_NOOP("WindowOptions", "显示这个帮助并退出")},
    {"version", "", QT_TRANSLATE_NOOP("WindowOptions", "显示版本并退出")},
};

QString OptionDescription(const TWindowOption &option)
{
    QString text = WindowOptionsText(option.description);
    if (QLatin1StringView(option.name) == u"lang")
        text = text.arg(InterfaceLanguages().join(u", "));
    return text;
}

QString HelpText()
{
    QString text = QCoreApplication::translate("WindowOptions",
                                               "用法：ludomatch [--ini FILE] [--lang LANGUAGE] "
                                               "[--help] [--version]\n选项：\n");
    for (const TWindowOption &option : kWindowOptions) {
        QString call = u"--"_s + QLatin1StringView(option.name);
        if (*option.value)
            call += u' ' + QLatin1StringView(option.value);
        text += u"  "_s + call.leftJustified(20) + OptionDescription(option) + u'\n';
    }
    return text;
}

void Print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QStringList ArgumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

TWindowCall ReadWindowCall(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TWindowOption &option : kWindowOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name),
                                            QString::fromUtf8(option.description),
                                            QString::fromLatin1(option.value)));
    const bool read = parser.parse(arguments);
    TWindowCall call;
    call.arguments = arguments;
    // --help and --version answer whatever else stands beside them.
    if (parser.isSet(u"help"_s)) {
        call.kind = TWindowCall::TKind::Help;
    } else if (parser.isSet(u"version"_s)) {
        call.kind = TWindowCall::TKind::Version;
    } else if (!read) {
        call.kind = TWindowCall::TKind::Mistake;
        call.mistake = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        call.kind = TWindowCall::TKind::Mistake;
        call.mistake = QCoreApplication::translate("WindowOptions", "多余的参数：%1")
                           .arg(parser.positionalArguments().join(u' '));
    } else if (parser.isSet(u"lang"_s) && !InterfaceLanguages().contains(parser.value(u"lang"_s))) {
        call.kind = TWindowCall::TKind::Mistake;
        call.mistake = QCoreApplication::translate("WindowOptions", "--lang 需要以下之一：%1")
                           .arg(InterfaceLanguages().join(u", "));
    }
    if (parser.isSet(u"ini"_s))
        call.iniPath = QFileInfo(parser.value(u"ini"_s)).absoluteFilePath();
    call.language = parser.value(u"lang"_s);
    return call;
}

int AnswerWindowCall(const TWindowCall &call)
{
    const QString language =
        InterfaceLanguages().contains(call.language) ? call.language : RememberedLanguage();
    const TLanguage inUse(language);
    switch (call.kind) {
    case TWindowCall::TKind::Help:
        Print(stdout, HelpText());
        return 0;
    case TWindowCall::TKind::Version:
        Print(stdout, u"ludomatch (%1)\n"_s.arg(kVersionText));
        return 0;
    case TWindowCall::TKind::Mistake:
        // Read again, to tell the mistake in the language now in use.
        Print(stderr,
              u"ludomatch: "_s + ReadWindowCall(call.arguments).mistake + u'\n'
                  + QCoreApplication::translate("WindowOptions", "用 ludomatch --help 查看选项")
                  + u'\n');
        return 2;
    case TWindowCall::TKind::Window:
        break;
    }
    return 0;
}
