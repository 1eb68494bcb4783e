#include "dialogs/edit_mask.h"

#include <QStringList>

#include <algorithm>

namespace {

// Characters with a meaning in Qt's notation: used as literals they need a
// backslash.
bool IsQtMaskSpecial(QChar c) {
  return QStringLiteral("AaNnXx90DdHhBb#><!\\;").contains(c);
}

void AppendLiteral(QString& out, QChar c) {
  if (IsQtMaskSpecial(c)) out += QLatin1Char('\\');
  out += c;
}

}  // namespace

QString QtInputMask(const QString& editMask) {
  if (editMask.isEmpty()) return QString();

  // The mask proper ends at the first semicolon that is not a literal.
  int end = 0;
  while (end < editMask.size() && editMask[end] != QLatin1Char(';')) end += editMask[end] == QLatin1Char('\\') ? 2 : 1;
  end = std::min<int>(end, editMask.size());
  QChar blank = QLatin1Char('_');
  if (end < editMask.size()) {
    const QStringList fields = editMask.mid(end + 1).split(QLatin1Char(';'));
    if (fields.size() >= 2 && !fields[1].isEmpty()) blank = fields[1][0];
  }

  QString out;
  for (int i = 0; i < end; ++i) {
    const QChar c = editMask[i];
    switch (c.unicode()) {
      case '\\':
        if (i + 1 < end) AppendLiteral(out, editMask[++i]);
        break;
      case '!': break;  // Qt keeps the text as typed; blanks are dropped on reading
      case '<':
        if (i + 1 < end && editMask[i + 1] == QLatin1Char('>')) {
          out += QLatin1Char('!');
          ++i;
        } else {
          out += QLatin1Char('<');
        }
        break;
      case '>': out += QLatin1Char('>'); break;
      case '0': out += QLatin1Char('9'); break;
      case '9': out += QLatin1Char('0'); break;
      case '#': out += QLatin1Char('#'); break;
      case 'L': case 'l': case 'A': case 'a': out += c; break;
      case 'C': out += QLatin1Char('X'); break;
      case 'c': out += QLatin1Char('x'); break;
      case '_': out += QLatin1Char(' '); break;
      default: AppendLiteral(out, c); break;
    }
  }
  if (out.isEmpty()) return QString();
  if (blank == QLatin1Char(' ')) return out;
  return out + QLatin1Char(';') + blank;
}
