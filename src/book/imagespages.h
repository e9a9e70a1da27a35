// The pictures of the book's pages, each named once: the builders of a page
// load them by these names, and the reading ahead reads the same names
// before the turn that shows the page. Last, the one picture that windows of
// two layers above the book show, named here where both see it.
#pragma once

#include <QString>

#include <initializer_list>

namespace imagespages {

// Cover, title page and back cover.
inline constexpr const char* COUVERTURE = "couvertursanstitre.png";
inline constexpr const char* GRIVON_COUVERTURE = "grivoncouverture.png";
inline constexpr const char* FOND_LIVRE = "blivr3.png";  // the open book, under every inner page
inline constexpr const char* DOS = "couvdos.png";

// The strip across the top of the book window, under its three buttons.
inline constexpr const char* BANDEAU = "fond.png";

// The page corners.
inline constexpr const char* COIN_DROIT_COUVERTURE = "coindroitcouv.png";
inline constexpr const char* COIN_DROIT = "coindroit.png";
inline constexpr const char* COIN_GAUCHE = "coingauche.png";

// Egg page: the question picture and the egg button's icon.
inline constexpr const char* QUESTION = "combiengriv.png";
inline constexpr const char* ICONE_OEUF = "oeuficon.bmp";

// The answer panel: its chicks, the basket and the keypad.
inline constexpr const char* GRIVON_PANNEAU = "grivon.png";
inline constexpr const char* PANIER = "panier.png";
inline constexpr const char* CLAVIER = "claviers.jpg";

// Chick page: the house, the four chick-colour buttons' icons, the answer
// chicks and the bar chicks.
inline constexpr const char* MAISON = "exteri.png";
inline constexpr const char* ICONE_JAUNE = "pjicon.bmp";
inline constexpr const char* ICONE_BLEU = "pbicon.bmp";
inline constexpr const char* ICONE_ROUGE = "pricon.bmp";
inline constexpr const char* ICONE_TOUS = "pblicon.bmp";
inline constexpr const char* GRIVON_REPONSE_2 = "grivon2.png";
inline constexpr const char* GRIVON_REPONSE_3 = "grivon3.png";
inline constexpr const char* GRIVON_BARRE = "grivonbar.png";

// What each kind of page shows besides its nests, in the order its builders
// load them.
inline constexpr std::initializer_list<const char*> DE_LA_COUVERTURE = {COUVERTURE, GRIVON_COUVERTURE,
                                                                        COIN_DROIT_COUVERTURE};
inline constexpr std::initializer_list<const char*> DU_TITRE = {FOND_LIVRE, COIN_DROIT, COIN_GAUCHE};
inline constexpr std::initializer_list<const char*> DE_LA_PAGE_OEUFS = {QUESTION, ICONE_OEUF};
inline constexpr std::initializer_list<const char*> DU_PANNEAU = {GRIVON_PANNEAU, PANIER, CLAVIER};
inline constexpr std::initializer_list<const char*> DE_LA_PAGE_GRIVONS = {
    MAISON, ICONE_JAUNE, ICONE_BLEU, ICONE_ROUGE, ICONE_TOUS, GRIVON_REPONSE_2, GRIVON_REPONSE_3, GRIVON_BARRE};

// The exit picture of the egg counting window and of the help window.
inline constexpr const char* SORTIE = "icoext.png";

// Nest picture n of an egg page (numeronid): as the page first shows it, and
// the JPEG that its saved copy starts from and is named after.
inline QString nidoeufs(int n) {
    return QStringLiteral("oeufs%1.png").arg(n);
}
inline QString nidoeufsjpeg(int n) {
    return QStringLiteral("oeufs%1.jpg").arg(n);
}

// Chick nest n (numerocouvee): as the chick page shows it, and as the
// counting windows show it large.
inline QString nidgrivons(int n) {
    return QStringLiteral("griv%1.png").arg(n);
}
inline QString nidgrivonsjpeg(int n) {
    return QStringLiteral("griv%1.jpg").arg(n);
}

// Hole k (tabletrous), one stem for its two pictures: ".png" with its
// transparency, shown over the nest; ".bmp", drawn into the saved nest.
inline QString trou(int k) {
    return QStringLiteral("trou%1").arg(k);
}

}  // namespace imagespages

// The path of a picture of the book, or of its windows: "images\" and its
// name. The one place that writes the pictures' folder.
inline QString CheminImage(const QString& nom) {
    return QStringLiteral("images\\") + nom;
}
inline QString CheminImage(const char* nom) {
    return CheminImage(QLatin1String(nom));
}
