// Drawing helpers shared by the controls of the toolkit.
#pragma once

#include <QImage>
#include <QPainter>

// A bitmap drawn transparent: the colour of its lower-left pixel is cut out.
QImage SansCouleurTransparente(const QImage& source);
// The raised (or sunken) edge of a button or panel, one pixel wide.
void Relief(QPainter& p, const QRect& r, bool enfonce);
// Draws a picture into `cible`, scaled when the sizes differ, wholly on the
// painting thread. Qt's raster engine hands the blending of a picture 96 rows
// high or more (and of any scaled picture) to its thread pool, then waits for
// every piece: on a busy machine that wait lasts as long as the slowest of the
// pool's threads takes to get a processor, and after 30 s without work the
// pool's threads are started again. Drawn in bands of fewer rows, each piece
// stays here. An opaque picture drawn at its size is copied, at once.
void DessinerImage(QPainter& p, const QRect& cible, const QImage& image);
