// The pictures of the counting windows: the stickers, the baskets of eggs and
// of coloured chicks, the erasers and the exit pictures, each on its
// window's colour.
#pragma once

#include "zones/couvees.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace gen {

// The background colours of the five counting windows.
namespace fenetres {
inline const QColor oeufs{255, 255, 255};
inline const QColor tous{233, 253, 232};
inline const QColor jaune{255, 255, 230};
inline const QColor bleu{223, 230, 249};
inline const QColor rouge{255, 234, 232};
}  // namespace fenetres

QImage pastille(int c);                        // pastill<c>.png, c = 1..4, 15 x 15
QImage panieroeufs(int n);                     // panier<n>.jpg, 177 x 90
QImage paniergrivons(int n, Couleur couleur);  // panier<n>jau/bleu/rou.jpg, 177 x 90
QImage gomme(const QColor& fond);              // gomme*.png/.jpg, 49 x 49; transparent fond: PNG
QImage imagesortie(const QColor& fond);        // icoext*.png/.jpg, 90 x 45

// Queues every picture of the counting windows.
void ajoutecomptage(std::vector<std::function<void()>>& travaux, const QString& images);

}  // namespace gen
