/*
 * Runs the dialog that collects a moment, an observer and two heliocentric vectors and shows the
 * geocentric and horizontal records. A change of the date text flows into the Julian day edit,
 * which sets JD; choosing a body fills the vector edits for that JD. The edits are the source of
 * the vectors: ReadVectors copies them into Earth and Object for the live labels, while
 * Button1Click reads them again with checks before it calculates. Code that fills the edits does
 * so with their signals blocked and must call ReadVectors afterwards.
 */
#include "calculators/geocentric_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "calculators/calculator_controls.h"
#include "calculators/geocentric_coordinates.h"
#include "calculators/julian_days.h"
#include "calculators/value_texts.h"
#include "common/text_numbers.h"
#include "core/bodies.h"
#include "dialogs/message_dialog.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

QLabel* BoldLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
  QLabel* l = PlaceLabel(parent, name, text, left, top, width);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Follows the typing and reports nothing, so its vector serves the display only; a calculation
// takes its input through ReadVectorEntry. Polar angles are typed in degrees and become radians
// here, while the third number stays in au.
TVector3 VectorOf(QLineEdit* const edits[3], bool polar) {
  const double a = ReadReal(edits[0]->text()), b = ReadReal(edits[1]->text()), c = ReadReal(edits[2]->text());
  return polar ? VecFromPolar(TSpherical{a / kDeg, b / kDeg, c}) : VecFromCartesian(a, b, c);
}

// The edits hold one form of the vector and the value labels show the other: with polar entry the
// labels give X, Y, Z, with rectangular entry they give the angles and the distance. The captions
// in names always belong to the edits.
void ShowVector(const TVector3& v, bool polar, QLabel* const names[3], QLabel* const values[3]) {
  if (polar) {
    names[0]->setText(QStringLiteral("Ra [°]"));
    names[1]->setText(QStringLiteral("Dec [°]"));
    names[2]->setText(QStringLiteral("R [а.е.]"));
    values[0]->setText(QStringLiteral("X: ") + FloatToText(v.x));
    values[1]->setText(QStringLiteral("Y: ") + FloatToText(v.y));
    values[2]->setText(QStringLiteral("Z: ") + FloatToText(v.z));
    // The hour and degree texts set for rectangular entry would otherwise stay on labels that now
    // show X and Y.
    for (int i = 0; i < 3; ++i) values[i]->setToolTip(QString());
  } else {
    names[0]->setText(QStringLiteral("X [а.е.]"));
    names[1]->setText(QStringLiteral("Y [а.е.]"));
    names[2]->setText(QStringLiteral("Z [а.е.]"));
    values[0]->setText(QStringLiteral("Ra: ") + FloatToText(v.phi * kDeg) + QStringLiteral("°"));
    values[1]->setText(QStringLiteral("Dec: ") + FloatToText(v.theta * kDeg) + QStringLiteral("°"));
    values[2]->setText(QStringLiteral("R: ") + FloatToText(v.r));
    values[0]->setToolTip(ValueLine(QStringLiteral("Ra "), kHourMark, v.phi));
    values[1]->setToolTip(ValueLine(QStringLiteral("Dec"), kDegreeMark, v.theta));
    values[2]->setToolTip(QString());
  }
}

// The vector of three edits as a calculation goes on with it: false after
// the message for a refused entry or a polar form that is no point.
bool ReadVectorEntry(QLineEdit* const edits[3], QLabel* const names[3], bool polar, const QString& heading,
                     TVector3& v) {
  // The message names a field by the heading and its current caption, so ShowVector must have set
  // the captions for the same form before this runs. Reading stops at the first refused field, and
  // v is then left untouched.
  double x[3];
  for (int i = 0; i < 3; ++i)
    if (!ReadField(edits[i], heading + QStringLiteral(" ") + names[i]->text(), x[i])) return false;
  if (polar) {
    // Only the latitude and the distance are checked; the longitude may be any number, since whole
    // turns give the same direction.
    const QString fault = PolarVectorFault(heading, x[1], x[2]);
    if (!fault.isEmpty()) {
      ShowError(edits[0]->window()->windowTitle(), fault);
      return false;
    }
    v = VecFromPolar(TSpherical{x[0] / kDeg, x[1] / kDeg, x[2]});
  } else {
    v = VecFromCartesian(x[0], x[1], x[2]);
  }
  return true;
}

