// Pictures around the pages: the top strip and its button glyphs, the about
// panel's background and the question picture of the egg pages; and the
// hatching chirp.
#pragma once

#include <QImage>
#include <QString>

namespace gen {

QImage bandeau();       // the top strip, 801 x 49: fond.png
QImage glypheinfo();    // oeufinfo.bmp, glyph of "Ajuda nens"
QImage glypheoeuf();    // oeuficon.bmp, glyph of the egg button
QImage fondapropos();   // fond1.jpg, 328 x 210
QImage cachecombien();  // combiengriv.png, 340 x 425

// A short cheerful chirp, 16-bit PCM mono at 22050 Hz (throws Echec).
void ecritcuicui(const QString& chemin);

}  // namespace gen
