#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/fonts.h"
#include "ui/form1.h"
#include "version.h"

namespace {

void ReportNoDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fputs("peatori: no display to open the window on (DISPLAY is not set)\n", stderr);
    } else {
        std::fprintf(stderr, "peatori: cannot open the display %s\n", display.constData());
    }
}

// The program writes no log: Qt's warnings go nowhere. The one fatal message it can meet
// is a platform plugin that cannot reach the display; Qt would abort and dump core, so say
// it in one line and leave.
void DropMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    ReportNoDisplay();
    std::_Exit(1);
}

bool NoDisplayNamed() {
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(DropMessages);
    if (NoDisplayNamed()) {
        ReportNoDisplay();
        return 1;
    }
    // A 150 % screen stays 150 %: the pixel art is drawn nearest-neighbour at any factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral(PEATORI_PRODUCT_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(PEATORI_VERSION_STRING));
    QGuiApplication::setDesktopFileName(QStringLiteral(PEATORI_APP_ID));
    peatori::SetUpFonts();
    peatori::Form1 window;
    window.show();
    return application.exec();
}
