// Where a child's click lands on the nest picture: the place of a hole
// picture, and the point that hits one egg alone.
#pragma once

#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

#include <QPoint>
#include <QRect>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

// The nest picture's place in the book window.
inline const QPoint NID(GAUCHE_NID, HAUT_NID);

// The hole picture of an egg, in the coordinates of the nest picture.
inline QRect RectangleTrou(int oeuf) {
    const trouoeuf& t = tabletrous[oeuf];
    return QRect(t.x - GAUCHE_NID, t.y - 20 - HAUT_NID, LARGEUR_TROU, HAUTEUR_TROU);
}

// A point of the nest picture where a child releasing the mouse hits egg n
// alone: in its zone and no other, and under no hole picture shown on this
// visit of the page. The most central such point.
inline std::optional<QPoint> PointSur(int n, const std::vector<int>& trousVisibles) {
    std::vector<QPoint> points;
    for (int y = 0; y < HAUTEUR_NID; ++y) {
        for (int x = 0; x < LARGEUR_NID; ++x) {
            if (!danszoneoeuf(static_cast<std::uint32_t>(n), x, y)) continue;
            bool libre = true;
            for (int autre = 1; autre <= NB_OEUFS && libre; ++autre)
                if (autre != n && danszoneoeuf(static_cast<std::uint32_t>(autre), x, y)) libre = false;
            for (int trou : trousVisibles)
                if (RectangleTrou(trou).contains(x, y)) libre = false;
            if (libre) points.emplace_back(x, y);
        }
    }
    if (points.empty()) return std::nullopt;
    double cx = 0, cy = 0;
    for (const QPoint& p : points) cx += p.x(), cy += p.y();
    cx /= static_cast<double>(points.size());
    cy /= static_cast<double>(points.size());
    QPoint meilleur = points.front();
    double d = 1e18;
    for (const QPoint& p : points) {
        const double dp = std::hypot(p.x() - cx, p.y() - cy);
        if (dp < d) d = dp, meilleur = p;
    }
    return meilleur;
}
