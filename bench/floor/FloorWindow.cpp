// SPDX-License-Identifier: MIT
// The start-up floor: the least a Qt Widgets window of the calculator's kind costs to start.
// A menu bar, two line edits, 30 push buttons and a three-column table, captions in
// Chinese. Computes nothing; it exists only to be measured beside the calculator.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("计算器"));
    window.menuBar()->setNativeMenuBar(false);
    window.menuBar()->addAction(QStringLiteral("公式计算器(&G)"));
    window.menuBar()->addAction(QStringLiteral("科学计算器(&K)"));

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* column = new QVBoxLayout(client);
    column->addWidget(new QLineEdit(QStringLiteral("一加二"), client));
    column->addWidget(new QLineEdit(QStringLiteral("零"), client));
    auto* keys = new QWidget(client);
    column->addWidget(keys);
    for (int i = 0; i < 30; ++i) {
        auto* key = new QPushButton(QStringLiteral("键%1").arg(i), keys);
        key->setGeometry(60 * (i % 6), 28 * (i / 6), 56, 24);
    }
    keys->setMinimumSize(360, 140);
    auto* table = new QTableWidget(0, 3, client);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("编号"), QStringLiteral("计算式"), QStringLiteral("结果")});
    column->addWidget(table);

    window.show();
    return QApplication::exec();
}
