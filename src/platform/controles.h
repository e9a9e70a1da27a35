// The controls of the window toolkit, built on Qt widgets: one header for all
// of them.
//
// Graphic controls (TImage, TLabel, TSpeedButton) stack among themselves in
// creation order, later on top; windowed controls (TFrame, TPanel, TBitBtn,
// TButton, TMaskEdit, TMemo, TRadioGroup) always lie above every graphic control of the same parent. A click goes to
// the uppermost visible control under the mouse, transparent pixels included;
// a mouse-up goes to the control that had the mouse-down, in its coordinates.
#pragma once

#include "controle.h"
#include "fenetrees.h"
#include "graphiques.h"
#include "listes.h"
#include "menus.h"
#include "saisies.h"
