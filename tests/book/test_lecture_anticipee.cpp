// Reading ahead: while a page is shown, the pictures of the pages one turn
// away are decoded on the worker, so that a first turn decodes nothing
// itself: the list of a page's pictures is that of its builders.
#include "soutien/livre.h"

#include "platform/images.h"
#include "platform/polices.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

class LectureAnticipee : public ::testing::TestWithParam<int> {
protected:
    Banc banc;
};

// Forward from the cover to the farewell page, then back to the cover, for
// every page selection; the child looks at each page long enough.
TEST_P(LectureAnticipee, UnPremierTourNeDecodeRienLuiMeme) {
    banc.DemarrerLivre();
    etatlivre.livrechoisi = GetParam();
    auto tourner = [](bool avant) {
        AttendreLectureDAvance();
        const int page = etatlivre.numpage;
        const long long decodees = ImagesDecodees();
        avant ? TournerAvant() : TournerArriere();
        EXPECT_NE(etatlivre.numpage, page);
        EXPECT_EQ(ImagesDecodees(), decodees) << "from page " << page << " to page " << etatlivre.numpage;
    };
    while (etatlivre.numpage < 24 && !HasFailure()) tourner(true);
    while (etatlivre.numpage > 0 && !HasFailure()) tourner(false);
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Selections, LectureAnticipee, ::testing::Range(0, 7));

// The labels shown, with their fonts.
std::vector<TLabel*> Labels() {
    std::vector<TLabel*> labels;
    for (QWidget* enfant : Form1->findChildren<QWidget*>()) {
        auto* label = dynamic_cast<TLabel*>(enfant);
        if (label && label->isVisible() && !label->Caption().trimmed().isEmpty()) labels.push_back(label);
    }
    return labels;
}

// The texts written while the cover is shown, with those the cover itself
// writes, hold every character that a label of a page writes, in the
// label's own font: a page that writes another text, or in another font,
// loads its font as it first shows.
TEST(TextesDesPages, ChaqueLabelDUnePageEstPrepare) {
    Banc banc;
    banc.DemarrerLivre();
    std::vector<TexteAPreparer> prepares = textesdespages();
    for (TLabel* label : Labels()) prepares.push_back({label->Font().VersQFont(), label->Caption()});
    auto verifier = [&] {
        for (TLabel* label : Labels()) {
            const QFont police = label->Font().VersQFont();
            QString ecrits;
            for (const TexteAPreparer& t : prepares)
                if (t.police == police) ecrits += t.texte;
            for (const QChar c : label->Caption())
                EXPECT_TRUE(c.isSpace() || ecrits.contains(c))
                    << "page " << etatlivre.numpage << ": '" << label->Caption().toStdString() << "' in "
                    << police.toString().toStdString();
        }
    };
    for (int selection = 0; selection < 7 && !HasFailure(); ++selection) {
        etatlivre.livrechoisi = selection;
        while (etatlivre.numpage < 24 && !HasFailure()) {
            TournerAvant();
            if (etatlivre.numpage > 0) verifier();
        }
        while (etatlivre.numpage > 0 && !HasFailure()) TournerArriere();
    }
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// Written once the event loop runs, one at each of its turns.
TEST(TextesDesPages, SontEcritsUnParTourDeLaBoucle) {
    Banc banc;
    const long long avant = TextesPrepares();
    Application->CreateForm(Form1);
    Form1->Show();
    EXPECT_EQ(TextesPrepares(), avant);
    const auto n = static_cast<long long>(textesdespages().size());
    for (int tour = 0; tour < 4 * n && TextesPrepares() - avant < n; ++tour) {
        const long long ecrits = TextesPrepares();
        QCoreApplication::processEvents();
        EXPECT_LE(TextesPrepares() - ecrits, 1);
    }
    EXPECT_EQ(TextesPrepares() - avant, n);
}

// The program asks for its first screen's pictures before its window
// exists: the strip and the cover are then built from them, and only the
// help button's small glyph is decoded on the interface thread.
TEST(LectureAnticipeeDemarrage, LePremierEcranEstLuAvantLaFenetre) {
    Banc banc;
    OublierImages();
    LireDAvance(imagesdudemarrage());
    AttendreLectureDAvance();
    const long long decodees = ImagesDecodees();
    banc.DemarrerLivre();
    EXPECT_EQ(ImagesDecodees(), decodees + 1);
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// A nest with a hole saved into it is read ahead as the page will show it:
// its saved copy, read again after the hole was saved.
TEST(LectureAnticipeeNids, UnNidSauveEstLuDAvanceTelQuIlEstSauve) {
    Banc banc;
    banc.DemarrerLivre();
    etatlivre.livrechoisi = 0;
    etatlivre.varianteoeufs = 0;
    ASSERT_TRUE(AllerA(2));
    Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, 257, 55);  // egg 9 hatches: its hole goes into the saved nest
    ASSERT_EQ(etatlivre.oeufeclos[9], 1);
    const QImage sauve = ChargerImage(banc.Nids() + QStringLiteral("/oeufs%1.jpg").arg(etatlivre.numnidoeufs));
    TournerAvant();
    AttendreLectureDAvance();
    const long long decodees = ImagesDecodees();
    TournerArriere();
    EXPECT_EQ(ImagesDecodees(), decodees);
    ASSERT_TRUE(Form1->oeufs.nidoeufs);
    EXPECT_EQ(Form1->oeufs.nidoeufs->Picture()->Graphic().convertToFormat(QImage::Format_RGB32),
              sauve.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
