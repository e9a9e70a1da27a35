// Shared tools of the picture generator: palette, seeded randomness, the
// shapes every picture reuses (egg, chick, straw) and the file writers.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <stdexcept>

class QPainter;

namespace gen {

// ---- Palette ----------------------------------------------------------------
namespace couleurs {
inline const QColor papier{255, 248, 230};       // page of the open book
inline const QColor papierombre{236, 222, 192};  // fold and page-edge shadow
inline const QColor trancheclaire{250, 242, 222};
inline const QColor tranchefoncee{214, 196, 160};
inline const QColor couverture{112, 62, 140};  // cloth of the hard cover
inline const QColor couverturesombre{78, 40, 102};
inline const QColor couvertureclaire{150, 98, 178};
inline const QColor violet{110, 52, 140};
inline const QColor violetfonce{74, 32, 100};
inline const QColor lilas{233, 220, 246};
inline const QColor pailleclaire{244, 214, 138};
inline const QColor paille{222, 178, 92};
inline const QColor paillefoncee{176, 124, 54};
inline const QColor pailletrait{128, 84, 38};
inline const QColor coquille{255, 252, 242};
inline const QColor coquilleombre{232, 216, 190};
inline const QColor coquilletrait{178, 140, 104};
inline const QColor jaune{255, 214, 58};
inline const QColor jauneclair{255, 236, 130};
inline const QColor jauneombre{240, 176, 30};
inline const QColor orange{255, 146, 38};
inline const QColor orangefonce{214, 104, 20};
inline const QColor oeil{58, 40, 30};
inline const QColor joue{255, 160, 150};
inline const QColor ciel{196, 228, 250};
inline const QColor herbe{146, 206, 118};
inline const QColor herbefoncee{98, 164, 84};
}  // namespace couleurs

// ---- Failures ---------------------------------------------------------------
struct Echec : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---- Seeded randomness: the same seed always draws the same picture ---------
class Alea {
public:
    explicit Alea(std::uint64_t graine) : etat_(graine * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t suivant();
    double reel(double min, double max);  // uniform in [min, max)
    int entier(int min, int max);         // uniform in [min, max]

private:
    std::uint64_t etat_;
};

// ---- Shapes -------------------------------------------------------------------
// Egg outline centred at c: half length L along its axis, half width W across.
// angle in degrees: 0 has the narrow end up, positive turns clockwise.
QPainterPath cheminoeuf(QPointF c, double L, double W, double angle);

// Egg colouring: base colour, speckles and their colour.
struct StyleOeuf {
    QColor fond = couleurs::coquille;
    QColor ombre = couleurs::coquilleombre;
    QColor trait = couleurs::coquilletrait;
    int taches = 0;  // number of speckles
    QColor tache{196, 150, 110};
    std::uint64_t graine = 1;
};

// Draws a whole egg; every painted pixel lies within the outline of cheminoeuf.
void dessineoeuf(QPainter& p, QPointF c, double L, double W, double angle, const StyleOeuf& style);

// A round yellow chick seen from the front, body centred at c, body radius r.
struct StyleGrivon {
    QColor corps = couleurs::jaune;
    QColor clair = couleurs::jauneclair;
    QColor ombre = couleurs::jauneombre;
    bool ailesLevees = false;
    bool becOuvert = false;
    bool pattes = true;
    double regard = 0;  // horizontal shift of the pupils, in body radii
    bool dort = false;  // eyes closed
};
void dessinegrivon(QPainter& p, QPointF c, double r, const StyleGrivon& style = {});

// Straw: many short curved strokes spread over a region, deterministic.
void dessinepaille(QPainter& p, const QPainterPath& region, int brins, double longueur, std::uint64_t graine,
                   bool suitcontour = false, QPointF centre = {});

// A wicker basket with its handle behind, woven stakes and strands and a
// rolled rim, fitted to `cadre`; in the frame CADRE_PANIER it is drawn at
// the size of the question picture's basket.
inline const QRectF CADRE_PANIER(34, 68, 272, 308);
void dessinepanier(QPainter& p, const QRectF& cadre);

// Jagged broken rim of a shell between x0 and x1 around height y (local coords).
QPainterPath zigzag(double x0, double x1, double y, int dents, double hauteur);

// ---- Text -----------------------------------------------------------------------
// The handwriting family of the book and a rounded family for small print.
QString policemanuscrite();
QString policeronde();

// ---- Writers (throw Echec on failure) ---------------------------------------------
void enregistrepng(const QImage& image, const QString& chemin);
void enregistrejpeg(const QImage& image, const QString& chemin);
void enregistrebmp(const QImage& image, const QString& chemin);  // 24-bit

// A fresh transparent ARGB picture of the given size.
QImage imagevide(int largeur, int hauteur);

}  // namespace gen
