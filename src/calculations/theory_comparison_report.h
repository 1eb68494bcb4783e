// The report "Сравнение теорий": the raw results of every planetary and
// lunar theory of the program for one body or all of them at the start
// moment, each in the frame, centre and equinox it delivers, followed by the
// conversions that make them comparable; missing coefficient files are named
// with the way to download them.
#pragma once

#include <QString>
#include <QStringList>

#include "calculations/calc_input.h"
#include "calculations/report_sink.h"

inline const QString kTheoryComparisonTitle = QStringLiteral("Сравнение теорий");
inline const QString kAllObjects = QStringLiteral("Все объекты");

// The question asked before the report.
QString TheoryComparisonQuestion();
// The prompt of the object list.
inline const QString kTheoryComparisonPrompt =
    QStringLiteral("Выберите объект, который хотите рассчитать его координаты:");

// "Все объекты" followed by the bodies' names without the twilights.
QStringList TheoryComparisonObjectNames();

// The folders of the file theories (line 1 of "VSOP87.ini" … "ELP82B.ini").
struct TTheoryFolders {
  QString Vsop87, Vsop2010, Vsop2013, Elp82b;
};

// Reads the four settings files of the program folder (folders relative to
// it resolved as the theory loader does).
TTheoryFolders ReadTheoryFolders(const QString& programFolder);

struct TTheoryComparisonInput {
  TCalcInput Input;  // StartJD is the moment of every theory (no Delta T)
  bool WithWeekday = false;
  QString ObjectName;  // kAllObjects or a body's name
  TTheoryFolders Folders;
  QString SettingsButtonCaption = QStringLiteral("Основные настройки...");
};

// The report's lines.  The folders become the theories' current folders (a
// table held in memory from another folder is emptied).  A name that is no
// body gives the one line "Ой! Нет такого объекта в базе: <name>" and
// `found` false (the report is then not saved).
QStringList BuildTheoryComparisonReport(const TTheoryComparisonInput& in, const TReportSink& sink = {},
                                        bool* found = nullptr);
