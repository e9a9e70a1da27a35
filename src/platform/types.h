// Basic types of the window toolkit: colours, cursors, mouse buttons, events.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

using TObject = QObject;

// Colours are 0x00BBGGRR values, as the toolkit writes them; the system
// colours are negative and map to fixed values of a classic desktop theme.
using TColor = std::int32_t;
// Colours hold red in the low byte, green in the next and blue in the third: clRed 0x0000FF
// becomes QColor(0xFF, 0, 0) through VersQColor, and clNavy 0x800000 becomes blue 0x80.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// The smallest int32 is written as a negated value minus one so that the whole expression stays a
// signed int. Each system colour is an offset from it, and VersQColor subtracts it again to pick
// its case. For example, clBtnFace - clScrollBar is 15, which gives button face D4D0C8.
inline constexpr TColor clScrollBar = -0x7FFFFFFF - 1;  // system colour 0
inline constexpr TColor clBtnFace = clScrollBar + 15;
inline constexpr TColor clWindow = clScrollBar + 5;
inline constexpr TColor clWindowText = clScrollBar + 8;
inline constexpr TColor clBtnShadow = clScrollBar + 16;
inline constexpr TColor clBtnText = clScrollBar + 18;
inline constexpr TColor clBtnHighlight = clScrollBar + 20;

// A negative colour picks a fixed theme value, and any offset without its own case falls back to
// the button face grey. A colour of zero or more is unpacked byte by byte with the top byte
// ignored, so 0x00FFFF gives (0xFF, 0xFF, 0).
QColor VersQColor(TColor couleur);

enum TCursor { crDefault, crHandPoint, crDrag, crNoDrop, crArrow, crHelp };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The flags are single bits that are ORed into a TShiftState. Ctrl with the left button held is 4
// | 8 = 12.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
// These numbers are fixed, so a modal result can be compared as an integer.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
