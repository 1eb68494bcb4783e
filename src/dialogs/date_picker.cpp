#include "dialogs/date_picker.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

#include "common/settings_store.h"
#include "common/text_formats.h"
#include "dialogs/edit_mask.h"
#include "dialogs/message_dialog.h"
#include "layout_check/fit_to_text.h"

namespace {

constexpr int kCell = 30;
constexpr int kClientWidth = 230;

const char16_t* const kMonthNames[12] = {u"Январь", u"Февраль", u"Март",     u"Апрель",  u"Май",    u"Июнь",
                                         u"Июль",   u"Август",  u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь"};
const char16_t* const kWeekdayNames[7] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};

// The classic mask writes the date separator as "/"; the program's dates use
// the point.
const QString kFieldMask = QStringLiteral("!99.99.9999 99:99:99;1;_");

// Days of a month of the program's calendar (Julian before the reform).
int DaysInMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return days[month - 1];
  const bool julian = year < 1582 || (year == 1582 && month < 10);
  const bool leap = julian ? year % 4 == 0 : (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
  return leap ? 29 : 28;
}

// Weekday of a date (1 Monday .. 7 Sunday), from its Julian day.
int WeekdayOf(int year, int month, int day) {
  const double jd = JulianDayFromCalendar(year, month, day, 0.5);
  const long long n = static_cast<long long>(std::floor(jd + 0.5));
  return static_cast<int>(((n % 7) + 7) % 7) + 1;
}

// Days since 30 December 1899 (the date-time value of a date).
qint64 DateValue(int year, int month, int day) {
  return static_cast<qint64>(std::llround(JulianDayFromCalendar(year, month, day, 0.0) - 2415018.5));
}

QString TimeText(double fraction) {
  long long seconds = static_cast<long long>(std::floor(fraction * 86400.0 + 1e-6));
  seconds = std::clamp(seconds, 0LL, 86399LL);
  return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Items of a "|" list up to the first empty one.
QStringList ListItems(const QString& text) {
  QStringList items;
  for (int n = 1;; ++n) {
    const QString item = FieldOf(text, n);
    if (item.isEmpty()) break;
    items << item;
  }
  return items;
}

QSet<int> DaysOfMonth(const QString& text, int month) {
  QSet<int> days;
  for (const QString& item : ListItems(text))
    if (ReadInteger(FieldOf(item, 2, u'.')) == month) days.insert(static_cast<int>(ReadInteger(FieldOf(item, 1, u'.'))));
  return days;
}

class TCalendarImage : public QWidget {
 public:
  explicit TCalendarImage(TDatePicker* picker, QWidget* parent) : QWidget(parent), m_picker(picker) {
    setObjectName(QStringLiteral("Image1"));
    setMouseTracking(true);
  }
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, picture);
  }
  void mouseMoveEvent(QMouseEvent* e) override { m_picker->HoverAt(e->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* e) override { m_picker->PickAt(e->position().toPoint()); }

 private:
  TDatePicker* m_picker;
};

}  // namespace

THolidayMonth ParseHolidayMonth(int month, const QString& weekly, const QString& holidays, const QString& shortened,
                                const QString& extraDaysOff, const QString& extraWorkdays) {
  THolidayMonth h;
  for (const QString& item : ListItems(weekly)) {
    THolidayMonth::TWeekRule rule;
    rule.from = ReadInteger(FieldOf(item, 1, u':'));
    const QString days = FieldOf(item, 2, u':');
    for (const QString& d : days.split(u',', Qt::SkipEmptyParts)) rule.days.insert(static_cast<int>(ReadInteger(d)));
    h.weekRules << rule;
  }
  h.holidays = DaysOfMonth(holidays, month);
  h.shortened = DaysOfMonth(shortened, month);
  h.extraDaysOff = DaysOfMonth(extraDaysOff, month);
  h.extraWorkdays = DaysOfMonth(extraWorkdays, month);
  return h;
}

