// Windows-1251, the code page of the program's list files and of its case
// folding.  Qt 6 has no built-in codec for it, and the files must stay
// byte-compatible with the ones earlier versions wrote.
#pragma once

#include <QByteArray>
#include <QString>

// Every byte has a character (0x98, unassigned, maps to U+0098 so that any
// file survives a load and a save unchanged).
QString DecodeCp1251(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray EncodeCp1251(const QString& text);
// The code-page byte of one character, or '?' when it has none.
unsigned char Cp1251Byte(QChar c);
QChar Cp1251Char(unsigned char byte);
