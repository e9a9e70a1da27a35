// Fonts: the family names the book asks for, mapped to fonts installed here,
// and the handwriting font file beside the program.
#pragma once

#include <QFont>
#include <QString>

#include <vector>

// The installed family that stands in for a family name of the book
// ("Vazivo", "MS Sans Serif", "Arial", "Times new Roman", "Comic sans MS").
QString FamilleInstallee(const QString& nom);

// The font a control writes a family name of the book in, at a size in
// pixels: the installed family, antialiased, except the stand-in for MS Sans
// Serif at its small sizes (see PetiteTailleNette).
QFont PoliceInstallee(const QString& nom, int pixels, bool gras);
// MS Sans Serif is a bitmap font, crisp at its small sizes. Its narrow
// stand-in, antialiased at those sizes, blurs stems one or two pixels apart
// ("lli", "rn") into one grey block, since FreeType hints them only
// vertically; drawn in one bit with full hinting, each stem falls on whole
// pixels, as in the bitmap font (its bold in DejaVu Sans Condensed, whose
// bold stems are two pixels wide there). Up to this size in pixels.
inline constexpr int PetiteTailleNette = 12;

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

// A text that a control will write, in the font it will write it in.
struct TexteAPreparer {
    QFont police;
    QString texte;
};
// Writes each text once off screen, one at each turn of the event loop once
// the windows have painted what they show, so that its font's face, glyphs
// and shaping are ready when a control first writes it. A new list replaces
// what is left of the last one. Without an application, does nothing.
void PreparerTextesApresAffichage(std::vector<TexteAPreparer> textes);
// How many texts have been written so.
long long TextesPrepares();