THolidayMonth ReadHolidayMonth(int year, int month) {
  // HKEY_CURRENT_USER\Software\Kalendar\<year> on Windows; the user's own
  // settings elsewhere.
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kalendar"), QString::number(year));
  auto value = [&](const char* name) {
    const QVariant v = store.value(QString::fromLatin1(name));
    return v.isValid() ? v.toString() : QString();
  };
  return ParseHolidayMonth(month, value("Vyhodnye"), value("Prazdniki"), value("Sokraschennye"), value("DopVyhodnye"),
                           value("DopRabochie"));
}

QColor DayCategoryColour(TDayCategory category) {
  switch (category) {
    case TDayCategory::Plain: return QColor(0xFF, 0xFF, 0xFF);
    case TDayCategory::DayOff: return QColor(0xFF, 0x66, 0xFF);
    case TDayCategory::Selected: return QColor(0x00, 0xFF, 0x00);
    case TDayCategory::Holiday: return QColor(0xFF, 0x00, 0x00);
    case TDayCategory::Hovered: return QColor(0xFF, 0xFF, 0x00);
  }
  return Qt::white;
}

TDayCategory DayCategory(const THolidayMonth& holidays, int day, int weekday, qint64 dateValue, bool selected,
                         bool hovered) {
  QSet<int> weekly{6, 7};
  for (const THolidayMonth::TWeekRule& rule : holidays.weekRules)
    if (rule.from <= dateValue) weekly = rule.days;
  TDayCategory c = TDayCategory::Plain;
  if (weekly.contains(weekday)) c = TDayCategory::DayOff;
  if (holidays.extraWorkdays.contains(day)) c = TDayCategory::Plain;
  if (holidays.extraDaysOff.contains(day)) c = TDayCategory::DayOff;
  if (selected) c = TDayCategory::Selected;
  if (holidays.holidays.contains(day)) c = TDayCategory::Holiday;
  if (hovered) c = TDayCategory::Hovered;
  return c;
}

int DayOfCell(int row, int column, int firstWeekday, int daysInMonth) {
  if (column < 0 || column > 6 || row < 2 || row > 7) return 0;
  const int day = 7 * row + column - firstWeekday - 12;
  return day >= 1 && day <= daysInMonth ? day : 0;
}

