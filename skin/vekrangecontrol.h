#pragma once

#include <QWidget>

#include <cstdint>

enum TvekProgressBarOrientation : std::uint8_t { vekHorizontal, vekVertical };
Q_DECLARE_METATYPE(TvekProgressBarOrientation)

// The Min, Max and Position of a bar, as QAbstractSlider keeps them for
// QSlider, QScrollBar and QDial: the progress bar and the track bar (and
// through it the scroll bar) derive from it. The position is clamped to
// [Min, Max]; what a new bound or position does to the bar is the bar's
// hook. With ordered bounds a new bound pushes the other one along (Max
// never below Min); otherwise the bounds are stored as given.
class TvekRangeControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)

public:
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Position() const { return FPosition; }
    // Below Min gives Min, above Max gives Max.
    void SetPosition(int value);

protected:
    enum class TBounds { Free, Ordered };
    TvekRangeControl(QWidget *owner, TBounds bounds);

    // A bound changed; the position is as it was.
    virtual void BoundsChanged() = 0;
    // SetPosition stored its value; changed says whether it differs from
    // the one before (a bar that placed its slider for an older position
    // catches up either way).
    virtual void PositionSet(bool changed) = 0;

    int Clamped(int value) const { return value < FMin ? FMin : value > FMax ? FMax : value; }
    // Stores a position without the hook: a drag moves the slider itself.
    void StorePosition(int value) { FPosition = value; }

private:
    TBounds FBounds;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
};
