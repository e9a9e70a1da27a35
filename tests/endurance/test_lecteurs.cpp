// Damaged files through the readers of the platform: a truncated bitmap, a
// JPEG whose header declares a huge picture, a cue whose header lies about
// its sample rate.
#include "soutien/pilotefactice.h"
#include "soutien/wav.h"

#include "platform/chemins.h"
#include "platform/erreurs.h"
#include "platform/images.h"
#include "platform/sons.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Livree(const QString& nom) {
    return Lire(QStringLiteral(DOSSIER_PROGRAMME "/images/") + nom);
}

class Lecteurs : public ::testing::Test {
protected:
    QString Ecrire(const QString& nom, const QByteArray& octets) {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }
    // The French message of a refused picture, or empty when it loaded.
    QString Refus(const QString& chemin) {
        try {
            ChargerImage(chemin);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }
    QTemporaryDir dossier;
};

struct Coupe {
    const char* nom;
    double garde;  // the part of the file kept
};

void PrintTo(const Coupe& c, std::ostream* os) {
    *os << c.nom;
}

class BitmapTronque : public Lecteurs, public ::testing::WithParamInterface<Coupe> {};

TEST_P(BitmapTronque, EstRefuseAvecLeMessageFrancais) {
    const QByteArray entier = Livree(QStringLiteral("trou4.bmp"));
    ASSERT_GT(entier.size(), 1000);
    const QString chemin =
        Ecrire(QStringLiteral("trou4.bmp"), entier.left(qsizetype(double(entier.size()) * GetParam().garde)));
    const QString message = Refus(chemin);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Le fichier \"") + chemin)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("n'est pas une image bitmap valide"))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Coupes, BitmapTronque,
                         ::testing::Values(Coupe{"MoitieDesLignes", 0.5}, Coupe{"DernierOctetManquant", 0.9997},
                                           Coupe{"EnTeteSeul", 0.02}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(Lecteurs, UnBitmapEntierSeLitToujours) {
    const QString chemin = Ecrire(QStringLiteral("trou4.bmp"), Livree(QStringLiteral("trou4.bmp")));
    EXPECT_EQ(ChargerImage(chemin).size(), QSize(35, 32));
}

// A JPEG whose frame header says width x height, the rest of a shipped file
// kept as it is. Progressive, libjpeg keeps every coefficient of the picture
// in memory from the start of decompression.
QByteArray JpegDeclarant(int largeur, int hauteur, bool progressif) {
    QByteArray jpeg = Livree(QStringLiteral("oeufs120.jpg"));
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0) return {};
    if (progressif) jpeg[sof + 1] = char(0xC2);
    jpeg[sof + 5] = char(hauteur >> 8);
    jpeg[sof + 6] = char(hauteur & 0xFF);
    jpeg[sof + 7] = char(largeur >> 8);
    jpeg[sof + 8] = char(largeur & 0xFF);
    return jpeg;
}

class JpegEnorme : public Lecteurs, public ::testing::WithParamInterface<bool> {};

TEST_P(JpegEnorme, SaTailleEstRefuseeDesLEnTete) {
    const QString chemin = Ecrire(QStringLiteral("enorme.jpg"), JpegDeclarant(60000, 60000, GetParam()));
    // The refusal names the size the header declares: no row was decoded.
    const QString message = Refus(chemin);
    EXPECT_TRUE(message.contains(QStringLiteral("n'est pas une image JPEG valide"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("image trop grande : 60000 x 60000 pixels"))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, JpegEnorme, ::testing::Bool(),
                         [](const auto& essai) { return std::string(essai.param ? "Progressif" : "Sequentiel"); });

// A 16-bit mono PCM WAV whose header gives the sample rate asked for.
QByteArray WavA(int frequence, int octetsDeDonnees) {
    QByteArray donnees(octetsDeDonnees, '\0');
    for (int i = 0; i < octetsDeDonnees; i += 2) donnees[i + 1] = char((i / 2) % 40 < 20 ? 0x30 : 0xD0);  // loud
    return EnTeteWav(frequence, 1, octetsDeDonnees) + donnees;
}

class Cue : public Lecteurs {
protected:
    void SetUp() override {
        ASSERT_TRUE(piloteFactice);
        SetSoundSink({});
        SetDataRoot(dossier.path());
        ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("sons")));
    }
    void TearDown() override {
        SetDureeMaximaleCue(DUREE_MAXIMALE_CUE);
        SetDataRoot(QString());
    }
};

TEST_F(Cue, UneFrequenceAbimeeNeBloquePasLeLivre) {
    // 8000 bytes at "100 Hz" last 40 s; the book goes on after the longest a
    // cue may play (made short here so the test stays quick).
    Ecrire(QStringLiteral("sons/abimee.wav"), WavA(100, 8000));
    SetDureeMaximaleCue(300);
    PlaySound(QStringLiteral("sons\\abimee.wav"));
    ASSERT_TRUE(DernierSon().peripherique) << "SDL's dummy audio driver did not open";
    // What was queued for the device lasts no longer than the longest a cue
    // may play, whatever rate the header claims.
    EXPECT_LE(DernierSon().octetsEnFile, std::size_t(44100 * 2 * 0.3) + 64);
}

TEST_F(Cue, LaDureeMaximaleDepasseLaPlusLongueCueDuLivre) {
    EXPECT_GE(DUREE_MAXIMALE_CUE, 15000);
    QDir sons(QStringLiteral(DOSSIER_PROGRAMME "/sons"));
    for (const QString& nom : sons.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        const QByteArray wav = Lire(sons.filePath(nom));
        // The canonical header the build writes: rate at 24, bytes per second at 28.
        ASSERT_GT(wav.size(), 44) << nom.toStdString();
        const auto octetsParSeconde = quint32(uchar(wav[28])) | quint32(uchar(wav[29])) << 8 |
                                      quint32(uchar(wav[30])) << 16 | quint32(uchar(wav[31])) << 24;
        ASSERT_GT(octetsParSeconde, 0u) << nom.toStdString();
        EXPECT_LT(double(wav.size() - 44) / octetsParSeconde * 1000, DUREE_MAXIMALE_CUE) << nom.toStdString();
    }
}

}  // namespace
