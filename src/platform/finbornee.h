// The program's end, bounded. Once its end is asked (the book's close box,
// the back cover, a signal), the copy is gone within a bound whatever its
// libraries do as it tears down, or while a call into one of them blocks:
// its folder removed, exit status 0. A watchdog thread, armed by the program
// alone (the test programs go on after their ends), counts from the moment
// the end was asked and, at the bound, removes the copy's folder and leaves
// the process at once (_exit), skipping whatever teardown is still going on.
#pragma once

#include <QByteArray>

#include <chrono>

// Arms the bound (once; later calls change nothing). From then on the end
// asked starts the count.
void BornerLaFin(std::chrono::milliseconds delai);

// The end has been asked: starts the count, once, when the bound is armed.
// Async-signal-safe: the signal handler calls it.
void FinEntamee() noexcept;

// The folder on disk the bound removes when it ends the copy (an encoded
// full path); empty: none (the copy's files kept in memory, or the folder
// removed already).
void NoterDossierAEffacer(const QByteArray& chemin);
