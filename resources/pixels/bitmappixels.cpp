// Writes the pixels of each PNG picture named on the command line into
// OUTDIR/NAME.pixels, in the form the program draws them (rows of four bytes
// a pixel), after a header of four 32-bit words: "QMPX", the width, the
// height and the form: 0 for opaque 32-bit RGB, the skin's pictures; 1 with
// --alpha for 32-bit ARGB, straight alpha, the program icon's images. The
// program then takes its pictures straight from its read-only data instead
// of decoding PNG at every start.
// Usage: qm_bitmap_pixels [--alpha] OUTDIR PICTURE.png...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

bool WritePixels(const QString &picture, const QDir &out, bool alpha)
{
    QImageReader reader(picture, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image =
        reader.read().convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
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
                                     std::uint32_t(image.height()), alpha ? 1u : 0u};
    file.write(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    const bool alpha = argc > 1 && std::strcmp(argv[1], "--alpha") == 0;
    if (alpha)
        ++first;
    if (argc <= first) {
        std::fputs("usage: qm_bitmap_pixels [--alpha] OUTDIR PICTURE.png...\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[first]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    for (int i = first + 1; i < argc; ++i)
        if (!WritePixels(QString::fromLocal8Bit(argv[i]), out, alpha))
            return 1;
    return 0;
}
