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
// clicked, but the main window's, which ends the program at once as a
// signal does) is taken at its arrival by one application-wide filter, together
// with the control it was aimed at then: the widget under the pointer, or the
// focus widget for keys. A control that is hidden or disabled at that moment
// takes nothing: the event is dropped. When the outermost handler has
// returned, the held events are delivered at once, in order, each to the
// control it was aimed at and only if that control is still alive, visible
// and enabled; otherwise it is dropped. A held click never hits anything by
// position again, and no handler ever runs inside another handler's wait.
//
// A child's impatience is not replayed. A click given again to a control
// whose own handler still runs is dropped as it comes: one answer, one
// verdict (Enter, or a push button clicked, is one gesture for its whole
// window: it validates it; a control that answers where a click lands, as
// the nest does, takes each click as its own). One wait holds one click per
// control at most. Controls that set one choice (one GroupeChoix, such as
// the number buttons of an answer) hold one tap among them: a tap on one of
// them replaces the tap on another held before it, and a tap on the one whose
// handler runs is a new choice, not a repeat, when another of them was tapped
// after it; so only the child's last choice is replayed, in its place in the
// order of arrival. The digits of a keypad (Compose) make a number: each of
// their taps counts, however often one comes. A press that begins on an
// enabled control and ends on it is a click, given when it began: its
// release is held with it even when the control has been greyed meanwhile.
// A release that will not reach its control (dropped, or the control hidden)
// ends the press without a click, so that no control stays drawn pressed. The clicks and keys held for a window whose
// page a handler turned or built again while they waited are forgotten, given before the turn or after it: the new page
// listens once it has spoken. And the input held for the windows under a modal window that opens is forgotten too.
#pragma once

#include <QEvent>
#include <QObject>

#include <chrono>

class QWidget;

// The filter's rule, for one event reaching one object: true when the event
// has been held (or dropped) and must go no further.
bool RetenirEntree(QObject* cible, QEvent* evenement);
// The end of the program has been asked (Application->Terminate: a signal, the
// back cover, the book's close box). From then on no input is taken nor
// delivered, every wait ends at once, and a handler that waits or speaks ends
// there (FinDuProgramme, silent): none of its steps runs after the end was
// asked, nor any step of the handlers that run it.
void DemanderFin();
// A signal has come that ends the program (signaux.h): the end counts as
// asked at once, before the event loop has read the signal and ended, so
// that no cue starts and no wait begins meanwhile. Async-signal-safe.
void SignalerFin() noexcept;
void OublierFin();  // tests: the application runs on, and its event loops with it
bool FinDemandee();
// Once the end has been asked, ends the running handler and those that run
// it (throws FinDuProgramme); outside any handler there is nothing to end.
// Every operation of the layer that lets other code run inside the caller
// (a wait, a modal loop, a message box, a window's OnCreate or OnShow, a
// control given the focus) calls it when that code has returned.
void InterrompreSiFinDemandee();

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

// A handler answering a gesture, for as long as it lives: the click of
// `cible` that `evenement` (a mouse button) belongs to, or the validation of
// its window when `evenement` is Enter, or Space on a push button. Other
// events start no gesture and make this do nothing.
class GesteEnCours {
public:
    GesteEnCours(QObject* cible, const QEvent* evenement);
    ~GesteEnCours();
    GesteEnCours(const GesteEnCours&) = delete;
    GesteEnCours& operator=(const GesteEnCours&) = delete;

private:
    bool empile_ = false;
};

// The control is hidden: the window system will give it no release, so a
// press held for it and not let go yet is forgotten, and its release with it.
void OublierPressionRetenue(QObject* controle);

// The running handler has turned the page of `fenetre` or built it again.
void PageRefaite(QWidget* fenetre);

// A modal loop (a window shown modally, a message box) is a fresh level of
// input while it lives: input to the modal window is delivered inside the
// loop, held only during that window's own handlers and waits, whatever
// handlers and waits lie below it; input to the windows it blocks is dropped,
// and so is the input held for them when it opens.
class NiveauModal {
public:
    NiveauModal();
    ~NiveauModal();
    NiveauModal(const NiveauModal&) = delete;
    NiveauModal& operator=(const NiveauModal&) = delete;
};
