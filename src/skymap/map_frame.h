// The view of one redraw: the coordinate system, its view angles, the scale,
// the centre and the picture size, the moment and the observer.  Taken from
// the program-wide state once per redraw, so that the drawing routines work
// on plain values.
#pragma once

#include "theories/service/star_place.h"

struct TMapFrame {
  int system = 1;                   // 0 heliocentric ecliptic, 1 equatorial, 2 horizontal
  double a = 0, b = 0, c = 0;       // view angles of the system, degrees
  double zoom = 3;                  // the scale "Масштаб"
  double s = 0;                     // sphere radius (systems 1, 2) or pixels per au (system 0)
  int cx = 0, cy = 0;               // projection centre in the picture, pixels
  int w = 0, h = 0;                 // size of the map image, pixels
  bool refraction = false;          // apparent altitudes in system 2
  double jd = 2451545.0;            // the moment shown, Julian day (UT)
  double lat = 0, lon = 0;          // observer, radians (east positive)
  // The places carry nutation (true equinox of date): the horizon is turned
  // by the apparent sidereal time, else by the mean one.
  bool trueEquinox = false;
  // The catalogue's J2000.0 places -> the places of the moment, with the
  // corrections the bodies get (the main window's options, ET of the moment).
  TStarPlaceTransform stars{{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {}};
};

// The view key of a layer: A * 10 000 000 + B * 10 000 + C.
inline double ViewKey(const TMapFrame& f) { return f.a * 10000000.0 + f.b * 10000.0 + f.c; }

// What the projections of a layer's points in a frame depend on: the view,
// and on the horizontal map the moment and the observer; `places` counts the
// changes of the layer's own points (a new list, points carried anew).  A
// layer keeps its projections for the next frame of the same key.
struct TMapProjectionKey {
  int system = -1, w = 0, h = 0;
  double a = 0, b = 0, c = 0, s = 0, jd = 0, lat = 0, lon = 0;
  bool refraction = false, trueEquinox = false;
  unsigned places = 0;
  bool operator==(const TMapProjectionKey&) const = default;
};

inline TMapProjectionKey MapProjectionKey(const TMapFrame& f, unsigned places) {
  TMapProjectionKey key{f.system, f.w, f.h, f.a, f.b, f.c, f.s, 0, 0, 0, false, false, places};
  if (f.system == 2) {
    key.jd = f.jd;
    key.lat = f.lat;
    key.lon = f.lon;
    key.refraction = f.refraction;
    key.trueEquinox = f.trueEquinox;
  }
  return key;
}

// The frame of the current program-wide state for a map image of w x h.
TMapFrame MapFrameFromState(int w, int h);
