// The picture readers against damaged files: several hundred mutations of
// the pictures the build ships (bit flips, overwritten bytes, truncations,
// huge declared sizes), drawn from a fixed seed. Each file either loads or is
// refused with the platform's error; none ends the process or holds on to
// memory. Beside them, fixed cases of the sizes at the edges of the header's
// fields, which no product of the size check may overflow.
#include "platform/erreurs.h"
#include "platform/images.h"
#include "soutien/francais.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

QByteArray Livree(const QString& nom) {
    QFile f(QStringLiteral(DOSSIER_PROGRAMME "/images/") + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Resident memory of this process, in kB.
long MemoireResidente() {
    std::ifstream etat("/proc/self/status");
    std::string mot;
    while (etat >> mot) {
        if (mot == "VmRSS:") {
            long ko = 0;
            etat >> ko;
            return ko;
        }
    }
    return 0;
}

std::uint32_t Crc32(const char* octets, qsizetype n) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < n; ++i) {
        crc ^= std::uint8_t(octets[i]);
        for (int b = 0; b < 8; ++b) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Ecrire32(QByteArray& o, qsizetype i, std::uint32_t v, bool grandBoutiste) {
    for (int k = 0; k < 4; ++k) o[i + k] = char(v >> (grandBoutiste ? 8 * (3 - k) : 8 * k));
}

// PNG checks a CRC on every chunk: without putting them right again most
// mutations would stop at the first chunk, never reaching the decoder.
void RecalculerCrcPng(QByteArray& png) {
    qsizetype i = 8;
    while (i + 12 <= png.size()) {
        const auto longueur = qsizetype(std::uint8_t(png[i]) << 24 | std::uint8_t(png[i + 1]) << 16 |
                                        std::uint8_t(png[i + 2]) << 8 | std::uint8_t(png[i + 3]));
        if (longueur < 0 || i + 12 + longueur > png.size()) return;
        Ecrire32(png, i + 8 + longueur, Crc32(png.constData() + i + 4, longueur + 4), true);
        i += 12 + longueur;
    }
}

enum class Sorte { Png, Jpeg, Bmp };

struct Source {
    QString nom;
    Sorte sorte;
    QByteArray octets;
};

// Sets the declared width and height of a picture to w x h.
void DeclarerTaille(QByteArray& o, Sorte sorte, std::uint32_t w, std::uint32_t h) {
    switch (sorte) {
        case Sorte::Png:
            if (o.size() >= 24) {
                Ecrire32(o, 16, w, true);
                Ecrire32(o, 20, h, true);
            }
            break;
        case Sorte::Jpeg: {
            const qsizetype sof = o.indexOf(QByteArray("\xFF\xC0", 2));
            if (sof >= 0 && sof + 9 <= o.size()) {
                o[sof + 5] = char(h >> 8);
                o[sof + 6] = char(h);
                o[sof + 7] = char(w >> 8);
                o[sof + 8] = char(w);
            }
            break;
        }
        case Sorte::Bmp:
            if (o.size() >= 26) {
                Ecrire32(o, 18, w, false);
                Ecrire32(o, 22, h, false);
            }
            break;
    }
}

QByteArray Muter(const Source& s, std::mt19937& alea) {
    QByteArray o = s.octets;
    auto entre = [&alea](qsizetype a, qsizetype b) {
        return qsizetype(std::uniform_int_distribution<long long>(a, b)(alea));
    };
    switch (entre(0, 5)) {
        case 0:  // a few bits flipped anywhere
            for (int k = entre(1, 8); k > 0; --k) o[entre(0, o.size() - 1)] ^= char(1 << entre(0, 7));
            break;
        case 1:  // bits flipped in the headers, where sizes and kinds are
            for (int k = entre(1, 4); k > 0; --k)
                o[entre(0, std::min<qsizetype>(o.size(), 200) - 1)] ^= char(1 << entre(0, 7));
            break;
        case 2: {  // a run of bytes overwritten
            const qsizetype debut = entre(0, o.size() - 1);
            const qsizetype fin = std::min(o.size(), debut + entre(1, 64));
            for (qsizetype i = debut; i < fin; ++i) o[i] = char(entre(0, 255));
            break;
        }
        case 3:  // cut short
            o.truncate(entre(0, o.size() - 1));
            break;
        case 4: {  // a huge or absurd declared size
            static const std::uint32_t tailles[] = {0, 1, 8193, 60000, 65535, 1u << 20, 0x7FFFFFFFu, 0xFFFFFFFFu};
            DeclarerTaille(o, s.sorte, tailles[entre(0, 7)], tailles[entre(0, 7)]);
            break;
        }
        case 5:  // the file repeated into itself: chunks and segments out of place
            o.insert(entre(0, o.size()), o.mid(entre(0, o.size() - 1), entre(1, 400)));
            break;
    }
    if (s.sorte == Sorte::Png && entre(0, 3) != 0) RecalculerCrcPng(o);
    return o;
}

TEST(FuzzImages, LesFichiersAbimesSeChargentOuSontRefusesSansArreterLeProgramme) {
    const std::vector<Source> sources = {
        {QStringLiteral("trou4.png"), Sorte::Png, Livree(QStringLiteral("trou4.png"))},
        {QStringLiteral("coindroit.png"), Sorte::Png, Livree(QStringLiteral("coindroit.png"))},
        {QStringLiteral("oeufs120.png"), Sorte::Png, Livree(QStringLiteral("oeufs120.png"))},
        {QStringLiteral("oeufs120.jpg"), Sorte::Jpeg, Livree(QStringLiteral("oeufs120.jpg"))},
        {QStringLiteral("fond1.jpg"), Sorte::Jpeg, Livree(QStringLiteral("fond1.jpg"))},
        {QStringLiteral("trou4.bmp"), Sorte::Bmp, Livree(QStringLiteral("trou4.bmp"))},
        {QStringLiteral("oeuficon.bmp"), Sorte::Bmp, Livree(QStringLiteral("oeuficon.bmp"))},
    };
    for (const Source& s : sources) ASSERT_GT(s.octets.size(), 100) << s.nom.toStdString();

    QTemporaryDir dossier;
    std::mt19937 alea(20261214u);
    constexpr int mutations = 700;
    int charges = 0, refuses = 0;
    const long avant = MemoireResidente();
    for (int i = 0; i < mutations; ++i) {
        const Source& s = sources[std::size_t(i) % sources.size()];
        const QByteArray mutant = Muter(s, alea);
        const QString chemin = dossier.filePath(QStringLiteral("%1-").arg(i) + s.nom);
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(mutant);
        }
        try {
            const QImage image = ChargerImage(chemin);
            EXPECT_FALSE(image.isNull()) << chemin.toStdString();
            EXPECT_LE(image.sizeInBytes(), qsizetype(256) << 20) << chemin.toStdString();
            ++charges;
        } catch (const Exception& e) {
            EXPECT_FALSE(e.Message().isEmpty());
            EXPECT_EQ(MotsAnglais(e.Message()), QStringList()) << e.what();
            ++refuses;
        } catch (const std::exception& e) {
            ADD_FAILURE() << chemin.toStdString() << ": not the platform's error: " << e.what();
        }
        QFile::remove(chemin);
    }
    EXPECT_EQ(charges + refuses, mutations);
    EXPECT_GT(refuses, mutations / 4);  // the mutations do damage
    // Nothing decoded stays behind.
    EXPECT_LT(MemoireResidente() - avant, 300L * 1024);
}

}  // namespace

