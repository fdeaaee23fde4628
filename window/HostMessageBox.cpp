// SPDX-License-Identifier: MIT
// Message boxes: every box of the calculator is a modal QMessageBox titled "Varnix提示",
// unless an answerer is installed (tests). Also loads Qt's Chinese standard button texts.
#include "HostControls.h"
#include "MessageTexts.h"

#include "HostKeys.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTranslator>

namespace host {
namespace {

MsgAnswerer& Answerer() {
    static MsgAnswerer answerer;
    return answerer;
}

// The Enter that opened a box is still held while the box shows: its repeats must not
// answer the box for the user.
class HeldEnterFilter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        return enterRepeats.IsRepeat(static_cast<const QKeyEvent&>(*event));
    }

private:
    keys::EnterRepeats enterRepeats;
};

// The width a window manager needs to show the whole title: the text in a bold font a size
// larger than the box's own, beside the window icon and up to three title-bar buttons.
int TitleWidth(const QWidget& box, const QString& title) {
    QFont font = box.font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * bar;
}

// A box as narrow as a short prompt would have its title cut to "...": a spacer across the
// box's layout holds it at least as wide as the title needs.
void FitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(TitleWidth(box, box.windowTitle()), 0, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The real modal box.
MsgAnswer ShowQtMessageBox(const MsgRequest& request) {
    const bool yesNo = request.Buttons == MsgButtons::YesNo;
    HeldEnterFilter heldEnter;
    QMessageBox box(
        request.Icon == MsgIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
        request.Title, request.Prompt, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    FitTitle(box);
    // The focused button takes Enter first, the box only what the button leaves.
    box.installEventFilter(&heldEnter);
    for (QPushButton* button : box.findChildren<QPushButton*>())
        button->installEventFilter(&heldEnter);
    box.exec();
    // Closing the box or pressing Escape answers like its escape button: No, or OK.
    if (!yesNo) return MsgAnswer::OK;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? MsgAnswer::Yes : MsgAnswer::No;
}

} // namespace

MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon) {
    const MsgRequest request{prompt, buttons, icon, msg::Title};
    if (Answerer()) return Answerer()(request);
    return ShowQtMessageBox(request);
}

void SetMsgAnswerer(MsgAnswerer answerer) {
    Answerer() = std::move(answerer);
}

void InstallQtTranslation() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), folder))
        QCoreApplication::installTranslator(translator);
    else
        qWarning("qtbase_zh_CN.qm not found in %s: standard buttons stay in English",
                 qPrintable(folder));
}

} // namespace host
