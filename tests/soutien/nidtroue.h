// What a nest picture shows of its holes: compared, over the places of the
// holes of some eggs, with the nest's own picture with those holes drawn in.
#pragma once

#include "book/imagespages.h"
#include "platform/chemins.h"
#include "platform/images.h"
#include "zones/tabletrous.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

// The mean difference of two pictures over a zone, per channel (0 to 255).
inline double EcartMoyen(const QImage& a, const QImage& b, const QRect& zone) {
    const QImage ia = a.convertToFormat(QImage::Format_RGB32), ib = b.convertToFormat(QImage::Format_RGB32);
    double somme = 0;
    long n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QRgb pa = ia.pixel(x, y), pb = ib.pixel(x, y);
            somme +=
                std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) + std::abs(qBlue(pa) - qBlue(pb));
            ++n;
        }
    }
    return n ? somme / (3.0 * static_cast<double>(n)) : 0;
}

// Hole bitmap of egg n.
inline QImage BitmapTrou(int n) {
    return ChargerImage(
        CheminDonnees(QStringLiteral("images\\") + imagespages::trou(tabletrous[n].k) + QStringLiteral(".bmp")));
}

// Nest `numnid`'s own picture with the hole bitmaps of `oeufs` drawn in, in
// that order, as the book draws them into its saved copy.
inline QImage NidAvecTrous(int numnid, const std::vector<int>& oeufs) {
    QImage nid = ChargerImage(CheminDonnees(QStringLiteral("images\\") + imagespages::nidoeufsjpeg(numnid)))
                     .convertToFormat(QImage::Format_RGB32);
    QPainter p(&nid);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int n : oeufs) p.drawImage(tabletrous[n].dx, tabletrous[n].dy, BitmapTrou(n));
    return nid;
}

// The worst, over the places of the holes of `oeufs`, of the mean difference
// between a picture of nest `numnid` and that nest with those holes drawn in.
// A saved JPEG stays within a few units; a hole missing is far off.
inline double EcartAuxTrous(const QImage& nid, int numnid, const std::vector<int>& oeufs) {
    const QImage attendu = NidAvecTrous(numnid, oeufs);
    double pire = 0;
    for (int n : oeufs) {
        const QRect place = QRect(QPoint(tabletrous[n].dx, tabletrous[n].dy), BitmapTrou(n).size());
        pire = std::max(pire, EcartMoyen(nid, attendu, place.intersected(attendu.rect())));
    }
    return pire;
}