// Puts a vector into the edits in the chosen form, angles in degrees. The labels beside the edits
// do not follow until ReadVectors is called.
void WriteVector(const TVector3& v, bool polar, QLineEdit* const edits[3]) {
  const double values[3] = {polar ? v.phi * kDeg : v.x, polar ? v.theta * kDeg : v.y, polar ? v.r : v.z};
  for (int i = 0; i < 3; ++i) {
    // Without the block each setText would run ReadVectors on a half-written set. After a change
    // of form that would be worse: writing the Earth's edits would re-read the object's old
    // numbers in the new form and overwrite Object before it is written itself.
    const QSignalBlocker block(edits[i]);
    edits[i]->setText(FloatToText(values[i]));
  }
}

}  // namespace

// Builds the controls first, then connects them, and only then sets the date, so that the first
// text change already runs through the handlers and fills in the Julian day.
TForm13::TForm13(QWidget* parent, const QDateTime& now) : QDialog(parent) {
  setObjectName(QStringLiteral("Form13"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Вычисление геоцентрических координат"));
  setFixedSize(863, 417);
  PlaceLabel(this, QStringLiteral("Label1"), QStringLiteral("Объект:"), 8, 12, 50);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(60, 8, 150, 22);
  ComboBox1->setMaxVisibleItems(20);
  std::vector<std::string> names;
  FillBodyNames(names, "<Любой объект>", {BodyName(obEarth), BodyName(obMoon)}, false);
  for (const auto& n : names) ComboBox1->addItem(QString::fromStdString(n));
  PlaceLabel(this, QStringLiteral("Label2"), QStringLiteral("Дата и время:"), 224, 12, 80);
  MaskEdit1 = PlaceEdit(this, QStringLiteral("MaskEdit1"), QString(), 306, 8, 130);
  MaskEdit1->setInputMask(DateTimeEditMask());
  Edit1 = PlaceEdit(this, QStringLiteral("Edit1"), QString(), 442, 8, 110);
  Label3 = PlaceLabel(this, QStringLiteral("Label3"), QString(), 558, 12, 300);
  PlaceLabel(this, QStringLiteral("Label4"), QStringLiteral("Географическая долгота [°]:"), 8, 44, 172);
  Edit2 = PlaceEdit(this, QStringLiteral("Edit2"), QStringLiteral("0"), 180, 40, 64);
  PlaceLabel(this, QStringLiteral("Label5"), QStringLiteral("Географическая широта [°]:"), 256, 44, 160);
  Edit3 = PlaceEdit(this, QStringLiteral("Edit3"), QStringLiteral("0"), 418, 40, 70);
  CheckBox1 = new QCheckBox(QStringLiteral("Световая задержка"), this);
  CheckBox1->setToolTip(QStringLiteral("Учитывает для планет солнечной системы"));
  CheckBox2 = new QCheckBox(QStringLiteral("Нутация"), this);
  CheckBox3 = new QCheckBox(QStringLiteral("Параллакс"), this);
  // The boxes stand in a row with a gap of 4 pixels: the first is 140 wide and the others 90,
  // which puts them at 500, 644 and 738.
  int x = 500;
  for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) {
    c->setObjectName(c == CheckBox1 ? QStringLiteral("CheckBox1")
                                    : c == CheckBox2 ? QStringLiteral("CheckBox2") : QStringLiteral("CheckBox3"));
    c->setChecked(true);
    c->setGeometry(x, 42, c == CheckBox1 ? 140 : 90, 18);
    x += c == CheckBox1 ? 144 : 94;
  }
  PlaceRadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Координаты"),
                  {QStringLiteral("Прямоугольные"), QStringLiteral("Полярные")}, 8, 70, 150, 60, 1, RadioGroup1);
  SetCheckedIndex(RadioGroup1, 1);
  BoldLabel(this, QStringLiteral("Label6"), QStringLiteral("Гелиоцентрические координаты Земли:"), 170, 70, 300);
  BoldLabel(this, QStringLiteral("Label7"),
            QStringLiteral("Гелиоцентрические координаты объекта (планеты, кометы и др.):"), 470, 70, 390);
  // The starting entries 0, 0, 1 are read in the polar form checked above: both angles zero at a
  // distance of 1 au.
  for (int i = 0; i < 3; ++i) {
    const int top = 90 + 24 * i;
    EarthNames[i] = PlaceLabel(this, QStringLiteral("LabelE%1").arg(i), QString(), 170, top + 3, 60);
    EarthEdits[i] = PlaceEdit(this, QStringLiteral("EditE%1").arg(i), i == 2 ? QStringLiteral("1") : QStringLiteral("0"),
                              232, top, 100);
    EarthValues[i] = PlaceLabel(this, QStringLiteral("LabelEV%1").arg(i), QString(), 338, top + 3, 128);
    ObjectNames[i] = PlaceLabel(this, QStringLiteral("LabelO%1").arg(i), QString(), 470, top + 3, 60);
    ObjectEdits[i] = PlaceEdit(this, QStringLiteral("EditO%1").arg(i),
                               i == 2 ? QStringLiteral("1") : QStringLiteral("0"), 532, top, 100);
    ObjectValues[i] = PlaceLabel(this, QStringLiteral("LabelOV%1").arg(i), QString(), 638, top + 3, 220);
  }
  Button1 = PlaceButton(this, QStringLiteral("Button1"), QStringLiteral("Вычислить"), 8, 140, 150);
  Button1->setDefault(true);
  // The choice of the frame stands between the heading's first word and the
  // rest of it, each of them as wide as its text.
  QLabel* heading = BoldLabel(this, QStringLiteral("Label8"), QStringLiteral("Геоцентрические"), 8, 176, 100);
  // The width comes from the bold font in use, so the radio group and the rest of the heading move
  // along with it instead of overlapping a wider text.
  heading->resize(heading->sizeHint().width(), heading->height());
  const int gapLeft = heading->x() + heading->width() + 4;
  PlaceRadioGroup(this, QStringLiteral("RadioGroup2"), QString(),
                  {QStringLiteral("эклиптические"), QStringLiteral("экваториальные")}, gapLeft, 168, 240, 30, 2,
                  RadioGroup2);
  QLabel* headingRest = BoldLabel(this, QStringLiteral("Label8b"),
                                  QStringLiteral("координаты объекта (планеты, кометы и др.):"), gapLeft + 244, 176, 100);
  headingRest->resize(headingRest->sizeHint().width(), headingRest->height());
  SetCheckedIndex(RadioGroup2, 1);
  Label20 = PlaceLabel(this, QStringLiteral("Label20"), QString(), 8, 198, 850, 98);
  BoldLabel(this, QStringLiteral("Label9"), QStringLiteral("Горизонтальные координаты объекта (планеты, кометы и др.):"),
            8, 298, 600);
  Label21 = PlaceLabel(this, QStringLiteral("Label21"), QString(), 8, 316, 850, 98);
  Label20->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label21->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  UseValueFont(Label20, Qt::black);
  UseValueFont(Label21, Qt::black);
  // Six record lines fit the window's height in a slightly smaller size.
  for (QLabel* l : {Label20, Label21}) {
    QFont f = l->font();
    f.setPixelSize(11);
    l->setFont(f);
  }

  connect(MaskEdit1, &QLineEdit::textChanged, this, [this] { MaskEdit1Change(); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] {
    // The vectors keep their value; the edits show them in the new form.
    WriteVector(Earth, Polar(), EarthEdits);
    WriteVector(Object, Polar(), ObjectEdits);
    // WriteVector sent no change signals, so the captions and the value labels are still those of
    // the former form until this call.
    ReadVectors();
  });
  for (int i = 0; i < 3; ++i) {
    connect(EarthEdits[i], &QLineEdit::textChanged, this, [this] { ReadVectors(); });
    connect(ObjectEdits[i], &QLineEdit::textChanged, this, [this] { ReadVectors(); });
  }
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  // These signals come from the user's clicks, not from setChecked in code, so setting up the
  // boxes starts no calculation. CheckBox1 is not connected: it is read when a body is chosen and
  // does not alter vectors already in the edits.
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { Button1Click(); });
  connect(CheckBox3, &QCheckBox::clicked, this, [this] { Button1Click(); });
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { Button1Click(); });
  // Setting the text starts the chain from MaskEdit1Change to Edit1Change, which sets JD. It has
  // to come before Button1Click, which reads the Julian day from Edit1.
  MaskEdit1->setText(DateTimeFieldText(now));
  ReadVectors();
  Button1Click();
}

