// The book itself: the open double page, the front and back covers and the
// turned-up page corners that invite a click.
#pragma once

#include <QImage>

namespace gen {

// Every page picture is 801 x 550 and lies at (0, 30) of the book window.
inline constexpr int LARGEUR_PAGE = 801;
inline constexpr int HAUTEUR_PAGE = 550;

QImage livreouvert();       // blivr3.png
QImage couverture();        // couvertursanstitre.png
QImage dosdelivre();        // couvdos.png
QImage grivoncouverture();  // grivoncouverture.png, 157 x 157

enum class Coin { Droit, Gauche, DroitCouverture };
QImage coinpage(Coin coin);  // 50 x 50

}  // namespace gen
