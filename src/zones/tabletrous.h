// The hole table: for each egg, the hole picture / bitmap that replaces it,
// where the hole picture shows on the book window and where the hole bitmap
// is drawn into the nest picture.
#pragma once

struct TrouOeuf {
    int k;       // hole number: images\trou<k>.png and images\trou<k>.bmp
    int x, y;    // hole picture: Left x, Top y - 20 in the book window
    int dx, dy;  // top left corner of the hole bitmap in the nest picture
};

// Indexed by egg number 1..12 (entry 0 unused).
inline constexpr TrouOeuf tabletrous[13] = {
    {0, 0, 0, 0, 0},         {12, 87, 275, 71, 30},  {8, 115, 305, 94, 66},   {1, 60, 325, 44, 83},
    {2, 80, 365, 56, 143},   {9, 170, 275, 150, 30}, {6, 200, 300, 182, 62},  {7, 180, 325, 164, 94},
    {5, 200, 395, 172, 143}, {4, 260, 275, 244, 34}, {10, 260, 325, 234, 80}, {11, 250, 365, 230, 130},
    {3, 300, 425, 272, 180},
};

// Size of a hole picture, and where the nest picture lies on the book window.
inline constexpr int LARGEUR_TROU = 50;
inline constexpr int HAUTEUR_TROU = 70;
inline constexpr int GAUCHE_NID = 18;
inline constexpr int HAUT_NID = 218;
