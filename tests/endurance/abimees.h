// Helpers of the tests of damaged files: the four kinds of damage, a file of
// the data folder damaged for one test, the book started for it, and the
// checks every such test makes (one French error naming the file, the book
// turning on after).
#pragma once

#include "nid.h"

#include "soutien/abimage.h"

#include "counting/fenetrecomptage.h"
#include "counting/installation.h"
#include "platform/application.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QPointer>

#include <ostream>
#include <string>
#include <vector>

// A picture damaged one way, for a table of cases.
struct CasImage {
    std::string role;
    const char* chemin;  // in the data folder
    Abimage abimage;
};
inline void PrintTo(const CasImage& c, std::ostream* os) {
    *os << c.chemin << ' ' << NomAbimage(c.abimage);
}
inline std::string NomCas(const CasImage& c) {
    return c.role + NomAbimage(c.abimage);
}

// Each file damaged every way.
inline std::vector<CasImage> ChaqueAbimage(const std::vector<CasImage>& fichiers) {
    std::vector<CasImage> cas;
    for (CasImage f : fichiers)
        for (Abimage a : ABIMAGES) {
            f.abimage = a;
            cas.push_back(f);
        }
    return cas;
}

// Damages the file at `chemin`. Returns what it held.
inline QByteArray AbimerFichier(const QString& chemin, Abimage a) {
    QByteArray original;
    {
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        original = f.readAll();
    }
    QFile::remove(chemin);
    if (a != Abimage::Absent) {
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Octets(a, original));
    }
    return original;
}

// Damages file `relatif` of the bench's data folder; its folder becomes one
// of the bench's own, of links to the build's files, so the build is never
// touched. Returns what the file held.
inline QByteArray Abimer(Banc& banc, const QString& relatif, Abimage a) {
    const QString dossier = banc.Dossier() + QLatin1Char('/') + relatif.section(QLatin1Char('/'), 0, 0);
    Banc::DossierPropre(dossier);
    return AbimerFichier(banc.Dossier() + QLatin1Char('/') + relatif, a);
}

// One French error naming the file (of the data folder, or compiled into the
// program), and no other.
inline void UneErreurSur(const Banc& banc, const QString& relatif) {
    const QString chemin =
        relatif.startsWith(QLatin1String(":/")) ? relatif : banc.Dossier() + QLatin1Char('/') + relatif;
    ASSERT_EQ(banc.erreurs.size(), 1) << banc.erreurs.join('\n').toStdString();
    const QString e = banc.erreurs[0];
    EXPECT_TRUE(e.startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"") + chemin) ||
                e.startsWith(QStringLiteral("Le fichier \"") + chemin))
        << e.toStdString();
}

class FenetresAbimees : public ::testing::Test {
protected:
    void TearDown() override {
        QList<QPointer<QWidget>> ouvertes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TForm4*>(w) || dynamic_cast<TFenetreComptage*>(w) || dynamic_cast<TForm8*>(w))
                ouvertes << w;
        for (const QPointer<QWidget>& w : ouvertes) delete w.data();
        Banc::Pomper();
    }

    QByteArray Abimer(const QString& relatif, Abimage a) { return ::Abimer(banc, relatif, a); }

    // The book started on its first egg page (or left on its cover), the
    // upper windows installed; chick-nest variant 1.
    void Demarrer(bool premierePage = true) {
        banc.DemarrerLivre();
        if (premierePage) installecomptage();
        installeenseignant();
        etatlivre.livrechoisi = 0;
        etatlivre.varianteoeufs = 0;
        etatlivre.variantecouvee = 1;
        if (premierePage) {
            ASSERT_TRUE(AllerA(2));
        }
        banc.Vider();
    }

    // The book still turns its pages, with their numbers.
    void LeLivreContinue() {
        ASSERT_TRUE(AllerA(4));
        EXPECT_TRUE(Form1->oeufs.nidoeufs && Form1->numeros.numpagedroite);
        ASSERT_TRUE(AllerA(5));
        EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    }

    void UneErreurSur(const QString& relatif) { ::UneErreurSur(banc, relatif); }

    Banc banc;
};
