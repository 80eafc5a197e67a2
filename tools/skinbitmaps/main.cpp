// Draws the style bitmaps of the five built-in styles, the common pictures and
// the program icon, and a contact sheet per style.
//
//   gen_skin_bitmaps [SOURCE_DIR]
//
// writes SOURCE_DIR/resources/bitmaps/NAME.png and NAME@2x.png, SOURCE_DIR/resources/icons/
// (hicolor/<N>x<N>/apps/org.quorvel.Marlune.png for every icon size)
// and SOURCE_DIR/docs/skins/<style>.png. SOURCE_DIR defaults to the source
// tree the tool was built from.

#include "catalogue.h"
#include "contactsheet.h"
#include "paintkit.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>
#include <utility>

static bool Save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

// The bitmap folder holds exactly what this run draws: stale names go.
static void ClearBitmaps(QDir dir)
{
    for (const QString &file : dir.entryList({"*.png"}, QDir::Files))
        dir.remove(file);
}

int main(int argc, char **argv)
{
    // Labels on the contact sheets need fonts, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const QDir root(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QM_SOURCE_DIR));
    const QDir bitmaps(root.filePath("resources/bitmaps"));
    const QDir icons(root.filePath("resources/icons"));
    const QDir sheets(root.filePath("docs/skins"));
    for (const QDir &dir : {bitmaps, icons, sheets})
        if (!dir.mkpath(".")) {
            QTextStream(stderr) << "cannot create " << dir.path() << '\n';
            return 1;
        }
    ClearBitmaps(bitmaps);

    bool ok = true;
    int count = 0;
    // Each picture is drawn twice: NAME.png, and NAME@2x.png with every
    // length doubled for screens of twice the density.
    auto saveAll = [&](const std::vector<NamedPicture> &pictures, const QString &suffix) {
        for (const NamedPicture &np : pictures) {
            ok = Save(np.image, bitmaps.filePath(np.name + suffix + ".png")) && ok;
            ++count;
        }
    };
    auto drawBoth = [&](auto draw) {
        SetDrawingScale(2);
        const std::vector<NamedPicture> twice = draw();
        SetDrawingScale(1);
        const std::vector<NamedPicture> once = draw();
        saveAll(once, QString());
        saveAll(twice, QStringLiteral("@2x"));
        return std::pair(once, twice);
    };
    for (const StylePalette &style : BuiltInStyles()) {
        const auto [pictures, twice] = drawBoth([&] { return StylePictures(style); });
        ok = Save(StyleContactSheet(style, pictures, twice),
                  sheets.filePath(style.title.toLower() + ".png")) &&
             ok;
    }
    const auto [common, commonTwice] = drawBoth([] { return CommonPictures(); });
    const QImage largeIcon = ProgramIcon(256);
    ok = Save(largeIcon, icons.filePath("quorvel-marlune.png")) && ok;
    for (int side : kProgramIconSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(side);
        ok = icons.mkpath(folder) &&
             Save(ProgramIcon(side), icons.filePath(folder + "/org.quorvel.Marlune.png")) && ok;
    }
    ok = Save(CommonContactSheet(common, commonTwice, largeIcon), sheets.filePath("common.png")) &&
         ok;
    QTextStream(stdout) << count << " bitmaps written to " << bitmaps.path() << '\n';
    return ok ? 0 : 1;
}
