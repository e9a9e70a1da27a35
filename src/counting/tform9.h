// The all-chicks counting window: how many chicks the chick page shows in
// all. Its one picture is the page's chick nest; the first time a sticker
// lands on it, the window counts it aloud. It also holds the number speaker
// of the whole program.
#pragma once

#include "fenetrecomptage.h"

#include <cstdint>

class TForm9 : public TFenetreComptage {
public:
    TForm9();

    // Says the number word of n for 0..16 and nothing else, through the
    // voice module's direnombre, which the book and the shared base call
    // themselves; it needs no window.
    static void direcomptine(std::uint32_t n);

    int nbgommettescomptees() const { return nbgommettescomptees_; }

protected:
    PageComptage page() const override;
    void extrasdepot(TObject* cible, int gommette) override;
    void extrasgomme() override;

private:
    int nbgommettescomptees_ = 0;
    std::array<bool, NB_GOMMETTES + 1> dejacomptee_{};
};

extern Ref<TForm9> Form9;
