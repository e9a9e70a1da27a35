// Real input on the X display, as a child gives it: the pointer moved and
// its button pressed through the XTEST extension, keys typed, a window's close
// box asked for as a window manager asks, the keyboard focus given to a window.
// The X server delivers them to the program like any other input.
#pragma once

#include <QImage>
#include <QPoint>

class QWidget;

namespace xreel {

bool Ouvrir();  // false without an X display or without XTEST
void Fermer();

// At point p of widget w (in w's coordinates).
void Cliquer(const QWidget* w, QPoint p);
void Aller(const QWidget* w, QPoint p);
// A key by its X name ("2", "Return", "BackSpace").
void Taper(const char* touche);
void DemanderFermeture(const QWidget* fenetre);
void DonnerFocus(const QWidget* fenetre);
// The window taken off the screen as a window manager minimizes it.
void Reduire(const QWidget* fenetre);
// The mouse wheel turned at point p of w, by notches (positive: down).
void Roulette(const QWidget* w, QPoint p, int crans);
// The whole window said to be uncovered, as when a window over it goes away:
// the program must put its pixels back.
void Decouvrir(const QWidget* fenetre);
// What the X server shows of the window, pixel for pixel.
QImage Pixels(const QWidget* fenetre);
// The button pressed, and let go, at point p of w: a drag between the two.
void Presser(const QWidget* w, QPoint p);
void Lacher(const QWidget* w, QPoint p);
// True when no client holds the pointer: another client could grab it.
bool PointeurLibre();
// A marker numbered `numero` sent to the window after all the input given so
// far: the X server hands it to the program after that input.
void Marquer(const QWidget* fenetre, long numero);
unsigned long AtomeMarque();

}  // namespace xreel
