/*
 * Turns a caption containing "&" mnemonic marks into the text a screen reader should speak, and
 * into the keyboard shortcut that the mark stands for.
 */
#include "vekaccessiblesupport.h"

#include <QKeySequence>

QString VekStripMnemonic(const QString &caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" is skipped and the character after it is kept as it is, so "Save &As" gives "Save
        // As", "&&" gives "&", and a trailing "&" is dropped.
        if (caption[i] == QLatin1Char('&')) {
            ++i;
            if (i == caption.size())
                break;
        }
        name += caption[i];
    }
    return name;
}

QString VekMnemonicShortcut(const QString &caption)
{
    return QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
}
