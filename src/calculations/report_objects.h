// The objects a report can be asked about: the bodies of the body table and
// the named stars of the star catalogue, with the lists the report dialogs
// offer and the lookup of a chosen name.
#pragma once

#include <QString>
#include <QStringList>

#include "core/bodies.h"

// A chosen object.  For a star (Body = obStar) its catalogue position.
struct TReportObject {
  TBody Body = obSun;
  double StarRA = 0;   // radians, the catalogue's equinox
  double StarDec = 0;  // radians
  QString DisplayName;  // the body's name, or "звезда \"<name>\""
};

// Names of the stars of the catalogue lines whose name field (field 7) is not
// empty, in catalogue order.
QStringList NamedStars(const QStringList& starLines);

// The rise and set report's choice: the Sun, the three twilights, the Moon,
// the planets without the Earth, then the named stars.
QStringList RiseSetObjectNames(const QStringList& starLines);

// The coordinate report's choice: Sun, Moon, Mercury, Venus, Earth, Mars ..
// Pluto, then the named stars.
QStringList CoordinateObjectNames(const QStringList& starLines);

// A body name of the body table (twilights included) gives that body; else
// the first catalogue star whose name field equals the name.  False when
// neither matches.
bool ResolveReportObject(const QString& name, const QStringList& starLines, TReportObject& object);
