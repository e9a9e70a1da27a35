// Waits on what the program has done with the input, never on time alone: on
// a loaded machine a fixed pause lets a check pass before the input has even
// arrived. Each wait gives up after a generous time and says so.
#pragma once

#include <functional>

class QWidget;

// The window of `w` is there and the X server shows it (exposed).
bool Expose(const QWidget* w);

// Waits until the condition holds and no handler runs, the program handling
// its events meanwhile; false when it still does not after `ms`.
bool Attendre(const std::function<bool()>& condition, int ms = 5000);

// Waits until the program is at rest: no handler runs, and none starts from
// the input it held (delivered once the last handler has returned).
bool AuRepos(int ms = 5000);

// Waits until the program has handled all the real input given so far: a
// marker sent to `fenetre` after it has come back through the program's
// events, then the program is at rest. What must NOT happen is checked after
// this, never after a pause.
bool ToutTraite(const QWidget* fenetre, int ms = 5000);

// Waits until the program has read all the real input given so far, a
// handler running or not: inside a handler's wait, that input is held then.
bool ToutRecu(const QWidget* fenetre, int ms = 5000);

// ToutTraite, then the X server has carried out everything the program asked
// of it (its paints included): what the screen shows is what it drew.
bool ToutAffiche(const QWidget* fenetre, int ms = 5000);

// Does `faire`, then waits until a control of the window has painted and the
// screen shows what the window drew.
bool Repeint(const QWidget* fenetre, const std::function<void()>& faire, int ms = 5000);
