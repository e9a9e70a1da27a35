// Helpers of the counting-window tests: the book started offscreen, a window
// opened on a chosen page as the book's button opens it, and what a child
// does in it (type, click, drag).
#pragma once

#include "soutien/banc.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "counting/fenetrescouleur.h"
#include "counting/installation.h"
#include "counting/tform2.h"
#include "counting/tform9.h"
#include "platform/application.h"
#include "zones/couvees.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

// A new window of its kind, created into its form variable and shown without
// blocking (the egg window too: its modal showing is tested on its own), then
// activated, as the book's button leaves it.
template <class T>
T* Ouvrir(Ref<T>& variable) {
    Application->CreateForm(variable);
    T* f = variable.get();
    if (!f) return nullptr;
    f->Show();
    f->activateWindow();
    Banc::Pomper();
    return variable.get();
}

class Comptage : public ::testing::Test {
protected:
    void SetUp() override {
        banc.DemarrerLivre();
        ASSERT_TRUE(Form1);
        Form1->SetLeft(100);
        Form1->SetTop(50);
        banc.Vider();
    }
    void TearDown() override {
        for (QPointer<TForm>& f : ouvertes)
            if (f) delete f.data();
        Banc::Pomper();
    }

    // The book on chick page or egg page `page`, chick-nest variant v, egg
    // layout variant e, as the page turns leave it.
    static void Page(int page, int v = 1, int e = 3) {
        etatlivre.numpage = page;
        etatlivre.variantecouvee = v;
        etatlivre.varianteoeufs = e;
        if (page % 2 == 1 && page >= 3) etatlivre.numnidgrivons = numerocouvee(page, v);
        if (page % 2 == 0 && page >= 2) etatlivre.numnidoeufs = nidpage(page, e);
    }

    // A new window (::Ouvrir), deleted at the end of the test.
    template <class T>
    T* Ouvrir(Ref<T>& variable) {
        T* f = ::Ouvrir(variable);
        if (f) ouvertes.push_back(f);
        return f;
    }

    static void Taper(TForm* f, const QString& touches) { Banc::Taper(f, touches); }

    static void Ok(TFenetreComptage* f) { Banc::Cliquer(f, Centre(f->boutonreponse.get())); }

    // Sticker k of window f dropped at point `lache` of `cible`.
    static void Deposer(TFenetreComptage* f, int k, QWidget* cible, QPoint lache) {
        Banc::Glisser(f, Centre(f->gommettes[static_cast<std::size_t>(k)].get()), cible, lache);
    }
    static QPoint Place(const Ref<TImage>& c) { return c->geometry().topLeft(); }

    Banc banc;
    std::vector<QPointer<TForm>> ouvertes;
};
