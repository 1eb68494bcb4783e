// The eighteen pictures of the start-up window, drawn by the program itself:
// every picture is painted from a fixed seed, so it is the same on every run
// and every machine.
#pragma once

#include <QImage>
#include <QSize>

constexpr int SplashPictureCount = 18;
constexpr QSize SplashPictureSize(480, 320);

// Picture k, 1..18 (other numbers are taken modulo 18), SplashPictureSize.
//  1 night sky over a fir forest     10 spiral galaxy
//  2 the Milky Way over mountains    11 emission nebula
//  3 Saturn and its rings            12 the Earth rising over the Moon
//  4 the phases of the Moon          13 aurora
//  5 a comet at dusk                 14 total lunar eclipse sequence
//  6 total solar eclipse             15 star trails around the pole
//  7 Orion and the Pleiades          16 meteor shower
//  8 the setting Moon at dawn        17 observatory under the stars
//  9 orbits of the solar system      18 Jupiter and its four great moons
// dpr: drawn at that device pixel ratio (SplashPictureSize * dpr pixels, the
// ratio set on the image), sharp on a high-density screen.
QImage DrawSplashPicture(int k, qreal dpr = 1);
