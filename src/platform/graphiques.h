// Graphic controls: drawn on their parent's surface, they stack among
// themselves in creation order, later on top, and always under the windowed
// controls of the same parent.
#pragma once

#include "controle.h"

// ---- Graphic controls -------------------------------------------------------
class TImage : public TControl {
public:
    explicit TImage(QWidget* AOwner);
    TPicture* Picture() { return &image_; }
    bool Stretch() const { return etire_; }
    void SetStretch(bool v);
    bool Proportional() const { return proportionnel_; }
    void SetProportional(bool v);
    void SetTransparent(bool v);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void Montre() override;

private:
    void Opacite();
    TPicture image_;
    QImage masque_;  // bitmap with its transparent colour cut out
    bool etire_ = false;
    bool proportionnel_ = false;
    bool transparent_ = false;
};

class TLabel : public TControl {
public:
    // TailleFixe: the label keeps the size it is given rather than sizing
    // itself to its caption (AutoSize false from the start).
    enum Taille { TailleAuto, TailleFixe };
    explicit TLabel(QWidget* AOwner, Taille taille = TailleAuto);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    bool AutoSize() const { return autoTaille_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return retour_; }
    void SetWordWrap(bool v);
    void SetTransparent(bool v);

protected:
    void paintEvent(QPaintEvent*) override;
    void PoliceChangee() override;

private:
    void Ajuster();
    QString titre_;
    bool autoTaille_ = true;
    bool retour_ = false;
    bool transparent_ = false;
};

class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    TPicture* Glyph() { return &glyphe_; }
    bool Flat() const { return plat_; }
    void SetFlat(bool v);
    void SetTransparent(bool v);

protected:
    void paintEvent(QPaintEvent*) override;
    bool DessineEtat() const override { return true; }

private:
    QImage glyphe_transparent_;
    TPicture glyphe_;
    QString titre_;
    bool plat_ = false;
    bool transparent_ = true;
};
