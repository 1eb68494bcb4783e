// The window "Созвездия": edits the constellation figures file — the list of
// constellations with their names and label places, and for the selected one
// its boundary points and figure points.  Every change is written at once;
// a change the file did not take is reported and left out of the list.
#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

#include <functional>

#include "catalogs/constellation_editing.h"
#include "common/list_files.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QStatusBar;
class QTableView;
class TCoordinatePairFields;
class TLineGridModel;

class TConstellationEditor : public QDialog {
 public:
  // lines and fileName: the constellation file's list and path.  changed runs
  // after every change the file took (the map redraws).
  TConstellationEditor(TStringList& lines, QString fileName, std::function<void()> changed,
                       QWidget* parent = nullptr);
  ~TConstellationEditor() override;

  // Refills the constellation list and selects item min(n, count − 1).
  void ListBox(int n);
  // Opening again: the list refilled from the lines, the constellation
  // selected before kept (the first one if there was none).
  void Reopen();
  // The selected constellation's item in the list, -1 if none.
  int SelectedConstellation() const;
  // Selects grid row k (1 = the first point) of the boundary or figure grid.
  void SelectBoundaryRow(int k);
  void SelectFigureRow(int k);

  const TConstellationBlockState& block() const { return m_block; }
  QString statusText(int panel) const;

  void Button1Click();   // constellation "Добавить"
  void Button2Click();   // constellation "Изменить"
  void Button3Click();   // constellation "Удалить"
  void Button12Click();  // label "..."
  // Point buttons of one section (0 boundary, 1 figure): add, insert, change, delete.
  void PointAdd(int section);
  void PointInsert(int section);
  void PointChange(int section);
  void PointDelete(int section);
  void PointExact(int section);

 private:
  void ConstellationSelected();
  void BoundarySelected();
  void FigureSelected();
  bool Test1(qsizetype currentHeader, QString* line);
  bool TestPoint(int section, QString* line);
  QStringList& WorkingList(int section);
  int SelectedPointRow(int section) const;
  void ReSave();
  bool Store(const TStringList& changed);
  bool HeaderIsSound();

  TStringList& m_lines;
  QString m_fileName;
  std::function<void()> m_changed;
  QVector<qsizetype> m_headers;
  TConstellationBlockState m_block;

  QListWidget* ListBox1;
  QLineEdit *Edit1, *Edit2, *MaskEdit1, *MaskEdit2, *MaskEdit3, *MaskEdit4, *MaskEdit5, *MaskEdit6;
  QTableView *StringGrid1, *StringGrid2;
  TLineGridModel *m_boundaryModel, *m_figureModel;
  QGroupBox* RadioGroup1;
  QRadioButton* m_radio[2];
  QStatusBar* StatusBar1;
  QLabel* m_panels[5];
  TCoordinatePairFields *m_label, *m_boundaryPair, *m_figurePair;
};

// The editor ready to show: filled from the list, the first constellation selected.
TConstellationEditor* CreateConstellationEditor(TStringList& lines, const QString& fileName,
                                                std::function<void()> changed, QWidget* parent = nullptr);
