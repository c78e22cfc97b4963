// SPDX-License-Identifier: MIT
// A held Ctrl drops piece after piece, as every held game key repeats its
// move. Windows repeats Ctrl like any key; X11 and Wayland repeat no
// modifier, so there the window repeats it itself, at the keyboard's repeat
// pace, for as long as Ctrl stays down and no other key has taken the
// repeat over (a key pressed later repeats instead, and the one held before
// it does not resume).
#pragma once

#include <QKeyEvent>
#include <functional>

#include "QtGameTimer.h"

namespace zembra {

class HeldCtrlRepeat {
public:
    struct Pace {
        int delayMs;     // from the press to the first repeat
        int intervalMs;  // between repeats
    };
    struct Settings {
        Pace pace = keyboardPace();
        // The system repeats a held Ctrl itself: the window adds nothing.
        bool systemRepeats = systemRepeatsCtrl();
        QtGameTimer::Clock clock = QtGameTimer::steadyClock();
    };
    // The keyboard's repeat rate as Qt has it from the platform, after the
    // delay a Windows keyboard has by default (Qt knows no delay).
    static Pace keyboardPace();
    static bool systemRepeatsCtrl();

    HeldCtrlRepeat(std::function<void()> repeat, const Settings& settings);

    // Every key the window gets, before it acts on it.
    void keyPressed(const QKeyEvent& e);
    void keyReleased(const QKeyEvent& e);
    // The window no longer sees the keyboard, so not Ctrl's release either.
    void stop() { timer_.SetEnabled(false); }

    bool repeating() const { return timer_.Enabled(); }
    QtGameTimer& timer() { return timer_; }

private:
    QtGameTimer timer_;
    std::function<void()> repeat_;
    Pace pace_;
    bool systemRepeats_;
};

}  // namespace zembra
