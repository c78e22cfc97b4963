// SPDX-License-Identifier: MIT
// The cell pictures: found by name in any case, and drawn by the sprite
// canvas nearest-pixel at the well's and the previews' sizes.
#include "EmbeddedAssets.h"
#include "SpriteCanvas.h"
#include "UiTestSupport.h"
#include "UiTests.h"

using namespace zembra;
using namespace zembra::testing;

class CellPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreFoundInAnyCase()
    {
        const QPixmap* lower = EmbeddedAssets::cellPicture(QStringLiteral("tt"));
        QVERIFY(lower && !lower->isNull());
        QCOMPARE(lower->size(), QSize(26, 26));
        QCOMPARE(EmbeddedAssets::cellPicture(QStringLiteral("TT")), lower);
        QCOMPARE(EmbeddedAssets::cellPicture(QStringLiteral("Tt")), lower);
        QCOMPARE(lower->toImage().pixelColor(23, 23), QColor(0xD0, 0x0C, 0x06));
        QCOMPARE(EmbeddedAssets::cellPicture(QStringLiteral("FK49"))->toImage().pixelColor(23, 23),
                 QColor(0xD6, 0x57, 0xA5));
        QVERIFY(!EmbeddedAssets::cellPicture(QStringLiteral("nothing")));
        for (const char* name : {"start", "pause", "next", "lose", "turn", "down", "xc", "xa", "ct"}) {
            const QByteArray wav = EmbeddedAssets::sound(QString::fromLatin1(name).toUpper());
            QVERIFY2(wav.startsWith("RIFF"), name);
            QCOMPARE(wav, EmbeddedAssets::sound(QString::fromLatin1(name)));
        }
    }

    void cellsAreTheirPicturesNearestPixelScaledAtEverySize()
    {
        // A well cell and a preview cell of one picture side by side, drawn
        // twice: every pixel is the picture's pixel nearest to its centre
        // (a centre on the line between two takes the first).
        SpriteCanvas canvas;
        canvas.resize(40, 20);
        const QRect cells[] = {{0, 0, 20, 20}, {25, 0, 15, 15}};
        std::vector<std::unique_ptr<ImageControl>> images;
        for (const QRect& r : cells) {
            images.push_back(canvas.CreateImage());
            images.back()->LoadPicture("fk49");
            images.back()->SetBounds(r.x(), r.y(), r.width(), r.height());
            images.back()->Show();
        }
        const QImage source = EmbeddedAssets::cellPicture(QStringLiteral("fk49"))->toImage();
        for (int pass = 0; pass < 2; ++pass) {
            const QImage drawn = canvas.grab().toImage();
            for (const QRect& r : cells)
                for (int y = 0; y < r.height(); ++y)
                    for (int x = 0; x < r.width(); ++x)
                        QCOMPARE(drawn.pixel(r.x() + x, r.y() + y),
                                 source.pixel(((2 * x + 1) * source.width() - 1) / (2 * r.width()),
                                              ((2 * y + 1) * source.height() - 1) / (2 * r.height())));
        }
    }
};

ZEMBRA_UI_TEST(CellPicturesTest)
#include "CellPicturesTest.moc"
