// The pictures the build ships, read for their pixels, how far apart two
// colours are, and the separate things a picture shows.
#pragma once

#include "platform/images.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

// Picture `nom` of the build's images folder, in `format`.
inline QImage Image(const QString& nom, QImage::Format format = QImage::Format_ARGB32) {
    return ChargerImage(QStringLiteral(DOSSIER_PROGRAMME "/images/") + nom).convertToFormat(format);
}

// The sum of the differences of red, green and blue.
inline int Ecart(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Areas of the 8-connected regions of a pixel set, `masque` holding one flag
// per pixel, row by row.
inline std::vector<int> Regions(std::vector<char> masque, int largeur, int hauteur) {
    std::vector<int> aires;
    std::vector<int> pile;
    for (int depart = 0; depart < largeur * hauteur; ++depart) {
        if (!masque[static_cast<std::size_t>(depart)]) continue;
        int aire = 0;
        masque[static_cast<std::size_t>(depart)] = 0;
        pile.push_back(depart);
        while (!pile.empty()) {
            const int i = pile.back();
            pile.pop_back();
            ++aire;
            const int x = i % largeur, y = i / largeur;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= largeur || ny >= hauteur) continue;
                    const auto j = static_cast<std::size_t>(ny * largeur + nx);
                    if (masque[j]) {
                        masque[j] = 0;
                        pile.push_back(static_cast<int>(j));
                    }
                }
        }
        aires.push_back(aire);
    }
    return aires;
}

// Number of 8-connected regions of at least `aireMin` pixels where `garde`
// holds.
inline int NombreDeRegions(const QImage& im, const std::function<bool(QRgb)>& garde, int aireMin) {
    const int L = im.width(), H = im.height();
    std::vector<char> masque(static_cast<std::size_t>(L * H), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) masque[static_cast<std::size_t>(y * L + x)] = garde(im.pixel(x, y)) ? 1 : 0;
    int regions = 0;
    for (int aire : Regions(std::move(masque), L, H))
        if (aire >= aireMin) ++regions;
    return regions;
}
