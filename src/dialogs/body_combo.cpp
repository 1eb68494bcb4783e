#include "dialogs/body_combo.h"

#include <QComboBox>

#include <string>
#include <vector>

#include "core/bodies.h"

void FillBodyCombo(QComboBox* combo, const QString& first, int selected, bool withTwilights,
                   const QStringList& excluded) {
  std::vector<std::string> names, left;
  for (const QString& e : excluded) left.push_back(e.toStdString());
  FillBodyNames(names, first.toStdString(), left, withTwilights);
  combo->clear();
  for (const std::string& n : names) combo->addItem(QString::fromStdString(n));
  if (selected >= 0 && selected < combo->count()) combo->setCurrentIndex(selected);
}
