// The egg counting window: how many eggs are left in the nest of the egg
// page. Four baskets of eggs, one of which holds the right number; once a
// sticker goes into a basket, only that basket takes stickers, and each
// sticker dropped there is pinned while its look-alike partner goes to the
// frame around the nest picture.
#pragma once

#include "fenetrecomptage.h"

class TForm2 : public TFenetreComptage {
public:
    TForm2();

    // A basket that no longer takes stickers.
    void NoImageOndragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);

    // Sticker k (1..42) is pinned in a basket.
    bool epinglee(int k) const { return epinglees_[static_cast<std::size_t>(k)]; }

protected:
    PageComptage page() const override;
    bool accepte(TObject* cible, TObject* source) const override;
    void extrasdepot(TObject* cible, int gommette) override;
    void extrasgomme() override;
    void extrasfermeture() override;

private:
    int numeropanier(const QObject* controle) const;  // 1..4, or 0
    void ouvrepaniers();
    std::array<bool, NB_GOMMETTES + 1> epinglees_{};
};

extern Ref<TForm2> Form2;
