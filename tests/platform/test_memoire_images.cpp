// The cache of decoded pictures: a picture shown again is not decoded again,
// a file changed on disk (a saved nest) is read again; reading ahead on the
// worker; decoding no more of a picture than shows.
#include "platform/chemins.h"
#include "platform/erreurs.h"
#include "platform/images.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

class MemoireImages : public ::testing::Test {
protected:
    void SetUp() override {
        OublierImages();
        ancienneRacine = DataRoot();
        SetDataRoot(dossier.path());
        ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("tmp")));
    }
    void TearDown() override { SetDataRoot(ancienneRacine); }
    void Ecrire(const QString& nom, QRgb couleur, int largeur = 40) {
        QImage image(largeur, 30, QImage::Format_RGB32);
        image.fill(couleur);
        EnregistrerJpeg(image, QStringLiteral("tmp\\") + nom);
    }
    // A picture of a third of the cache's bound; its data path.
    QString EcrireTiers(const QString& nom) {
        const int largeur = 1000;
        const int hauteur = int(BorneImagesMemorisees() / 4 / 3 / largeur) + 1;
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(qRgb(90, 160, 40));
        const QString chemin = QStringLiteral("tmp\\") + nom;
        EnregistrerJpeg(image, chemin);
        return chemin;
    }
    QTemporaryDir dossier;
    QString ancienneRacine;
};

TEST_F(MemoireImages, UneImageRevueNEstPasDecodeeDeNouveau) {
    Ecrire(QStringLiteral("nid1.jpg"), qRgb(200, 0, 0));
    const QImage premiere = ChargerImageAffichable(QStringLiteral("tmp\\nid1.jpg"));
    const long long decodees = ImagesDecodees();
    const QImage seconde = ChargerImageAffichable(QStringLiteral(".\\tmp\\nid1.jpg"));
    EXPECT_EQ(ImagesDecodees(), decodees);
    EXPECT_EQ(seconde, premiere);
}

TEST_F(MemoireImages, UnFichierChangeSurLeDisqueEstLuDeNouveau) {
    Ecrire(QStringLiteral("nid2.jpg"), qRgb(200, 0, 0));
    EXPECT_GT(qRed(ChargerImageAffichable(QStringLiteral("tmp\\nid2.jpg")).pixel(5, 5)), 150);
    Ecrire(QStringLiteral("nid2.jpg"), qRgb(0, 0, 200));  // saved again, same size
    const QImage changee = ChargerImageAffichable(QStringLiteral("tmp\\nid2.jpg"));
    EXPECT_GT(qBlue(changee.pixel(5, 5)), 150);
    EXPECT_LT(qRed(changee.pixel(5, 5)), 50);
}

TEST_F(MemoireImages, UnFichierDisparuDonneLErreurDuChargeur) {
    Ecrire(QStringLiteral("nid3.jpg"), qRgb(0, 200, 0));
    ChargerImageAffichable(QStringLiteral("tmp\\nid3.jpg"));
    ASSERT_TRUE(QFile::remove(dossier.path() + QStringLiteral("/tmp/nid3.jpg")));
    EXPECT_THROW(ChargerImageAffichable(QStringLiteral("tmp\\nid3.jpg")), EFOpenError);
}

TEST_F(MemoireImages, LaMemoireResteBornee) {
    // Many pictures in a row: the first ones go, and come back decoded.
    for (int i = 0; i < 80; ++i) {
        Ecrire(QStringLiteral("n%1.jpg").arg(i), qRgb(i, 0, 0), 8);
        ChargerImageAffichable(QStringLiteral("tmp\\n%1.jpg").arg(i));
    }
    const long long decodees = ImagesDecodees();
    ChargerImageAffichable(QStringLiteral("tmp\\n79.jpg"));
    EXPECT_EQ(ImagesDecodees(), decodees);
    ChargerImageAffichable(QStringLiteral("tmp\\n0.jpg"));
    EXPECT_EQ(ImagesDecodees(), decodees + 1);
}

// Beyond the bound, the pictures that only the cache holds go, the least
// recently used first.
TEST_F(MemoireImages, LesImagesQueSeuleLaMemoireGardeSortentAuDelaDeLaBorne) {
    std::vector<QString> vues;
    for (int i = 0; i < 5; ++i) {
        vues.push_back(EcrireTiers(QStringLiteral("vue%1.jpg").arg(i)));
        ChargerImageAffichable(vues.back());
    }
    const long long decodees = ImagesDecodees();
    ChargerImageAffichable(vues.back());
    EXPECT_EQ(ImagesDecodees(), decodees);
    ChargerImageAffichable(vues.front());
    EXPECT_EQ(ImagesDecodees(), decodees + 1);
}

