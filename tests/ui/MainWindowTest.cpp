// SPDX-License-Identifier: MIT
// The main window after start-up: every control where and as it should be.
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QMenu>
#include <QTextLayout>
#include <QToolButton>

#include "EmbeddedAssets.h"
#include "Fonts.h"
#include "UiTestSupport.h"
#include "UiTests.h"

using namespace zembra;
using namespace zembra::testing;

namespace {

const char* const kInstructions =
    "这是非常传统经典的游戏，游戏主要控制：\r\r键\t 说 明\r\r←\t 控制方块向左移动，每次\r                 移动一个单元格\r\r→\t "
    "控制方块向右移动，每次\r                 移动一个单元格\r\r↓\t 使方块加速下落。\r         高级方块模式中的功能键。\r "
    "\rSpace键  使方块直接并且正常\r（Ctrl） 落到画面底部堆积。 \r         （可使穿透效果实效）\r\r方向键↑ "
    "使方块顺时针90°旋转 \r\r小提示：\r     游戏中消层可获取相应的分数，每得\r1000分将加1颗星。每 10 颗星提升一个等\r级！"
    "速度相应增加！\r\r    更多的功能，帮助。\r            请点击右键，进入右键菜单！\r\r\r          欢迎使用！版本信息 "
    "2.0.0523\r      \r2.0版本主要更新：\r\r   1.增加高级方块模式.\r   2.优化方块掉落顺序.";

// The face that actually draws a piece of text.
QString faceDrawing(const QString& text, const QFont& font)
{
    // Lays the text out as one line so that Qt resolves font fallback; the first glyph run's raw
    // font names the face that was really picked, which may differ from the requested family. Text
    // that yields no glyph runs gives an empty name.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each size limit equals 367 x 491, so the later resize to 500 x 600 is clamped back and the
    // size comparison after it still holds.
    void windowIsFixedAndTitled()
    {
        MainWindowUnderTest w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Zembra"));
        QCOMPARE(w.form->size(), QSize(367, 491));
        QCOMPARE(w.form->minimumSize(), QSize(367, 491));
        QCOMPARE(w.form->maximumSize(), QSize(367, 491));
        QVERIFY(!(w.form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!w.form->windowIcon().isNull());
        w.form->resize(500, 600);
        QCOMPARE(w.form->size(), QSize(367, 491));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("face");  // the embedded face that stands for the layout's (a strike where one is)
        const QString sans = QStringLiteral("Zembra Sans"), song = QStringLiteral("Zembra Song");
        // Each row gives the label's objectName, the objectName of its parent widget, and the
        // geometry relative to that parent, so the two Panel1 rows are placed within the panel and
        // not the form.
        QTest::newRow("level name") << "name" << "TMainForm" << QRect(20, 408, 73, 14) << true << "一级" << 12 << true
                                    << QColor(255, 0, 255) << sans;
        QTest::newRow("score") << "Labelsoure" << "TMainForm" << QRect(1, 461, 73, 13) << true << "" << 13 << true
                               << QColor(0, 255, 0) << song + " 13";
        // The level-up message and the game-over banner exist from start-up but must be hidden
        // until a game shows them.
        QTest::newRow("level-up message") << "tslabel" << "Panel1" << QRect(0, 278, 241, 26) << false
                                          << "恭喜你升级为二级" << 20 << true << QColor(255, 0, 0) << song;
        QTest::newRow("game-over banner") << "labelover" << "Panel1" << QRect(-1, 150, 241, 42) << false << "GAME  OVER"
                                          << 37 << true << QColor(255, 0, 0) << sans;
        QTest::newRow("instructions") << "Labelxinxi" << "TMainForm" << QRect(464, 56, 240, 420) << true
                                      << QString::fromUtf8(kInstructions) << 12 << false << QColor(255, 255, 255)
                                      << song + " 12";
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QFETCH(QString, face);
        MainWindowUnderTest w;
        // findChild searches recursively, so labels placed inside Panel1 are found from the form
        // as well.
        auto* label = w.form->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget()->objectName(), parent);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->isVisible(), visible);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // QFontInfo reports the face the font resolves to, which is compared with the row's face
        // column.
        QCOMPARE(QFontInfo(label->font()).family(), face);
        // The instructions label is the one row not held to horizontal centring.
        if (name != QLatin1String("Labelxinxi"))
            QVERIFY(label->alignment() & Qt::AlignHCenter);
    }

