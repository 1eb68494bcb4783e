#include "calculators/formula_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QFont FormulaFont(int pixelSize) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize);
  f.setBold(pixelSize <= 13);
  return f;
}

struct TFormulaPainter::TNode {
  enum TKind { nkText, nkRow, nkFraction, nkRoot, nkBrackets, nkPower, nkIndex };
  TKind Kind = nkText;
  QString Text;  // text, power or index digits, root index ("3" or empty)
  std::vector<std::unique_ptr<TNode>> Items;
};

namespace {

using TNode = TFormulaPainter::TNode;
using TNodePtr = std::unique_ptr<TNode>;

TNodePtr TextNode(const QString& t) {
  auto n = std::make_unique<TNode>();
  n->Kind = TNode::nkText;
  n->Text = t;
  return n;
}

TNodePtr RowNode() {
  auto n = std::make_unique<TNode>();
  n->Kind = TNode::nkRow;
  return n;
}

// Index of the bracket closing the one at `open`, or -1.
qsizetype Closing(const QString& s, qsizetype open) {
  int depth = 0;
  for (qsizetype i = open; i < s.size(); ++i) {
    if (s[i] == u'(') ++depth;
    if (s[i] == u')' && --depth == 0) return i;
  }
  return -1;
}

// Splits at any of the separators found outside brackets; the separators
// are kept as the odd elements.
QStringList SplitOutside(const QString& s, const QStringList& separators) {
  QStringList parts;
  int depth = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == u'(') ++depth;
    if (s[i] == u')') --depth;
    if (depth != 0) continue;
    for (const QString& sep : separators) {
      if (s.mid(i, sep.size()) == sep) {
        parts << s.mid(start, i - start) << sep;
        i += sep.size() - 1;
        start = i + 1;
        break;
      }
    }
  }
  parts << s.mid(start);
  return parts;
}

QString StripEnclosing(QString s) {
  s = s.trimmed();
  if (s.startsWith(u'(') && Closing(s, 0) == s.size() - 1) return s.mid(1, s.size() - 2).trimmed();
  return s;
}

TNodePtr ParseSide(const QString& s);

// Text, brackets, roots, powers and indices in a row.
TNodePtr ParseAtoms(const QString& s) {
  TNodePtr row = RowNode();
  QString text;
  auto flush = [&] {
    if (!text.isEmpty()) row->Items.push_back(TextNode(text));
    text.clear();
  };
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if ((c == u'√' || c == u'∛') && i + 1 < s.size() && s[i + 1] == u'(') {
      const qsizetype close = Closing(s, i + 1);
      if (close > 0) {
        flush();
        auto root = std::make_unique<TNode>();
        root->Kind = TNode::nkRoot;
        root->Text = c == u'∛' ? QStringLiteral("3") : QString();
        root->Items.push_back(ParseSide(s.mid(i + 2, close - i - 2)));
        row->Items.push_back(std::move(root));
        i = close;
        continue;
      }
    }
    if (c == u'(') {
      const qsizetype close = Closing(s, i);
      if (close > 0) {
        flush();
        auto br = std::make_unique<TNode>();
        br->Kind = TNode::nkBrackets;
        br->Items.push_back(ParseSide(s.mid(i + 1, close - i - 1)));
        row->Items.push_back(std::move(br));
        i = close;
        continue;
      }
    }
    const int power = c == u'²' ? 2 : c == u'³' ? 3 : 0;
    const int index = c == u'₁' ? 1 : c == u'₂' ? 2 : 0;
    if (power != 0 || index != 0) {
      flush();
      auto script = std::make_unique<TNode>();
      script->Kind = power != 0 ? TNode::nkPower : TNode::nkIndex;
      script->Text = QString::number(power != 0 ? power : index);
      row->Items.push_back(std::move(script));
      continue;
    }
    text += c;
  }
  flush();
  return row;
}

// A term: a fraction when it holds " / " outside brackets.
TNodePtr ParseTerm(const QString& s) {
  const QStringList parts = SplitOutside(s, {QStringLiteral(" / ")});
  if (parts.size() < 3) return ParseAtoms(s);
  // Everything before the last bar is the numerator.
  QString numerator;
  for (qsizetype i = 0; i + 2 < parts.size(); ++i) numerator += parts[i];
  auto frac = std::make_unique<TNode>();
  frac->Kind = TNode::nkFraction;
  frac->Items.push_back(ParseSide(StripEnclosing(numerator)));
  frac->Items.push_back(ParseSide(StripEnclosing(parts.back())));
  return frac;
}

