// SPDX-License-Identifier: MIT
// Starts the calculator: one window, Qt's Chinese standard buttons, the event loop.
#include "Launch.h"
#include "frmCalcSolver.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto status = modLaunch::AnswerWithoutWindow(argc, argv)) return *status;
    const QtMessageHandler qtHandler = modLaunch::InstallDisplayFailureReport();
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.calcsolver.CalcSolver"));
    host::InstallQtTranslation();
    frmCalcSolver window;
    window.show();
    return QApplication::exec();
}
