// SPDX-License-Identifier: MIT
#include "WebPage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <emscripten.h>

namespace zembra::web {

namespace {

void centre(QWidget& window, const QScreen& screen)
{
    window.move(screen.geometry().center() - window.rect().center());
}

}  // namespace

void showInPage(QWidget& window)
{
    // The page is the game's: when a menu or box opens or closes and leaves
    // no window with the keyboard, the box on top takes it, else the game,
    // as a desktop gives it to the window that is left.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &window, [&window](QWindow* focus) {
        if (!focus)
            QTimer::singleShot(0, &window, [&window] {
                if (QGuiApplication::focusWindow() || !window.isVisible() || QApplication::activePopupWidget())
                    return;
                QWidget* box = QApplication::activeModalWidget();
                (box ? box : &window)->activateWindow();
            });
    });
    // Quitting ends the program, once the event that closed the window is
    // done; the page then offers a new start.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] {
        QTimer::singleShot(0, [] { emscripten_force_exit(0); });
    });
    window.setVisible(true);
    // The page's platform draws the frame of a window shown frameless until
    // its flags are given to it again.
    if (QWindow* handle = window.windowHandle())
        handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
    // The page's area is the screen: the game, without a frame, stays in its
    // middle whatever size the browser's window takes.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QObject::connect(screen, &QScreen::geometryChanged, &window, [&window, screen] { centre(window, *screen); });
        centre(window, *screen);
    }
}

}  // namespace zembra::web
