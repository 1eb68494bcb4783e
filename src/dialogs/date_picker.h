// The date picker "Выберите дату!": a month calendar with buttons that step
// by a month, a year or ten years, weekends and the per-user holiday
// calendar, and in its full form an entry field for the date and time or a
// Julian day.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

// An extra line of text below the calendar.  A font size below 8 (or none)
// gives 8.
struct TDatePickerLine {
  QString text;
  QColor colour = Qt::black;
  int fontSize = 0;
};

// The holiday calendar of one year and month, from the per-user values under
// "Software\Kalendar\<year>" (never written by the program).
struct THolidayMonth {
  // "Vyhodnye": items "K:w,w,..." — from day K (days since 30.12.1899) on,
  // the weekly days off are the listed weekdays (1 Monday .. 7 Sunday).
  struct TWeekRule {
    qint64 from = 0;
    QSet<int> days;
  };
  QList<TWeekRule> weekRules;
  // Days of the month listed in "Prazdniki", "Sokraschennye", "DopVyhodnye",
  // "DopRabochie".
  QSet<int> holidays, shortened, extraDaysOff, extraWorkdays;
};

// Reads the holiday calendar of a month; missing values give no entries.
THolidayMonth ReadHolidayMonth(int year, int month);
// The same from the five value texts (for tests and the reader above).
THolidayMonth ParseHolidayMonth(int month, const QString& weekly, const QString& holidays, const QString& shortened,
                                const QString& extraDaysOff, const QString& extraWorkdays);

// Day colours of the calendar.
enum class TDayCategory { Plain, DayOff, Selected, Holiday, Hovered };
QColor DayCategoryColour(TDayCategory category);

// The category of one day of the displayed month: weekday w (1 Monday .. 7
// Sunday), its date-time value (days since 30.12.1899) for the week rules.
TDayCategory DayCategory(const THolidayMonth& holidays, int day, int weekday, qint64 dateValue, bool selected,
                         bool hovered);

// The day under a calendar cell (row, column of 30-pixel cells) of a month
// whose 1st has weekday `firstWeekday`; 0 for no day.
int DayOfCell(int row, int column, int firstWeekday, int daysInMonth);

// The dialog.  Controls: "Button1".."Button6" (the step buttons), "Image1"
// (the calendar), "CheckBox1" ("Юлианская дата"), "MaskEdit1" (the entry
// field), "Label<n>" (the extra lines), "OKButton".
class TDatePicker : public QDialog {
 public:
  TDatePicker(int year, int month, int day, double dayFraction, bool showField, bool offerJulian,
              const QList<TDatePickerLine>& lines, QWidget* parent = nullptr);

  int DisplayedYear() const { return m_year; }
  int DisplayedMonth() const { return m_month; }
  int SelectedYear() const { return m_selYear; }
  int SelectedMonth() const { return m_selMonth; }
  int SelectedDay() const { return m_selDay; }
  double DayFraction() const { return m_fraction; }
  int HoveredDay() const { return m_hovered; }

  // Step buttons: years by -10, -1, +1, +10 or months by -1, +1.
  void StepYears(int years);
  void StepMonths(int months);

  // The picture of the displayed month (drawn at each change).
  const QImage& CalendarPicture() const { return m_picture; }
  // Pixel position of the centre of a day's cell in the calendar picture.
  QPoint CellCentre(int day) const;

  // The mouse over the calendar (picture coordinates): hover or pick.
  void HoverAt(QPoint p);
  void PickAt(QPoint p);

  // "OK": checks the field and accepts; false (dialog stays) on an error.
  bool Confirm();

 private:
  void Redraw();
  void FieldEdited();
  void JulianToggled(bool on);
  void WriteField();
  QString DateTimeText() const;

  int m_year, m_month;
  int m_selYear, m_selMonth, m_selDay;
  double m_fraction;
  int m_hovered = 0;
  bool m_showField;
  bool m_updatingField = false;
  QImage m_picture;
  QWidget* m_calendar = nullptr;
  QCheckBox* m_julian = nullptr;
  QLineEdit* m_field = nullptr;
};

// The simple form: opens on the month of `date` with its day selected and
// returns the picked date with the given time of day; the same date when
// nothing new was picked.
QDateTime PickDate(const QDateTime& date);

// The full form: year, month, day and time of day in and out.  True if
// closed with "OK".
bool PickDateFull(int& year, int& month, int& day, double& dayFraction, bool showField, bool offerJulian,
                  const QList<TDatePickerLine>& lines);

// A moment (Julian day) picked with the full form, the date-and-time field
// shown and the Julian-day check box offered, the extra lines below the
// calendar.  A dialog closed without a change gives the moment back.
double PickJulianDay(double jd, const QList<TDatePickerLine>& lines);