// A picture still shown stays, whatever the bound: dropping it would free
// nothing, and the next page that shows it would decode a second copy. It
// does not count either: the picture only the cache holds stays too.
TEST_F(MemoireImages, UneImageMontreeNeCompteNiNeSort) {
    std::vector<QImage> montrees;
    std::vector<QString> chemins;
    for (int i = 0; i < 7; ++i) {
        chemins.push_back(EcrireTiers(QStringLiteral("montree%1.jpg").arg(i)));
        montrees.push_back(ChargerImageAffichable(chemins.back()));
    }
    const QString seule = EcrireTiers(QStringLiteral("seule.jpg"));
    ChargerImageAffichable(seule);
    const long long decodees = ImagesDecodees();
    for (std::size_t i = 0; i < chemins.size(); ++i)
        EXPECT_EQ(ChargerImageAffichable(chemins[i]).constBits(), montrees[i].constBits()) << i;
    ChargerImageAffichable(seule);
    EXPECT_EQ(ImagesDecodees(), decodees);
}

// The pictures of the last reading ahead are about to be shown: they all
// stay, even beyond the bound.
TEST_F(MemoireImages, LesImagesLuesDAvanceRestentAuDelaDeLaBorne) {
    std::vector<ImageALire> aLire;
    for (int i = 0; i < 5; ++i) aLire.push_back({EcrireTiers(QStringLiteral("proche%1.jpg").arg(i)), {}});
    LireDAvance(aLire);
    AttendreLectureDAvance();
    const long long decodees = ImagesDecodees();
    for (const ImageALire& i : aLire) ChargerImageAffichable(i.chemin);
    EXPECT_EQ(ImagesDecodees(), decodees);
}

// A picture compiled into a program (a Qt resource) has no file status; it
// never changes and is kept like a file.
TEST_F(MemoireImages, UneRessourceEstGardeeCommeUnFichier) {
    const QString ressource = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-apply-16.png");
    ASSERT_TRUE(QFile::exists(ressource));
    const QImage premiere = ChargerImageAffichable(ressource);
    const long long decodees = ImagesDecodees();
    EXPECT_EQ(ChargerImageAffichable(ressource), premiere);
    EXPECT_EQ(ImagesDecodees(), decodees);
}

TEST_F(MemoireImages, UneImageLueDAvanceNEstPasDecodeeQuandElleSeMontre) {
    Ecrire(QStringLiteral("avance.jpg"), qRgb(0, 200, 0));
    const long long lues = ImagesLuesDAvance();
    LireDAvance({{QStringLiteral("tmp\\avance.jpg"), {}}});
    AttendreLectureDAvance();
    EXPECT_EQ(ImagesLuesDAvance(), lues + 1);
    const long long decodees = ImagesDecodees();
    EXPECT_GT(qGreen(ChargerImageAffichable(QStringLiteral("tmp\\avance.jpg")).pixel(5, 5)), 150);
    EXPECT_EQ(ImagesDecodees(), decodees);
}

TEST_F(MemoireImages, UnFichierChangeApresLaLectureDAvanceEstLuDeNouveau) {
    Ecrire(QStringLiteral("change.jpg"), qRgb(200, 0, 0));
    LireDAvance({{QStringLiteral("tmp\\change.jpg"), {}}});
    AttendreLectureDAvance();
    Ecrire(QStringLiteral("change.jpg"), qRgb(0, 0, 200));  // a hole saved into the nest meanwhile
    const QImage montree = ChargerImageAffichable(QStringLiteral("tmp\\change.jpg"));
    EXPECT_GT(qBlue(montree.pixel(5, 5)), 150);
    EXPECT_LT(qRed(montree.pixel(5, 5)), 50);
}

// A picture that cannot be read ahead is left silently; its error comes
// when it is shown, from its loader, as without reading ahead.
TEST_F(MemoireImages, UneImageIlliseLueDAvanceDonneSonErreurQuandElleSeMontre) {
    QFile abimee(dossier.path() + QStringLiteral("/tmp/abimee.png"));
    ASSERT_TRUE(abimee.open(QIODevice::WriteOnly));
    abimee.write("ceci n'est pas une image");
    abimee.close();
    LireDAvance({{QStringLiteral("tmp\\absente.jpg"), {}}, {QStringLiteral("tmp\\abimee.png"), {}}});
    AttendreLectureDAvance();
    EXPECT_THROW(ChargerImageAffichable(QStringLiteral("tmp\\absente.jpg")), EFOpenError);
    EXPECT_THROW(ChargerImageAffichable(QStringLiteral("tmp\\abimee.png")), EInvalidGraphic);
}

// ---- Decoding no more than shows ---------------------------------------------------

// Rows of different colours, so that a row out of place shows.
QImage rayee(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) image.setPixel(x, y, qRgb((y * 7) % 256, (x * 5) % 256, (y * 3 + x) % 256));
    return image;
}

