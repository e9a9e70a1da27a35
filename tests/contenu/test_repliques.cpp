// The voice cues: the table assets/sons/repliques.tsv names every cue of the
// catalogue zones/repliques.h, the one list of the cue names that the code
// plays, exactly once, with a Catalan text, and no other; no file of the
// program names a cue outside the catalogue; the build
// has spoken each into sons/<cue>.wav beside the program, as a PCM WAV that
// is long enough and not silent; and the hatching chirp sons/chicks.wav,
// which the picture generator makes, is there too.
#include "sources.h"
#include "soutien/chemins.h"
#include "zones/repliques.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- Where things are ---------------------------------------------------------

QString cheminTable() {
    return sources(QStringLiteral("assets/sons/repliques.tsv"));
}

QString cheminSon(const std::string& cue) {
    return QDir(QStringLiteral(DOSSIER_PROGRAMME))
        .filePath(QStringLiteral("sons/") + QString::fromStdString(cue) + QStringLiteral(".wav"));
}

// ---- The cues that the book plays ---------------------------------------------

// The numbers of the hint "combni" + n that an egg page can ask for: the
// double-page counter c is 2 on page 2 and one more at each page after it,
// and the hint names the page 2c - 5 (the left page of the double page
// before; -1 on the first egg page). Turning back gives the same values.
std::set<int> nombresIndices() {
    std::set<int> n;
    for (const Chemin& ch : CHEMINS) {
        const std::vector<int>& chemin = ch.pages;
        const auto debut = std::find(chemin.begin(), chemin.end(), 2);
        for (auto p = debut; p != chemin.end(); ++p) {
            const int c = 2 + static_cast<int>(p - debut);
            if (*p % 2 == 0 && *p <= 22) n.insert(2 * c - 5);
        }
    }
    return n;
}

std::set<std::string> catalogue() {
    const std::vector<std::string> cues = repliques::parlees();
    return {cues.begin(), cues.end()};
}

// What sets a table's names apart from the catalogue's, one message each.
std::vector<std::string> differences(const std::set<std::string>& catalogue, const std::set<std::string>& table) {
    std::vector<std::string> d;
    for (const std::string& cue : catalogue)
        if (!table.count(cue)) d.push_back("missing from the table (it would play as silence): " + cue);
    for (const std::string& cue : table)
        if (!catalogue.count(cue)) d.push_back("not in the catalogue (no window plays it): " + cue);
    return d;
}

// ---- The table ----------------------------------------------------------------

struct Ligne {
    int numero;
    std::string cue;
    QString texte;
};

// Lines of the table; empty lines and notes (#) left out. Fails the calling
// test when the file cannot be read.
std::vector<Ligne> lireTable() {
    QFile f(cheminTable());
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << cheminTable().toStdString();
        return {};
    }
    std::vector<Ligne> lignes;
    int numero = 0;
    const QByteArray contenu = f.readAll();
    for (QByteArray brute : contenu.split('\n')) {
        ++numero;
        if (brute.endsWith('\r')) brute.chop(1);
        if (brute.isEmpty() || brute.startsWith('#')) continue;
        // A line without a tab gives a cue with no text.
        const qsizetype tab = brute.indexOf('\t');
        if (tab < 0)
            lignes.push_back({numero, brute.toStdString(), QString()});
        else
            lignes.push_back({numero, brute.left(tab).toStdString(), QString::fromUtf8(brute.mid(tab + 1))});
    }
    return lignes;
}

// Festival reads the texts in ISO-8859-15: Latin-1 less eight signs, plus the
// euro sign and seven letters.
bool enLatin9(const QString& texte) {
    static const std::u16string AJOUTS = u"\u20AC\u0160\u0161\u017D\u017E\u0152\u0153\u0178";
    static const std::u16string RETIRES = u"\u00A4\u00A6\u00A8\u00B4\u00B8\u00BC\u00BD\u00BE";
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (AJOUTS.find(u) != std::u16string::npos) continue;
        if (u > 0xFF || RETIRES.find(u) != std::u16string::npos) return false;
    }
    return true;
}

