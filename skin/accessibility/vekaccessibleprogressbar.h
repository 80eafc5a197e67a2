#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TvekProgressBar;

// The progress bar as assistive tools see it: role progress bar, its value
// and range, its percentage as the value text; read-only.
class TvekAccessibleProgressBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TvekAccessibleProgressBar(TvekProgressBar *bar);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 0; }

private:
    TvekProgressBar *Bar() const;
};