// A sum of terms.
TNodePtr ParseSide(const QString& s) {
  const QStringList parts = SplitOutside(
      s, {QStringLiteral(" + "), QStringLiteral(" – "), QStringLiteral(" - "), QStringLiteral(" ± "),
          QStringLiteral(" ∓ ")});
  if (parts.size() == 1) return ParseTerm(s);
  TNodePtr row = RowNode();
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i % 2 == 1)
      row->Items.push_back(TextNode(parts[i]));
    else if (!parts[i].isEmpty())
      row->Items.push_back(ParseTerm(parts[i]));
  }
  return row;
}

TNodePtr ParseLine(const QString& s) {
  TNodePtr row = RowNode();
  const QStringList formulas = SplitOutside(s, {QStringLiteral(",  "), QStringLiteral(";  ")});
  for (qsizetype i = 0; i < formulas.size(); ++i) {
    if (i % 2 == 1) {
      row->Items.push_back(TextNode(formulas[i]));
      continue;
    }
    const QStringList sides = SplitOutside(formulas[i], {QStringLiteral(" = ")});
    for (qsizetype j = 0; j < sides.size(); ++j)
      row->Items.push_back(j % 2 == 1 ? TextNode(sides[j]) : ParseSide(sides[j]));
  }
  return row;
}

// Layout and drawing in one walk: with a null painter only the extent is
// computed.
class TLayout {
 public:
  TLayout(const QFont& font, const QFont& small) : font_(font), small_(small), fm_(font), sm_(small) {}

  using TExtent = TFormulaPainter::TExtent;

  TExtent Walk(const TNode& n, QPainter* p, QPointF base) const {
    switch (n.Kind) {
      case TNode::nkText: {
        if (p != nullptr) {
          p->setFont(font_);
          p->drawText(base, n.Text);
        }
        return {fm_.horizontalAdvance(n.Text), fm_.ascent(), fm_.descent()};
      }
      case TNode::nkRow: {
        TExtent e;
        double x = base.x();
        for (const auto& item : n.Items) {
          const TExtent ie = Walk(*item, p, QPointF(x, base.y()));
          x += ie.Width;
          e.Width += ie.Width;
          e.Ascent = std::max(e.Ascent, ie.Ascent);
          e.Descent = std::max(e.Descent, ie.Descent);
        }
        if (n.Items.empty()) e = {0, fm_.ascent(), fm_.descent()};
        return e;
      }
      case TNode::nkPower:
      case TNode::nkIndex: {
        const bool up = n.Kind == TNode::nkPower;
        const int shift = up ? fm_.ascent() * 45 / 100 : -fm_.ascent() * 25 / 100;
        if (p != nullptr) {
          p->setFont(small_);
          p->drawText(QPointF(base.x(), base.y() - shift), n.Text);
        }
        const int w = sm_.horizontalAdvance(n.Text) + 1;
        return {w, std::max(fm_.ascent(), shift + sm_.ascent()), std::max(fm_.descent(), sm_.descent() - shift)};
      }
      case TNode::nkFraction: {
        const TExtent num = Walk(*n.Items[0], nullptr, base);
        const TExtent den = Walk(*n.Items[1], nullptr, base);
        const int w = std::max(num.Width, den.Width) + 6;
        const int axis = Axis();
        if (p != nullptr) {
          const double barY = base.y() - axis;
          Walk(*n.Items[0], p, QPointF(base.x() + (w - num.Width) / 2.0, barY - 2 - num.Descent));
          Walk(*n.Items[1], p, QPointF(base.x() + (w - den.Width) / 2.0, barY + 2 + den.Ascent));
          // The fraction bar: 2 pixels.
          p->fillRect(QRectF(base.x() + 1, barY - 1, w - 2, 2), p->pen().color());
        }
        return {w + 2, axis + 2 + num.Height(), std::max(fm_.descent(), den.Height() + 2 - axis)};
      }
      case TNode::nkRoot: {
        const TExtent in = Walk(*n.Items[0], nullptr, base);
        const int indexW = n.Text.isEmpty() ? 0 : sm_.horizontalAdvance(n.Text) - 2;
        const int sign = fm_.height() * 45 / 100 + std::max(0, indexW);
        const int top = in.Ascent + 3;
        if (p != nullptr) {
          const double x = base.x(), y = base.y();
          const double bottom = y + in.Descent;
          QPainterPath path;
          path.moveTo(x + indexW + 1, y - in.Ascent * 0.35);
          path.lineTo(x + indexW + 4, y - in.Ascent * 0.45);
          path.lineTo(x + indexW + sign * 0.55, bottom);
          path.lineTo(x + sign, y - top);
          path.lineTo(x + sign + in.Width + 3, y - top);
          QPen pen(p->pen().color(), 1.6);
          p->save();
          p->setPen(pen);
          p->setBrush(Qt::NoBrush);
          p->drawPath(path);
          p->restore();
          if (!n.Text.isEmpty()) {
            p->setFont(small_);
            p->drawText(QPointF(x, y - in.Ascent * 0.45 - 2), n.Text);
          }
          Walk(*n.Items[0], p, QPointF(x + sign + 2, y));
        }
        return {sign + in.Width + 5, top + 2, in.Descent + 1};
      }
      case TNode::nkBrackets: {
        const TExtent in = Walk(*n.Items[0], nullptr, base);
        const bool tall = in.Height() > fm_.height() + 4;
        const int bw = tall ? 7 : fm_.horizontalAdvance(u'(');
        if (p != nullptr) {
          if (tall) {
            // Brackets stretched over the content's height.
            const double top = base.y() - in.Ascent, h = in.Height();
            QPen pen(p->pen().color(), 1.5);
            p->save();
            p->setPen(pen);
            p->setBrush(Qt::NoBrush);
            p->drawArc(QRectF(base.x() + 2, top, 8, h), 100 * 16, 160 * 16);
            p->drawArc(QRectF(base.x() + bw + in.Width - 3, top, 8, h), -80 * 16, 160 * 16);
            p->restore();
          } else {
            p->setFont(font_);
            p->drawText(base, QStringLiteral("("));
            p->drawText(QPointF(base.x() + bw + in.Width, base.y()), QStringLiteral(")"));
          }
          Walk(*n.Items[0], p, QPointF(base.x() + bw, base.y()));
        }
        return {2 * bw + in.Width, std::max(in.Ascent, fm_.ascent()), std::max(in.Descent, fm_.descent())};
      }
    }
    return {};
  }

