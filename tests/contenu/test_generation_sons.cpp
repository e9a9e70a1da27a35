// Speaking the voice cues at build time (assets/sons/generer-sons.sh): a build
// speaks the cues whose text changed, and only those. Festival is stood in for
// by a small text2wave that notes each text it is given.
#include "sources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Called as the script calls Festival: text2wave -eval (voice) TEXT -o WAV.
constexpr char faussefestival[] = R"(#!/bin/sh
cat "$3" >> "$JOURNAL"
printf 'RIFFxxxxWAVEfmt ' > "$5"
head -c 64 /dev/zero >> "$5"
)";

class GenerationSons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(QDir().mkpath(dossier.filePath("outils")));
        QFile festival(dossier.filePath("outils/text2wave"));
        ASSERT_TRUE(festival.open(QIODevice::WriteOnly));
        festival.write(faussefestival);
        festival.close();
        festival.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Replaces the whole file; QFile does not create parent directories, so a file under sons/ can
    // only be written once a run has made that directory.
    void Ecrire(const QString& relatif, const QByteArray& contenu) {
        QFile f(dossier.filePath(relatif));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }

    // The texts spoken by one run of the script, in any order; the check that
    // the voice loads ("Hola.") left out.
    QStringList Generer() {
        QFile::remove(dossier.filePath("journal"));
        QProcess generation;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", dossier.filePath("outils") + ":" + env.value("PATH"));
        env.insert("JOURNAL", dossier.filePath("journal"));
        // Any temporary file the script makes through TMPDIR lands in the test directory and is
        // removed with it.
        env.insert("TMPDIR", dossier.path());
        generation.setProcessEnvironment(env);
        // Merged channels let the exit-code failure message show stdout and stderr together.
        generation.setProcessChannelMode(QProcess::MergedChannels);
        generation.start(sources(QStringLiteral("assets/sons/generer-sons.sh")),
                         {dossier.filePath("repliques.tsv"), dossier.filePath("sons")});
        EXPECT_TRUE(generation.waitForFinished(-1));
        EXPECT_EQ(generation.exitCode(), 0) << generation.readAll().toStdString();
        QFile journal(dossier.filePath("journal"));
        if (!journal.open(QIODevice::ReadOnly)) return {};
        QStringList dits = QString::fromLatin1(journal.readAll()).split('\n', Qt::SkipEmptyParts);
        dits.removeAll(QStringLiteral("Hola."));
        // The script's order of speaking is not fixed, so both sides are compared sorted; each
        // step's expected list is written in sorted order.
        dits.sort();
        return dits;
    }

    QTemporaryDir dossier;
};

// The steps share one directory and run in order, each judged against what the runs before it
// left.
TEST_F(GenerationSons, UneConstructionNeDitQueLesRepliquesDontLeTexteAChange) {
    struct Etape {
        const char* quoi;
        std::function<void()> changer;
        QStringList dits;
    };
    const QByteArray table = "# notes\nbonjour\tBon dia.\nbravo\tMolt be!\nclavier\tEscriu-ho.\n";
    // The note step expects "Molt be!" because the step before had changed bravo's text, and
    // rewriting the table brings the old text back.
    const std::vector<Etape> etapes = {
        {"the first build", [&] { Ecrire("repliques.tsv", table); }, {"Bon dia.", "Escriu-ho.", "Molt be!"}},
        {"nothing changed", [] {}, {}},
        {"the table written again, as it was", [&] { Ecrire("repliques.tsv", table); }, {}},
        {"one cue's text changed",
         [&] { Ecrire("repliques.tsv", QByteArray(table).replace("Molt be!", "Molt be, molt be!")); },
         {"Molt be, molt be!"}},
        {"a note added to the table", [&] { Ecrire("repliques.tsv", "# un altre\n" + table); }, {"Molt be!"}},
        {"one file cut short", [&] { Ecrire("sons/clavier.wav", "RIFF"); }, {"Escriu-ho."}},
        {"one file gone", [&] { QFile::remove(dossier.filePath("sons/bonjour.wav")); }, {"Bon dia."}},
        {"a cue added", [&] { Ecrire("repliques.tsv", table + "panier\tUn cistell.\n"); }, {"Un cistell."}},
    };
    for (const Etape& etape : etapes) {
        etape.changer();
        // Joining with " | " prints both lists readably when they differ.
        EXPECT_EQ(Generer().join(" | ").toStdString(), etape.dits.join(" | ").toStdString()) << "after " << etape.quoi;
    }
}

}  // namespace
