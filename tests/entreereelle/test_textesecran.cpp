// The texts of the buttons and menus as the X server shows them: each is
// written stroke for stroke as Qt alone writes it in the same font, and a
// small text keeps its stems apart ("lli" of "Retorn al llibre", three
// strokes, not one grey block).
#include "attendre.h"
#include "xreel.h"

#include "soutien/banc.h"
#include "soutien/livre.h"

#include "book/tform1.h"
#include "platform/application.h"
#include "platform/graphiques.h"
#include "teacher/tform4.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// How much ink covers each pixel (0 to 255), cropped to the ink.
QImage Rogner(const QImage& encre) {
    QRect boite;
    for (int y = 0; y < encre.height(); ++y)
        for (int x = 0; x < encre.width(); ++x)
            if (qGray(encre.pixel(x, y)) > 0) boite |= QRect(x, y, 1, 1);
    return encre.copy(boite);
}

// The ink of a text in a box of a window, as the X server shows it: the text
// is shown black, then white, over the same background; the difference is
// its ink, whatever lies behind it.
QImage EncreALEcran(QWidget* fenetre, QRect boite, const std::function<void(const QColor&)>& colorer) {
    QImage vues[2];
    const QColor couleurs[2] = {Qt::black, Qt::white};
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Repeint(fenetre, [&] {
            colorer(couleurs[i]);
            fenetre->update();
        })) << "the window did not paint the text again";
        vues[i] = xreel::Pixels(fenetre).copy(boite);
    }
    QImage encre(boite.size(), QImage::Format_RGB32);
    for (int y = 0; y < encre.height(); ++y)
        for (int x = 0; x < encre.width(); ++x) {
            const int e = std::clamp(qGreen(vues[1].pixel(x, y)) - qGreen(vues[0].pixel(x, y)), 0, 255);
            encre.setPixel(x, y, qRgb(e, e, e));
        }
    return Rogner(encre);
}

// The ink of the same text written by Qt alone in the same font, black on
// white, from a point a fraction of a pixel to the right (a control that
// centres its text may start it there, and an antialiased font places its
// glyphs to the quarter of a pixel).
QImage EncreQt(const QFont& police, const QString& texte, qreal fraction) {
    const QFontMetrics fm(police);
    QImage image(fm.horizontalAdvance(texte) + 20, fm.height() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(QPointF(10 + fraction, 10 + fm.ascent()), texte);
    p.end();
    QImage encre(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int e = 255 - qGreen(image.pixel(x, y));
            encre.setPixel(x, y, qRgb(e, e, e));
        }
    return Rogner(encre);
}

// The ink's columns, each the most ink it holds.
std::vector<int> Colonnes(const QImage& encre) {
    std::vector<int> colonnes(static_cast<std::size_t>(encre.width()), 0);
    for (int y = 0; y < encre.height(); ++y)
        for (int x = 0; x < encre.width(); ++x)
            colonnes[static_cast<std::size_t>(x)] =
                std::max(colonnes[static_cast<std::size_t>(x)], qGray(encre.pixel(x, y)));
    return colonnes;
}

// The strokes of "lli" in a text's ink: runs of columns drawn dark (at
// least 3/4 ink somewhere), between the end of "Retorn al " and of "lli".
int TraitsDeLli(const QImage& encre, const QFont& police, const QString& texte) {
    const QFontMetrics fm(police);
    const int debut =
        fm.horizontalAdvance(texte.left(texte.indexOf(QLatin1String("lli")))) - fm.leftBearing(texte.at(0));
    const int fin = debut + fm.horizontalAdvance(QStringLiteral("lli"));
    const std::vector<int> colonnes = Colonnes(encre);
    int traits = 0;
    bool dedans = false;
    for (int x = std::max(0, debut); x < std::min(fin, static_cast<int>(colonnes.size())); ++x) {
        const bool fonce = colonnes[static_cast<std::size_t>(x)] >= 192;
        if (fonce && !dedans) ++traits;
        dedans = fonce;
    }
    return traits;
}

struct Ecart {
    int pixels = 0;  // pixels whose ink differs by more than a rounding
    QString raison;
};

Ecart Comparer(const QImage& ecran, const QImage& qt) {
    if (ecran.size() != qt.size())
        return {-1, QStringLiteral("ink %1x%2 on the screen, %3x%4 by Qt alone")
                        .arg(ecran.width())
                        .arg(ecran.height())
                        .arg(qt.width())
                        .arg(qt.height())};
    Ecart e;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            if (std::abs(qGray(ecran.pixel(x, y)) - qGray(qt.pixel(x, y))) > 8) ++e.pixels;
    return e;
}

struct TexteVu {
    std::string ou;
    QString texte;
    QFont police;
    QImage encre;
};

class TextesALEcran : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !xreel::Ouvrir())
            GTEST_SKIP() << "no X display with XTEST";
        banc.DemarrerLivre();
        ASSERT_TRUE(Form1);
        Form1->activateWindow();
        ASSERT_TRUE(Attendre([] { return Form1->windowHandle()->isExposed() && Form1->isActiveWindow(); }))
            << "the book's window never showed with the keyboard focus";
    }
    void TearDown() override {
        if (enseignant) delete enseignant.data();
        Banc::Pomper();
    }

    // A speed button of the book window, its text black then white.
    TexteVu Bouton(const char* ou, TSpeedButton* b) {
        const TColor avant = b->Font().Color();
        const QRect boite(b->mapTo(Form1.get(), QPoint(0, 0)), b->size());
        QImage encre = EncreALEcran(Form1.get(), boite, [b](const QColor& c) {
            b->Font().SetColor(c == Qt::black ? clBlack : clWhite);
            b->update();
        });
        b->Font().SetColor(avant);
        return {ou, b->Caption(), b->Font().VersQFont(), encre};
    }

    Banc banc;
    QPointer<TForm4> enseignant;
};

