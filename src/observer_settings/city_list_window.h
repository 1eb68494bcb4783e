// "Список городов": the city catalogue in a grid, with add, change, delete
// and the choice of a city for the observer's place.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "common/list_files.h"
#include "observer_settings/observer_settings_values.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TGeoPairFields;

class TCityListWindow : public QDialog {
 public:
  // Reads the city file into lines (see TCityFile) and shows the city at the
  // place (radians) by name; zone: hours.
  TCityListWindow(TStringList& lines, const QString& fileName, double longitude, double latitude, double zone,
                  QWidget* parent = nullptr);
  ~TCityListWindow() override;

  void Button1Click();  // "..."
  void Button2Click();  // "Добавить"
  void Button3Click();  // "Изменить"
  void Button4Click();  // "Удалить"
  void Button5Click();  // "Выбрать"

  // The row of the grid that is selected, as an index of the list; -1 none.
  qsizetype SelectedLine() const;
  void SelectLine(qsizetype index);

  // What the window hands back: chosen or not, and the display texts of the
  // place and the zone.
  bool Chosen() const { return m_chosen; }
  QString LongitudeText() const;
  QString LatitudeText() const;
  QString ZoneText() const;

  TCityFile& file() { return m_file; }

  // How problems are shown and questions asked (the program's messages
  // unless replaced).
  std::function<void(const QString&)> ReportError;
  std::function<bool(const QString&)> Confirm;

  QTableWidget* StringGrid1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;

 private:
  // The line of the fields; false (with the message shown) when invalid.
  bool Test(QString* line);
  void ShowList();
  void RowSelected();

  TCityFile m_file;
  std::unique_ptr<TGeoPairFields> m_pair;
  bool m_chosen = false;
};
