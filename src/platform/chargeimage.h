// A picture that fails to load into a control: the one rule for every page
// and window, and the helper that applies it.
//
// A picture file that cannot be loaded (missing, unreadable, damaged) leaves
// its control where it was placed, with the picture it had (none, for a new
// control). What follows depends on what is being built; each load says
// which case it is:
//
// - SiEchec::Continuer: whatever is built whole: the pages of the book (the
//   top strip and its buttons, the cover, the title page, the egg and chick
//   pages with their nests, corners and buttons, the back cover), the answer
//   panel (its chicks, its basket, its keypad picture), the answer chicks and
//   bar chicks of a chick page, and every window: the about panel, the
//   children's help window, the teacher window and the counting windows (at
//   their opening, and the stickers their eraser or a wrong answer puts
//   back). The error is shown at once, as a handler's boundary shows it, and
//   the building goes on: the page, panel or window is whole around the
//   empty control, every control keeps its events, and later turns find the
//   controls they expect. A picture loaded so into a hidden control and found
//   damaged only when the control is shown is handled the same way there.
// - SiEchec::Interrompre: the one picture a handler shows in answer to one
//   gesture, whose failure ends that gesture: an egg's hole (the egg stays
//   closed and hatches at a later click) and a number's bag (the number
//   buttons come back). It is decoded whole at the load, its control hidden
//   or not, so that it fails before anything of the gesture shows. The
//   error ends the running handler there; its boundary shows it once and
//   nothing after the picture is done.
//
// Either way a picture's failure is reported once in a run: the same file
// failing the same way again, for this control or any other (the egg button
// of every egg page, the corners of every page, the 42 stickers of a counting
// window), fails in silence, and an interrupted handler ends silently
// (EAbort). So a damaged file gives the teacher one box, not one per page or
// per control.
#pragma once

#include "controle.h"
#include "images.h"

#include <QString>

enum class SiEchec { Continuer, Interrompre };

// Loads a picture file into a control's picture (decoding no more of it than
// `affichage` shows), under the rule above; true when it loaded.
bool ChargeImage(TPicture* image, const QString& fichier, SiEchec siechec, const Affichage& affichage = {});

// Decodes a picture that waited while its control was hidden, as the control
// is shown, under the rule it was loaded with (a picture loaded otherwise than
// by ChargeImage: as SiEchec::Interrompre, but a failure met before is
// silent and the showing goes on).
void DecoderALaMontre(const TPicture& image);

// Loads a picture that no control shows (one drawn into another, as a hole
// into a saved nest) under the SiEchec::Interrompre rule.
QImage LitImage(const QString& fichier);

// True the first time a picture's failure of this message is met in the run
// (and so to be reported); false after.
bool PremierEchecImage(const QString& message);
// Tests: every failure is new again.
void OublierEchecsImages();