TDatePicker::TDatePicker(int year, int month, int day, double dayFraction, bool showField, bool offerJulian,
                         const QList<TDatePickerLine>& lines, QWidget* parent)
    : QDialog(parent),
      m_year(year),
      m_month(month),
      m_selYear(year),
      m_selMonth(month),
      m_selDay(day),
      m_fraction(dayFraction),
      m_showField(showField) {
  setWindowTitle(QStringLiteral("Выберите дату!"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  struct TStep {
    const char16_t* caption;
    int left, width;
    const char16_t* hint;
    int years, months;
  };
  const TStep steps[6] = {{u"<< Г", 8, 36, u"Назад на 10 лет", -10, 0},  {u"< Г", 46, 30, u"Назад на год", -1, 0},
                          {u"< М", 78, 30, u"Назад на месяц", 0, -1},    {u"М >", 120, 30, u"Вперед на месяц", 0, 1},
                          {u"Г >", 152, 30, u"Вперед на год", 1, 0},     {u"Г >>", 184, 36, u"Вперед на 10 лет", 10, 0}};
  for (int k = 0; k < 6; ++k) {
    auto* b = new QPushButton(QString::fromUtf16(steps[k].caption), this);
    b->setObjectName(QStringLiteral("Button%1").arg(k + 1));
    b->setGeometry(steps[k].left, 8, steps[k].width, 25);
    b->setToolTip(QString::fromUtf16(steps[k].hint));
    b->setAutoDefault(false);
    const int years = steps[k].years, months = steps[k].months;
    connect(b, &QPushButton::clicked, this, [this, years, months] {
      if (months != 0)
        StepMonths(months);
      else
        StepYears(years);
    });
  }
  auto* calendar = new TCalendarImage(this, this);
  calendar->setGeometry(8, 40, kClientWidth - 16, 244);
  m_calendar = calendar;
  int y = 40 + 244 + 6;

  if (showField) {
    QFont big = font();
    big.setPointSize(16);
    if (offerJulian) {
      m_julian = new QCheckBox(QStringLiteral("Юлианская дата"), this);
      m_julian->setObjectName(QStringLiteral("CheckBox1"));
      m_julian->setFont(big);
      m_julian->adjustSize();
      m_julian->move(8, y);
      y += m_julian->height() + 4;
      connect(m_julian, &QCheckBox::toggled, this, [this](bool on) { JulianToggled(on); });
    }
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("MaskEdit1"));
    // Size 16 where the whole date and time fit the field; a wider system
    // font steps down rather than hiding the day.
    QFont fieldFont = big;
    while (fieldFont.pointSize() > 8 &&
           QFontMetrics(fieldFont).horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + 14 > kClientWidth - 16)
      fieldFont.setPointSize(fieldFont.pointSize() - 1);
    m_field->setFont(fieldFont);
    m_field->setInputMask(QtInputMask(kFieldMask));
    m_field->setGeometry(8, y, kClientWidth - 16, m_field->sizeHint().height());
    y += m_field->height() + 6;
    connect(m_field, &QLineEdit::textEdited, this, [this] { FieldEdited(); });
    WriteField();
  }
  int n = 1;
  for (const TDatePickerLine& line : lines) {
    auto* label = new QLabel(line.text, this);
    label->setObjectName(QStringLiteral("Label%1").arg(n++));
    label->setWordWrap(true);
    QFont f = font();
    f.setPointSize(line.fontSize < 8 ? 8 : line.fontSize);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, line.colour);
    label->setPalette(pal);
    label->setFixedWidth(kClientWidth - 16);
    label->setFixedHeight(label->heightForWidth(kClientWidth - 16));
    label->move(8, y);
    y += label->height() + 2;
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  ok->setGeometry((kClientWidth - 75) / 2, y + 6, 75, 25);
  connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
  resize(kClientWidth, y + 6 + 25 + 8);
  setMinimumSize(size());
  Redraw();
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

void TDatePicker::StepYears(int years) {
  m_year = std::clamp(m_year + years, 1, 9999);
  Redraw();
}

void TDatePicker::StepMonths(int months) {
  m_month += months;
  if (m_month < 1) {
    m_month = 12;
    m_year = std::max(1, m_year - 1);
  } else if (m_month > 12) {
    m_month = 1;
    m_year = std::min(9999, m_year + 1);
  }
  Redraw();
}

QPoint TDatePicker::CellCentre(int day) const {
  const int f = WeekdayOf(m_year, m_month, 1);
  const int index = day + f + 12;  // 7 * row + column
  return QPoint((index % 7) * kCell + kCell / 2, (index / 7) * kCell + kCell / 2);
}

void TDatePicker::HoverAt(QPoint p) {
  const int day = p.x() < 0 || p.y() < 0
                      ? 0
                      : DayOfCell(p.y() / kCell, p.x() / kCell, WeekdayOf(m_year, m_month, 1), DaysInMonth(m_year, m_month));
  if (day == m_hovered) return;
  m_hovered = day;
  Redraw();
}

void TDatePicker::PickAt(QPoint p) {
  if (p.x() < 0 || p.y() < 0) return;
  const int day = DayOfCell(p.y() / kCell, p.x() / kCell, WeekdayOf(m_year, m_month, 1), DaysInMonth(m_year, m_month));
  if (day == 0) return;
  m_selYear = m_year;
  m_selMonth = m_month;
  m_selDay = day;
  Redraw();
  if (m_field) WriteField();
}

QString TDatePicker::DateTimeText() const {
  return QString::asprintf("%.2d.%.2d.%.4d ", m_selDay, m_selMonth, m_selYear) + TimeText(m_fraction);
}

void TDatePicker::WriteField() {
  if (!m_field) return;
  m_updatingField = true;
  if (m_julian && m_julian->isChecked())
    m_field->setText(FloatToText(JulianDayFromCalendar(m_selYear, m_selMonth, m_selDay, m_fraction)));
  else
    m_field->setText(DateTimeText());
  m_updatingField = false;
}

void TDatePicker::JulianToggled(bool on) {
  m_updatingField = true;
  m_field->setInputMask(on ? QString() : QtInputMask(kFieldMask));
  m_updatingField = false;
  WriteField();
}

void TDatePicker::FieldEdited() {
  if (m_updatingField || !m_field) return;
  const QString text = m_field->text();
  if (m_julian && m_julian->isChecked()) {
    const TCalendarDate c = CalendarFromJulianDay(ReadReal(text));
    if (c.Year < 1 || c.Year > 9999) return;
    m_selYear = m_year = c.Year;
    m_selMonth = m_month = c.Month;
    m_selDay = c.Day;
    m_fraction = c.DayFraction;
  } else {
    const TParsedTime t = ParseTimeText(text.mid(11, 8));
    if (t.Valid) m_fraction = t.DayFraction;
    const TParsedDate d = ParseDateText(text.left(10));
    if (d.Valid) {
      m_selYear = m_year = d.Year;
      m_selMonth = m_month = d.Month;
      m_selDay = d.Day;
    }
  }
  Redraw();
}

bool TDatePicker::Confirm() {
  if (m_field) {
    const QString text = m_field->text();
    if (m_julian && m_julian->isChecked()) {
      const TCalendarDate c = CalendarFromJulianDay(ReadReal(text));
      if (c.Year < 1 || c.Year > 9999) {
        ShowError(QString(), QStringLiteral("Неправильно записана дата!"));
        return false;
      }
      // An untouched field keeps the exact moment it was written from.
      if (text != FloatToText(JulianDayFromCalendar(m_selYear, m_selMonth, m_selDay, m_fraction))) {
        m_selYear = c.Year;
        m_selMonth = c.Month;
        m_selDay = c.Day;
        m_fraction = c.DayFraction;
      }
    } else {
      const TParsedDate d = ParseDateText(text.left(10));
      if (!d.Valid) {
        ShowError(QString(), QStringLiteral("Неправильно записана дата!"));
        return false;
      }
      const TParsedTime t = ParseTimeText(text.mid(11, 8));
      if (!t.Valid) {
        ShowError(QString(), QStringLiteral("Неправильно записано время!"));
        return false;
      }
      if (text != DateTimeText()) {
        m_selYear = d.Year;
        m_selMonth = d.Month;
        m_selDay = d.Day;
        m_fraction = t.DayFraction;
      }
    }
  }
  accept();
  return true;
}

void TDatePicker::Redraw() {
  const int w = m_calendar->width(), h = m_calendar->height();
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  QFont font = p.font();
  font.setPixelSize(14);
  p.setFont(font);
  const QColor lineColour(1, 0, 0);
  const THolidayMonth holidays = ReadHolidayMonth(m_year, m_month);
  const int days = DaysInMonth(m_year, m_month);
  int row = 2;
  for (int day = 1; day <= days; ++day) {
    const int wd = WeekdayOf(m_year, m_month, day);
    if (wd == 1 && day > 1) ++row;
    const bool selected = m_selYear == m_year && m_selMonth == m_month && m_selDay == day;
    const TDayCategory c =
        DayCategory(holidays, day, wd, DateValue(m_year, m_month, day), selected, day == m_hovered);
    const QRect cell(QPoint((wd - 1) * kCell + 1, row * kCell), QPoint(wd * kCell, (row + 1) * kCell));
    p.setPen(DayCategoryColour(c));
    p.setBrush(DayCategoryColour(c));
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    if (holidays.shortened.contains(day)) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xFF, 0x66, 0xFF));
      const int right = cell.right() + 1, top = cell.top();
      p.drawPolygon(QPolygon({QPoint(right - 10, top), QPoint(right, top), QPoint(right, top + 10)}));
    }
    p.setPen(Qt::black);
    const int x = cell.left() + 3 + (day <= 9 ? 3 : 0);
    p.drawText(QRect(x, cell.top() + 3, kCell, kCell), Qt::AlignLeft | Qt::AlignTop, QString::number(day));
  }
  const int bottom = (row + 1) * kCell;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(lineColour, 2));
  p.drawLine(1, 2 * kCell, 1, bottom);
  p.drawLine(1, bottom, 7 * kCell, bottom);
  p.drawLine(7 * kCell, 2 * kCell, 7 * kCell, bottom);
  // The weekday band and the title.
  p.setBrush(QColor(0xFF, 0xFF, 0x00));
  p.drawRect(QRect(QPoint(1, kCell), QPoint(7 * kCell, 2 * kCell)));
  p.setPen(QColor(0xFF, 0, 0));
  for (int k = 0; k < 7; ++k) p.drawText(QRect(k * kCell + 3, 33, kCell, kCell), Qt::AlignLeft | Qt::AlignTop,
                                          QString::fromUtf16(kWeekdayNames[k]));
  p.setPen(QPen(lineColour, 2));
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawRect(QRect(QPoint(1, 1), QPoint(7 * kCell, kCell)));
  p.setPen(Qt::black);
  p.drawText(QRect(10, 3, 7 * kCell - 12, kCell - 4), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("%1 - %2 год").arg(QString::fromUtf16(kMonthNames[m_month - 1])).arg(m_year));
  // The grid.
  p.setPen(QPen(lineColour, 1));
  for (int x = kCell; x <= 6 * kCell; x += kCell) p.drawLine(x, kCell, x, bottom);
  for (int r = 3; r <= row; ++r) p.drawLine(0, r * kCell, 7 * kCell, r * kCell);
  p.end();
  m_picture = image;
  static_cast<TCalendarImage*>(m_calendar)->picture = image;
  m_calendar->update();
}

