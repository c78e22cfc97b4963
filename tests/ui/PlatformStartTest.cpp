// SPDX-License-Identifier: MIT
// The command line the application object is made with, as startPlatform
// gives it: the game's defaults before the player's own arguments, so that
// the player's -platform and -platformtheme win (Qt takes the last of an
// option), and what the platform insists on after them.
#include <QTest>
#include <string>
#include <vector>

#include "PlatformStart.h"
#include "UiTests.h"

#ifndef Q_OS_WIN
#include <fontconfig/fontconfig.h>
#endif

using namespace zembra;

namespace {

using Words = std::vector<std::string>;

// The value Qt takes for `option`: the one after its last occurrence.
QString taken(QtArguments& args, const char* option)
{
    QString value;
    for (int i = 1; i + 1 < args.argc(); ++i)
        if (std::string(args.argv()[i]) == option)
            value = QString::fromLatin1(args.argv()[i + 1]);
    return value;
}

// The test's own font configuration, which startPlatform replaces, kept
// from its construction until restore().
struct KeptFonts {
#ifndef Q_OS_WIN
    FcConfig* fonts = FcConfigReference(nullptr);
    void restore()
    {
        FcConfigSetCurrent(fonts);
        FcConfigDestroy(fonts);
    }
#else
    void restore() {}
#endif
};

Words named(Words player)
{
    player.insert(player.begin(), "zembra");
    return player;
}

std::vector<char*> pointers(Words& words)
{
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    return argv;
}

// startPlatform on a command line of the player's words.
struct Started {
    explicit Started(Words player)
        : words(named(std::move(player))),
          argv(pointers(words)),
          args(startPlatform(static_cast<int>(words.size()), argv.data()))
    {
        fonts.restore();
    }
    Words words;
    std::vector<char*> argv;
    KeptFonts fonts;
    QtArguments args;
};

// Whether startPlatform puts `option` after the player's words, where it wins.
bool insistsOn(const char* option)
{
    Started s({"--the-players-own"});
    for (int i = s.args.argc() - 1; i > 0; --i) {
        if (s.args.argv()[i] == s.argv[1])
            return false;
        if (std::string(s.args.argv()[i]) == option)
            return true;
    }
    return false;
}

}  // namespace

class PlatformStartTest : public QObject {
    Q_OBJECT

private slots:
    void playersOptionsWin_data()
    {
        QTest::addColumn<Words>("player");
        QTest::addColumn<QString>("platform");  // the player's, "" where not given
        QTest::addColumn<QString>("theme");
        QTest::newRow("nothing given") << Words{} << "" << "";
        QTest::newRow("the player's theme") << Words{"-platformtheme", "gtk3"} << "" << "gtk3";
        QTest::newRow("the player's platform") << Words{"-platform", "wayland", "-style", "windows"} << "wayland" << "";
        QTest::newRow("both, after other arguments")
            << Words{"--level", "3", "-platform", "offscreen", "-platformtheme", "kde"} << "offscreen" << "kde";
    }

    void playersOptionsWin()
    {
        QFETCH(Words, player);
        QFETCH(QString, platform);
        QFETCH(QString, theme);
        Started game({});
        Started s(player);
        for (auto [option, players] : {std::pair{"-platform", platform}, {"-platformtheme", theme}}) {
            const QString games = taken(game.args, option);
            QCOMPARE(taken(s.args, option), players.isEmpty() || insistsOn(option) ? games : players);
        }
        // Nothing lost: the program's name first, every word once, the
        // player's own in their order.
        QCOMPARE(s.args.argc(), game.args.argc() + static_cast<int>(player.size()));
        QCOMPARE(std::string(s.args.argv()[0]), "zembra");
        QCOMPARE(s.args.argv()[s.args.argc()], nullptr);
        Words players;
        for (int i = 1; i < s.args.argc(); ++i)
            if (s.args.argv()[i] == s.argv[players.size() + 1])
                players.push_back(s.args.argv()[i]);
        QCOMPARE(players, player);
    }

#ifndef Q_OS_WIN
    // The game's own choices: no desktop theme, and the session's X server
    // where a Wayland session has one, unless the player names a platform.
    void theGamesDefaults_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("platformVariable");
        QTest::addColumn<QString>("platform");
        QTest::newRow("X11") << QByteArray(":1") << QByteArray() << QByteArray() << "";
        QTest::newRow("Wayland with XWayland") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray()
                                               << "xcb;wayland";
        QTest::newRow("Wayland alone") << QByteArray() << QByteArray("wayland-0") << QByteArray() << "";
        QTest::newRow("QT_QPA_PLATFORM chooses") << QByteArray(":1") << QByteArray("wayland-0")
                                                 << QByteArray("wayland") << "";
    }
    void theGamesDefaults()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, platformVariable);
        QFETCH(QString, platform);
        const QByteArray saved[] = {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
        const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        const QByteArray values[] = {display, wayland, platformVariable};
        for (int i = 0; i < 3; ++i)
            qputenv(names[i], values[i]);
        qunsetenv("XDG_SESSION_TYPE");
        Started s({});
        for (int i = 0; i < 3; ++i)
            qputenv(names[i], saved[i]);
        QCOMPARE(taken(s.args, "-platformtheme"), QStringLiteral("generic"));
        QCOMPARE(taken(s.args, "-platform"), platform);
        // Defaults only: the player's own options come after them.
        QVERIFY(!insistsOn("-platformtheme") && !insistsOn("-platform"));
    }
#endif

    void whatThePlatformInsistsOnComesLast()
    {
        char name[] = "zembra", option[] = "-platform", windows[] = "windows";
        char* argv[] = {name, option, windows, nullptr};
        QtArguments args(3, argv, {}, {"-platform", "windows:fontengine=freetype"});
        QCOMPARE(taken(args, "-platform"), QStringLiteral("windows:fontengine=freetype"));
    }

    void aMissingProgramNameIsGiven()
    {
        char* none[] = {nullptr};
        QtArguments args(0, none, {"-platformtheme", "generic"});
        QCOMPARE(args.argc(), 3);
        QCOMPARE(std::string(args.argv()[0]), "zembra");
    }
};

ZEMBRA_UI_TEST(PlatformStartTest)
#include "PlatformStartTest.moc"
