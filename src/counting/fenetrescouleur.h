// The colour counting windows: how many yellow (TForm5), blue (TForm6) or red
// (TForm7) chicks the chick page shows. The three run the same steps; their
// colour sets the parameters, the right answers and the six baskets.
#pragma once

#include "fenetrecomptage.h"

#include "zones/couvees.h"

class TFenetreCouleur : public TFenetreComptage {
public:
    Couleur couleur() const { return couleur_; }

protected:
    explicit TFenetreCouleur(Couleur couleur);
    PageComptage page() const override;

private:
    Couleur couleur_;
};

class TForm5 : public TFenetreCouleur {
public:
    TForm5() : TFenetreCouleur(Couleur::Jaune) {}
};

class TForm6 : public TFenetreCouleur {
public:
    TForm6() : TFenetreCouleur(Couleur::Bleu) {}
};

class TForm7 : public TFenetreCouleur {
public:
    TForm7() : TFenetreCouleur(Couleur::Rouge) {}
};

extern Ref<TForm5> Form5;
extern Ref<TForm6> Form6;
extern Ref<TForm7> Form7;
