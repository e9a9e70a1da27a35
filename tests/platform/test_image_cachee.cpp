// A picture loaded into a hidden picture control is decoded when the control
// is first shown (or the picture asked for); its file and header are checked
// at the load, so a missing or foreign file fails there as on a shown
// control, and only damage past the header is reported when it is shown.
#include "fenetre.h"

#include "platform/erreurs.h"
#include "platform/graphiques.h"
#include "platform/images.h"

#include <QFile>

namespace {

class ImageCachee : public Fenetre {
protected:
    // A PNG of one colour in the bench's scratch folder; its data path.
    QString Ecrire(const QString& nom, QRgb couleur) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(couleur);
        EXPECT_TRUE(image.save(banc.Tmp() + u'/' + nom, "PNG"));
        return QStringLiteral("tmp\\") + nom;
    }
    // A PNG of noise cut in the middle of its pixels: its header reads.
    QString Tronquer(const QString& nom) {
        QImage image(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
        const QString fichier = banc.Tmp() + u'/' + nom;
        EXPECT_TRUE(image.save(fichier, "PNG"));
        QFile f(fichier);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.resize(f.size() / 2));
        return QStringLiteral("tmp\\") + nom;
    }
    TImage* Cachee() {
        TImage* image = Creer<TImage>(10, 10, 40, 30);
        image->Hide();
        return image;
    }
    static QRgb Pixel(TImage* image) { return image->grab().toImage().pixel(20, 15); }
};

TEST_F(ImageCachee, SeDecodeQuandElleSeMontre) {
    TImage* image = Cachee();
    const long long decodees = ImagesDecodees();
    image->Picture()->LoadFromFile(Ecrire(QStringLiteral("cachee.png"), qRgb(0, 200, 0)));
    EXPECT_EQ(ImagesDecodees(), decodees) << "decoded while hidden";
    EXPECT_TRUE(image->Picture()->EnAttente());

    image->Show();
    Banc::Pomper();
    EXPECT_EQ(ImagesDecodees(), decodees + 1);
    EXPECT_FALSE(image->Picture()->EnAttente());
    EXPECT_EQ(image->Picture()->Decodee().size(), QSize(40, 30));
    EXPECT_EQ(Pixel(image), qRgb(0, 200, 0));
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// Asked for while still hidden (its size, its pixels), it is there.
TEST_F(ImageCachee, SeDecodeQuandOnLaDemande) {
    TImage* image = Cachee();
    image->Picture()->LoadFromFile(Ecrire(QStringLiteral("demandee.png"), qRgb(0, 0, 200)));
    EXPECT_EQ(image->Picture()->Width(), 40);
    EXPECT_EQ(image->Picture()->Graphic().pixel(5, 5), qRgb(0, 0, 200));
    EXPECT_FALSE(image->Picture()->EnAttente());
}

// Already decoded (read ahead, or shown by another control): taken at once.
TEST_F(ImageCachee, UneImageDejaDecodeeEstPriseToutDeSuite) {
    const QString chemin = Ecrire(QStringLiteral("memorisee.png"), qRgb(200, 0, 0));
    ChargerImageAffichable(chemin);
    TImage* image = Cachee();
    image->Picture()->LoadFromFile(chemin);
    EXPECT_FALSE(image->Picture()->EnAttente());
    EXPECT_EQ(image->Picture()->Decodee().pixel(5, 5), qRgb(200, 0, 0));
}

// A load on a shown control, or a picture assigned, replaces the one that
// waits.
TEST_F(ImageCachee, UnChargementPlusTardRemplaceCeluiQuiAttend) {
    TImage* image = Cachee();
    image->Picture()->LoadFromFile(Ecrire(QStringLiteral("premiere.png"), qRgb(200, 0, 0)));
    QImage bleue(40, 30, QImage::Format_RGB32);
    bleue.fill(qRgb(0, 0, 200));
    image->Picture()->Assign(bleue);
    image->Show();
    Banc::Pomper();
    EXPECT_EQ(Pixel(image), qRgb(0, 0, 200));
}

// A file missing or not a picture fails at the load, with the error a shown
// control gives, and the picture stays as it was.
struct Defaut {
    const char* nom;
    const char* contenu;  // nullptr: no file
};

// The name of a case: its file's, the dot an underscore.
std::string NomDefaut(const Defaut& d) {
    std::string n = d.nom;
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
}
void PrintTo(const Defaut& d, std::ostream* os) {
    *os << NomDefaut(d);
}

class ImageCacheeDefaut : public ImageCachee, public ::testing::WithParamInterface<Defaut> {};

TEST_P(ImageCacheeDefaut, EchoueAuChargementCommeUneImageMontree) {
    const Defaut d = GetParam();
    const QString chemin = QStringLiteral("tmp\\") + QLatin1String(d.nom);
    if (d.contenu) {
        QFile f(banc.Tmp() + u'/' + QLatin1String(d.nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.contenu);
    }
    QString attendu;
    try {
        Creer<TImage>(0, 0, 10, 10)->Picture()->LoadFromFile(chemin);
    } catch (const Exception& e) {
        attendu = e.Message();
    }
    ASSERT_FALSE(attendu.isEmpty());
    OublierImages();

    TImage* image = Cachee();
    try {
        image->Picture()->LoadFromFile(chemin);
        ADD_FAILURE() << "no error at the load";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), attendu);
    }
    EXPECT_FALSE(image->Picture()->EnAttente());
    EXPECT_TRUE(image->Picture()->Empty());
}

INSTANTIATE_TEST_SUITE_P(Fichiers, ImageCacheeDefaut,
                         ::testing::Values(Defaut{"absente.png", nullptr}, Defaut{"vide.png", ""},
                                           Defaut{"texte.jpg", "ceci n'est pas une image"},
                                           Defaut{"texte.bmp", "BM ceci n'est pas une image"}),
                         [](const auto& essai) { return NomDefaut(essai.param); });

// Damage past the header is found when the control is shown: the error goes
// to the handler that shows it, which ends there as after a failed load,
// once; the control shows empty.
TEST_F(ImageCachee, UneImageAbimeeDonneSonErreurQuandElleSeMontre) {
    TImage* image = Cachee();
    image->Picture()->LoadFromFile(Tronquer(QStringLiteral("tronquee.png")));
    EXPECT_TRUE(banc.erreurs.isEmpty());

    bool suite = false;
    Dispatch([&] {
        image->Show();
        suite = true;
    });
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.front().contains(QStringLiteral("tronquee.png"))) << banc.erreurs.front().toStdString();
    EXPECT_FALSE(suite);
    EXPECT_TRUE(image->Visible());
    EXPECT_TRUE(image->Picture()->Empty());

    image->Hide();
    Dispatch([&] { image->Show(); });
    Banc::Pomper();
    EXPECT_EQ(banc.erreurs.size(), 1) << "reported once";
}

}  // namespace
