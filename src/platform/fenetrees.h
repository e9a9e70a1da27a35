// Windowed controls: they always lie above every graphic control of the same
// parent.
#pragma once

#include "controle.h"

// ---- Windowed controls --------------------------------------------------------
class TWinControl : public TControl {
public:
    explicit TWinControl(QWidget* AOwner);
    bool Fenetree() const override { return true; }
};

class TFrame : public TWinControl {
public:
    explicit TFrame(QWidget* AOwner);
    bool HorzScrollBarVisible = true;
    bool VertScrollBarVisible = true;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TPanel : public TWinControl {
public:
    explicit TPanel(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    TBevelCut BevelInner = bvNone;
    TBevelCut BevelOuter = bvRaised;
    TBorderStyle BorderStyle = bsNone;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString titre_;
};

class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    TPicture* Glyph() { return &glyphe_; }
    int Margin = -1;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TPicture glyphe_;
    QString titre_;
};
