// The application object, the event dispatch and the waits.
//
// Every event handler of the book runs through Dispatch: an Exception thrown
// inside it ends the handler there and its French message is shown once in a
// modal message box (or handed to the error sink of the tests). Nothing crosses
// Qt's event loop.
//
// The end of the program (FinDuProgramme) ends every handler under way, up to
// the outermost: a handler run inside another one (a window's OnCreate or
// OnShow, a handler of a modal window, a field's OnEnter) ends silently at its
// own boundary, and the operation that ran it (CreateForm, Show, ShowModal,
// SetFocus, as every wait and message box) then ends the handler that called
// it, and so on outwards (InterrompreSiFinDemandee, attentes.h).
//
// Waits ("process the pending window messages N times") repaint the windows
// and hold input back (see attentes.h).
#pragma once

#include "attentes.h"
#include "references.h"

#include <QEvent>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class TForm;

// Runs one event handler; catches every exception at its boundary (EAbort
// and FinDuProgramme in silence). It never throws.
void Dispatch(const std::function<void()>& gestionnaire);

// Shows an error message as the platform does (modal box titled with the
// application's title), or hands it to the error sink; the end of the program
// asked while the box is up ends the running handler.
void ShowException(const QString& message);
void SetErrorSink(std::function<void(const QString& message)> puits);

// Runs `travail` on this thread once the windows have painted what they show
// now: it is posted below the priority of their paint requests, so that it
// comes after the paints posted before it, and a window just shown is first
// put on screen and painted (one the window system does not show within a
// second is waited for no more). Needs the application.
void ApresAffichage(std::function<void()> travail);

class TApplication {
public:
    void Initialize();
    const QString& Title() const { return titre_; }
    void SetTitle(const QString& titre);

    // Creates a window of class T, stores it in ref, then runs its creation
    // handler. The first window created is the main window.
    template <class T>
    void CreateForm(Ref<T>& ref) {
        T* forme = new T();
        ref = forme;
        Enregistrer(forme);
    }

    // Shows the main window and runs the message loop until Terminate or until
    // the main window is closed; then frees every window still alive.
    void Run();
    // Ends the run: the message loop, every wait and modal loop under way and
    // the running handler end at once (see DemanderFin in attentes.h).
    void Terminate();
    bool Terminated() const { return FinDemandee(); }
    TForm* MainForm() const;

    // A wait of n rounds (DureeRonde each): the windows repaint, input is
    // held (see attentes.h).
    void ProcessMessages(long fois = 1);

    // Tests: every wait of n rounds processes the pending events once
    // instead, and the rounds asked for are added up in RondesDemandees.
    void SetPompeRapide(bool rapide) { pompeRapide_ = rapide; }
    bool PompeRapide() const { return pompeRapide_; }
    long long RondesDemandees() const { return rondesDemandees_; }
    // Tests: forget the main window and the end of the run.
    void Reinitialiser() {
        OublierFin();
        principale_.clear();
        rondesDemandees_ = 0;
    }

private:
    void Enregistrer(TForm* forme);

    QString titre_;
    QPointer<TForm> principale_;
    bool pompeRapide_ = false;
    long long rondesDemandees_ = 0;
    friend class TForm;
};

extern TApplication* Application;

// Milliseconds since the program started, wrapping at 2^32.
std::uint32_t GetTickCount();
void SetTickSource(std::function<std::uint32_t()> source);  // tests

// Uniform random numbers, seeded from the clock by Randomize.
void Randomize();
void SetRandSeed(std::uint32_t graine);
int Random(int n);  // 0 .. n-1

// A wait of `duree` milliseconds, by the clock (scaled with the round's
// length when tests shorten it); with the tests' fast pump, rounds until the
// tick count has moved on by `duree`.
void AttendreMillisecondes(std::uint32_t duree);
