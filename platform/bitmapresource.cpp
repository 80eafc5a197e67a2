#include "bitmapresource.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace {

QString ResourcePath(const QString &name)
{
    return QStringLiteral(":/bitmaps/") + name + QStringLiteral(".png");
}

} // namespace

EResNotFound::EResNotFound(const QString &name)
    : std::runtime_error(QStringLiteral("Resource %1 not found").arg(name).toStdString())
{}

qreal PictureRatio()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
}

// Resource bitmaps never change, so each is decoded once; callers get
// implicitly shared copies and detach on their first write. A 2x picture is
// decoded only when a screen asks for it.
QImage LoadBitmapResource(const QString &name, qreal ratio)
{
    static QHash<QString, QImage> cache;
    const QString file = ratio > 1 && QFile::exists(ResourcePath(name + QStringLiteral("@2x")))
                             ? name + QStringLiteral("@2x")
                             : name;
    const auto it = cache.constFind(file);
    if (it != cache.constEnd())
        return *it;
    // Read as what they are: left to guess, the reader would first ask every
    // image plug-in whether it knows the file.
    QImageReader reader(ResourcePath(file), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw EResNotFound(name);
    image = image.convertToFormat(QImage::Format_RGB32);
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
