// Pictures of the answer loop: the house of the chick pages, the chicks the
// child answers with, the basket, the keypad, the bags of the number buttons
// and the glyphs of the four chick-colour buttons.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace gen {

QImage maison();                  // exteri.png, 350 x 383
QImage grivonpanneau();           // grivon.png, 20 x 25
QImage grivonreponse(bool vers);  // grivon2.png (true) and grivon3.png, 27 x 27
QImage grivonbarre();             // grivonbar.png, 27 x 27
QImage panier();                  // panier.png, 160 x 165
QImage clavier();                 // claviers.jpg, 100 x 120, a key under each key of the panel
QImage sac(int n);                // sac<n>.png, 180 x 190, n = 1..14

// The chick colours of the counting windows (the colours of the chick
// nests); Tous shows the three together.
enum class CouleurGrivon { Jaune, Bleu, Rouge, Tous };
QImage glyphegrivon(CouleurGrivon couleur);  // pjicon, pbicon, pricon, pblicon .bmp, 24 x 24

// Queues the writing of every picture above into the images folder.
void ajoutereponse(std::vector<std::function<void()>>& travaux, const QString& images);

}  // namespace gen
