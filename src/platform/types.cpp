#include "types.h"

#include <QCursor>

QColor VersQColor(TColor couleur) {
    if (couleur < 0) {
        // System colours of a classic desktop theme.
        switch (couleur - clScrollBar) {
            case 0:
                return QColor(0xC8, 0xC8, 0xC8);  // scroll bar
            case 5:
                return QColor(0xFF, 0xFF, 0xFF);  // window
            case 8:
                return QColor(0x00, 0x00, 0x00);  // window text
            case 15:
                return QColor(0xD4, 0xD0, 0xC8);  // button face
            case 16:
                return QColor(0x80, 0x80, 0x80);  // button shadow
            case 18:
                return QColor(0x00, 0x00, 0x00);  // button text
            case 20:
                return QColor(0xFF, 0xFF, 0xFF);  // button highlight
            default:
                return QColor(0xD4, 0xD0, 0xC8);
        }
    }
    return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}
