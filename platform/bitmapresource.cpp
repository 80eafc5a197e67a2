#include "bitmapresource.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QResource>

#include <cstdint>
#include <cstring>

namespace {

QString ResourcePath(const QString &name)
{
    return QStringLiteral(":/bitmaps/") + name + QStringLiteral(".pixels");
}

} // namespace

// The header: "QMPX", the width, the height and the form (0 opaque RGB, 1
// ARGB with straight alpha), four 32-bit words; then the rows.
QImage StoredPixels(const QString &path)
{
    const QResource resource(path);
    constexpr qint64 kHeader = 4 * sizeof(std::uint32_t);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < kHeader)
        return {};
    std::uint32_t header[4];
    std::memcpy(header, resource.data(), kHeader);
    const qint64 width = header[1], height = header[2];
    // Sides within 32767 keep the size's product in range and fit QImage.
    constexpr qint64 kLargestSide = 32767;
    if (header[0] != 0x58504D51u || header[3] > 1 || width == 0 || height == 0 ||
        width > kLargestSide || height > kLargestSide ||
        resource.size() != kHeader + width * height * 4)
        return {};
    return QImage(resource.data() + kHeader, int(width), int(height), int(width * 4),
                  header[3] == 1 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

EResNotFound::EResNotFound(const QString &name)
    : std::runtime_error(QStringLiteral("Resource %1 not found").arg(name).toStdString())
{}

qreal PictureRatio()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
}

// Resource bitmaps never change, so each is looked up once; callers get
// implicitly shared copies and detach on their first write. A 2x picture is
// looked up only when a screen asks for it.
QImage LoadBitmapResource(const QString &name, qreal ratio)
{
    static QHash<QString, QImage> cache;
    const QString file = ratio > 1 && QFile::exists(ResourcePath(name + QStringLiteral("@2x")))
                             ? name + QStringLiteral("@2x")
                             : name;
    const auto it = cache.constFind(file);
    if (it != cache.constEnd())
        return *it;
    QImage image = StoredPixels(ResourcePath(file));
    if (image.isNull())
        throw EResNotFound(name);
    // Read-only pixels: the first change a caller makes is to a copy.
    image.setDevicePixelRatio(file == name ? 1 : 2);
    cache.insert(file, image);
    return image;
}

QImage LoadBitmapResource(const QString &name)
{
    return LoadBitmapResource(name, PictureRatio());
}

QSize PictureSize(const QImage &picture)
{
    return picture.deviceIndependentSize().toSize();
}

bool HasBitmapResource(const QString &name)
{
    return QFile::exists(ResourcePath(name));
}
