#include "AppSetup.h"
#include "Startup.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read before any window exists: --help and --version answer without one,
    // and without a display.
    if (const TWindowCall call = ReadWindowCall(ArgumentsOf(argc, argv));
        call.kind == TWindowCall::TKind::Help || call.kind == TWindowCall::TKind::Version) {
        const QCoreApplication terminal(argc, argv);
        return AnswerWindowCall(call);
    }
    QApplication app(argc, argv);
    // Read again without the options of Qt's own that QApplication took.
    const TWindowCall call = ReadWindowCall(QCoreApplication::arguments());
    if (call.kind != TWindowCall::TKind::Window)
        return AnswerWindowCall(call);
    const std::unique_ptr<TfrmMain> window = StartLudomatch(call);
    if (!window)
        return 1;
    return app.exec();
}
