// SPDX-License-Identifier: MIT
#include "HeldCtrlRepeat.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QtGlobal>

namespace zembra {

namespace {

// Windows' keyboard delay setting 1 of 0..3, which it ships with.
constexpr int kDefaultDelayMs = 500;

}  // namespace

HeldCtrlRepeat::Pace HeldCtrlRepeat::keyboardPace()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const qreal rate = QGuiApplication::styleHints()->keyboardAutoRepeatRateF();
#else
    const qreal rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
#endif
    return {kDefaultDelayMs, rate > 0 ? qMax(1, qRound(1000 / rate)) : kDefaultDelayMs};
}

bool HeldCtrlRepeat::systemRepeatsCtrl()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

HeldCtrlRepeat::HeldCtrlRepeat(std::function<void()> repeat, const Settings& settings)
    : timer_(settings.clock), repeat_(std::move(repeat)), pace_(settings.pace), systemRepeats_(settings.systemRepeats)
{
    timer_.SetOnTick([this] {
        timer_.SetInterval(pace_.intervalMs);
        repeat_();
    });
}

void HeldCtrlRepeat::keyPressed(const QKeyEvent& e)
{
    if (e.key() != Qt::Key_Control || systemRepeats_) {
        stop();
        return;
    }
    if (e.isAutoRepeat()) {
        // This system repeats Ctrl after all: it alone does from now on, so
        // that no press drops twice.
        systemRepeats_ = true;
        stop();
        return;
    }
    stop();
    timer_.SetInterval(pace_.delayMs);
    timer_.SetEnabled(true);
}

void HeldCtrlRepeat::keyReleased(const QKeyEvent& e)
{
    if (e.key() == Qt::Key_Control && !e.isAutoRepeat())
        stop();
}

}  // namespace zembra
