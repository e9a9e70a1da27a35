// A window of the toolkit, shown offscreen, on which a test builds controls.
#pragma once

#include "soutien/banc.h"

#include "platform/application.h"
#include "platform/formes.h"

#include <gtest/gtest.h>
#include <QStringList>

class Fenetre : public ::testing::Test {
protected:
    void SetUp() override {
        fenetre = new TForm();
        fenetre->SetClientSize(300, 200);
        fenetre->Show();
        Banc::Pomper();
    }
    void TearDown() override {
        delete fenetre;
        Banc::Pomper();
    }

    template <class T>
    T* Creer(int gauche, int haut, int largeur, int hauteur, QWidget* parent = nullptr) {
        auto* c = new T(fenetre);
        c->SetParent(parent ? parent : fenetre);
        c->SetBounds(gauche, haut, largeur, hauteur);
        return c;
    }

    // A control that notes its clicks under a name.
    template <class T>
    T* Noter(T* c, const QString& nom) {
        c->OnClick = [this, nom](TObject*) { clics << nom; };
        return c;
    }

    Banc banc;
    TForm* fenetre = nullptr;
    QStringList clics;
};