double ecartMoyen(const QImage& a, const QImage& b, QSize zone) {
    double ecart = 0;
    for (int y = 0; y < zone.height(); ++y)
        for (int x = 0; x < zone.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            ecart += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return ecart / (3.0 * zone.width() * zone.height());
}

struct CasAffichage {
    const char* nom;
    const char* fichier;  // in tmp/, 800 x 600
    Affichage affichage;
    QSize attendue;
};

void PrintTo(const CasAffichage& c, std::ostream* os) {
    *os << c.nom;
}

class Montree : public MemoireImages, public ::testing::WithParamInterface<CasAffichage> {};

TEST_P(Montree, DecodeeALaTailleQuiSeMontre) {
    const CasAffichage& c = GetParam();
    const QImage source = rayee(800, 600);
    const QString chemin = dossier.path() + QStringLiteral("/tmp/") + QLatin1String(c.fichier);
    if (chemin.endsWith(QLatin1String(".png")))
        ASSERT_TRUE(source.save(chemin, "PNG"));
    else
        EnregistrerJpeg(source, chemin);
    const QImage entiere = ChargerImage(chemin);
    const QImage montree = ChargerImageAffichable(chemin, c.affichage);
    EXPECT_EQ(montree.size(), c.attendue);
    if (c.affichage.mode == Affichage::Coin) {
        // The corner is the whole picture's corner.
        EXPECT_LT(ecartMoyen(montree, entiere, c.affichage.cadre.boundedTo(montree.size())), 1.0);
    } else if (c.affichage.mode != Affichage::Entiere) {
        // Drawn at its place, it looks as the whole picture drawn there.
        const QSize dessinee = c.affichage.mode == Affichage::Etiree
                                   ? c.affichage.cadre
                                   : QSize(800, 600).scaled(c.affichage.cadre, Qt::KeepAspectRatio);
        auto dessiner = [&](const QImage& image) {
            QImage ecran(dessinee, QImage::Format_RGB32);
            QPainter p(&ecran);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(ecran.rect(), image);
            return ecran;
        };
        EXPECT_LT(ecartMoyen(dessiner(montree), dessiner(entiere), dessinee), 6.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Montree,
    ::testing::Values(
        CasAffichage{"png_entiere", "a.png", {}, QSize(800, 600)},
        CasAffichage{"png_coin_lignes_montrees", "b.png", Affichage::coin(QSize(801, 49)), QSize(800, 49)},
        CasAffichage{"png_reduite_entiere", "c.png", Affichage::reduite(QSize(200, 150)), QSize(800, 600)},
        CasAffichage{"jpeg_entiere", "d.jpg", {}, QSize(800, 600)},
        CasAffichage{"jpeg_reduite_au_quart", "e.jpg", Affichage::reduite(QSize(200, 150)), QSize(200, 150)},
        CasAffichage{"jpeg_reduite_aux_trois_huitiemes", "f.jpg", Affichage::reduite(QSize(250, 250)), QSize(300, 225)},
        CasAffichage{"jpeg_cadre_plus_grand", "g.jpg", Affichage::reduite(QSize(1000, 1000)), QSize(800, 600)},
        CasAffichage{"jpeg_coin", "h.jpg", Affichage::coin(QSize(500, 341)), QSize(500, 341)},
        CasAffichage{"png_etiree_ramenee_au_cadre", "i.png", Affichage::etiree(QSize(370, 570)), QSize(370, 570)},
        CasAffichage{"jpeg_etiree_ramenee_au_cadre", "j.jpg", Affichage::etiree(QSize(400, 250)), QSize(400, 250)},
        CasAffichage{"etiree_plus_petite_que_le_cadre", "k.png", Affichage::etiree(QSize(900, 700)), QSize(800, 600)}),
    [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace

#ifdef __GLIBC__
// A picture the cache lets go goes back to the system at once, however large
// the pictures freed before it: the C library does not raise its threshold
// for giving a block a mapping of its own after a larger block is freed.
TEST(SeuilMemoire, UnBlocDeLaTailleDUnePageVaAuSystemeApresUnPlusGrandLibere) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator is not the C library's";
#endif
    OublierImages();  // the cache is in this program: its threshold is set
    void* grand = std::malloc(std::size_t(8) << 20);
    ASSERT_NE(grand, nullptr);
    static_cast<volatile char*>(grand)[0] = 1;
    std::free(grand);
    const auto avant = mallinfo2().hblks;
    void* page = std::malloc(std::size_t(400) << 10);  // a picture of about 320 x 320
    ASSERT_NE(page, nullptr);
    static_cast<volatile char*>(page)[0] = 1;
    EXPECT_EQ(mallinfo2().hblks, avant + 1) << "a 400 KB block came from the heap";
    std::free(page);
    EXPECT_EQ(mallinfo2().hblks, avant);
}
#endif