namespace {

struct TailleDeclaree {
    const char* nom;
    std::uint32_t largeur, hauteur;  // as the header's signed 32-bit fields hold them
};
void PrintTo(const TailleDeclaree& t, std::ostream* os) {
    *os << t.nom;
}

class BitmapDeclarant : public ::testing::TestWithParam<TailleDeclaree> {};

// A 24-bit bitmap of the build whose header declares a size its rows cannot
// fill: refused by the size check as cut short, whatever the size.
TEST_P(BitmapDeclarant, EstRefusePourSesLignesManquantes) {
    QByteArray bmp = Livree(QStringLiteral("trou4.bmp"));
    ASSERT_GT(bmp.size(), 100);
    ASSERT_EQ(bmp[28], char(24));
    DeclarerTaille(bmp, Sorte::Bmp, GetParam().largeur, GetParam().hauteur);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("trou4.bmp"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bmp);
    }
    try {
        ChargerImage(chemin);
        ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("(fichier tronqué)"))) << e.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tailles, BitmapDeclarant,
                         ::testing::Values(TailleDeclaree{"LePlusGrand", 0x7FFFFFFFu, 0x7FFFFFFFu},
                                           TailleDeclaree{"LePlusGrandDeHautEnBas", 0x7FFFFFFFu, 0x80000001u},
                                           TailleDeclaree{"LePlusBasDeHautEnBas", 0x7FFFFFFFu, 0x80000000u},
                                           TailleDeclaree{"LargeurMaximale", 0x7FFFFFFFu, 2u},
                                           TailleDeclaree{"HauteurMaximale", 35u, 0x7FFFFFFFu},
                                           TailleDeclaree{"DeuxPuissance30", 0x40000000u, 0x40000000u}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
