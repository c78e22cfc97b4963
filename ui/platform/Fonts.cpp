// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <iterator>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include "EmbeddedAssets.h"
#include "SongStrikes.h"

namespace zembra::fonts {

namespace {

const QString kSong = QString::fromLatin1(kSongFamily);
const QString kSans = QStringLiteral("Zembra Sans");
const QString kWide = QStringLiteral("Zembra Wide");

QString strikeFamily(const SongStrike& s)
{
    return QString::fromStdString(songStrikeFamily(s));
}

// The strikes whose files were found and registered.
bool registered[std::size(kSongStrikes)] = {};

// The Song face at this size: its strike first where it has one and the
// screens draw one device pixel per pixel (at a higher scale the outlines
// are sharper than bitmaps would be), then the outlines.
QStringList songFamilies(int pixelSize, bool bold, bool linked)
{
    for (std::size_t i = 0; i < std::size(kSongStrikes); ++i) {
        const SongStrike& s = kSongStrikes[i];
        if (registered[i] && s.pixelSize == pixelSize && s.bold == bold && s.linked == linked &&
            qGuiApp->devicePixelRatio() == 1.0)
            return {strikeFamily(s), kSong};
    }
    return {kSong};
}

// The families for one face of the layout. Windows ships SimSun, Arial and
// Verdana: the system's face goes first there, and the embedded faces stand
// in where it is missing. Elsewhere only our own faces, so that no
// fontconfig alias rule can match the system's name.
QStringList systemFirst([[maybe_unused]] const char* system, QStringList embedded)
{
#ifdef Q_OS_WIN
    embedded.prepend(QString::fromLatin1(system));
#endif
    return embedded;
}

QFont make(const QStringList& families, int pixelSize, bool bold, bool underline)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    // Rendered alike whatever the desktop's font settings say: hinted to
    // the pixel grid, as the classic desktop draws small text, and grey
    // edges rather than colour fringes.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace

const QStringList& embeddedFamilies()
{
    static const QStringList families = [] {
        QStringList all = {kSong, kSans, kWide};
        for (const SongStrike& s : kSongStrikes)
            if (!all.contains(strikeFamily(s)))
                all.append(strikeFamily(s));
        return all;
    }();
    return families;
}

const QStringList& embeddedFiles()
{
    static const QStringList files = {
        QStringLiteral("fonts/zembra-song.otf"), QStringLiteral("fonts/zembra-song-bold.otf"),
        QStringLiteral("fonts/zembra-sans.ttf"), QStringLiteral("fonts/zembra-sans-bold.ttf"),
        QStringLiteral("fonts/zembra-wide.ttf")};
    return files;
}

const QStringList& strikeFiles()
{
    static const QStringList files = [] {
        QStringList all;
        for (const SongStrike& s : kSongStrikes)
            all.append(QString::fromStdString(songStrikeFile(s)));
        return all;
    }();
    return files;
}

int registerFaces()
{
    int count = 0;
    for (const QString& file : embeddedFiles())
        count += QFontDatabase::addApplicationFontFromData(EmbeddedAssets::bytes(file)) >= 0 ? 1 : 0;
    // The strikes come from the first folder that has them; a folder that
    // has some only, or a damaged file, leaves those sizes to the outlines.
    for (const QString& folder : strikeFolders()) {
        if (!QFile::exists(folder + QLatin1Char('/') + strikeFiles().constFirst()))
            continue;
        for (std::size_t i = 0; i < std::size(kSongStrikes); ++i) {
            registered[i] = QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + strikeFiles().at(i)) >= 0;
            count += registered[i] ? 1 : 0;
        }
        break;
    }
    return count;
}

QFont song(int pixelSize, bool bold)
{
    return make(systemFirst("SimSun", songFamilies(pixelSize, bold, false)), pixelSize, bold, false);
}

QFont arial(int pixelSize, bool bold, bool underline)
{
    return make(systemFirst("Arial", {kSans}) + systemFirst("SimSun", songFamilies(pixelSize, bold, true)), pixelSize,
                bold, underline);
}

QFont verdana(int pixelSize, bool underline)
{
    return make(systemFirst("Verdana", {kWide}) + systemFirst("SimSun", songFamilies(pixelSize, false, true)),
                pixelSize, false, underline);
}

}  // namespace zembra::fonts
