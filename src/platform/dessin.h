// Drawing helpers shared by the controls of the toolkit.
#pragma once

#include <QImage>
#include <QPainter>

// A bitmap drawn transparent: the colour of its lower-left pixel is cut out.
QImage SansCouleurTransparente(const QImage& source);
// The raised (or sunken) edge of a button or panel, one pixel wide.
void Relief(QPainter& p, const QRect& r, bool enfonce);
