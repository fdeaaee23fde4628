// SPDX-License-Identifier: MIT
// The main window: a menu bar of plain items above a client area of fixed width, an outer
// height that holds once a window manager frames the window, and centring on the screen.
// Qt sizes and places a window without its frame, and a window manager frames the window
// only after it is shown; so the height and the centring are applied again whenever the
// frame turns out to differ from the one assumed (none at first).
#pragma once

#include "HostBuild.h"

#include <QMainWindow>
#include <optional>

namespace host {

class MainWindow : public QMainWindow {
public:
    // `clientWidth` in twips; the window's object name is `name`.
    MainWindow(const QString& name, const QString& caption, int clientWidth);

    AnyControl ClientArea() const;
    void AddMenuItem(const QString& name, const QString& caption, Notification click);

    // The outer height: frame, caption and menu bar included.
    void SetOuterHeight(float twips);
    // Centres the window, frame included, on its screen; again when the frame becomes known,
    // unless the window has been moved meanwhile.
    void CentreOnScreen();

protected:
    bool event(QEvent* event) override;

private:
    // The frame helper: what is kept true across a change of the frame.
    struct FrameKeeper {
        std::optional<int> OuterHeight; // pixels
        QSize Frame;                    // the frame the height was last applied for
        std::optional<QPoint> CentredAt;
    };

    QSize FrameSize() const;
    void ApplyOuterHeight();

    FrameKeeper keeper;
};

} // namespace host