QDateTime PickDate(const QDateTime& date) {
  const QDate d = date.date();
  TDatePicker picker(d.year(), d.month(), d.day(), 0, false, false, {}, QApplication::activeWindow());
  if (picker.exec() != QDialog::Accepted) return date;
  const QDate picked(picker.SelectedYear(), picker.SelectedMonth(), picker.SelectedDay());
  if (!picked.isValid()) return date;
  return QDateTime(picked, date.time(), date.timeSpec());
}

bool PickDateFull(int& year, int& month, int& day, double& dayFraction, bool showField, bool offerJulian,
                  const QList<TDatePickerLine>& lines) {
  TDatePicker picker(year, month, day, dayFraction, showField, offerJulian, lines, QApplication::activeWindow());
  if (picker.exec() != QDialog::Accepted) return false;
  year = picker.SelectedYear();
  month = picker.SelectedMonth();
  day = picker.SelectedDay();
  dayFraction = picker.DayFraction();
  return true;
}

double PickJulianDay(double jd, const QList<TDatePickerLine>& lines) {
  const TCalendarDate c = CalendarFromJulianDay(jd);
  int year = c.Year, month = c.Month, day = c.Day;
  double fraction = c.DayFraction;
  if (!PickDateFull(year, month, day, fraction, true, true, lines)) return jd;
  if (year == c.Year && month == c.Month && day == c.Day && fraction == c.DayFraction) return jd;
  return JulianDayFromCalendar(year, month, day, fraction);
}
