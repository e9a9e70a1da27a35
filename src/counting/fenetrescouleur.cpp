#include "fenetrescouleur.h"

#include "book/etat.h"

#include "zones/pages.h"
#include "zones/paniers.h"

Ref<TForm5> Form5;
Ref<TForm6> Form6;
Ref<TForm7> Form7;

namespace {

struct Couleurs {
    const char* titre;
    TColor fond;
    const char* suffixe;  // of the opening cue and the basket pictures
    const char* lettre;   // of the eraser and exit pictures
};

const Couleurs& donnees(Couleur c) {
    static const Couleurs jaune{"  Quants bitxols grocs ?", 15138815, "jau", "j"};
    static const Couleurs bleu{"  Quants bitxols blaus ?", 16377567, "bleu", "b"};
    static const Couleurs rouge{" Quants bitxols vermells ?", 15264511, "rou", "r"};
    return c == Couleur::Jaune ? jaune : c == Couleur::Bleu ? bleu : rouge;
}

ParametresComptage parametres(Couleur c) {
    const Couleurs& d = donnees(c);
    ParametresComptage p;
    p.titre = QString::fromUtf8(d.titre);
    p.couleur = d.fond;
    p.largeurpetite = 230;
    p.decalagehaut = 174;
    p.largeurgrande = 640;
    p.hauteurgrande = 419;
    // Back to the opening width, so the caption is never cut.
    p.largeurretrecie = 230;
    p.masque = QStringLiteral("9;0;_");
    p.cueouverture = QStringLiteral("combgriv") + QLatin1String(d.suffixe);
    p.indices = {QStringLiteral("bonreppanier"), QStringLiteral("deplacsurgriv"), QStringLiteral("pspaniernid"),
                 QStringLiteral("markgrivgom"), QStringLiteral("recom2")};
    p.fichiergomme = QStringLiteral("images\\gommef%1.jpg").arg(QLatin1String(d.lettre));
    p.gommegauche = 320;
    p.fichiersortie = QStringLiteral("images\\icoextf%1.jpg").arg(QLatin1String(d.lettre));
    p.placesortie = {520, 2};
    p.placegrandeimage = {393, 120, 241, 153};
    p.decalagegrandeimage = {385, 115};
    p.nbpaniers = NB_PANIERS_GRIVONS;
    return p;
}

const ParametresComptage& parametresde(Couleur c) {
    static const ParametresComptage jaune = parametres(Couleur::Jaune);
    static const ParametresComptage bleu = parametres(Couleur::Bleu);
    static const ParametresComptage rouge = parametres(Couleur::Rouge);
    return c == Couleur::Jaune ? jaune : c == Couleur::Bleu ? bleu : rouge;
}

}  // namespace

TFenetreCouleur::TFenetreCouleur(Couleur couleur) : TFenetreComptage(parametresde(couleur)), couleur_(couleur) {}

PageComptage TFenetreCouleur::page() const {
    PageComptage p;
    p.reponsejuste = reponsecouleur(etatlivre.numpage, etatlivre.variantecouvee, couleur_);
    for (int n : paniersdecouleur(couleur_)) {
        p.fichierspaniers.push_back(
            QStringLiteral("images\\panier%1%2.jpg").arg(n).arg(QLatin1String(donnees(couleur_).suffixe)));
        p.nombrespaniers.push_back(n);
    }
    if (grivonsdelapage(etatlivre.numpage) > 0)
        p.fichiergrandeimage = QStringLiteral("images\\griv%1.jpg").arg(etatlivre.numnidgrivons);
    return p;
}
