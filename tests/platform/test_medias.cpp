// Picture files, data paths, file services and the cue player.
#include "platform/chemins.h"
#include "platform/erreurs.h"
#include "platform/images.h"
#include "platform/sons.h"
#include "soutien/abimage.h"
#include "soutien/francais.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// ---- Helpers ------------------------------------------------------------------

QByteArray lire(const QString& chemin) {
    // Returns an empty array when the file cannot be opened, so to a caller a missing file reads
    // the same as an empty one.
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    // A failed open is recorded and returns from this helper only, so the calling test goes on.
    // Truncate makes a shorter content replace a longer one whole.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << chemin.toStdString();
    f.write(contenu);
}

// A smooth picture: JPEG keeps it close.
QImage degrade(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // Red runs from 0 at the left column to 255 at the right one, and green does the same down the
    // rows, because the divisor is the last index. For 70 by 50, blue stays between 96 and 155, so
    // no channel clips and JPEG meets no hard edges.
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 255 / (largeur - 1), y * 255 / (hauteur - 1), 96 + (x + y) / 2));
    return image;
}

// Every alpha level, with colours that differ from pixel to pixel.
QImage transparente() {
    QImage image(16, 16, QImage::Format_ARGB32);
    // Alpha y*16+x takes each value from 0 at the top left to 255 at the bottom right exactly
    // once; for example (15,15) gives 240+15 = 255. Red steps by 17 up to 255, and blue falls by 8
    // from 255 to 135.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, qRgba(x * 17, y * 17, 255 - x * 8, y * 16 + x));
    return image;
}

// Per-channel differences between two pictures, with alpha left out: the mean over all samples,
// and the largest one.
struct Ecarts {
    double moyen = 0;
    int maximum = 0;
};

Ecarts comparer(const QImage& a, const QImage& b) {
    Ecarts e;
    long long somme = 0;
    // Walks the size of a, so b must be at least as large. Each pixel gives three samples, so for
    // a 70 by 50 picture the sum is divided by 10500.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                somme += std::abs(d);
                e.maximum = std::max(e.maximum, std::abs(d));
            }
        }
    e.moyen = double(somme) / (3.0 * a.width() * a.height());
    return e;
}

// The markers of a JPEG file up to its scan, with their segments.
struct Segment {
    int marqueur;
    QByteArray donnees;  // without the length bytes
};

std::vector<Segment> segmentsJpeg(const QByteArray& fichier) {
    std::vector<Segment> segments;
    const auto octet = [&](qsizetype i) { return int(static_cast<unsigned char>(fichier.at(i))); };
    // Starts past the two-byte start-of-image marker. Each segment is FF, its marker, then a
    // big-endian length that counts its own two bytes. An APP0 of length 16 at offset 2 gives 14
    // data bytes and puts the next marker at 2+2+16 = 20.
    qsizetype i = 2;
    // The walk also stops when fewer than four bytes remain or when the byte at the cursor is not
    // FF.
    while (i + 4 <= fichier.size() && octet(i) == 0xFF) {
        const int marqueur = octet(i + 1);
        const int longueur = octet(i + 2) * 256 + octet(i + 3);
        segments.push_back({marqueur, fichier.mid(i + 4, longueur - 2)});
        // Compressed data follow the start-of-scan segment, not more segments, so the walk ends
        // there.
        if (marqueur == 0xDA) break;
        i += 2 + longueur;
    }
    return segments;
}

