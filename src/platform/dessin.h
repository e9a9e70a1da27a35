// Drawing helpers shared by the controls of the toolkit.
#pragma once

#include <QImage>
#include <QPainter>

// A bitmap drawn transparent: the colour of its lower-left pixel is cut out.
QImage SansCouleurTransparente(const QImage& source);
// The raised (or sunken) edge of a button or panel, one pixel wide.
void Relief(QPainter& p, const QRect& r, bool enfonce);
// Draws the part within `zone` (the part to paint, as a paint event gives it)
// of a picture placed in `cible`, scaled when the sizes differ, wholly on the
// painting thread. Qt's raster engine hands the drawing of a picture 96 rows
// high or more to its thread pool, then waits for every piece, unless it can
// copy the rows at once (an opaque picture at its size, and a part to paint
// that is one rectangle: a control with others over it has more). On a busy
// machine that wait lasts as long as the slowest of the pool's threads takes
// to get a processor, and after 30 s without work the pool's threads are
// started again. Drawn rectangle by rectangle, in bands of fewer rows, each
// piece stays here.
void DessinerImage(QPainter& p, const QRect& cible, const QImage& image, const QRegion& zone);