    void bannerIsUnderlinedAndTheInstructionsStayOutOfSight()
    {
        MainWindowUnderTest w;
        QVERIFY(w.ui().labelover->font().underline());
        QVERIFY(w.ui().Labelxinxi->autoFillBackground());
        QCOMPARE(w.ui().Labelxinxi->palette().color(QPalette::Window), QColor(Qt::black));
        // The label's left edge is 464 and the form is 367 wide, so the black-filled label sits
        // wholly beyond the visible area.
        QVERIFY2(w.ui().Labelxinxi->geometry().left() >= w.form->width(), "never inside the client area");
    }

    void panelsAndBackground()
    {
        MainWindowUnderTest w;
        // mainBack starts at y 45, where the 45-pixel-high ToolBar1 ends; its width of 370 matches
        // the embedded background checked below.
        QCOMPARE(w.ui().mainBack->geometry(), QRect(-2, 45, 370, 447));
        QCOMPARE(w.ui().Panel1->geometry(), QRect(109, 58, 241, 420));
        QCOMPARE(w.ui().ToolBar1->geometry(), QRect(0, 0, 367, 45));
        // An etched edge on all four sides: dark then light, from the outside
        // in at the top and left, from the inside out at the bottom and right.
        const QImage bar = w.ui().ToolBar1->grab().toImage();
        const QRgb dark = w.ui().ToolBar1->palette().color(QPalette::Dark).rgb();
        const QRgb light = w.ui().ToolBar1->palette().color(QPalette::Light).rgb();
        // For the bottom edge at (100, 43) and (100, 44), the dark pixel is one row above the
        // light one because the bar's last row is 44; on the right, the dark column 365 likewise
        // sits inside the light column 366.
        for (auto [outer, inner] : {std::pair{QPoint(100, 0), QPoint(100, 1)}, {QPoint(0, 22), QPoint(1, 22)},
                                    {QPoint(100, 43), QPoint(100, 44)}, {QPoint(365, 22), QPoint(366, 22)}}) {
            QCOMPARE(bar.pixel(outer), dark);
            QCOMPARE(bar.pixel(inner), light);
        }
        QCOMPARE(EmbeddedAssets::background().size(), QSize(370, 447));
        QCOMPARE(w.ui().Panel1->spriteCount(), 252);
        QCOMPARE(w.ui().mainBack->spriteCount(), 10 + 50);  // stars and the two previews
        // A freshly built window shows no cells in the well before any game starts.
        QCOMPARE(w.shownWellCells(), 0);
    }

    void starsAreHiddenInTwoRowsOfFive()
    {
        MainWindowUnderTest w;
        // The stars are 15 pixels apart; star 7, for example, takes xs[(7 - 1) % 5] = 31 and,
        // being past 5, the lower row at 442.
        const int xs[] = {16, 31, 46, 61, 76};
        for (int i = 1; i <= 10; ++i) {
            ImageControl& star = w.form->StarImage(i);
            QVERIFY(!star.Shown());
            QCOMPARE(star.Left(), xs[(i - 1) % 5]);
            QCOMPARE(star.Top(), i <= 5 ? 427 : 442);
            QCOMPARE(QString::fromStdString(star.PictureName()), QStringLiteral("tt"));
        }
    }

