// The drop-down lists of bodies filled the one way every window fills them.
#include <gtest/gtest.h>

#include <QComboBox>

#include "dialogs/body_combo.h"

namespace {

QStringList Items(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  return items;
}

}  // namespace

TEST(FillBodyCombo, ListsSelectsAndLeavesOutAsTheCallersAsk) {
  const QStringList planets{QStringLiteral("Меркурий"), QStringLiteral("Венера"), QStringLiteral("Земля"),
                            QStringLiteral("Марс"),     QStringLiteral("Юпитер"), QStringLiteral("Сатурн"),
                            QStringLiteral("Уран"),     QStringLiteral("Нептун"), QStringLiteral("Плутон")};
  const QString sun = QStringLiteral("Солнце"), moon = QStringLiteral("Луна");
  const QStringList twilights{QStringLiteral("Гражданские сумерки"), QStringLiteral("Навигационные сумерки"),
                              QStringLiteral("Астрономические сумерки")};
  const struct {
    QString first;
    int selected;
    bool twilights;
    QStringList excluded;
    QStringList expected;
    QString current;
  } cases[] = {
      // The perihelion options: no Sun, "Земля" selected.
      {QString(), 3, false, {sun}, QStringList{moon} + planets, QStringLiteral("Земля")},
      // The geocentric calculator: a first item, no Earth and no Moon.
      {QStringLiteral("<Любой объект>"), 0, false, {QStringLiteral("Земля"), moon},
       QStringList{QStringLiteral("<Любой объект>"), sun, QStringLiteral("Меркурий"), QStringLiteral("Венера"),
                   QStringLiteral("Марс"), QStringLiteral("Юпитер"), QStringLiteral("Сатурн"), QStringLiteral("Уран"),
                   QStringLiteral("Нептун"), QStringLiteral("Плутон")},
       QStringLiteral("<Любой объект>")},
      // The reference window: everything, "Земля" (index 4) selected.
      {QString(), 4, false, {}, QStringList{sun, moon} + planets, QStringLiteral("Земля")},
      // With the twilights: right after the Sun.
      {QString(), 1, true, {}, QStringList{sun} + twilights + QStringList{moon} + planets,
       QStringLiteral("Гражданские сумерки")},
      // A selection past the end leaves the list's own choice (its first item).
      {QStringLiteral("Неподвижно (управлять мышкой)"), 99, false, {},
       QStringList{QStringLiteral("Неподвижно (управлять мышкой)"), sun, moon} + planets,
       QStringLiteral("Неподвижно (управлять мышкой)")},
  };
  for (const auto& c : cases) {
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    FillBodyCombo(&combo, c.first, c.selected, c.twilights, c.excluded);
    EXPECT_EQ(Items(combo), c.expected) << c.first.toStdString() << ' ' << c.selected;
    EXPECT_EQ(combo.currentText(), c.current) << c.first.toStdString() << ' ' << c.selected;
  }
}
