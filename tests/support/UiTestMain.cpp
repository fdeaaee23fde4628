// SPDX-License-Identifier: MIT
// The main of every UI test executable: headless Qt with Chinese standard buttons.
#include "HostControls.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
#ifndef _WIN32
    // Qt's offscreen platform finds no fonts on Windows, and the tests measure text: there
    // they use the native platform, on a desktop nobody looks at (Wine's, on Xvfb, in CI).
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    host::InstallQtTranslation();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
