// Real input on the X display, as a child gives it: the pointer moved and
// its button pressed through the XTEST extension, keys typed, a window's close
// box asked for as a window manager asks, the keyboard focus given to a window.
// The X server delivers them to the program like any other input.
#pragma once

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

}  // namespace xreel
