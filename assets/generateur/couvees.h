// The chick nests: the straw nest of the egg pages with the chicks hatched so
// far, yellow, blue and red as the colour table says. One drawing per nest
// serves the book (griv<n>.png) and the counting windows (griv<n>.jpg).
#pragma once

#include "commun.h"
#include "zones/couvees.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace gen {

// The look of a chick of one colour.
StyleGrivon stylecouleur(Couleur c);

// Chick nest 10 x c + v drawn over the empty nest (350 x 230): c chicks in
// rows, none touching another, coloured as tablecouvees says.
QImage dessinecouvee(const QImage& fond, int numero);

// Queues the writing of griv<n>.png and griv<n>.jpg for every chick nest.
void ajoutecouvees(std::vector<std::function<void()>>& travaux, const QImage& fond, const QString& images);

}  // namespace gen
