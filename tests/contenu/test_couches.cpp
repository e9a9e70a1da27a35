// The layer check of the build (scripts/verifier-couches.sh) on small trees of
// sources: an include that reaches a layer above is refused however it is
// written and whatever file of the build holds it, one that names its file
// through a macro is refused, and one that reaches the own layer or one below
// passes.
#include "sources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// "@" in a text stands for the tree's own src/ folder (a full path).
struct CasCouches {
    const char* nom;
    std::vector<std::pair<QString, QString>> fichiers;  // path under src/, text
    const char* refus;                                  // what the report names; nullptr: accepted
    // Files the build makes for the book's library, outside src/ (as moc
    // does): path under that folder, text.
    std::vector<std::pair<QString, QString>> generes = {};
};
void PrintTo(const CasCouches& c, std::ostream* os) {
    *os << c.nom;
}

// The headers that the cases include, one in each layer.
const std::vector<std::pair<QString, QString>> entetes = {
    {"platform/outil.h", "#pragma once\n"},  {"zones/regle.h", "#pragma once\n"},    {"book/livre.h", "#pragma once\n"},
    {"counting/tform2.h", "#pragma once\n"}, {"teacher/tform4.h", "#pragma once\n"},
};

class Couches : public ::testing::TestWithParam<CasCouches> {};