TEST_F(TextesALEcran, ChaqueBoutonIMenuEscriuElSeuTextComQtSol) {
    std::vector<TexteVu> vus;
    vus.push_back(Bouton("Ajuda nens", Form1->entete.boutonaide.get()));
    vus.push_back(Bouton("Menú docent", Form1->entete.boutonenseignant.get()));
    vus.push_back(Bouton("A propos", Form1->entete.boutonapropos.get()));

    xreel::Cliquer(Form1.get(), QPoint(742, 14));  // "A propos"
    ASSERT_TRUE(Attendre([] { return bool(Form1->apropos.boutonretour); }));
    ASSERT_TRUE(ToutAffiche(Form1.get()));
    ASSERT_TRUE(Form1->apropos.boutonretour);
    vus.push_back(Bouton("Retorn al llibre (A propos)", Form1->apropos.boutonretour.get()));

    xreel::Cliquer(Form1.get(), QPoint(632, 14));  // "Menú docent"
    ASSERT_TRUE(Attendre([] { return Expose(Form4.get()); })) << "the teacher window did not show";
    ASSERT_TRUE(ToutAffiche(Form4.get()));
    enseignant = Form4.get();
    ASSERT_TRUE(enseignant);
    auto* barre = enseignant->findChild<QMenuBar*>();
    ASSERT_TRUE(barre);
    const QPoint coin = barre->mapTo(enseignant.data(), QPoint(0, 0));
    for (QAction* action : barre->actions()) {
        const QString texte = action->text();
        QImage encre =
            EncreALEcran(enseignant.data(), barre->actionGeometry(action).translated(coin), [barre](const QColor& c) {
                QPalette palette = barre->palette();
                palette.setColor(QPalette::WindowText, c);
                palette.setColor(QPalette::ButtonText, c);
                barre->setPalette(palette);
            });
        vus.push_back({"menu " + texte.toStdString(), texte, action->font(), encre});
    }

    ASSERT_EQ(vus.size(), 4u + 4u);
    for (const TexteVu& vu : vus) {
        Ecart e = Comparer(vu.encre, EncreQt(vu.police, vu.texte, 0));
        for (int k = 1; k < 64 && e.pixels != 0; ++k) {
            const Ecart autre = Comparer(vu.encre, EncreQt(vu.police, vu.texte, k / 64.0));
            if (autre.pixels == 0 || (autre.pixels > 0 && (e.pixels < 0 || autre.pixels < e.pixels))) e = autre;
        }
        EXPECT_EQ(e.pixels, 0) << vu.ou << ": " << e.raison.toStdString();
        if (vu.texte.contains(QLatin1String("llibre"))) {
            EXPECT_EQ(TraitsDeLli(vu.encre, vu.police, vu.texte), 3) << vu.ou << ": the strokes of \"lli\" merge";
        }
    }
}

}  // namespace