 private:
  // Height of the fraction bar above the base line: the middle of the
  // minus sign.
  int Axis() const { return fm_.strikeOutPos() + 1; }

  const QFont& font_;
  const QFont& small_;
  QFontMetrics fm_;
  QFontMetrics sm_;
};

}  // namespace

TFormulaPainter::TFormulaPainter(const QFont& font) : font_(font), small_(font) {
  if (font.pixelSize() > 0)
    small_.setPixelSize(std::max(7, font.pixelSize() * 7 / 10));
  else
    small_.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.7));
}

TFormulaPainter::~TFormulaPainter() = default;

TFormulaPainter::TExtent TFormulaPainter::Measure(const QString& formula) const {
  return TLayout(font_, small_).Walk(*ParseLine(formula), nullptr, {});
}

TFormulaPainter::TExtent TFormulaPainter::Draw(QPainter& p, const QString& formula, QPoint baseLeft,
                                               const QColor& colour) const {
  p.save();
  p.setPen(colour);
  const TExtent e = TLayout(font_, small_).Walk(*ParseLine(formula), &p, baseLeft);
  p.restore();
  return e;
}

int TFormulaPainter::DrawText(QPainter& p, const QString& text, QPoint baseLeft, const QColor& colour) const {
  p.save();
  p.setPen(colour);
  p.setFont(font_);
  p.drawText(baseLeft, text);
  p.restore();
  return QFontMetrics(font_).horizontalAdvance(text);
}

TFormulaPainter::TExtent TFormulaPainter::DrawRuns(QPainter& p, const std::vector<TRun>& runs, QPoint baseLeft) const {
  TExtent e;
  const QFontMetrics fm(font_);
  e.Ascent = fm.ascent();
  e.Descent = fm.descent();
  int x = baseLeft.x();
  for (const TRun& r : runs) {
    TExtent re;
    if (r.Formula) {
      re = Draw(p, r.Text, QPoint(x, baseLeft.y()), r.Colour);
    } else {
      re.Width = DrawText(p, r.Text, QPoint(x, baseLeft.y()), r.Colour);
    }
    x += re.Width;
    e.Width += re.Width;
    e.Ascent = std::max(e.Ascent, re.Ascent);
    e.Descent = std::max(e.Descent, re.Descent);
  }
  return e;
}
