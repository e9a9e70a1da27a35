// Drawing helpers shared by the controls of the toolkit.
#include "dessin.h"

#include "types.h"

#include <algorithm>

// The lower-left colour, with alpha ignored, becomes fully transparent throughout; a null image
// comes back unchanged.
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

void DessinerImage(QPainter& p, const QRect& cible, const QImage& image, const QRegion& zone) {
    // The engine draws on the calling thread when its clip is one rectangle
    // fewer than 96 rows high (docs/contournements.md, item 5).
    constexpr int bande = 64;
    // Any size difference means scaling into cible; equal sizes draw unscaled at its top-left
    // corner.
    const bool etiree = cible.size() != image.size();
    auto dessiner = [&] {
        if (etiree)
            p.drawImage(cible, image);
        else
            p.drawImage(cible.topLeft(), image);
    };
    // Only the part of the paint region inside the target is drawn.
    const QRegion aPeindre = zone.intersected(cible);
#ifdef SANS_CONTOURNEMENT_BANDES
    // With SANS_CONTOURNEMENT_BANDES defined, the picture is drawn in one call, without bands.
    dessiner();
    return;
#endif
    // A single rectangle of at most 64 rows is drawn in one call.
    if (aPeindre.rectCount() == 1 && aPeindre.boundingRect().height() <= bande) {
        dessiner();
        return;
    }
    for (const QRect& r : aPeindre) {
        for (int y = r.top(); y <= r.bottom(); y += bande) {
            p.save();
            // Each band is intersected with the painter's clip, and restore undoes it. Rows 10 to
            // 159 give bands starting at 10, 74 and 138, the last one 22 rows high.
            p.setClipRect(QRect(r.left(), y, r.width(), std::min(bande, r.bottom() + 1 - y)), Qt::IntersectClip);
            dessiner();
            p.restore();
        }
    }
}

void Relief(QPainter& p, const QRect& r, bool enfonce) {
    const QColor clair = VersQColor(clBtnHighlight), sombre = VersQColor(clBtnShadow);
    // Raised means light top and left edges with dark bottom and right edges; sunken swaps them.
    const QColor haut = enfonce ? sombre : clair, bas = enfonce ? clair : sombre;
    p.setPen(haut);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bas);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
