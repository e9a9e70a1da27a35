// A picture that fails to load into a control: the one rule for every page
// and window, and the helper that applies it.
//
// A picture file that cannot be loaded (missing, unreadable, damaged) leaves
// its control where it was placed, with the picture it had (none, for a new
// control). What follows depends on what is being built; each load says
// which case it is:
//
// - SiEchec::Continuer: the pages of the book (the top strip and its buttons,
//   the cover, the title page, the egg and chick pages with their nests,
//   corners and buttons, the back cover), built at start-up or by a page
//   turn, the about panel, which only its own button closes, and the
//   children's help window, which only its exit picture or its close box
//   closes. The error is shown at once, as a handler's boundary shows it, and
//   the building goes on: the page or window is whole around the empty
//   control, every control keeps its events, and later turns find the
//   controls they expect.
// - SiEchec::Interrompre: the other windows of their own (the counting
//   windows, the teacher window), and what a handler shows in answer to the
//   child (an egg's hole, a number's bag, the answer panel, the answer
//   chicks). The error ends the running handler there; its boundary shows it
//   once and nothing after the picture is built. Such a window still closes
//   by its close box; an egg whose hole failed stays closed and hatches at a
//   later click.
//
// Either way a picture's failure is reported once in a run: the same file
// failing the same way again, for this control or any other (the egg button
// of every egg page, the corners of every page), fails in silence, and an
// interrupted handler ends silently (EAbort). So a damaged file gives the
// teacher one box, not one per page.
#pragma once

#include "controle.h"
#include "images.h"

#include <QString>

enum class SiEchec { Continuer, Interrompre };

// Loads a picture file into a control's picture (decoding no more of it than
// `affichage` shows), under the rule above; true when it loaded.
bool ChargeImage(TPicture* image, const QString& fichier, SiEchec siechec, const Affichage& affichage = {});

// Loads a picture that no control shows (one drawn into another, as a hole
// into a saved nest) under the SiEchec::Interrompre rule.
QImage LitImage(const QString& fichier);

// True the first time a picture's failure of this message is met in the run
// (and so to be reported); false after.
bool PremierEchecImage(const QString& message);
// Tests: every failure is new again.
void OublierEchecsImages();
