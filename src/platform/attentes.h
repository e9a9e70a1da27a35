// Waits and held input.
//
// Waits ("process the pending window messages N times") repaint the windows
// but hold input back: mouse and key input that reaches a control while a wait
// is under way is kept and delivered, in order, once the running handler has
// returned. So no handler ever runs inside another handler's wait.
#pragma once

#include <QEvent>
#include <QObject>

// A control calls RetenirEntree first thing in each of its input handlers:
// when it returns true the event has been kept for later and the control must
// do nothing more with it.
bool RetenirEntree(QObject* cible, QEvent* evenement);
bool EnAttente();  // a wait is under way
void LivrerEntreesRetenues();

// Holds the input of a Qt widget that is no control of ours (a menu bar, the
// text view inside a memo) as a control's own input is held.
class FiltreRetenue : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* cible, QEvent* evenement) override { return RetenirEntree(cible, evenement); }
};

// The event dispatch counts the handlers running, the waits count themselves.
void EntrerGestion();
void SortirGestion();
void EntrerAttente();
void SortirAttente();

// A modal loop (a window shown modally, a message box) is a fresh level of
// input while it lives: input to the modal window is delivered inside the
// loop, held only during that window's own waits, whatever handlers and waits
// lie below it; input to the windows it blocks is dropped. The input held for
// the level below waits until the loop has ended.
class NiveauModal {
public:
    NiveauModal();
    ~NiveauModal();
    NiveauModal(const NiveauModal&) = delete;
    NiveauModal& operator=(const NiveauModal&) = delete;
};
