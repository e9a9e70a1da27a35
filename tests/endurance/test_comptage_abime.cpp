// Each picture a counting window loads (its stickers, the baskets and the
// picture standing in for them, the big picture, the eraser, the exit
// picture), missing, empty, cut short or random: one French error naming the
// file, and the window is built whole around it. After a wrong answer its
// workspace shows every control, the damaged one empty in its place; a
// sticker dropped on the big picture goes back at the eraser's click, the
// exit picture says goodbye and closes the window, and the book turns on.
// The egg window, a colour window and the all-chicks window load different
// pictures: each has its table.
#include "abimees.h"
#include "comptage/aides.h"

#include "book/imagespages.h"
#include "counting/fenetrescouleur.h"
#include "counting/tform2.h"
#include "counting/tform9.h"
#include "zones/couvees.h"
#include "zones/paniers.h"
#include "zones/repliques.h"
#include "zones/tablesoeufs.h"

#include <algorithm>

namespace {

// A counting window on the page it is opened on, with the picture each of its
// controls shows in the end (the big picture, and the egg window's baskets,
// first show PANIER_EN_ATTENTE: that file is in the table too).
struct FenetreAbimee {
    const char* nom;
    int page;
    TFenetreComptage* (*ouvrir)();
    std::vector<QString> paniers;  // basket k at k - 1
    bool attentepaniers;           // the baskets show PANIER_EN_ATTENTE first
    QString grandeimage, gomme, sortie;
};

std::vector<QString> PaniersOeufs(int page) {
    std::vector<QString> noms;
    for (int n : *paniersdelapage(page)) noms.push_back(QStringLiteral("panier%1.jpg").arg(n));
    return noms;
}

std::vector<QString> PaniersJaunes() {
    std::vector<QString> noms;
    for (int n : paniersdecouleur(Couleur::Jaune)) noms.push_back(QStringLiteral("panier%1jau.jpg").arg(n));
    return noms;
}

// Chick page 7 under chick-nest variant 1; egg page 2 under egg layout 0.
constexpr int PAGE_GRIVONS = 7;

const FenetreAbimee& Fenetre(const std::string& nom) {
    static const FenetreAbimee fenetres[] = {
        {"Oeufs", 2, []() -> TFenetreComptage* { return Ouvrir(Form2); }, PaniersOeufs(2), true,
         imagespages::nidoeufsjpeg(nidpage(2, 0)), QStringLiteral("gomme.png"), QStringLiteral("icoext.png")},
        {"Jaune", PAGE_GRIVONS, []() -> TFenetreComptage* { return Ouvrir(Form5); }, PaniersJaunes(), false,
         imagespages::nidgrivonsjpeg(numerocouvee(PAGE_GRIVONS, 1)), QStringLiteral("gommefj.jpg"),
         QStringLiteral("icoextfj.jpg")},
        {"Tous",
         PAGE_GRIVONS,
         []() -> TFenetreComptage* { return Ouvrir(Form9); },
         {},
         false,
         imagespages::nidgrivonsjpeg(numerocouvee(PAGE_GRIVONS, 1)),
         QStringLiteral("gommefv.jpg"),
         QStringLiteral("icoextfv.jpg")},
    };
    for (const FenetreAbimee& f : fenetres)
        if (nom == f.nom) return f;
    throw std::logic_error(nom);
}

QString Gommette(int k) {
    return QStringLiteral("pastill%1.png").arg(couleurgommette(k));
}

// Every picture file the window loads.
std::vector<QString> Fichiers(const FenetreAbimee& f) {
    std::vector<QString> noms;
    for (int k = 1; k <= NB_GOMMETTES; ++k) noms.push_back(Gommette(k));
    noms.push_back(QString::fromLatin1(PANIER_EN_ATTENTE));
    noms.insert(noms.end(), f.paniers.begin(), f.paniers.end());
    for (const QString& n : {f.grandeimage, f.gomme, f.sortie}) noms.push_back(n);
    std::vector<QString> uniques;
    for (const QString& n : noms)
        if (std::find(uniques.begin(), uniques.end(), n) == uniques.end()) uniques.push_back(n);
    return uniques;
}

struct CasComptage {
    std::string fenetre;
    QString fichier;  // in images/
    Abimage abimage;
};
void PrintTo(const CasComptage& c, std::ostream* os) {
    *os << c.fenetre << ' ' << c.fichier.toStdString() << ' ' << NomAbimage(c.abimage);
}

std::vector<CasComptage> Cas(const char* fenetre) {
    std::vector<CasComptage> cas;
    for (const QString& fichier : Fichiers(Fenetre(fenetre)))
        for (Abimage a : ABIMAGES) cas.push_back({fenetre, fichier, a});
    return cas;
}

std::string NomCasComptage(const CasComptage& c) {
    std::string n = c.fichier.toStdString();
    n.erase(std::remove_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }),
            n.end());
    return n + NomAbimage(c.abimage);
}

