// Fonts: the family names the book asks for, mapped to fonts installed here,
// and the handwriting font file beside the program.
#pragma once

#include <QString>

// The installed family that stands in for a family name of the book
// ("Vazivo", "MS Sans Serif", "Arial", "Times new Roman", "Comic sans MS").
QString FamilleInstallee(const QString& nom);

// The user's font folder: $XDG_DATA_HOME/fonts, by default
// <home>/.local/share/fonts, home being $HOME or, without it, the home of the
// user's account in the system's user database. Empty when there is no home
// folder at all: no font folder then.
QString DossierPolicesUtilisateur();
// The same rule on given values (a relative path counts as none).
QString DossierPolices(const QString& xdgDataHome, const QString& home, const QString& homeDuCompte);

// Reads the system's font configuration and font list on a thread of its own,
// so that the first text drawn finds them ready. Called once at the
// program's start, before the application is made; the application's
// Initialize waits for it to end. Only the font library's own state is
// touched there, which it guards itself.
void PreparerPolices();
void AttendrePolices();