// ---- WAV files ----------------------------------------------------------------

struct Son {
    double duree = 0;     // seconds
    double efficace = 0;  // RMS of every sample, 1 = full scale
};

std::uint32_t lu32(const QByteArray& d, qsizetype i) {
    const auto* o = reinterpret_cast<const unsigned char*>(d.constData() + i);
    return std::uint32_t(o[0]) | std::uint32_t(o[1]) << 8 | std::uint32_t(o[2]) << 16 | std::uint32_t(o[3]) << 24;
}

std::uint16_t lu16(const QByteArray& d, qsizetype i) {
    const auto* o = reinterpret_cast<const unsigned char*>(d.constData() + i);
    return static_cast<std::uint16_t>(o[0] | o[1] << 8);
}

// Reads a PCM WAV file (integer samples of 8 to 32 bits, plain or
// extensible format), or says why it cannot. A data chunk that runs past the
// end of the file is a truncated file.
std::optional<Son> lireWav(const QString& chemin, std::string& pourquoi) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        pourquoi = "missing";
        return std::nullopt;
    }
    const QByteArray d = f.readAll();
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") {
        pourquoi = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    int canaux = 0, frequence = 0, bits = 0;
    bool pcm = false;
    qsizetype debutDonnees = -1, tailleDonnees = 0;
    for (qsizetype i = 12; i + 8 <= d.size();) {
        const QByteArray id = d.mid(i, 4);
        const qsizetype taille = lu32(d, i + 4);
        const qsizetype corps = i + 8;
        if (id == "fmt " && taille >= 16 && corps + taille <= d.size()) {
            const std::uint16_t format = lu16(d, corps);
            canaux = lu16(d, corps + 2);
            frequence = static_cast<int>(lu32(d, corps + 4));
            bits = lu16(d, corps + 14);
            // Extensible: the sub-format GUID starts with the format tag.
            pcm = format == 1 || (format == 0xFFFE && taille >= 26 && lu16(d, corps + 24) == 1);
        } else if (id == "data") {
            debutDonnees = corps;
            tailleDonnees = taille;
            break;
        }
        i = corps + taille + (taille & 1);
    }
    if (!pcm || canaux < 1 || frequence <= 0 || bits < 8 || bits > 32 || bits % 8 != 0) {
        pourquoi = "not integer PCM";
        return std::nullopt;
    }
    if (debutDonnees < 0) {
        pourquoi = "no data chunk";
        return std::nullopt;
    }
    if (debutDonnees + tailleDonnees > d.size()) {
        pourquoi = "truncated: data chunk runs past the end of the file";
        return std::nullopt;
    }
    const int octets = bits / 8;
    const qsizetype echantillons = tailleDonnees / octets;
    const auto* o = reinterpret_cast<const unsigned char*>(d.constData() + debutDonnees);
    double somme = 0;
    for (qsizetype k = 0; k < echantillons; ++k) {
        const unsigned char* e = o + k * octets;
        double v;
        if (octets == 1) {
            v = (e[0] - 128) / 128.0;  // 8-bit samples are unsigned
        } else {
            std::uint32_t brut = 0;
            for (int b = 0; b < octets; ++b) brut |= std::uint32_t(e[b]) << (8 * b);
            brut <<= 32 - 8 * octets;  // sign in the top bit
            v = static_cast<std::int32_t>(brut) / 2147483648.0;
        }
        somme += v * v;
    }
    Son s;
    s.duree = static_cast<double>(echantillons) / canaux / frequence;
    s.efficace = echantillons > 0 ? std::sqrt(somme / static_cast<double>(echantillons)) : 0;
    return s;
}

// A spoken cue lasts at least this long, and its RMS over the whole file
// (pauses included) is at least this: -40 dB, far above the noise floor of
// a silent file and well under the quietest word of the voice.
constexpr double DUREE_MIN = 0.25;
constexpr double EFFICACE_MIN = 0.01;

