// TForm7 "Вычисления": the Calculations window.  It gathers the observer's
// place, the time zone, the span of dates and the output options, checks
// them, runs the reports of its menu "Операции" and shows their lines; on
// request a finished report is saved in the program folder and opened in
// the system's text editor.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>
#include <string_view>

#include "calculations/calc_input.h"
#include "calculations/coordinates_span_report.h"
#include "calculations/elongation_span_report.h"
#include "calculations/perihelion_report.h"
#include "calculations/report_kinds.h"
#include "calculations/report_sink.h"
#include "calculations/theory_comparison_report.h"
#include "theories/service/astro_options.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TForm17;
class TForm19;
class TForm20;
class TForm9;

// What the window takes from the program: the observer and the moment of the
// sky map, the program's time zone, the star catalogue and the computation
// options.  The window reads the place, moments and options once, when it is
// created; the zone and the catalogue whenever it is shown again.
struct TCalculationsContext {
  double GeoDolg = 0;    // observer's longitude, radians, east positive
  double GeoSch = 0;     // latitude, radians
  double UTC = 0;        // the program's "UTC" setting, hours
  double CurrentJD = 0;  // the sky map's moment, Julian day (UT)
  QStringList StarLines;  // lines of "Звезды.txt"
  TAstroTr AstroTr;       // the program's current options
  // The date picker of the "..." buttons: given a local moment (Julian day)
  // returns the chosen one; the shared date picker when empty.
  std::function<double(double localJd)> PickJulianDay;
  // A loading of the theories started here was cancelled: the program's
  // own options take the built-in series too.
  std::function<void()> LoadingCancelled;
};

class TForm7 : public QDialog {
 public:
  explicit TForm7(const TCalculationsContext& context, QWidget* parent = nullptr);
  ~TForm7() override;

  // Takes the program's zone, catalogue and date picker of a newer context
  // (the edits keep what the user typed).
  void UpdateContext(const TCalculationsContext& context);

  // Reads and checks the inputs into Input; false after showing a message.
  bool Test();
  // Appends a line to the report and to the text area.
  void MemoAdd(const QString& s);
  // Saves the report and opens it when "Результаты выводить в блокнот" is checked.
  void MemoSave(const QString& title);
  // ΔT (s) for Input.StartJD: automatic or the typed number.
  double CalcDeltaT();
  QString TimeZoneText() const;

  // Menu handlers.
  void N111Click();  // coordinates now
  void N112Click();  // coordinates at the start moment
  void N113Click();  // coordinates over the span
  void N12Click();   // rise and set
  void N13Click();   // Moon phases
  void N14Click();   // perihelion and aphelion
  void N151Click();  // elongations now
  void N152Click();  // elongations at the start moment
  void N153Click();  // elongations over the span
  void N154Click();  // configurations of the planets
  void N16Click();   // greatest and least declination
  void N17Click();   // comparison of the theories
  void Button1Click();
  void Button2Click();

  TCalcInput Input;
  TAstroTr AstroTr;
  QStringList ReportLines;
  QString ReportTitle;  // the title of the last finished report (printing, PDF)
  TCalculationsContext Context;
  bool Running = false;  // a report is running: the menu is disabled meanwhile

  // Controls.
  QMenuBar* MainMenu1 = nullptr;
  QWidget* Client = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* MaskEdit3 = nullptr;
  QPushButton* Button1 = nullptr;
  QLineEdit* MaskEdit4 = nullptr;
  QLineEdit* MaskEdit5 = nullptr;
  QPushButton* Button2 = nullptr;
  QLineEdit* MaskEdit6 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QPushButton* Button3 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QAction* N111 = nullptr;
  QAction* N112 = nullptr;
  QAction* N113 = nullptr;
  QAction* N12 = nullptr;
  QAction* N13 = nullptr;
  QAction* N14 = nullptr;
  QAction* N151 = nullptr;
  QAction* N152 = nullptr;
  QAction* N153 = nullptr;
  QAction* N154 = nullptr;
  // Checked: the configurations by apparent geocentric places, as the
  // almanacs give them; unchecked: by the geometric positions.
  QAction* N155 = nullptr;
  QAction* N16 = nullptr;
  QAction* N17 = nullptr;
  QList<QAction*> CalculatorItems;  // menu "Расчеты"

  std::unique_ptr<TForm17> Form17;
  std::unique_ptr<TForm9> Form9;
  std::unique_ptr<TForm19> Form19;
  std::unique_ptr<TForm20> Form20;

  // The windows' dialogs and services, replaceable by tests.
  std::function<QString(const QStringList& names)> ChooseObject;  // rise/set object; empty = none
  std::function<bool(TResult17&)> OpenForm17;
  std::function<unsigned()> OpenForm9;
  std::function<bool(TResult19&)> OpenForm19;
  std::function<bool(TResult20&)> OpenForm20;
  std::function<QString(const QStringList& names)> ChooseDeclinationObject;  // empty = none
  std::function<int(double seconds)> OpenForm18;
  std::function<void(const QString& text)> ErrorBox;
  std::function<void(const QString& fileName)> OpenReportFile;
  std::function<QDateTime()> Now;  // the present local time
  // The theory comparison's question, object choice (empty = none) and the
  // folders of the theories' files.
  std::function<bool(const QString& question)> AskComparison;
  std::function<QString(const QStringList& names)> ChooseComparisonObject;
  std::function<TTheoryFolders()> ComparisonFolders;
  // Shows a calculator window of the menu "Расчеты" by its name.
  std::function<void(const QString& name)> OpenCalculator;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  // Places the input controls; returns the right edge of the widest row.
  int LayOutRows();
  // bodies: those the report shows, for the warning of the theories' years.
  void ClearOutput(bool bothScrollBars, const std::vector<TBody>& bodies);
  TReportSink Sink();
  bool WithWeekday() const;
  TReportCommon Common() const;
  TEventTableMode Mode() const;
  // Runs the report of that name: checks the inputs, lets choose fill the
  // report's choices (false: no report), clears the text area, builds the
  // report into it and saves it.
  void RunReport(std::string_view key, const std::function<bool(TReportChoices&)>& choose);
  // Takes the present moment as the start; true.
  bool UseNow();
  bool ResolveObject(const QString& name, const QString& variable, TReportObject& object);
  // Marks a report as running for its lifetime (menu disabled).
  class TRunGuard;
};

// Shows the program's one Calculations window modally, creating it with the
// context on the first call; later calls pass the context's zone, catalogue
// and date picker on to it.
void ShowCalculationsWindow(const TCalculationsContext& context, QWidget* parent = nullptr);