class ComptageAbime : public FenetresAbimees, public ::testing::WithParamInterface<CasComptage> {};

TEST_P(ComptageAbime, UneErreurEtLaFenetreEntiereAutourDeLImage) {
    const CasComptage& c = GetParam();
    const FenetreAbimee& w = Fenetre(c.fenetre);
    ASSERT_NO_FATAL_FAILURE(Demarrer());
    ASSERT_TRUE(AllerA(w.page));
    banc.Vider();
    const QString relatif = QStringLiteral("images/") + c.fichier;
    Abimer(relatif, c.abimage);

    QPointer<TFenetreComptage> f = w.ouvrir();
    ASSERT_TRUE(f);
    // A wrong answer grows the workspace.
    const QString faux = f->reponsejuste() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    Banc::Taper(f, faux + QLatin1Char('\r'));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nbfautes(), 1);
    EXPECT_EQ(f->Height(), f->parametres().hauteurgrande);
    EXPECT_TRUE(banc.cues.contains(QLatin1String(repliques::bonrep))) << banc.cues.join(' ').toStdString();

    // Every control is built and shows; only the damaged file's are empty.
    for (TControl* t : {static_cast<TControl*>(f->editreponse.get()), static_cast<TControl*>(f->boutonreponse.get())}) {
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->Visible());
    }
    // A control whose picture fails keeps the one it showed before: the
    // picture standing in, where there is one.
    struct Vue {
        std::string nom;
        TImage* image;
        QString fichier;
        QString attente = {};
    };
    const QString attente = QString::fromLatin1(PANIER_EN_ATTENTE);
    std::vector<Vue> vues;
    for (int k = 1; k <= NB_GOMMETTES; ++k)
        vues.push_back({"sticker " + std::to_string(k), f->gommettes[static_cast<std::size_t>(k)].get(), Gommette(k)});
    ASSERT_EQ(f->paniers.size(), w.paniers.size());
    for (std::size_t i = 0; i < w.paniers.size(); ++i)
        vues.push_back({"basket " + std::to_string(i + 1), f->paniers[i].get(), w.paniers[i],
                        w.attentepaniers ? attente : QString()});
    vues.push_back({"big picture", f->grandeimage.get(), w.grandeimage, attente});
    vues.push_back({"eraser", f->gomme.get(), w.gomme});
    vues.push_back({"exit", f->imagesortie.get(), w.sortie});
    for (const Vue& v : vues) {
        ASSERT_TRUE(v.image) << v.nom << " is not built";
        EXPECT_TRUE(v.image->Visible()) << v.nom;
        const bool vide = v.fichier == c.fichier && (v.attente.isEmpty() || v.attente == c.fichier);
        EXPECT_EQ(v.image->Picture()->Empty(), vide) << v.nom;
    }
    ASSERT_EQ(f->zonesnombre.size(), w.paniers.size());
    for (const Ref<TSpeedButton>& z : f->zonesnombre) EXPECT_TRUE(z && z->Visible() && z->OnClick);

    // A sticker dropped on the big picture goes back at the eraser's click.
    int k = 1;
    while (Gommette(k) == c.fichier) ++k;
    const QPoint depart = f->gommettes[static_cast<std::size_t>(k)]->geometry().topLeft();
    Banc::Glisser(f, Centre(f->gommettes[static_cast<std::size_t>(k)].get()), f->grandeimage.get(), {30, 30});
    ASSERT_TRUE(f->gommettes[static_cast<std::size_t>(k)]);
    EXPECT_NE(f->gommettes[static_cast<std::size_t>(k)]->geometry().topLeft(), depart) << "the drop was refused";
    Banc::Cliquer(f, Centre(f->gomme.get()));
    ASSERT_TRUE(f && f->gommettes[static_cast<std::size_t>(k)]);
    EXPECT_EQ(f->gommettes[static_cast<std::size_t>(k)]->geometry().topLeft(), depart) << "the eraser did nothing";

    // The exit picture says goodbye and closes the window.
    banc.cues.clear();
    Banc::Cliquer(f, Centre(f->imagesortie.get()));
    EXPECT_EQ(banc.cues, QStringList{QLatin1String(repliques::aurevoir)});
    Banc::Pomper();
    EXPECT_TRUE(!f || f->Freed()) << "the exit picture did not close the window";
    UneErreurSur(relatif);
    banc.Vider();
    LeLivreContinue();
}

INSTANTIATE_TEST_SUITE_P(Oeufs, ComptageAbime, ::testing::ValuesIn(Cas("Oeufs")),
                         [](const auto& essai) { return NomCasComptage(essai.param); });
INSTANTIATE_TEST_SUITE_P(Jaune, ComptageAbime, ::testing::ValuesIn(Cas("Jaune")),
                         [](const auto& essai) { return NomCasComptage(essai.param); });
INSTANTIATE_TEST_SUITE_P(Tous, ComptageAbime, ::testing::ValuesIn(Cas("Tous")),
                         [](const auto& essai) { return NomCasComptage(essai.param); });

}  // namespace
