/*
 * Builds the three colour counting windows from one table. Each row of COULEURS holds a colour's
 * title, background, opening cue and picture-name letters, and parametres turns a row into the
 * ParametresComptage the shared counting base takes. The constructor picks its parameters by the
 * colour's underlying value, so Jaune, Bleu and Rouge must be 0, 1 and 2 in the table's order.
 * page() then reads the book's current page for the right answer, the colour's baskets and the
 * nest picture.
 */
#include "fenetrescouleur.h"

#include "book/etat.h"
#include "book/imagespages.h"

#include "zones/pages.h"
#include "zones/paniers.h"
#include "zones/repliques.h"

#include <array>

Ref<TForm5> Form5;
Ref<TForm6> Form6;
Ref<TForm7> Form7;

namespace {

// What sets the three windows apart, indexed by colour.
struct Couleurs {
    const char* titre;
    TColor fond;
    const char* cueouverture;
    const char* suffixe;  // of the basket pictures
    const char* lettre;   // of the eraser and exit pictures
};

constexpr std::array<Couleurs, 3> COULEURS = {{
    {"  Quants bitxols grocs ?", 15138815, repliques::combgrivjau, "jau", "j"},    // Couleur::Jaune
    {"  Quants bitxols blaus ?", 16377567, repliques::combgrivbleu, "bleu", "b"},  // Couleur::Bleu
    {" Quants bitxols vermells ?", 15264511, repliques::combgrivrou, "rou", "r"},  // Couleur::Rouge
}};

// The colour's underlying value is the row index, as marked on each row of COULEURS.
const Couleurs& donnees(Couleur c) {
    return COULEURS[static_cast<std::size_t>(c)];
}

// All three colours get the same five hints in the same order; only the picture names differ. For
// example, the letter "b" gives gommefb.jpg for the eraser and icoextfb.jpg for the exit.
ParametresComptage parametres(const Couleurs& d) {
    return {
        .titre = QString::fromUtf8(d.titre),
        .couleur = d.fond,
        // Back to the opening width, so the caption is never cut.
        .largeurretrecie = LARGEUR_OUVERTURE,
        .cueouverture = d.cueouverture,
        .indices = {repliques::bonreppanier, repliques::deplacsurgriv, repliques::pspaniernid, repliques::markgrivgom,
                    repliques::recom2},
        .fichiergomme = CheminImage(QStringLiteral("gommef%1.jpg").arg(QLatin1String(d.lettre))),
        .fichiersortie = CheminImage(QStringLiteral("icoextf%1.jpg").arg(QLatin1String(d.lettre))),
        .nbpaniers = NB_PANIERS_GRIVONS,
    };
}

// Built once when the program loads, so each window's constructor only looks up its colour's
// entry.
const std::array<ParametresComptage, 3> PARAMETRES = {parametres(COULEURS[0]), parametres(COULEURS[1]),
                                                      parametres(COULEURS[2])};

}  // namespace

TFenetreCouleur::TFenetreCouleur(Couleur couleur)
    : TFenetreComptage(PARAMETRES[static_cast<std::size_t>(couleur)]), couleur_(couleur) {}

PageComptage TFenetreCouleur::page() const {
    PageComptage p;
    // Nothing when the page and hatch variant have no hatch, so the window keeps its earlier
    // answer.
    p.reponsejuste = reponsecouleur(etatlivre.numpage, etatlivre.variantecouvee, couleur_);
    // Picture names and numbers are pushed in step, so index i of both lists is the same basket.
    // For example, basket 3 in blue gives panier3bleu.jpg.
    for (int n : paniersdecouleur(couleur_)) {
        p.fichierspaniers.push_back(
            CheminImage(QStringLiteral("panier%1%2.jpg").arg(n).arg(QLatin1String(donnees(couleur_).suffixe))));
        p.nombrespaniers.push_back(n);
    }
    // Only a page with chicks gets the nest picture; otherwise the big picture stays empty.
    if (grivonsdelapage(etatlivre.numpage) > 0)
        p.fichiergrandeimage = CheminImage(imagespages::nidgrivonsjpeg(etatlivre.numnidgrivons));
    return p;
}
