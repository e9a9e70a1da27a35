// Each kind of file the book reads, missing, empty, cut short or replaced by
// random bytes, on a copy of the content: the book shows one clear French
// error naming the file over a walk to the back cover (a cue and the font fail
// in silence), and a child can still hatch eggs and turn every page to the
// back cover, where the program ends.
#include "abimees.h"
#include "soutien/pilotefactice.h"

#include "platform/application.h"
#include "platform/sons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Fichier {
    const char* role;
    const char* chemin;  // in the data folder
    bool silencieux;     // fails without a message
};

const std::vector<Fichier> FICHIERS = {
    {"Bandeau", "images/fond.png", false},
    {"BoutonAide", "images/oeufinfo.bmp", false},
    {"Couverture", "images/couvertursanstitre.png", false},
    {"PageDeTitre", "images/blivr3.png", false},
    {"CoinDePage", "images/coindroit.png", false},
    {"Question", "images/combiengriv.png", false},
    {"BoutonOeuf", "images/oeuficon.bmp", false},
    {"QuatriemeDeCouverture", "images/couvdos.png", false},
    {"NidPng", "images/oeufs120.png", false},
    {"NidJpeg", "images/oeufs120.jpg", false},
    {"TrouPng", "images/trou4.png", false},
    {"TrouBmp", "images/trou4.bmp", false},
    {"NidSauve", "tmp/oeufs120.jpg", false},  // in this copy's own folder of the scratch folder
    {"Cue", "sons/chicks.wav", true},
    {"Police", "outils/vazivo.ttf", true},
};

struct Cas {
    Fichier fichier;
    Abimage abimage;
};

std::string NomCas(const Cas& c) {
    return std::string(c.fichier.role) + NomAbimage(c.abimage);
}
void PrintTo(const Cas& c, std::ostream* os) {
    *os << NomCas(c);
}

std::vector<Cas> TousLesCas() {
    std::vector<Cas> cas;
    for (const Fichier& f : FICHIERS)
        for (Abimage a : ABIMAGES) cas.push_back({f, a});
    return cas;
}

class ContenuAbime : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override { ASSERT_TRUE(piloteFactice); }
    void TearDown() override { SetSoundSink({}); }

    // The full path of a file of the table; a saved nest is in this copy's folder.
    QString Complet(const Fichier& f) const {
        const QString relatif = QString::fromLatin1(f.chemin);
        if (relatif.startsWith(QLatin1String("tmp/"))) return banc.Nids() + QLatin1Char('/') + relatif.mid(4);
        return banc.Dossier() + QLatin1Char('/') + relatif;
    }

    void Abimer() {
        const Cas& c = GetParam();
        const QString relatif = QString::fromLatin1(c.fichier.chemin);
        if (relatif.startsWith(QLatin1String("tmp/")))
            AbimerFichier(Complet(c.fichier), c.abimage);  // the saved nest itself
        else
            ::Abimer(banc, relatif, c.abimage);
    }

    Banc banc;
};

TEST_P(ContenuAbime, UneErreurClaireEtLeLivreVaJusquAuBout) {
    const Cas& c = GetParam();
    const bool nidSauve = QString::fromLatin1(c.fichier.chemin).startsWith(QLatin1String("tmp/"));
    const bool cue = QString::fromLatin1(c.fichier.chemin).startsWith(QLatin1String("sons/"));
    if (cue) SetSoundSink({});  // the cue goes to the (dummy) sound device
    if (!nidSauve) Abimer();

    banc.DemarrerLivre();
    ASSERT_TRUE(Form1);
    etatlivre.livrechoisi = 0;
    etatlivre.varianteoeufs = 0;
    ASSERT_TRUE(AllerA(2));
    Eclore(9);
    if (nidSauve) {
        ASSERT_TRUE(AllerA(3));
        Abimer();
        ASSERT_TRUE(AllerA(2));
    }
    Eclore(11);
    EXPECT_TRUE(Form1->oeufs.nidoeufs && Form1->oeufs.cachecombien && Form1->numeros.numpagedroite);
    ASSERT_TRUE(AllerA(24));
    TournerAvant();
    EXPECT_EQ(etatlivre.numpage, 25);
    EXPECT_TRUE(Application->Terminated());

    const QString chemin = Complet(c.fichier);
    const bool attendue = !c.fichier.silencieux && !(nidSauve && c.abimage == Abimage::Absent);
    // One box over the whole walk, however many pages and controls show
    // the picture (the egg button is on every egg page).
    if (attendue)
        EXPECT_EQ(banc.erreurs.size(), 1) << banc.erreurs.join('\n').toStdString();
    else
        EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    for (const QString& e : banc.erreurs) {
        EXPECT_TRUE(e.startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"") + chemin) ||
                    e.startsWith(QStringLiteral("Le fichier \"") + chemin))
            << e.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fichiers, ContenuAbime, ::testing::ValuesIn(TousLesCas()),
                         [](const auto& essai) { return NomCas(essai.param); });

}  // namespace
