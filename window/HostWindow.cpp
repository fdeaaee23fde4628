// SPDX-License-Identifier: MIT
// The main window's outer height and its place on the screen. Qt sizes and places a window
// without its frame, and a window manager frames the window only after it is shown; so
// the height and the centring are applied again whenever the frame turns out to differ
// from the one assumed (none at first).
#include "HostControls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace host {
namespace {

class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QMainWindow& mainWindow) : QObject(&mainWindow), window(mainWindow) {
        setObjectName(QStringLiteral("FrameKeeper"));
        window.installEventFilter(this);
    }

    static FrameKeeper& Of(QMainWindow& window) {
        auto* keeper = dynamic_cast<FrameKeeper*>(
            window.findChild<QObject*>(QStringLiteral("FrameKeeper"), Qt::FindDirectChildrenOnly));
        return keeper ? *keeper : *new FrameKeeper(window);
    }

    void SetOuterHeight(int pixels) {
        outer = pixels;
        Apply();
    }

    void Centre() {
        const QScreen* screen = window.screen();
        if (!screen) return;
        const QRect outline = window.frameGeometry();
        centredAt = screen->availableGeometry().center() - outline.center() + outline.topLeft();
        window.move(*centredAt);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (Frame() != frame) {
                Apply();
                // Centred once more, unless the user has moved the window meanwhile.
                if (centredAt && window.pos() == *centredAt) Centre();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QSize Frame() const { return window.frameGeometry().size() - window.size(); }

    void Apply() {
        frame = Frame();
        if (outer) window.setFixedHeight(std::max(0, *outer - frame.height()));
    }

    QMainWindow& window;
    std::optional<int> outer;
    QSize frame;
    std::optional<QPoint> centredAt;
};

} // namespace

void SetOuterHeight(QMainWindow& window, float twips) {
    FrameKeeper::Of(window).SetOuterHeight(TwipsToPixels(twips));
}

void CentreOnScreen(QMainWindow& window) {
    FrameKeeper::Of(window).Centre();
}

} // namespace host