// libjpeg's reference tables (natural order) scaled for a quality, in the
// zigzag order in which a DQT segment lists them.
std::vector<int> tableAttendue(bool luminance, int qualite) {
    static const int luminanceBase[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                          14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                          18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                          49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    static const int chrominanceBase[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                            24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                            99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                            99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    static const int zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    // This is the scale libjpeg applies: 5000/q below quality 50, and 200-2q from 50 up. At 90 it
    // is 20, so the first luminance entry 16 becomes (16*20+50)/100 = 3. At 20 it is 250, giving
    // 40. At 50 it is 100, which leaves the table unchanged.
    const int echelle = qualite < 50 ? 5000 / qualite : 200 - 2 * qualite;
    std::vector<int> table;
    for (int i = 0; i < 64; ++i) {
        const int base = (luminance ? luminanceBase : chrominanceBase)[zigzag[i]];
        // zigzag[i] is the natural-order index of the i-th listed entry, so entry 2 takes index 8,
        // the first of the second row. Results are clamped to 1..255, the range of an 8-bit table.
        table.push_back(std::clamp((base * echelle + 50) / 100, 1, 255));
    }
    return table;
}

// A PNG written by libpng: interlaced, grey with alpha, 16 bits a sample.
bool ecrirePngEntrelace(const QString& chemin, int taille) {
    // The file is opened through the local file-name encoding as a C stream, which is what libpng
    // writes to.
    FILE* f = std::fopen(QFile::encodeName(chemin).constData(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here. The structures and the file are then released,
    // and false is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(taille), png_uint_32(taille), 16, PNG_COLOR_TYPE_GRAY_ALPHA,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // PNG stores 16-bit samples big-endian; the swap lets the rows be filled as native integers.
    png_set_swap(png);  // rows below are in host order
    // This returns the number of passes, seven for Adam7. Each pass is handed every full row and
    // libpng keeps the pixels that pass needs, so the same rows are written once per pass.
    const int passes = png_set_interlace_handling(png);
    std::vector<png_uint_16> ligne(std::size_t(taille) * 2);
    for (int passe = 0; passe < passes; ++passe)
        for (int y = 0; y < taille; ++y) {
            for (int x = 0; x < taille; ++x) {
                // 16-bit samples of the 8-bit values grey x*16 and alpha y*16
                ligne[std::size_t(x) * 2] = png_uint_16(x * 16 * 257);
                ligne[std::size_t(x) * 2 + 1] = png_uint_16(y * 16 * 257);
            }
            png_write_row(png, reinterpret_cast<png_bytep>(ligne.data()));
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

QRgb argb(const QImage& image, int x, int y) {
    // Converts to non-premultiplied ARGB32, so pictures in palette, grey or premultiplied formats
    // all compare as the same 32-bit values.
    return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

// ---- Fixture: a data root in a temporary folder ---------------------------------

class Medias : public ::testing::Test {
protected:
    // Each test runs against its own empty data root with images and tmp folders made. Relative
    // data paths written with backslashes therefore land in the temporary folder.
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        // The previous root is kept so that TearDown can restore it for the tests that follow.
        ancienneRacine = DataRoot();
        racine = dossier.path();
        SetDataRoot(racine);
        ASSERT_TRUE(QDir(racine).mkpath(QStringLiteral("images")));
        ASSERT_TRUE(QDir(racine).mkpath(QStringLiteral("tmp")));
    }
    void TearDown() override {
        SetDataRoot(ancienneRacine);
        // Clears any sink a test installed. The one in PlaySoundVaAuPuitsAvecLeNomTelQuel captures
        // a local list by reference, and that list is gone once the test ends.
        SetSoundSink({});
    }
    // Gives the absolute path of a file under the root, with forward slashes, for the Qt calls
    // that bypass data-path resolution.
    QString fichier(const QString& relatif) const { return racine + u'/' + relatif; }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir dossier;
    QString racine;
    QString ancienneRacine;
};

// ---- Paths --------------------------------------------------------------------

TEST_F(Medias, CheminsDeDonneesResolusContreLaRacine) {
    const struct {
        const char* donne;
        QString attendu;
    } cas[] = {
        {"images\\trou3.png", racine + "/images/trou3.png"},
        {".\\images\\pjicon.bmp", racine + "/images/pjicon.bmp"},
        {"./images/pjicon.bmp", racine + "/images/pjicon.bmp"},
        {"sons\\chicks.wav", racine + "/sons/chicks.wav"},
        {"tmp\\oeufs120.jpg", racine + "/tmp/oeufs120.jpg"},
        {"outils/vazivo.ttf", racine + "/outils/vazivo.ttf"},
        {"/usr/share/fonts/x.ttf", "/usr/share/fonts/x.ttf"},
    };
    for (const auto& c : cas) EXPECT_EQ(CheminDonnees(QString::fromUtf8(c.donne)), c.attendu) << c.donne;
}

TEST_F(Medias, RacineViderRevientAuDossierDuProgramme) {
    // An empty root falls back to the program's folder, and relative paths then resolve against
    // it.
    SetDataRoot(QString());
    EXPECT_EQ(DataRoot(), QCoreApplication::applicationDirPath());
    // The folder the program reads ahead from before its application exists.
    EXPECT_EQ(DossierDuProgramme(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(CheminDonnees("sons\\a.wav"), QCoreApplication::applicationDirPath() + "/sons/a.wav");
}

// ---- File services --------------------------------------------------------------

TEST_F(Medias, FindFilesNeTrouveQueLesJpgDuDossierEtDeleteFileNeTouchePasLeReste) {
    // Only names ending in lower-case .jpg count, hidden ones included. .JPG, .jpeg, a bare "jpg",
    // a folder named like a picture and a file in another folder must all be left out.
    const QStringList jpg = {"oeufs120.jpg", "oeufs31.jpg", ".cachee.jpg"};
    const QStringList autres = {"oeufs40.JPG", "oeufs50.jpeg", "oeufs60.png", "notes.txt", "jpg"};
    for (const QString& nom : jpg + autres) ecrire(fichier("tmp/" + nom), "x");
    ASSERT_TRUE(QDir(racine).mkpath("tmp/dossier.jpg"));
    ecrire(fichier("images/ailleurs.jpg"), "x");

    const QStringList trouves = FindFiles("tmp\\*.jpg");
    EXPECT_EQ(QSet<QString>(trouves.begin(), trouves.end()), QSet<QString>(jpg.begin(), jpg.end()));

    for (const QString& nom : trouves) EXPECT_TRUE(DeleteFile("tmp\\" + nom)) << nom.toStdString();
    EXPECT_TRUE(FindFiles("tmp\\*.jpg").isEmpty());
    for (const QString& nom : autres) EXPECT_TRUE(FileExists("tmp\\" + nom)) << nom.toStdString();
    EXPECT_TRUE(QFileInfo(fichier("tmp/dossier.jpg")).isDir());
    EXPECT_TRUE(FileExists("images\\ailleurs.jpg"));
}

TEST_F(Medias, FindFilesJokersEtDossiers) {
    for (const char* nom : {"oeufs1.jpg", "oeufs12.jpg", "oeufs123.jpg"}) ecrire(fichier(QString("tmp/") + nom), "x");
    // ? matches exactly one character and * matches any run. *.* matches every name with a dot. A
    // missing folder yields an empty list, not an error, and images holds no .jpg in a fresh
    // fixture.
    EXPECT_EQ(FindFiles("tmp\\oeufs?.jpg"), QStringList{"oeufs1.jpg"});
    EXPECT_EQ(FindFiles("tmp\\*3.jpg"), QStringList{"oeufs123.jpg"});
    EXPECT_EQ(FindFiles("tmp\\*.*").size(), 3);
    EXPECT_TRUE(FindFiles("absent\\*.jpg").isEmpty());
    EXPECT_TRUE(FindFiles("images\\*.jpg").isEmpty());
}

TEST_F(Medias, FileExistsCopyFileDeleteFile) {
    ecrire(fichier("images/a.bin"), "ancien");
    ecrire(fichier("images/b.bin"), "nouveau contenu");
    EXPECT_TRUE(FileExists("images\\a.bin"));
    // A folder does not count as an existing file.
    EXPECT_FALSE(FileExists("images"));
    EXPECT_FALSE(FileExists("images\\absent.bin"));

    // CopyFile overwrites an existing destination and also accepts an absolute destination path.
    EXPECT_TRUE(CopyFile("images\\b.bin", "images\\a.bin"));  // replaces
    EXPECT_EQ(lire(fichier("images/a.bin")), "nouveau contenu");
    EXPECT_TRUE(CopyFile("images\\b.bin", fichier("tmp/c.bin")));  // absolute destination
    EXPECT_EQ(lire(fichier("tmp/c.bin")), "nouveau contenu");

    // A missing source, or a missing destination folder, makes the copy fail without leaving any
    // destination file.
    EXPECT_FALSE(CopyFile("images\\absent.bin", "images\\d.bin"));
    EXPECT_FALSE(FileExists("images\\d.bin"));
    EXPECT_FALSE(CopyFile("images\\b.bin", "absent\\d.bin"));

    EXPECT_TRUE(DeleteFile("images\\a.bin"));
    EXPECT_FALSE(FileExists("images\\a.bin"));
    // A second delete of the same file, or a delete aimed at a folder, returns false.
    EXPECT_FALSE(DeleteFile("images\\a.bin"));
    EXPECT_FALSE(DeleteFile("images"));
}

// ---- PNG ----------------------------------------------------------------------

TEST_F(Medias, PngGardeSaTransparenceQuelQueSoitSonType) {
    QImage palette(8, 8, QImage::Format_Indexed8);
    // The palette has three entries, with alpha 0, 128 and 255, cycling along the diagonals.
    palette.setColorTable({qRgba(255, 0, 0, 0), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 255)});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) palette.setPixel(x, y, uint((x + y) % 3));
    QImage gris(8, 8, QImage::Format_Grayscale8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) gris.setPixel(x, y, qRgb(x * 30, x * 30, x * 30));
    QImage mono(8, 8, QImage::Format_Mono);
    // Every pixel is index 0 except one pixel of index 1.
    mono.fill(0);
    mono.setPixel(3, 4, 1);

    const struct {
        const char* nom;
        QImage image;
    } cas[] = {
        {"argb", transparente()}, {"palette", palette},
        {"gris", gris},           {"gris16", gris.convertToFormat(QImage::Format_Grayscale16)},
        {"rgb", degrade(8, 8)},   {"mono", mono},
    };
    // Each case is saved by Qt and then loaded by the platform. The result must keep its size and
    // match pixel for pixel once both sides are converted by argb.
    for (const auto& c : cas) {
        const QString chemin = fichier(QString("images/%1.png").arg(c.nom));
        ASSERT_TRUE(c.image.save(chemin, "PNG")) << c.nom;
        const QImage lue = ChargerImage(chemin);
        // RGB32 is accepted only for sources without an alpha channel; anything with alpha must
        // come back in an ARGB form.
        ASSERT_TRUE(lue.format() == QImage::Format_ARGB32 || lue.format() == QImage::Format_ARGB32_Premultiplied ||
                    (lue.format() == QImage::Format_RGB32 && !c.image.hasAlphaChannel()))
            << c.nom;
        ASSERT_EQ(lue.size(), c.image.size()) << c.nom;
        for (int y = 0; y < lue.height(); ++y)
            for (int x = 0; x < lue.width(); ++x)
                ASSERT_EQ(argb(lue, x, y), argb(c.image, x, y)) << c.nom << " at " << x << "," << y;
    }
}

TEST_F(Medias, PngEntrelaceSeizeBits) {
    const QString chemin = fichier("images/entrelace.png");
    // At size 16, the grey values are x*16 and the alpha values y*16, each within 0..240.
    ASSERT_TRUE(ecrirePngEntrelace(chemin, 16));
    const QImage lue = ChargerPng(chemin);
    ASSERT_EQ(lue.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb p = argb(lue, x, y);
            // Alpha must come back as each row's 8-bit value, which shows that the seven passes
            // were merged.
            ASSERT_EQ(qAlpha(p), y * 16) << x << "," << y;
            // Colour is checked only where alpha is nonzero. The top row is fully transparent, and
            // its colour need not survive premultiplication.
            if (qAlpha(p) != 0) {
                ASSERT_EQ(qRed(p), x * 16) << x << "," << y;
                ASSERT_EQ(qBlue(p), x * 16) << x << "," << y;
            }
        }
}

// ---- JPEG ---------------------------------------------------------------------

TEST_F(Medias, JpegEnregistreEstUnJfifDeBaseATroisComposantes) {
    const QImage source = degrade(70, 50);
    const QString chemin = fichier("tmp/oeufs120.jpg");
    // The relative backslash path resolves against the root, to the same file as chemin.
    EnregistrerJpeg(source, "tmp\\oeufs120.jpg");

    const QByteArray octets = lire(chemin);
    ASSERT_GT(octets.size(), 20);
    // After start-of-image comes an APP0 segment. Its identifier, at offset 6 after the marker and
    // the length, is JFIF with its terminating zero.
    EXPECT_TRUE(octets.startsWith(QByteArray("\xFF\xD8\xFF\xE0", 4)));
    EXPECT_EQ(octets.mid(6, 5), QByteArray("JFIF\0", 5));

    const auto segments = segmentsJpeg(octets);
    // The frame header is any marker from C0 to CF except C4 and CC, which the JPEG standard uses
    // for table segments, not frames.
    const auto sof = std::find_if(segments.begin(), segments.end(), [](const Segment& s) {
        return s.marqueur >= 0xC0 && s.marqueur <= 0xCF && s.marqueur != 0xC4 && s.marqueur != 0xCC;
    });
    ASSERT_NE(sof, segments.end());
    EXPECT_EQ(sof->marqueur, 0xC0);  // baseline, not progressive (0xC2)
    // The frame header's data holds the sample precision, then the height and the width as
    // big-endian 16-bit values, then the number of components.
    ASSERT_GE(sof->donnees.size(), 6);
    EXPECT_EQ(int(uchar(sof->donnees[0])), 8);                             // bits a sample
    EXPECT_EQ(uchar(sof->donnees[1]) * 256 + uchar(sof->donnees[2]), 50);  // height
    EXPECT_EQ(uchar(sof->donnees[3]) * 256 + uchar(sof->donnees[4]), 70);  // width
    EXPECT_EQ(int(uchar(sof->donnees[5])), 3);                             // components
    EXPECT_EQ(std::count_if(segments.begin(), segments.end(), [](const Segment& s) { return s.marqueur == 0xC2; }), 0);

    // The picture must read back as RGB32 and stay close to the source: mean error under 2, and no
    // sample off by more than 16.
    const QImage lue = ChargerImage(chemin);
    EXPECT_EQ(lue.format(), QImage::Format_RGB32);
    ASSERT_EQ(lue.size(), source.size());
    const Ecarts e = comparer(source, lue);
    EXPECT_LT(e.moyen, 2.0);
    EXPECT_LE(e.maximum, 16);
}

TEST_F(Medias, JpegQualiteDonneLesTablesDeQuantificationDeLibjpeg) {
    // Quality 90 is written through the default argument, so this loop also pins that default at
    // 90.
    for (const int qualite : {90, 75, 50, 20}) {
        const QString chemin = fichier(QString("tmp/q%1.jpg").arg(qualite));
        if (qualite == 90)
            EnregistrerJpeg(degrade(32, 32), chemin);  // the default quality is 90
        else
            EnregistrerJpeg(degrade(32, 32), chemin, qualite);
        std::vector<int> tables[2];
        for (const Segment& s : segmentsJpeg(lire(chemin))) {
            if (s.marqueur != 0xDB) continue;
            // A DQT segment may list several tables. An 8-bit table takes 65 bytes: one byte of
            // precision and table number, then 64 entries in zigzag order.
            for (qsizetype i = 0; i + 65 <= s.donnees.size(); i += 65) {
                const int entete = uchar(s.donnees[i]);
                ASSERT_EQ(entete >> 4, 0) << "8-bit tables in a baseline file";
                // Only table numbers 0 and 1 may appear, so they index tables directly: 0 for
                // luminance and 1 for chrominance.
                ASSERT_LT(entete & 15, 2);
                for (int k = 1; k <= 64; ++k) tables[entete & 15].push_back(uchar(s.donnees[i + k]));
            }
        }
        EXPECT_EQ(tables[0], tableAttendue(true, qualite)) << "quality " << qualite;
        EXPECT_EQ(tables[1], tableAttendue(false, qualite)) << "quality " << qualite;
    }
    EXPECT_EQ(tableAttendue(true, 90).front(), 3);  // 16 at quality 50
}

TEST_F(Medias, JpegRemplaceLeFichierExistantEtNeLaisseRienDAutre) {
    // A file that is not a picture sits where the JPEG will be written, and the write must replace
    // it.
    ecrire(fichier("tmp/oeufs31.jpg"), "pas une image");
    QImage avecAlpha = transparente();
    // A source with alpha is written all the same; only its size is checked on reading.
    EnregistrerJpeg(avecAlpha, "tmp\\oeufs31.jpg");
    EXPECT_EQ(ChargerJpeg(fichier("tmp/oeufs31.jpg")).size(), avecAlpha.size());
    // Listing hidden files too shows that the write left no temporary file beside the target.
    EXPECT_EQ(QDir(fichier("tmp")).entryList(QDir::Files | QDir::Hidden), QStringList{"oeufs31.jpg"});
}

TEST_F(Medias, JpegGrisDevientRgb) {
    // Qt writes this grey picture as a JPEG of its own. The loader must still give RGB32 with
    // three equal channels, within 2 of 90 to allow for compression.
    QImage gris(10, 6, QImage::Format_Grayscale8);
    gris.fill(qRgb(90, 90, 90));
    const QString chemin = fichier("images/gris.jpg");
    ASSERT_TRUE(gris.save(chemin, "JPEG"));
    const QImage lue = ChargerImage(chemin);
    EXPECT_EQ(lue.format(), QImage::Format_RGB32);
    const QRgb p = lue.pixel(4, 3);
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));
    EXPECT_NEAR(qRed(p), 90, 2);
}

TEST_F(Medias, EnregistrerDansUnDossierAbsentEchoue) {
    const QString chemin = fichier("absent/oeufs120.jpg");
    try {
        // The folder is missing, so creating the file fails. EFCreateError must carry the French
        // message and the resolved path in quotes.
        EnregistrerJpeg(degrade(8, 8), "absent\\oeufs120.jpg");
        FAIL() << "no exception";
    } catch (const EFCreateError& e) {
        EXPECT_TRUE(e.Message().contains("Impossible de créer le fichier")) << e.what();
        EXPECT_TRUE(e.Message().contains("\"" + chemin + "\"")) << e.what();
    }
    // The failed write must not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(fichier("absent")));
}

// ---- Failures -----------------------------------------------------------------

TEST_F(Medias, FichierAbsentDonneEFOpenErrorAvecLeCheminComplet) {
    // Each known extension is tried with a missing file. The message must name the path resolved
    // against the root and end with the not-found sentence.
    for (const char* nom : {"images\\absent.png", "images\\absent.jpg", "images\\absent.bmp", "tmp\\oeufs12.jpg"}) {
        const QString complet = CheminDonnees(nom);
        try {
            ChargerImage(nom);
            ADD_FAILURE() << nom << ": no exception";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), MessageFichierIntrouvable(complet)) << nom;
            EXPECT_TRUE(e.Message().startsWith("Impossible d'ouvrir le fichier \"" + racine + "/")) << e.what();
            EXPECT_TRUE(e.Message().endsWith("Le fichier spécifié est introuvable.")) << e.what();
        }
    }
}

TEST_F(Medias, ExtensionInconnueDonneEInvalidGraphic) {
    // The gif file exists, yet its extension is refused. absent.txt gives the same error rather
    // than EFOpenError, so the extension check comes before any existence test. A name without an
    // extension reports just the dot.
    ecrire(fichier("images/dessin.gif"), "GIF89a");
    const struct {
        const char* nom;
        const char* message;
    } cas[] = {
        {"images\\dessin.gif", "Extension de fichier graphique inconnue (.gif)"},
        {"images\\absent.txt", "Extension de fichier graphique inconnue (.txt)"},
        {"images\\sansextension", "Extension de fichier graphique inconnue (.)"},
    };
    for (const auto& c : cas) {
        try {
            ChargerImage(c.nom);
            ADD_FAILURE() << c.nom << ": no exception";
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

TEST_F(Medias, ExtensionSansDistinctionDeCasse) {
    // Extensions are compared without case, .Jpeg included. The BMP corner pixel must match
    // exactly because BMP is lossless.
    ASSERT_TRUE(transparente().save(fichier("images/A.PNG"), "PNG"));
    ASSERT_TRUE(degrade(9, 9).save(fichier("images/B.Jpeg"), "JPEG"));
    ASSERT_TRUE(degrade(7, 5).save(fichier("images/C.BMP"), "BMP"));
    EXPECT_EQ(ChargerImage("images\\A.PNG").size(), QSize(16, 16));
    EXPECT_EQ(ChargerImage("images\\B.Jpeg").size(), QSize(9, 9));
    const QImage bmp = ChargerImage("images\\C.BMP");
    ASSERT_EQ(bmp.size(), QSize(7, 5));
    EXPECT_EQ(bmp.pixel(6, 4), degrade(7, 5).pixel(6, 4));
}

TEST_F(Medias, ImagesAbimeesLevantUneExceptionPuisLesSuivantesSeChargent) {
    const QString bonPng = fichier("images/bon.png");
    const QString bonJpg = fichier("images/bon.jpg");
    ASSERT_TRUE(transparente().save(bonPng, "PNG"));
    EnregistrerJpeg(degrade(64, 64), bonJpg);
    const QByteArray png = lire(bonPng);
    const QByteArray jpg = lire(bonJpg);
    QByteArray pngCrc = png;
    // Flips bits in the byte six past the start of the IDAT type name, two bytes into the chunk
    // data, so the chunk's checksum no longer matches.
    pngCrc[pngCrc.indexOf("IDAT") + 6] = char(pngCrc[pngCrc.indexOf("IDAT") + 6] ^ 0x55);
    QByteArray jpgPrecision = jpg;
    // In the frame header, after FF C0 and the two length bytes, byte 4 is the sample precision.
    jpgPrecision[jpgPrecision.indexOf(QByteArray("\xFF\xC0", 2)) + 4] = 7;  // 7 bits a sample

    const struct {
        const char* nom;
        QByteArray contenu;
    } cas[] = {
        {"vide.png", QByteArray()},
        {"signature.png", png.left(8)},
        {"moitie.png", png.left(png.size() / 2)},
        {"sansfin.png", png.left(png.size() - 12)},
        {"crc.png", pngCrc},
        {"texte.png", "ceci n'est pas une image"},
        {"jpeg.png", jpg},
        {"vide.jpg", QByteArray()},
        {"soi.jpg", jpg.left(2)},
        {"entete.jpg", jpg.left(200)},
        {"moitie.jpg", jpg.left(jpg.size() / 2)},
        {"precision.jpg", jpgPrecision},
        {"png.jpg", png},
        {"texte.bmp", "BM pas vraiment"},
        {"png.bmp", png},
    };
    for (const auto& c : cas) {
        const QString chemin = fichier(QString("images/") + c.nom);
        ecrire(chemin, c.contenu);
        // Each case may fail as EInvalidGraphic, whose message must name the path and, per
        // MotsAnglais, hold no English words. It may also fail as EReadError naming the path. Any
        // other exception ends the test.
        try {
            ChargerImage(chemin);
            ADD_FAILURE() << c.nom << ": no exception";
        } catch (const EInvalidGraphic& e) {
            EXPECT_TRUE(e.Message().contains("\"" + chemin + "\"")) << e.what();
            EXPECT_EQ(MotsAnglais(e.Message()), QStringList()) << e.what();
        } catch (const EReadError& e) {
            EXPECT_TRUE(e.Message().contains("\"" + chemin + "\"")) << e.what();
        }
        // The error handlers left nothing behind: the good files still load.
        EXPECT_EQ(ChargerImage(bonPng).pixel(5, 7), transparente().pixel(5, 7)) << "after " << c.nom;
        // Both good files are reloaded after every damaged one, so an error path that upsets a
        // decoder shows up on the very next case.
        EXPECT_EQ(ChargerImage(bonJpg).size(), QSize(64, 64)) << "after " << c.nom;
    }
}

// ---- The cause of a damaged picture ---------------------------------------------

// Each kind of picture damaged each way is refused with the cause of its
// damage, in the same words for the three kinds, whether it is loaded or only
// its header is checked.
enum class Sorte { Png, Jpeg, Bmp };
// NomCasAbime indexes its name arrays by these values, so their order must match the arrays there.
enum class Dommage { Vide, Tronque, TronqueDansLEntete, Aleatoire, Texte, AutreSorte, Endommage };

struct CasAbime {
    Sorte sorte;
    Dommage dommage;
};

std::string NomCasAbime(const CasAbime& c) {
    static const char* sortes[] = {"Png", "Jpeg", "Bmp"};
    // These arrays follow the enum order, so a new kind or damage needs an entry here at the same
    // place. A case's name joins both parts, for example PngVide.
    static const char* dommages[] = {"Vide",  "Tronque",    "TronqueDansLEntete", "Aleatoire",
                                     "Texte", "AutreSorte", "Endommage"};
    return std::string(sortes[int(c.sorte)]) + dommages[int(c.dommage)];
}
void PrintTo(const CasAbime& c, std::ostream* os) {
    *os << NomCasAbime(c);
}

// Every kind is crossed with every damage: 3 times 7 gives 21 cases.
std::vector<CasAbime> TousLesCasAbimes() {
    std::vector<CasAbime> cas;
    for (Sorte s : {Sorte::Png, Sorte::Jpeg, Sorte::Bmp})
        for (Dommage d : {Dommage::Vide, Dommage::Tronque, Dommage::TronqueDansLEntete, Dommage::Aleatoire,
                          Dommage::Texte, Dommage::AutreSorte, Dommage::Endommage})
            cas.push_back({s, d});
    return cas;
}

class ImageAbimee : public Medias, public ::testing::WithParamInterface<CasAbime> {
protected:
    // The kind's name in its message, and its file's extension.
    static QString Format(Sorte s) {
        // BMP is named "bitmap" in the message, unlike its extension.
        return s == Sorte::Png    ? QStringLiteral("PNG")
               : s == Sorte::Jpeg ? QStringLiteral("JPEG")
                                  : QStringLiteral("bitmap");
    }
    static QString Extension(Sorte s) {
        return s == Sorte::Png    ? QStringLiteral("png")
               : s == Sorte::Jpeg ? QStringLiteral("jpg")
                                  : QStringLiteral("bmp");
    }

    // A whole picture of the kind, of pixels drawn at random so that it
    // compresses little: PNG and BMP written by Qt, JPEG by the platform's
    // own writer.
    QByteArray Entiere(Sorte s) {
        QImage image(64, 48, QImage::Format_RGB32);
        // A fixed seed gives the same bytes on every run, so a failing case can be reproduced. The
        // alpha bits are forced to opaque.
        std::mt19937 alea(7u);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, QRgb(alea()) | 0xFF000000u);
        if (s == Sorte::Jpeg) {
            // The JPEG is written under the root, so the platform writer's own output is what gets
            // damaged.
            EnregistrerJpeg(image, "tmp\\source.jpg");
            return lire(fichier("tmp/source.jpg"));
        }
        const QString chemin = fichier("tmp/source." + Extension(s));
        EXPECT_TRUE(image.save(chemin, s == Sorte::Png ? "PNG" : "BMP"));
        return lire(chemin);
    }

    // The bytes of the damaged file.
    QByteArray Octets(const CasAbime& c) {
        const QByteArray entiere = Entiere(c.sorte);
        // Random pixels keep the file above 1000 bytes, so cuts fall well inside the pixel data.
        EXPECT_GT(entiere.size(), 1000);
        QByteArray o = entiere;
        switch (c.dommage) {
            case Dommage::Vide:
                return {};
            case Dommage::Tronque:  // the rows stop halfway
                return ::Octets(Abimage::Tronque, entiere);
            case Dommage::TronqueDansLEntete:  // its signature whole, its header not
                // For a PNG, 20 bytes keep the 8-byte signature and stop inside the IHDR chunk. 30
                // bytes of a JPEG or BMP stop before its header is complete.
                return o.left(c.sorte == Sorte::Png ? 20 : 30);
            case Dommage::Aleatoire:
                return ::Octets(Abimage::Aleatoire, entiere);
            case Dommage::Texte:
                return "Llista de la compra : ous, farina, sucre.\n";
            case Dommage::AutreSorte:  // a picture of another kind under this name
                // Each kind takes the next kind's bytes: a PNG gets a JPEG, a JPEG gets a BMP, and
                // a BMP gets a PNG.
                return Entiere(c.sorte == Sorte::Png ? Sorte::Jpeg : c.sorte == Sorte::Jpeg ? Sorte::Bmp : Sorte::Png);
            case Dommage::Endommage:  // a header field no picture of the kind has
                switch (c.sorte) {
                    case Sorte::Png:
                        // Offset 24 comes after the 8 signature bytes and four bytes each for the
                        // chunk length, type, width and height. PNG allows no depth of 7.
                        o[24] = 7;  // bits a sample (the header's checksum no longer matches)
                        break;
                    case Sorte::Jpeg:
                        // This is the same precision byte as in the earlier test; a baseline JPEG
                        // needs 8.
                        o[o.indexOf(QByteArray("\xFF\xC0", 2)) + 4] = 7;  // bits a sample
                        break;
                    case Sorte::Bmp:
                        // Offset 28 comes after the 14-byte file header and the 14 bytes of the
                        // info header that precede its bit count. 7 is not a valid count.
                        o[28] = 7;  // bits a pixel
                        break;
                }
                return o;
        }
        // Reached only for a value outside the enum.
        return o;
    }

    // Maps each damage to the cause the message must give. Random bytes, text and another kind's
    // bytes share one cause, which names the kind expected.
    static QString Cause(const CasAbime& c) {
        switch (c.dommage) {
            case Dommage::Vide:
                return QStringLiteral("fichier vide");
            case Dommage::Tronque:
            case Dommage::TronqueDansLEntete:
                return QStringLiteral("fichier tronqué");
            case Dommage::Aleatoire:
            case Dommage::Texte:
            case Dommage::AutreSorte:
                return QStringLiteral("ce n'est pas un fichier ") + Format(c.sorte);
            case Dommage::Endommage:
                return QStringLiteral("données d'image endommagées");
        }
        return {};
    }
};

TEST_P(ImageAbimee, EstRefuseeParLaCauseDeSonDommage) {
    const CasAbime c = GetParam();
    // The file takes its kind's extension, so the loader chooses the decoder of the kind being
    // damaged.
    const QString chemin = fichier("images/abimee." + Extension(c.sorte));
    ecrire(chemin, Octets(c));
    // The expected text is built by MessageImageInvalide from the path, the kind's name and the
    // cause, so both checks compare whole messages.
    const std::string attendu = MessageImageInvalide(chemin, Format(c.sorte), Cause(c)).toStdString();
    try {
        ChargerImage(chemin);
        ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message().toStdString(), attendu);
    }
    // Its header alone checked: the same cause, but the rows of a PNG or a
    // JPEG cut short lie past the header, unseen.
    const bool auDelaDeLEntete = c.dommage == Dommage::Tronque && c.sorte != Sorte::Bmp;
    // VerifierImage may return only for the cut PNG and JPEG files. Every other case must throw
    // the same message as the full load.
    try {
        VerifierImage(chemin);
        EXPECT_TRUE(auDelaDeLEntete) << "accepted";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message().toStdString(), attendu);
    }
}

// Each instance is named from its case through NomCasAbime, for example JpegEndommage.
INSTANTIATE_TEST_SUITE_P(Causes, ImageAbimee, ::testing::ValuesIn(TousLesCasAbimes()),
                         [](const auto& essai) { return NomCasAbime(essai.param); });

// ---- Voice cues ---------------------------------------------------------------

TEST_F(Medias, PlaySoundVaAuPuitsAvecLeNomTelQuel) {
    QStringList entendus;
    // The sink records each name it is given; TearDown removes it before the list goes away.
    SetSoundSink([&](const QString& nom) { entendus << nom; });
    // The names must reach the sink exactly as given, backslashes and the odd space included, with
    // no resolution against the root.
    for (const char* nom : {"sons\\chicks.wav", "sons\\combni12.wav", "sons\\ .wav"}) PlaySound(nom);
    EXPECT_EQ(entendus, (QStringList{"sons\\chicks.wav", "sons\\combni12.wav", "sons\\ .wav"}));
}

TEST_F(Medias, PlaySoundSansFichierRevientSansException) {
    // With the sink cleared, PlaySound must return without throwing both for a missing file and
    // for a file that holds no sound.
    SetSoundSink({});
    EXPECT_NO_THROW(PlaySound("sons\\absent.wav"));
    ecrire(fichier("images/abime.wav"), "RIFF pas un son");
    EXPECT_NO_THROW(PlaySound("images\\abime.wav"));
}

}  // namespace
