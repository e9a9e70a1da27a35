// The cache of decoded pictures: a picture shown again is not decoded again,
// a file changed on disk (a saved nest) is read again.
#include "platform/chemins.h"
#include "platform/erreurs.h"
#include "platform/images.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class MemoireImages : public ::testing::Test {
protected:
    void SetUp() override {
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

}  // namespace