    void menuItemsAndTheirInitialMarks_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("checked");
        // visible means reachable from the popup menu, either as one of its own items or inside a
        // submenu that the popup itself lists.
        QTest::newRow("row-clear effect") << "N3" << "消层效果" << false << true;
        QTest::newRow("music") << "N9" << "音乐" << false << true;
        QTest::newRow("sound effects") << "N10" << "音效" << true << true;
        QTest::newRow("advanced blocks") << "N22" << "高级方块模式" << false << false;
        QTest::newRow("normal mode") << "N14" << "正常模式" << true << true;
        QTest::newRow("speed 1") << "N15" << "速度等级1" << true << false;
        QTest::newRow("speed 2") << "N21" << "速度等级2" << true << false;
        QTest::newRow("speed 3") << "N31" << "速度等级3" << true << false;
        QTest::newRow("speed 4") << "N41" << "速度等级4" << true << false;
        QTest::newRow("speed 5") << "N51" << "速度等级5" << true << false;
        // Shown in their own submenu, which the menu never shows.
        QTest::newRow("clockwise") << "N20" << "顺时针" << false << true;
        QTest::newRow("counter-clockwise") << "N19" << "逆时针" << false << false;
    }
    void menuItemsAndTheirInitialMarks()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        QFETCH(bool, checked);
        MainWindowUnderTest w;
        auto* action = w.form->findChild<QAction*>(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // The search goes only one level deep: it adds a submenu's items only when that submenu's
        // menuAction is one of the popup's own items, which is how the speed items count as shown.
        QList<QAction*> shown = w.form->MainPopupMenu().actions();
        for (QMenu* sub : w.form->MainPopupMenu().findChildren<QMenu*>())
            if (shown.contains(sub->menuAction()))
                shown += sub->actions();
        QCOMPARE(shown.contains(action), visible);
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), checked);
        // A shown mark: the speeds are radio items, marked with a round
        // bullet (a solid 4 x 6 core); the sound a check item, with a tick.
        if (visible && checked) {
            // The first QMenu the action is associated with is the menu that draws it; other
            // associated objects, such as the form, are skipped.
            QMenu* menu = nullptr;
            for (QObject* shownIn : action->associatedObjects())
                menu = menu ? menu : qobject_cast<QMenu*>(shownIn);
            QVERIFY(menu);
            // Polishing and sizing before the grab give the menu its real style metrics, so
            // actionGeometry matches the pixels in the image.
            menu->ensurePolished();
            menu->adjustSize();
            const QImage image = menu->grab().toImage();
            // Only the leftmost 24 pixels of the item's row are searched, where the check or radio
            // mark is drawn.
            const QRect mark = menu->actionGeometry(action).intersected(QRect(0, 0, 24, image.height()));
            const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 96; };
            bool bullet = false;
            // A 4 x 6 window slides over the mark area; any placement in which all 24 pixels have
            // grey below 96 counts as a bullet.
            for (int y = mark.top(); y + 6 <= mark.bottom(); ++y)
                for (int x = mark.left(); x + 4 <= mark.right(); ++x) {
                    bool solid = true;
                    for (int dy = 0; dy < 6 && solid; ++dy)
                        for (int dx = 0; dx < 4 && solid; ++dx)
                            solid = dark(x + dx, y + dy);
                    bullet = bullet || solid;
                }
            // Of the two shown, checked items, N14 must show the solid core and N10 must not.
            QCOMPARE(bullet, item != QLatin1String("N10"));
        }
    }

    void menuShowsSoundAndSpeedOnly()
    {
        MainWindowUnderTest w;
        QStringList shown;
        for (QAction* a : w.form->MainPopupMenu().actions())
            if (a->isVisible())
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Hidden actions and those in submenus are left out, so only sound, one separator and the
        // speed submenu's entry appear.
        QCOMPARE(shown, (QStringList{"音效", "-", "速度设置"}));
        auto* direction = w.form->findChild<QAction*>(QStringLiteral("N7"));
        QVERIFY(direction && !w.form->MainPopupMenu().actions().contains(direction));
        // The toolbar's menu button opens this same popup object, not a copy.
        QCOMPARE(w.ui().TBMenu->menu(), &w.form->MainPopupMenu());
    }

    void commandsAndShortcuts()
    {
        MainWindowUnderTest w;
        const struct {
            QAction* action;
            const char* caption;
            QKeySequence key;
            bool enabled;
        } commands[] = {
            {w.ui().close, "退出(&E)", QKeySequence(Qt::CTRL | Qt::Key_X), true},
            {w.ui().start, "开始(F2)", QKeySequence(Qt::Key_F2), true},
            {w.ui().topause, "暂停(F3)", QKeySequence(Qt::Key_F3), false},
            {w.ui().xcok, "", QKeySequence(Qt::Key_F4), true},
            {w.ui().yinxiao, "", QKeySequence(Qt::Key_F5), true},
            {w.ui().yinyue, "", QKeySequence(Qt::Key_F6), true},
        };
        for (const auto& c : commands) {
            QCOMPARE(c.action->text(), QString::fromUtf8(c.caption));
            QCOMPARE(c.action->shortcut(), c.key);
            QCOMPARE(c.action->isEnabled(), c.enabled);
            // Each action must be added to the form, because a QAction shortcut only fires while
            // the action belongs to a visible widget.
            QVERIFY(w.form->actions().contains(c.action));
        }
    }

    void everyTextIsDrawnInTheEmbeddedFaces()
    {
        // Every character of the game's sources (its texts, menus, boxes and
        // the toolkit texts it translates) has a glyph in the Song face, in
        // both styles, and every ASCII character in each Latin face.
        QSet<QChar> characters;
        // The macro and the literal concatenate into a single path string at compile time.
        for (const char* root : {ZEMBRA_SOURCE_DIR "/ui", ZEMBRA_SOURCE_DIR "/engine"}) {
            QDirIterator files(QString::fromUtf8(root), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                // Characters below 0xA0 are skipped because the ASCII check below covers them;
                // surrogate halves are skipped as they are not characters on their own.
                for (QChar c : QString::fromUtf8(file.readAll()))
                    if (c.unicode() >= 0xA0 && !c.isSurrogate())
                        characters.insert(c);
            }
        }
        // If no source had been read, the set would lack this character and the per-face check
        // would pass vacuously.
        QVERIFY(characters.contains(QChar(0x7EA7)));  // 级: the sources were read
        for (const QString& file : fonts::embeddedFiles()) {
            // Each embedded file is loaded straight from its bytes at pixel size 12, so system
            // fonts play no part in the glyph checks.
            const QRawFont face(EmbeddedAssets::bytes(file), 12);
            QVERIFY2(face.isValid(), qPrintable(file));
            for (char16_t c = 0x20; c < 0x7F; ++c)
                QVERIFY2(face.supportsCharacter(QChar(c)), qPrintable(file + ": " + QChar(c)));
            // Only files whose name contains "song" must cover the full collected set; every file
            // must cover the printable ASCII range 0x20 to 0x7E.
            if (file.contains(QLatin1String("song")))
                for (QChar c : characters)
                    QVERIFY2(face.supportsCharacter(c), qPrintable(file + " lacks " + QString(c)));
        }
        // What the main window and its menu show is drawn by those faces.
        MainWindowUnderTest w;
        QList<QPair<QString, QFont>> texts;
        for (const QLabel* label : w.form->findChildren<QLabel*>())
            texts.append({label->text(), label->font()});
        // Menu items carry no font of their own here, so the popup menu's font is the one that
        // draws them.
        for (const QAction* action : w.form->MainPopupMenu().actions())
            texts.append({action->text(), w.form->MainPopupMenu().font()});
        for (const QToolButton* button : w.form->findChildren<QToolButton*>())
            texts.append({button->text(), button->font()});
        for (const auto& [text, font] : texts)
            for (QChar c : text) {
                // Ampersands are skipped as mnemonic markers that are not drawn; spaces and
                // carriage returns draw no glyph.
                if (c.isSpace() || c == QLatin1Char('&') || c == QLatin1Char('\r'))
                    continue;
                // Each character is laid out on its own, so a face that Qt falls back to for just
                // that character is caught and named in the failure message.
                const QString face = faceDrawing(c, font);
                QVERIFY2(fonts::embeddedFamilies().contains(face), qPrintable(QString(c) + " in " + text + ": " + face));
            }
    }
};

ZEMBRA_UI_TEST(MainWindowTest)
#include "MainWindowTest.moc"
