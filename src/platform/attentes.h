// Waits and held input.
//
// A wait ("process the pending window messages N times") lasts N rounds of
// one fixed length (DureeRonde): the windows repaint meanwhile and the
// process sleeps between events, so a wait is as long on a loaded machine as
// on an idle one and uses almost no processor. Waiting for a voice cue's end
// and the two seconds of a bag are waits of the same kind.
//
// Input is held by this layer, never by Qt. While a handler runs or waits,
// every mouse and key event of the program's windows (and a close box
// clicked) is taken at its arrival by one application-wide filter, together
// with the control it was aimed at then: the widget under the pointer, or the
// focus widget for keys. A control that is hidden or disabled at that moment
// takes nothing: the event is dropped. When the outermost handler has
// returned, the held events are delivered at once, in order, each to the
// control it was aimed at and only if that control is still alive, visible
// and enabled; otherwise it is dropped. A held click never hits anything by
// position again, and no handler ever runs inside another handler's wait.
#pragma once

#include <QEvent>
#include <QObject>

#include <chrono>
#include <functional>

// The filter's rule, for one event reaching one object: true when the event
// has been held (or dropped) and must go no further.
bool RetenirEntree(QObject* cible, QEvent* evenement);
// A handler is running. The pointer entering or leaving a control that the
// handler shows or hides under it is no input: the control notes it, but its
// OnMouseEnter and OnMouseLeave do not run.
bool EnGestion();
void LivrerEntreesRetenues();

// The event dispatch counts the handlers running, the waits count themselves.
void EntrerGestion();
void SortirGestion();
void EntrerAttente();
void SortirAttente();

// A wait under way for as long as it lives.
class Attente {
public:
    Attente() { EntrerAttente(); }
    ~Attente() { SortirAttente(); }
    Attente(const Attente&) = delete;
    Attente& operator=(const Attente&) = delete;
};

// The length of one round of a wait: 2 µs, so that 500,000 rounds last one
// second. Tests may shorten it; a wait is never skipped.
inline constexpr std::chrono::nanoseconds DUREE_RONDE_NORMALE{2000};
std::chrono::nanoseconds DureeRonde();
void SetDureeRonde(std::chrono::nanoseconds duree);

// Lets the windows repaint and the events come for `duree`, sleeping between
// them; the caller holds an Attente. A duration under a millisecond processes
// the pending events once.
void Patienter(std::chrono::microseconds duree);

// While it lives, the input that `ecarter` picks among what arrives during a
// handler or a wait is dropped at its arrival instead of being held: a key or
// a click that would only start again what the running handler is doing.
class EntreesEcartees {
public:
    using Regle = std::function<bool(QObject* cible, const QEvent* evenement)>;
    explicit EntreesEcartees(Regle ecarter);
    ~EntreesEcartees();
    EntreesEcartees(const EntreesEcartees&) = delete;
    EntreesEcartees& operator=(const EntreesEcartees&) = delete;

private:
    Regle regle_;
};

// A modal loop (a window shown modally, a message box) is a fresh level of
// input while it lives: input to the modal window is delivered inside the
// loop, held only during that window's own handlers and waits, whatever
// handlers and waits lie below it; input to the windows it blocks is dropped.
// The input held for the level below waits until the loop has ended.
class NiveauModal {
public:
    NiveauModal();
    ~NiveauModal();
    NiveauModal(const NiveauModal&) = delete;
    NiveauModal& operator=(const NiveauModal&) = delete;
};
