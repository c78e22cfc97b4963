// SPDX-License-Identifier: MIT
// The toolbar: its buttons in order, their pictures, and the drop-down
// arrow the game's style draws.
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

#include "EmbeddedAssets.h"
#include "UiTestSupport.h"
#include "UiTests.h"

using namespace zembra;
using namespace zembra::testing;

// Qt Test runs each private slot as a test; a slot whose name ends in _data supplies the rows for
// the slot of the same name without the suffix, and QFETCH reads one row's columns.
class ToolbarTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names a toolbar button by object name, with its caption, its x offset from the
    // start button and whether it starts enabled; only the pause button starts disabled.
    void toolbar_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("start") << "TBStart" << "开始(F2)" << 0 << true;
        QTest::newRow("pause") << "TBPause" << "暂停(F3)" << 55 << false;
        QTest::newRow("settings") << "TBMenu" << "设置" << 107 << true;
        QTest::newRow("help") << "TBHelp" << "帮助" << 172 << true;
        QTest::newRow("about") << "TBAbout" << "关于" << 224 << true;
        QTest::newRow("quit") << "TBQuit" << "退出(&E)" << 270 << true;
    }
    void toolbar()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(bool, enabled);
        // A new window is built for each row, so nothing one row does to the toolbar can affect
        // the next.
        MainWindowUnderTest w;
        auto* b = w.form->findChild<QToolButton*>(button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        // Positions are measured from TBStart, so the check holds wherever the toolbar sits in the
        // window; the settings button, for example, must start 107 pixels to the right of start.
        QCOMPARE(b->x() - w.ui().TBStart->x(), left);
        QCOMPARE(b->height(), 37);
        QCOMPARE(b->isEnabled(), enabled);
        QVERIFY(!b->icon().isNull());
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }

    void toolbarImagesAreSixteenPixelsWithTransparentBackgrounds()
    {
        // Toolbar images 0 to 9 are each asked for at 16 by 16.
        for (int i = 0; i < 10; ++i) {
            const QImage image = EmbeddedAssets::toolbarImage(i).pixmap(16, 16).toImage();
            QCOMPARE(image.size(), QSize(16, 16));
            QVERIFY2(image.hasAlphaChannel(), qPrintable(QString::number(i)));
            // The top-left corner must be fully transparent, and more than 40 of the 256 pixels
            // must be fully opaque, so a blank or nearly blank picture fails.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            int opaque = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    opaque += qAlpha(image.pixel(x, y)) == 255;
            QVERIFY(opaque > 40);
        }
        const QImage icon = EmbeddedAssets::applicationIconImage().toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        // The window icon holds the same picture at sharp sizes: the
        // program's own icon file's on Windows, the desktops' PNGs elsewhere.
        const QIcon windowIcon = EmbeddedAssets::applicationIcon();
#ifdef Q_OS_WIN
        const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}};
#else
        const QList<QSize> sizes{{32, 32}, {64, 64}, {128, 128}};
#endif
        QCOMPARE(windowIcon.availableSizes(), sizes);
        // Each pixel of the 32-pixel reference covers a step-by-step block of the largest size:
        // 256 / 32 = 8 on Windows, 128 / 32 = 4 elsewhere.
        const int largest = sizes.constLast().width(), step = largest / 32;
        const QImage small = windowIcon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage large = windowIcon.pixmap(largest, largest).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage reference = icon.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                QCOMPARE(small.pixel(x, y), reference.pixel(x, y));
                // The centre of each block is compared; with step 8, reference pixel (3, 3) is
                // checked at (28, 28) of the large pixmap.
                QCOMPARE(large.pixel(step * x + step / 2, step * y + step / 2), reference.pixel(x, y));
            }
    }

    void aPressedArrowMovesAsFarAsItsLabel_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
    }

    void aPressedArrowMovesAsFarAsItsLabel()
    {
        // The toolbar's drop-down arrow, drawn up and pressed at a scale.
        QFETCH(qreal, ratio);
        // Draws the down arrow into a 20 by 20 logical image and returns the first non-white pixel
        // found in device pixels, scanning rows from the top and each row from the left; it
        // returns (-1, -1) when nothing was drawn.
        const auto inkAt = [ratio](QStyle::State state) {
            QImage image(qRound(20 * ratio), qRound(20 * ratio), QImage::Format_ARGB32_Premultiplied);
            // With the ratio set, the painter works in logical units, so the same 20 by 20 option
            // rect fills 40 by 40 device pixels at 200 %.
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QStyleOption option;
            option.rect = QRect(0, 0, 20, 20);
            option.state = QStyle::State_Enabled | state;
            option.palette.setColor(QPalette::ButtonText, Qt::black);
            QPainter painter(&image);
            qApp->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter);
            painter.end();
            QPoint first(-1, -1);
            // The outer loop stops once a pixel is found; the break only leaves the inner loop.
            for (int y = 0; y < image.height() && first.y() < 0; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                        first = {x, y};
                        break;
                    }
            return first;
        };
        const QPoint up = inkAt(QStyle::State_Raised), down = inkAt(QStyle::State_Sunken);
        // The raised arrow must leave ink, or the comparison below would compare two misses.
        QVERIFY(up.y() >= 0);
        const int dx = qApp->style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal),
                  dy = qApp->style()->pixelMetric(QStyle::PM_ButtonShiftVertical);
        // The style has to shift pressed buttons at all, or there would be no movement to check.
        QVERIFY(dx != 0 || dy != 0);
        // The movement is in device pixels, so the style's shift is scaled by the ratio: a shift
        // of (1, 1) at 200 % must move the arrow by (2, 2).
        QCOMPARE(down - up, QPoint(qRound(dx * ratio), qRound(dy * ratio)));
    }
};

ZEMBRA_UI_TEST(ToolbarTest)
#include "ToolbarTest.moc"
