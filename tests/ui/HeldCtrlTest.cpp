// SPDX-License-Identifier: MIT
// A held Ctrl drops piece after piece at the keyboard's repeat pace, where
// the system does not repeat Ctrl itself: stepped on the repeat's clock.
#include <QCoreApplication>

#include "UiTestSupport.h"
#include "UiTests.h"

using namespace zembra;
using namespace zembra::testing;

namespace {

constexpr qint64 kMs = 1000000;
constexpr HeldCtrlRepeat::Pace kPace{400, 30};

using Event = std::function<void(MainWindowUnderTest&)>;

void key(QWidget* w, QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false)
{
    QKeyEvent e(type, k, mods, QString(), repeat);
    QApplication::sendEvent(w, &e);
}

// F2 on the active window, which shortcuts need.
void startGame(MainWindowUnderTest& w)
{
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_F2);
    QVERIFY(w.engine().Playing);
}

// A window whose Ctrl repeat runs on a clock the test steps.
struct SteppedWindow {
    qint64 now = 0;
    MainWindowUnderTest w{{kPace, false, [this] { return now; }}};

    QtGameTimer& repeat() { return w.form->ctrlRepeat().timer(); }
    // The wait the repeat has armed, -1 when none.
    int armed() { return repeat().timer().isActive() ? repeat().timer().interval() : -1; }
    // A new piece at the top, then the armed wait runs out (if one is): was
    // the piece dropped?
    bool dropsNextPiece()
    {
        w.engine().NewPiece();
        if (!w.engine().Playing)
            return false;
        if (armed() >= 0) {
            now += armed() * kMs;
            QTimerEvent timeout(repeat().timer().timerId());
            QCoreApplication::sendEvent(&repeat().timer(), &timeout);
        }
        return !w.engine().Playing;
    }
};

}  // namespace

Q_DECLARE_METATYPE(Event)

class HeldCtrlTest : public QObject {
    Q_OBJECT

private slots:
    void aHeldCtrlRepeatsItsDropAtTheKeyboardsPace()
    {
        SteppedWindow s;
        startGame(s.w);
        key(s.w.form.get(), QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(!s.w.engine().Playing);  // the press drops at once
        QCOMPARE(s.armed(), kPace.delayMs);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(s.dropsNextPiece(), qPrintable(QString::number(i)));
            QCOMPARE(s.armed(), kPace.intervalMs);
        }
        key(s.w.form.get(), QEvent::KeyRelease, Qt::Key_Control);
        QCOMPARE(s.armed(), -1);
        QVERIFY(!s.dropsNextPiece());
    }

    // Whatever ends the repeat ends it for good: the next piece keeps
    // falling. A key pressed later takes the repeat over; a Ctrl that the
    // system repeats drops on each of its own repeats only.
    void theRepeatEnds_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<int>("dropsOfTheEvent");
        QTest::newRow("Ctrl released") << Event([](MainWindowUnderTest& w) {
            key(w.form.get(), QEvent::KeyRelease, Qt::Key_Control);
        }) << 0;
        QTest::newRow("another key") << Event([](MainWindowUnderTest& w) {
            key(w.form.get(), QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier);
        }) << 0;
        QTest::newRow("the system repeats Ctrl") << Event([](MainWindowUnderTest& w) {
            key(w.form.get(), QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, true);
        }) << 1;
        QTest::newRow("another window takes the keyboard") << Event([](MainWindowUnderTest&) {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }) << 0;
    }
    void theRepeatEnds()
    {
        QFETCH(Event, event);
        QFETCH(int, dropsOfTheEvent);
        SteppedWindow s;
        startGame(s.w);
        key(s.w.form.get(), QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(s.dropsNextPiece());
        s.w.engine().NewPiece();
        event(s.w);
        QCOMPARE(!s.w.engine().Playing, dropsOfTheEvent == 1);
        QCOMPARE(s.armed(), -1);
        QVERIFY(!s.dropsNextPiece());
        // A new hold repeats again, unless the system does.
        s.w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.w.form.get()));
        key(s.w.form.get(), QEvent::KeyRelease, Qt::Key_Control);
        key(s.w.form.get(), QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(s.armed(), dropsOfTheEvent == 1 ? -1 : kPace.delayMs);
    }

    void ctrlXStillQuits()
    {
        SteppedWindow s;
        startGame(s.w);
        key(s.w.form.get(), QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(s.w.form.get(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!s.w.form->isVisible());
        QCOMPARE(s.armed(), -1);
    }

    void theSystemsOwnRepeatIsTheOnlyOne()
    {
        // Where the system repeats Ctrl (Windows), each of its presses drops
        // once and the window repeats nothing.
        qint64 now = 0;
        MainWindowUnderTest w({kPace, true, [&now] { return now; }});
        startGame(w);
        for (bool repeat : {false, true, true}) {
            w.engine().NewPiece();
            key(w.form.get(), QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, repeat);
            QVERIFY(!w.engine().Playing);
            QVERIFY(!w.form->ctrlRepeat().timer().timer().isActive());
        }
    }
};

ZEMBRA_UI_TEST(HeldCtrlTest)
#include "HeldCtrlTest.moc"