bool TForm13::Polar() const { return CheckedIndex(RadioGroup1) == 1; }

// A valid date is passed on through Edit1, whose own handler updates JD and the label. An
// unreadable one leaves Edit1 and JD as they were and shows only the message.
void TForm13::MaskEdit1Change() {
  double jd = 0;
  if (JulianDayOfDateTimeText(MaskEdit1->text(), jd))
    Edit1->setText(FloatToText(jd));
  else
    Label3->setText(QStringLiteral("Дата и время \"%1\" записаны неправильно!").arg(MaskEdit1->text()));
}

// JD is stored even when it lies outside the calendar, so code that uses it has to check it again,
// as ComboBox1Change does. The date field is not written back, which keeps the two handlers from
// calling each other in a circle.
void TForm13::Edit1Change() {
  JD = ReadReal(Edit1->text());
  // A Julian day outside the calendar has no date to show: the message.
  const QString fault = JulianDayFault(QStringLiteral("Юлианская дата"), JD);
  Label3->setText(fault.isEmpty() ? JulianDayLabelText(JD) : fault);
}

// Brings Earth and Object in line with the text of the edits and refreshes the labels. The change
// of form relies on this, because it rewrites the edits from these two members.
void TForm13::ReadVectors() {
  Earth = VectorOf(EarthEdits, Polar());
  Object = VectorOf(ObjectEdits, Polar());
  ShowVector(Earth, Polar(), EarthNames, EarthValues);
  ShowVector(Object, Polar(), ObjectNames, ObjectValues);
}

