// Pictures of the page builders. A page is built whole even when one of its
// pictures cannot be loaded: the failure is shown once, as the platform shows
// its errors, and the control stays at its place, empty but with its events,
// so that the page answers and every later turn finds the controls it expects.
#pragma once

#include "platform/controle.h"

#include <QString>

#include <functional>

// Loads a picture file into a control's picture; true when it loaded.
bool chargeimage(TPicture* image, const QString& fichier);

// Runs one builder of a page turn: an error inside it is shown and the turn
// goes on with its next step, so that the page left behind is still cleared.
void construit(const std::function<void()>& constructeur);
