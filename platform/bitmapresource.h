#pragma once

#include <QImage>
#include <QString>

#include <stdexcept>

// Raised when no bitmap resource carries the name asked for.
class EResNotFound : public std::runtime_error
{
public:
    explicit EResNotFound(const QString &name);
};

// A picture the build stored as its pixels (resources/pixels/): 32-bit RGB
// or, for a picture with transparency, ARGB, used in place from the
// program's read-only data. A null image when `path` holds no such picture.
QImage StoredPixels(const QString &path);

// Bitmap resources come at two densities: NAME, and NAME@2x, the same
// drawing with every length doubled. A picture's size is given in logical
// pixels (PictureSize); its device pixel ratio says how fine it is drawn.

// The density pictures are loaded for: 2 when a screen of the application
// has more than one device pixel per logical pixel, else 1.
qreal PictureRatio();

// Loads a bitmap resource of the program by name ("DEEPBLUE_BUTTON_NORMAL"),
// the NAME@2x picture with a device pixel ratio of 2 when `ratio` is above 1
// and there is one. Raises EResNotFound with "Resource NAME not found" for
// an unknown name.
QImage LoadBitmapResource(const QString &name, qreal ratio);
// The same, for the density of the application's screens (PictureRatio).
QImage LoadBitmapResource(const QString &name);
bool HasBitmapResource(const QString &name);

// The picture's size in logical pixels: its pixels divided by its ratio.
QSize PictureSize(const QImage &picture);