// ---- Tests --------------------------------------------------------------------

// Each line is "cue<TAB>text"; names are lower case, unique and sorted; the
// texts are not empty and fit in Festival's character set.
TEST(Repliques, LaTableEstBienFormee) {
    const std::vector<Ligne> lignes = lireTable();
    ASSERT_FALSE(lignes.empty());
    std::string precedente;
    for (const Ligne& l : lignes) {
        SCOPED_TRACE("line " + std::to_string(l.numero) + ": " + l.cue);
        EXPECT_FALSE(l.cue.empty());
        EXPECT_TRUE(std::all_of(l.cue.begin(), l.cue.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        })) << "cue names are lower-case letters, digits and '-'";
        EXPECT_FALSE(l.texte.trimmed().isEmpty()) << "no text after a tab";
        EXPECT_FALSE(l.texte.contains(QChar('\t')));
        EXPECT_TRUE(enLatin9(l.texte)) << "the text does not fit in ISO-8859-15";
        EXPECT_LT(precedente, l.cue) << "cue names must be unique and sorted (byte order)";
        precedente = l.cue;
    }
}

// The table and the catalogue hold the same names, both ways. "chicks" is
// not spoken but drawn by the generator, so it is not in the table.
TEST(Repliques, LaTableEtLeCatalogueNommentLesMemesCues) {
    std::set<std::string> dansTable;
    for (const Ligne& l : lireTable()) dansTable.insert(l.cue);
    for (const std::string& d : differences(catalogue(), dansTable)) ADD_FAILURE() << d;
    EXPECT_FALSE(dansTable.count(repliques::chicks)) << "the chirp is made by the picture generator";
}

// The comparison sees a cue missing from the table and a name the catalogue
// does not know.
TEST(Repliques, LaComparaisonVoitUnNomDeTropOuDeMoins) {
    std::set<std::string> table = catalogue();
    EXPECT_TRUE(differences(catalogue(), table).empty());
    table.erase(repliques::bravo);
    table.insert("bravoo");
    EXPECT_EQ(differences(catalogue(), table),
              (std::vector<std::string>{"missing from the table (it would play as silence): bravo",
                                        "not in the catalogue (no window plays it): bravoo"}));
}

// The catalogue names each cue once; its families hold the number words 0
// to 46 and the hint of every double page that a reading reaches, and only
// the odd numbers between them.
TEST(Repliques, LeCatalogueCouvreChaqueCuePossible) {
    EXPECT_EQ(catalogue().size(), repliques::parlees().size()) << "a name twice in the catalogue";
    EXPECT_EQ(std::string(repliques::MOTSNOMBRES[0]), "zero");
    EXPECT_EQ(std::string(repliques::MOTSNOMBRES[16]), "seize");
    EXPECT_EQ(std::string(repliques::MOTSNOMBRES[46]), "quarant6");

    const std::set<int> indices = nombresIndices();
    EXPECT_EQ(indices, (std::set<int>{-1, 3, 7, 11, 15, 19, 23, 27, 31, 35, 39}));
    std::set<std::string> familleIndices;
    for (std::int32_t c = repliques::NUMDOUBLE_MIN; c <= repliques::NUMDOUBLE_MAX; ++c)
        familleIndices.insert(repliques::cueindice(c));
    std::set<std::string> attendus;
    for (int n = *indices.begin(); n <= *indices.rbegin(); n += 2) attendus.insert("combni" + std::to_string(n));
    EXPECT_EQ(familleIndices, attendus);
    for (const std::string& cue : familleIndices) EXPECT_TRUE(catalogue().count(cue)) << cue;
}

// ---- No cue named outside the catalogue ----------------------------------------

// A C++ source less its comments, and its string literals.
struct Source {
    std::string code;
    std::vector<std::string> litteraux;
};

