// Pictures of the teacher and help windows: the help window's background,
// its three talking pictures, and the teacher window's three pictures, which
// are compiled into the program.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace gen {

// The help window's background, at the size of the window's client area
// (379 x 598 outside, less its 3-pixel edges and 19-pixel caption), which it
// covers edge to edge: a calm meadow inside a plain green border.
inline constexpr int LARGEUR_FOND_AIDE = 373;
inline constexpr int HAUTEUR_FOND_AIDE = 573;
inline constexpr int BORD_AIDE = 5;  // the border's width, clear of the pictures at 10, 10
QImage fondaide();                   // fondaide.png

// The three talking pictures of the help window, 137 x 177 each.
QImage aidetournerpage();  // icotournpag.png, a page turned by its corner
QImage aideeclore();       // eclore.png, an egg hatching
QImage aidenumpage();      // numpag.png, a printed page number "5"

// Where the "5" of numpag.png lies: under the help window's hidden number
// button (15 x 15 at 68, 538 of the window, the picture being at 10, 384).
inline constexpr int GAUCHE_CINQ = 58;
inline constexpr int HAUT_CINQ = 154;
inline constexpr int COTE_CINQ = 15;

// The teacher window's pictures.
QImage fondenseignant();    // background, 964 x 730
QImage pagelivreenfants();  // a page of a book made by children, 1884 x 1260
QImage travailatelier();    // children's work at a workshop table, 1600 x 1200

// Queues the help window's pictures and the book's top strip fond.png (into
// the images folder).
void ajouteenseignant(std::vector<std::function<void()>>& travaux, const QString& images);

// Writes the teacher window's three pictures into dossier, for the build to
// compile them into the program. Returns the process status.
int ecritimagesenseignant(const QString& dossier);

}  // namespace gen
