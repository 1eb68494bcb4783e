// The window "Список звезд": browses, adds, changes and deletes the stars of
// the star catalogue.  It works on the catalogue's line list and writes the
// file after every change; a change the file did not take is reported and
// left out of the list, so the list and the file stay equal.
#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

#include <functional>

#include "catalogs/star_list_editing.h"
#include "common/list_files.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class TCoordinatePairFields;
class TLineGridModel;

class TStarListEditor : public QDialog {
 public:
  // starLines and fileName: the catalogue list and its file; constellation
  // lines: where the constellation choice comes from.  changed runs after
  // every change the file took (the map re-reads the stars and redraws).
  TStarListEditor(TStringList& starLines, QString fileName, const QStringList& constellationLines,
                  std::function<void()> changed, QWidget* parent = nullptr);
  ~TStarListEditor() override;

  // Opening: the constellation choice is rebuilt and the grid refilled.
  void Reopen();
  // Selects grid row k (1 = the first line), as a click does.
  void SelectRow(int k);
  // The selected line (from 0), -1 if no catalogue line is selected.
  qsizetype SelectedLine() const;
  // Builds the line from the fields; false (with a message) if it cannot be stored.
  bool Test(QString* line);

  void Button1Click();  // "Добавить"
  void Button2Click();  // "Изменить"
  void Button3Click();  // "Удалить"
  void Button4Click();  // "..."

  const TCoordinatePairFields& coordinates() const { return *m_coordinates; }

 private:
  void StringGrid();
  void RowSelected();
  bool Store(const TStringList& changed);

  TStringList& m_lines;
  QString m_fileName;
  const QStringList& m_constellationLines;
  std::function<void()> m_changed;
  QVector<TConstellationChoice> m_choices;

  QTableView* StringGrid1;
  TLineGridModel* m_model;
  QLineEdit *MaskEdit1, *MaskEdit2, *Edit1, *Edit2, *Edit3, *Edit4;
  QComboBox *ComboBox1, *ComboBox2;
  QPushButton *Button1, *Button2, *Button3, *Button4;
  QStatusBar* StatusBar1;
  QLabel* m_statusPanel;
  TCoordinatePairFields* m_coordinates;
};

// The editor ready to show: filled from the lists, the first star selected.
TStarListEditor* CreateStarListEditor(TStringList& starLines, const QString& fileName,
                                      const QStringList& constellationLines, std::function<void()> changed,
                                      QWidget* parent = nullptr);
