// Fonts: the family names the book asks for, mapped to fonts installed here,
// and the handwriting font file beside the program.
#pragma once

#include <QString>

// The installed family that stands in for a family name of the book
// ("Vazivo", "MS Sans Serif", "Arial", "Times new Roman", "Comic sans MS").
QString FamilleInstallee(const QString& nom);

// The user's font folder: $XDG_DATA_HOME/fonts, by default ~/.local/share/fonts.
QString DossierPolicesUtilisateur();