TEST_P(Couches, UneInclusionVersUneCoucheAuDessusEstRefuseeQuelQueSoitSonChemin) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString src = dossier.filePath(QStringLiteral("src"));
    const QString genere = dossier.filePath(QStringLiteral("construction/livre_autogen"));
    auto ecrireDans = [&](const QString& racine, const QString& chemin, QString texte) {
        const QString complet = racine + QLatin1Char('/') + chemin;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(complet).absolutePath()));
        QFile f(complet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte.replace(QLatin1Char('@'), src).toUtf8());
    };
    for (const auto& [chemin, texte] : entetes) ecrireDans(src, chemin, texte);
    for (const auto& [chemin, texte] : GetParam().fichiers) ecrireDans(src, chemin, texte);
    for (const auto& [chemin, texte] : GetParam().generes) ecrireDans(genere, chemin, texte);

    QProcess verification;
    verification.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = {src,
                             "platform:zones,book,counting,teacher",
                             "zones:platform,book,counting,teacher",
                             "book:counting,teacher",
                             "counting:teacher",
                             "teacher:counting"};
    if (!GetParam().generes.empty())
        arguments << "--genere"
                  << "book=" + genere;
    verification.start(sources(QStringLiteral("scripts/verifier-couches.sh")), arguments);
    ASSERT_TRUE(verification.waitForFinished(-1));
    const QString rapport = QString::fromUtf8(verification.readAll());
    ASSERT_EQ(verification.exitStatus(), QProcess::NormalExit);
    if (GetParam().refus) {
        EXPECT_EQ(verification.exitCode(), 1) << rapport.toStdString();
        EXPECT_TRUE(rapport.contains(QString::fromUtf8(GetParam().refus))) << rapport.toStdString();
    } else {
        EXPECT_EQ(verification.exitCode(), 0) << rapport.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inclusions, Couches,
    ::testing::Values(
        CasCouches{"RelativeDepuisUnSource",
                   {{"book/page.cpp", "#include \"livre.h\"\n#include \"../counting/tform2.h\"\n"}},
                   "book/page.cpp:2: includes ../counting/tform2.h"},
        CasCouches{"RelativeDepuisUnEntete",
                   {{"book/page.h", "#pragma once\n  #  include \"./../teacher/tform4.h\"\n"}},
                   "book/page.h:2: includes ./../teacher/tform4.h"},
        CasCouches{"RelativeDansUnSousDossier",
                   {{"zones/tables/oeufs.h", "#include \"../../book/livre.h\"\n"}},
                   "zones/tables/oeufs.h:1: includes ../../book/livre.h"},
        CasCouches{"CheminComplet",
                   {{"platform/outil.cpp", "#include \"@/zones/regle.h\"\n"}},
                   "platform/outil.cpp:1: includes"},
        CasCouches{"ParSonNom", {{"book/page.cpp", "#include <counting/tform2.h>\n"}}, "book/page.cpp:1: includes"},
        // A file the build reads, whatever its name: included by a source of
        // the layer, or made by the build for the layer's library.
        CasCouches{"DepuisUnFichierInc",
                   {{"book/page.cpp", "#include \"tables.inc\"\n"},
                    {"book/tables.inc", "// the page table\n#include \"../counting/tform2.h\"\n"}},
                   "book/tables.inc:2: includes ../counting/tform2.h"},
        CasCouches{"DepuisUnFichierFaitParLaConstruction",
                   {},
                   "moc_page.cpp:1: includes",
                   {{"ABC/moc_page.cpp", "#include \"@/teacher/tform4.h\"\n"}}},
        // The directive as the compiler reads it: a comment is a space, a
        // final backslash joins two lines, "%:" is "#".
        CasCouches{"CommentaireApresInclude",
                   {{"book/page.cpp", "#include/**/\"../counting/tform2.h\"\n"}},
                   "book/page.cpp:1: includes ../counting/tform2.h"},
        CasCouches{"CommentaireApresLeDiese",
                   {{"book/page.cpp", "# /* the window */ include \"../teacher/tform4.h\"\n"}},
                   "book/page.cpp:1: includes ../teacher/tform4.h"},
        CasCouches{
            "CommentaireSurDeuxLignes",
            {{"book/page.cpp", "#include \"livre.h\"\n#include /* the egg\n window */ \"../counting/tform2.h\"\n"}},
            "book/page.cpp:2: includes ../counting/tform2.h"},
        CasCouches{"CommentaireAvantLeDiese",
                   {{"book/page.cpp", "/* the egg window,\n   above */ #include \"../counting/tform2.h\"\n"}},
                   "book/page.cpp:1: includes ../counting/tform2.h"},
        CasCouches{"SuiteDeLigne",
                   {{"book/page.cpp", "#include \"livre.h\"\n#include \\\n  \"../counting/tform2.h\"\n"}},
                   "book/page.cpp:2: includes ../counting/tform2.h"},
        CasCouches{"ApresUneChaineQuiOuvreUnCommentaire",
                   {{"book/page.cpp", "const char* a = \"/*\";\n#include \"../counting/tform2.h\"\n// */\n"}},
                   "book/page.cpp:2: includes ../counting/tform2.h"},
        CasCouches{"Digramme",
                   {{"zones/regle.cpp", "%:include \"../book/livre.h\"\n"}},
                   "zones/regle.cpp:1: includes ../book/livre.h"},
        CasCouches{"IncludeNext",
                   {{"book/page.cpp", "#include_next \"../counting/tform2.h\"\n"}},
                   "book/page.cpp:1: includes ../counting/tform2.h"},
        CasCouches{"Import",
                   {{"book/page.cpp", "#import \"../teacher/tform4.h\"\n"}},
                   "book/page.cpp:1: includes ../teacher/tform4.h"},
        // A file named through a macro cannot be followed by reading the
        // text: refused whatever it names.
        CasCouches{"ParUneMacro",
                   {{"book/page.cpp", "#define H \"../counting/tform2.h\"\n#include H\n"}},
                   "book/page.cpp:2: includes through a macro (H)"},
        CasCouches{"ParUneMacroAParametre",
                   {{"book/page.cpp", "#define CHEMIN(x) #x\n# include CHEMIN(../counting/tform2.h) // the window\n"}},
                   "book/page.cpp:2: includes through a macro (CHEMIN(../counting/tform2.h))"},
        CasCouches{"ParUneMacroVersLaMemeCouche",
                   {{"book/page.cpp", "#define H \"livre.h\"\n#include H\n"}},
                   "book/page.cpp:2: includes through a macro (H)"},
        CasCouches{"EntreDeuxCouchesVoisines",
                   {{"counting/fenetre.cpp", "#include \"../teacher/tform4.h\"\n"}},
                   "counting/fenetre.cpp:1: includes ../teacher/tform4.h"},
        CasCouches{"VersLaMemeCoucheEtEnDessousPermis",
                   {{"counting/fenetre.cpp",
                     "#include \"tform2.h\"\n#include \"../book/livre.h\"\n"
                     "#include \"zones/regle.h\"\n#include <platform/outil.h>\n"
                     "#include <QWidget>\n#include \"@/zones/regle.h\"\n"},
                    {"book/tables.inc", "#include \"livre.h\"\n#include \"../zones/regle.h\"\n"}},
                   nullptr,
                   {{"ABC/moc_page.cpp", "#include \"@/book/livre.h\"\n#include \"@/platform/outil.h\"\n"}}},
        // Comments and strings are no directives; a directive written with
        // comments or over two lines that reaches the own layer passes.
        CasCouches{"CommentairesEtChainesPermis",
                   {{"book/page.cpp",
                     "// #include \"../counting/tform2.h\"\n"
                     "/*\n#include \"../teacher/tform4.h\"\n*/\n"
                     "#include \"livre.h\" /* the book */\n"
                     "const char* c = R\"(\n#include \"../counting/tform2.h\"\n)\";\n"
                     "#include \\\n  \"../zones/regle.h\"\n"
                     "# /**/ include <platform/outil.h> // the tools\n"
                     "#define H 1\n#if H\n#endif\n"}},
                   nullptr}),
    [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
