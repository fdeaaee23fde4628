// SPDX-License-Identifier: MIT
// The window as a desktop shows it, at twice the usual scale: its own icon, Chinese captions
// drawn with real glyphs, and the layout kept whole on a high-DPI screen.
#include "Design.h"
#include "UiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextLayout>

namespace {

using Desktop = UiTest;

// A character that no font at hand can draw comes out as glyph 0, which is shown as a box.
int MissingGlyphs(const QString& text, const QFont& font) {
    // The text is laid out as a single line so that glyphRuns covers every character of it. Each
    // glyph index of 0 is counted once, so an empty text gives 0.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
    return missing;
}

// main sets QT_SCALE_FACTOR to 2 before QApplication exists, so the ratio must be 2.0. The grab
// must then be twice the logical size in each direction; a 400 by 300 window, for example, must
// give an 800 by 600 image.
TEST_F(Desktop, RunsAtTwiceTheScale) {
    EXPECT_EQ(W().devicePixelRatio(), 2.0);
    const QImage shot = W().grab().toImage();
    EXPECT_EQ(shot.size(), W().size() * 2) << "drawn at the full resolution, not scaled up";
}

// Two things are checked. The window's icon must offer 40 by 42 and render at that size at ratio
// 1.0. The stored resource must be an indexed image with more than 16 and at most 256 colours.
TEST_F(Desktop, WindowCarriesItsOwn40By42IconWith256Colours) {
    const QIcon icon = W().windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(40, 42)));

    const QImage image = icon.pixmap(QSize(40, 42), 1.0).toImage();
    EXPECT_EQ(image.size(), QSize(40, 42));
    const QImage stored(QStringLiteral(":/icons/calcsolver-40x42.png"));
    EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
    EXPECT_LE(stored.colorCount(), 256);
    EXPECT_GT(stored.colorCount(), 16) << "a drawn icon, not a flat placeholder";
}

// Each hicolor file must load, be exactly its nominal square size and carry alpha. Its top-left
// pixel must be nearly transparent, with alpha below 16 of 255. ASSERT_FALSE stops the test at the
// first file that is missing.
TEST_F(Desktop, ThemeIconsHaveTheirNominalSizes) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            QStringLiteral(CALCSOLVER_ICON_DIR "/hicolor/%1x%1/calcsolver.png").arg(size);
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(size, size)) << path.toStdString();
        EXPECT_TRUE(image.hasAlphaChannel()) << path.toStdString();
        EXPECT_LT(image.pixelColor(0, 0).alpha(), 16) << "transparent corner " << size;
    }
}

// The texts gathered are the window title, menu titles, push-button captions, grid headers,
// message texts and the standard Yes, No and Ok buttons. Each text is paired with the font it is
// actually drawn in.
TEST_F(Desktop, EveryChineseTextIsDrawnWithRealGlyphs) {
    std::vector<std::pair<QString, QFont>> texts = {{W().windowTitle(), W().font()}};
    for (QAction* item : W().menuBar()->actions())
        texts.emplace_back(item->text(), W().font());
    for (auto* button : W().findChildren<QPushButton*>())
        texts.emplace_back(button->text(), button->font());
    auto* grid = W().Controls.JsTable.Widget;
    for (int col = 0; col < grid->columnCount(); ++col)
        texts.emplace_back(grid->horizontalHeaderItem(col)->text(), grid->font());
    // These messages are measured in the font QApplication gives to QMessageBox, because that is
    // the font they appear in.
    for (const char* message :
         {"Varnix提示", "输入是否结束？", "计算错误，可能存在无法计算字符", "无效输入"})
        texts.emplace_back(QString::fromUtf8(message), QApplication::font("QMessageBox"));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    for (QAbstractButton* button : box.buttons())
        texts.emplace_back(button->text(), box.font());

    for (const auto& [text, font] : texts)
        EXPECT_EQ(MissingGlyphs(text, font), 0) << text.toStdString();
    // This check tests MissingGlyphs itself. U+10FFFD is a private-use code point, so a count of 1
    // shows that the function really reports a missing glyph rather than always returning 0.
    EXPECT_EQ(MissingGlyphs(QString::fromUcs4(U"\U0010FFFD"), W().font()), 1)
        << "a character no font has is seen as missing";
}

// Every caption fits its button, the grid's headers fit their columns, and in both modes
// every control keeps the place and size of the design inside the client area.
TEST_F(Desktop, NothingIsClippedAtTwiceTheScale) {
    // A caption must fit its text advance plus the style's button margin within the button's
    // width. For example, a 60-pixel caption with a margin of 6 needs a button at least 66 pixels
    // wide. Header texts must be strictly narrower than their columns.
    const int margin = W().style()->pixelMetric(QStyle::PM_ButtonMargin);
    for (auto* button : W().findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font());
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + margin, button->width())
            << button->objectName().toStdString();
        EXPECT_LE(metrics.height(), button->height()) << button->objectName().toStdString();
    }
    auto* grid = W().Controls.JsTable.Widget;
    const QFontMetrics gridMetrics(grid->horizontalHeader()->font());
    for (int col = 0; col < grid->columnCount(); ++col)
        EXPECT_LT(gridMetrics.horizontalAdvance(grid->horizontalHeaderItem(col)->text()),
                  grid->columnWidth(col));

    // The first pass runs as loaded. Before the second pass, which the trace names scientific,
    // kx_Click is called once, and the same rules are checked again.
    for (bool scientific : {false, true}) {
        SCOPED_TRACE(scientific ? "scientific" : "formula");
        if (scientific) W().kx_Click();
        QWidget* client = W().centralWidget();
        for (const auto& c : design::Controls()) {
            auto* widget = client->findChild<QWidget*>(design::ObjectName(c));
            ASSERT_NE(widget, nullptr);
            // Every design control must exist as a child with its design name. Hidden controls are
            // skipped, so each pass judges only what that mode shows.
            if (!widget->isVisible()) continue;
            const QRect inClient(widget->mapTo(client, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(client->rect().contains(inClient)) << design::ObjectName(c).toStdString();
            // Each visible control must match the design's Width and Height converted from twips,
            // so any layout that stretches or shrinks a control at the doubled scale fails here.
            EXPECT_EQ(widget->size(),
                      QSize(host::TwipsToPixels(c.Width), host::TwipsToPixels(c.Height)))
                << design::ObjectName(c).toStdString();
        }
    }
}

} // namespace

// Both variables are set before QApplication is built so that they take effect. The offscreen
// platform needs no display, and the factor of 2 is what every test above expects.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    host::InstallQtTranslation();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