void TForm13::ComboBox1Change() {
  TBody body = obSun;
  int planet = 0;
  // An entry that names no body leaves the typed vectors alone.
  if (!BodyFromName(ComboBox1->currentText().toStdString(), body, planet)) return;
  const QString fault = JulianDayFault(QStringLiteral("Юлианская дата"), JD);
  if (!fault.isEmpty()) {
    ShowError(windowTitle(), fault);
    return;
  }
  TVector3 earth, object;
  // The Sun is the origin of heliocentric coordinates, so its vector is zero. The Earth's vector
  // still comes from the series, with planet 3 and no light time.
  if (body == obSun) {
    PlanetVectors(3, JD, false, earth, object);
    object = TVector3{};
  } else {
    PlanetVectors(planet, JD, CheckBox1->isChecked(), earth, object);
  }
  WriteVector(earth, Polar(), EarthEdits);
  WriteVector(object, Polar(), ObjectEdits);
  // One call after both vectors are written updates the members and the labels together. The
  // results below are left until the next calculation.
  ReadVectors();
}

// Reads every input strictly, checks the ranges, calculates and shows the two records. The first
// call to ReadVectors also sets the captions that ReadVectorEntry puts into its messages.
void TForm13::Button1Click() {
  ReadVectors();
  // A refused entry or an input outside its range: no result, the message.
  const auto refuse = [this](const QString& fault) {
    Label20->clear();
    Label21->clear();
    if (!fault.isEmpty()) ShowError(windowTitle(), fault);
  };
  TGeocentricInput in;
  double jd = 0, lon = 0, lat = 0;
  // The chain stops at the first refused field, so the user gets one message at a time, in the
  // order of the fields.
  if (!ReadField(Edit1, QStringLiteral("Юлианская дата"), jd) ||
      !ReadField(Edit2, QStringLiteral("Географическая долгота [°]"), lon) ||
      !ReadField(Edit3, QStringLiteral("Географическая широта [°]"), lat) ||
      !ReadVectorEntry(EarthEdits, EarthNames, Polar(), QStringLiteral("Гелиоцентрические координаты Земли"),
                       in.Earth) ||
      !ReadVectorEntry(ObjectEdits, ObjectNames, Polar(), QStringLiteral("Гелиоцентрические координаты объекта"),
                       in.Object))
    return refuse(QString());
  in.Jd = jd;
  in.Equatorial = CheckedIndex(RadioGroup2) == 1;
  in.Nutation = CheckBox2->isChecked();
  in.Parallax = CheckBox3->isChecked();
  in.Longitude = lon / kDeg;
  in.Latitude = lat / kDeg;
  // The angles must already be in radians here, because the check turns them back into degrees for
  // its limits.
  const QString fault = GeocentricInputFault(in);
  if (!fault.isEmpty()) return refuse(fault);
  const TGeocentricResult r = ComputeGeocentric(in);
  // Input within its range can still overflow, for example with huge distances; such a result
  // comes back as an error without vectors.
  if (!r.Error.isEmpty()) return refuse(r.Error);
  const auto show = [](QLabel* l, const TVector3& v) {
    QString t = RecordText(v, false);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    l->setText(t);
  };
  show(Label20, r.Geocentric);
  show(Label21, r.Horizontal);
}
