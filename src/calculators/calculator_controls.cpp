#include "calculators/calculator_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QGroupBox>
#include <QWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QDateTime>

#include "common/text_dates.h"
#include "common/text_numbers.h"
#include "core/calendar.h"
#include "dialogs/edit_mask.h"
#include "dialogs/message_dialog.h"

QLabel* PlaceLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                   int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(left, top, width, height);
  return label;
}

QLineEdit* PlaceEdit(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(left, top, width, 21);
  return edit;
}

QPushButton* PlaceButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                         int height) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(left, top, width, height);
  return button;
}

QGroupBox* PlaceRadioGroup(QWidget* parent, const QString& name, const QString& title, const QStringList& items,
                           int left, int top, int width, int height, int columns, QButtonGroup*& group) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  box->setGeometry(left, top, width, height);
  group = new QButtonGroup(box);
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  const int top0 = title.isEmpty() ? 6 : 18;
  const int rowHeight = rows > 0 ? std::max(18, (height - top0 - 4) / rows) : 18;
  const int colWidth = (width - 12) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], box);
    b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    b->setGeometry(8 + (i % columns) * colWidth, top0 + (i / columns) * rowHeight, colWidth - 4, 18);
    group->addButton(b, i);
  }
  if (!items.isEmpty()) group->button(0)->setChecked(true);
  return box;
}

int CheckedIndex(const QButtonGroup* group) { return std::max(0, group->checkedId()); }

void SetCheckedIndex(QButtonGroup* group, int index) {
  if (QAbstractButton* b = group->button(index)) b->setChecked(true);
}

void UseValueFont(QLabel* label, const QColor& colour) {
  QFont f(QStringLiteral("Lucida Console"));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(13);
  label->setFont(f);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

bool JulianDayOfDateTimeText(const QString& text, double& jd) {
  const TParsedDateTime d = ParseDateTimeText(text);
  if (!d.Valid) return false;
  TLocalDateTime t;
  t.Year = d.Year;
  t.Month = d.Month;
  t.Day = d.Day;
  t.Hour = d.Hour;
  t.Minute = d.Minute;
  t.Second = d.Second;
  jd = JulianDayFromLocal(0, t);
  return true;
}

QString DateTimeEditMask() { return QtInputMask(QStringLiteral("!99.99.9999 99:99:99;1;_")); }

QString DateTimeFieldText(const QDateTime& local) { return local.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

QString JulianDayLabelText(double jd) {
  return JulianDateText(jd, QString(), true, true) + QStringLiteral(" (по Всемирному времени)");
}

bool ReadFieldQuietly(const QLineEdit* edit, const QString& name, double& value, QString& fault) {
  const TNumberEntry e = ReadRealEntry(edit->text());
  value = e.Value;
  fault.clear();
  if (e.Ok) return true;
  if (e.NoDigits) fault = NoNumberMessage(name, edit->text());
  return false;
}

QString UnreadNumberMessage(const QString& name) {
  return QStringLiteral("Число в поле \"%1\" не прочитано!").arg(name.endsWith(u':') ? name.chopped(1) : name);
}

bool ReadField(const QLineEdit* edit, const QString& name, double& value) {
  const TNumberEntry e = ReadRealEntry(edit->text());
  value = e.Value;
  if (e.Ok) return true;
  if (e.NoDigits) ShowError(edit->window()->windowTitle(), NoNumberMessage(name, edit->text()));
  return false;
}

void UseDesignFont(QWidget* window) {
  QFont f = window->font();
  f.setPointSize(8);
  window->setFont(f);
}
