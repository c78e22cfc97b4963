// SPDX-License-Identifier: MIT
// The command line the application object is made with: the game's defaults
// before the player's own arguments, so that the player's -platform and
// -platformtheme win (Qt takes the last of an option), and what the platform
// insists on after them.
#include <QTest>
#include <string>
#include <vector>

#include "PlatformStart.h"
#include "UiTests.h"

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

}  // namespace

class PlatformStartTest : public QObject {
    Q_OBJECT

private slots:
    void playersOptionsWin_data()
    {
        QTest::addColumn<Words>("player");
        QTest::addColumn<Words>("defaults");
        QTest::addColumn<Words>("overrides");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("theme");
        const Words linux = {"-platformtheme", "generic", "-platform", "xcb;wayland"};
        QTest::newRow("nothing given: the game's defaults") << Words{} << linux << Words{} << "xcb;wayland" << "generic";
        QTest::newRow("the player's theme") << Words{"-platformtheme", "gtk3"} << linux << Words{} << "xcb;wayland"
                                            << "gtk3";
        QTest::newRow("the player's platform") << Words{"-platform", "wayland", "-style", "windows"} << linux << Words{}
                                               << "wayland" << "generic";
        QTest::newRow("both, after other arguments")
            << Words{"--level", "3", "-platform", "offscreen", "-platformtheme", "kde"} << linux << Words{}
            << "offscreen" << "kde";
        QTest::newRow("what the platform insists on wins over the player")
            << Words{"-platform", "windows"} << Words{} << Words{"-platform", "windows:fontengine=freetype"}
            << "windows:fontengine=freetype" << "";
    }

    void playersOptionsWin()
    {
        QFETCH(Words, player);
        QFETCH(Words, defaults);
        QFETCH(Words, overrides);
        QFETCH(QString, platform);
        QFETCH(QString, theme);
        std::vector<std::string> words = {"zembra"};
        words.insert(words.end(), player.begin(), player.end());
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        QtArguments args(static_cast<int>(words.size()), argv.data(), defaults, overrides);
        QCOMPARE(taken(args, "-platform"), platform);
        QCOMPARE(taken(args, "-platformtheme"), theme);
        // Nothing lost: the program's name first, every word once, the
        // player's own in their order.
        QCOMPARE(args.argc(), static_cast<int>(words.size() + defaults.size() + overrides.size()));
        QCOMPARE(std::string(args.argv()[0]), "zembra");
        QCOMPARE(args.argv()[args.argc()], nullptr);
        std::vector<std::string> players;
        for (int i = 1; i < args.argc(); ++i)
            if (args.argv()[i] == argv[players.size() + 1])
                players.push_back(args.argv()[i]);
        QCOMPARE(players, Words(player.begin(), player.end()));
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
