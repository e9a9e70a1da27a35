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

void DessinerImage(QPainter& p, const QRect& cible, const QImage& image) {
    // Below 96 rows the engine blends on the calling thread.
    constexpr int bande = 64;
    const bool etiree = cible.size() != image.size();
    auto dessiner = [&] {
        if (etiree)
            p.drawImage(cible, image);
        else
            p.drawImage(cible.topLeft(), image);
    };
    if ((!etiree && !image.hasAlphaChannel()) || cible.height() <= bande) {
        dessiner();
        return;
    }
    for (int y = cible.top(); y <= cible.bottom(); y += bande) {
        p.save();
        p.setClipRect(QRect(cible.left(), y, cible.width(), bande), Qt::IntersectClip);
        dessiner();
        p.restore();
    }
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
