// Drawing helpers shared by the controls of the toolkit.
#include "dessin.h"

#include "types.h"

QImage SansCouleurTransparente(const QImage& source) {
    if (source.isNull()) return source;
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb cle = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((ligne[x] | 0xFF000000u) == cle) ligne[x] = 0;
        }
    }
    return image;
}

void Relief(QPainter& p, const QRect& r, bool enfonce) {
    const QColor clair = VersQColor(clBtnHighlight), sombre = VersQColor(clBtnShadow);
    const QColor haut = enfonce ? sombre : clair, bas = enfonce ? clair : sombre;
    p.setPen(haut);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bas);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