Source lireSource(const QByteArray& source) {
    Source s;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = source[i];
        if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            while (i + 1 < n && source[i + 1] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            const qsizetype fin = source.indexOf("*/", i + 2);
            i = fin < 0 ? n : fin + 1;
        } else if (c == '\'' || c == '"') {
            std::string texte;
            s.code += c;
            for (++i; i < n && source[i] != c; ++i) {
                if (source[i] == '\\' && i + 1 < n) {
                    texte += source[i];
                    s.code += source[i++];
                }
                texte += source[i];
                s.code += source[i];
            }
            s.code += c;
            if (c == '"') s.litteraux.push_back(texte);
        } else {
            s.code += c;
        }
    }
    return s;
}

// No file of the program writes a cue name out, nor plays a cue by a name
// written out: a cue is named through the catalogue, so that the table test
// above sees it.
TEST(Repliques, LesLitterauxDeCuesSontDansLeCatalogueSeulement) {
    const Source essai = lireSource("a = \"x\"; // \"y\"\n/* \"z\" */ b('\"', \"w\\\"v\");");
    EXPECT_EQ(essai.litteraux, (std::vector<std::string>{"x", "w\\\"v"}));
    EXPECT_EQ(essai.code, "a = \"x\"; \n b('\"', \"w\\\"v\");");

    // A cue played by a name written out, even one the table lacks.
    const QRegularExpression ditlitteral(
        QStringLiteral(R"(\b(dit|dire)\s*\(\s*((QStringLiteral|QLatin1String|QString)\s*\(\s*)?")"));

    std::set<std::string> noms = catalogue();
    noms.insert(repliques::chicks);
    const QString src = sources(QStringLiteral("src"));
    const QString maison = QDir(src).filePath(QStringLiteral("zones/repliques.h"));
    int fichiers = 0;
    for (QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString chemin = it.next();
        if (chemin == maison) continue;
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        ++fichiers;
        const Source source = lireSource(f.readAll());
        for (const std::string& l : source.litteraux)
            EXPECT_FALSE(noms.count(l)) << chemin.toStdString() << ": the cue \"" << l
                                        << "\" is written out; name it through zones/repliques.h";
        const QRegularExpressionMatch m = ditlitteral.match(QString::fromStdString(source.code));
        EXPECT_FALSE(m.hasMatch()) << chemin.toStdString() << ": " << m.captured().toStdString()
                                   << "... plays a cue named outside zones/repliques.h";
    }
    EXPECT_GT(fichiers, 50);
}

// Every cue of the table, and the chirp, has its sound beside the program: a
// PCM WAV, whole, long enough and not silent.
TEST(Repliques, ChaqueCueEstParlee) {
#ifdef SANS_SONS_PARLES
    GTEST_SKIP() << "the voice cues are not spoken in this build";
#endif
    const std::vector<Ligne> lignes = lireTable();
    ASSERT_FALSE(lignes.empty());
    for (const Ligne& l : lignes) {
        std::string pourquoi;
        const std::optional<Son> son = lireWav(cheminSon(l.cue), pourquoi);
        if (!son) {
            ADD_FAILURE() << cheminSon(l.cue).toStdString() << ": " << pourquoi;
            continue;
        }
        EXPECT_GE(son->duree, DUREE_MIN) << l.cue << " is too short";
        EXPECT_GE(son->efficace, EFFICACE_MIN) << l.cue << " is silent";
    }
}

// The hatching chirp comes from the picture generator, not from the voice.
TEST(Repliques, LePepiementDEclosionEstLa) {
    std::string pourquoi;
    const std::optional<Son> son = lireWav(cheminSon("chicks"), pourquoi);
    ASSERT_TRUE(son.has_value()) << cheminSon("chicks").toStdString() << ": " << pourquoi;
    EXPECT_GT(son->duree, 0.05);
    EXPECT_GE(son->efficace, EFFICACE_MIN) << "the chirp is silent";
}

}  // namespace
