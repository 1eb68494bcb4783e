// Who made the program, as the about box, its QR code and the maker's
// window show it.  Neutral texts of the project's own.
#pragma once

#include <QString>

inline QString MakerEmail1() { return QStringLiteral("author@nocturnia.example.org"); }
inline QString MakerEmail2() { return QStringLiteral("support@nocturnia.example.org"); }
inline QString MakerSite() { return QStringLiteral("https://nocturnia.example.org"); }
// Two lines.
inline QString MakerCredit() { return QStringLiteral("Команда разработчиков\r\nпрограммы Nocturnia"); }
inline QString MakerName() { return QStringLiteral("Разработчики Nocturnia"); }

// The dates the about box shows.
inline QString ProgramCreated() { return QStringLiteral("01.10.2016"); }
inline QString ProgramChanged() { return QStringLiteral("02.08.2023"); }
