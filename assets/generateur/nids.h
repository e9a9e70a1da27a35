// The nest of eggs: where each egg lies, the straw nest behind them, the nest
// pictures of every layout variant, and the opened shells that replace a
// hatched egg (hole pictures and hole bitmaps).
#pragma once

#include "commun.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace gen {

// One egg of the nest, in pixels of the nest picture (350 x 230).
struct PlaceOeuf {
    double cx, cy;  // centre
    double L, W;    // half length, half width
    double angle;   // degrees; 0 = narrow end up, positive turns clockwise
};

// Indexed by egg number 1..12 (entry 0 unused).
extern const PlaceOeuf placesoeufs[13];

// The nest without eggs, on the page colour of the open book; identical
// behind every nest picture. livre is the open-book picture (801 x 550).
QImage fondnid(const QImage& livre);

// Colouring of egg n in layout variant v.
StyleOeuf styleoeuf(int v, int n);

// Every nest picture number that the book shows.
std::vector<int> numerosnids();

// Nest picture `numero` drawn over the empty nest.
QImage dessinenid(const QImage& fond, int numero);

// Writes oeufs<n>.png and oeufs<n>.jpg.
void ecritnid(const QImage& fond, int numero, const QString& dossier);

// Writes trou<k>.png and trou<k>.bmp for every egg, after checking that
// eggs, zones, hole pictures and hole bitmaps fit together (throws Echec).
void ecrittrous(const QImage& fond, const QString& dossier);

// Size of the hole bitmap that replaces egg n (its top left corner is the
// hole table's draw point).
QSize tailletrou(int n);

}  // namespace gen
