// Writes the pixels of each PNG picture named on the command line into
// OUTDIR/NAME.pixels, in the form the program draws them (32-bit RGB, rows
// of four bytes a pixel), after a header of four 32-bit words: "QMPX", the
// width, the height and 0. The program then takes its pictures straight from
// its read-only data instead of decoding PNG at every start.
// Usage: qm_bitmap_pixels OUTDIR PICTURE.png...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdio>

namespace {

bool WritePixels(const QString &picture, const QDir &out)
{
    QImageReader reader(picture, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "qm_bitmap_pixels: %s: %s\n", qPrintable(picture),
                     qPrintable(reader.errorString()));
        return false;
    }
    QFile file(out.filePath(QFileInfo(picture).completeBaseName() + QStringLiteral(".pixels")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "qm_bitmap_pixels: %s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return false;
    }
    const std::uint32_t header[4] = {0x58504D51u, std::uint32_t(image.width()),
                                     std::uint32_t(image.height()), 0};
    file.write(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: qm_bitmap_pixels OUTDIR PICTURE.png...\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    for (int i = 2; i < argc; ++i)
        if (!WritePixels(QString::fromLocal8Bit(argv[i]), out))
            return 1;
    return 0;
}
