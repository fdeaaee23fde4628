// SPDX-License-Identifier: MIT
// Starts the calculator: one window, Qt's Chinese standard buttons, the event loop.
#include "frmCalcSolver.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.calcsolver.CalcSolver"));
    host::InstallQtTranslation();
    frmCalcSolver window;
    window.show();
    return QApplication::exec();
}
