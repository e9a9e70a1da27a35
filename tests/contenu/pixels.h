// The pictures the build ships, read for their pixels, and how far apart two
// colours are.
#pragma once

#include "platform/images.h"

#include <QImage>
#include <QString>

#include <cstdlib>

// Picture `nom` of the build's images folder, in `format`.
inline QImage Image(const QString& nom, QImage::Format format = QImage::Format_ARGB32) {
    return ChargerImage(QStringLiteral(DOSSIER_PROGRAMME "/images/") + nom).convertToFormat(format);
}

// The sum of the differences of red, green and blue.
inline int Ecart(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}
