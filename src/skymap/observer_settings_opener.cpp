#include "skymap/observer_settings_opener.h"

#include "catalogs/star_table.h"
#include "common/program_files.h"
#include "common/settings_store.h"
#include "core/delta_t.h"
#include "delta_t_window/delta_t_window.h"
#include "dialogs/message_dialog.h"
#include "observer_settings/city_list_window.h"
#include "observer_settings/observer_settings_window.h"
#include "skymap/skymap_state.h"
#include "theories/service/load_theories.h"
#include "theory_settings_window/theory_settings_window.h"

namespace {

TObserverSettings CurrentSettings() {
  TObserverSettings s;
  for (int i = 1; i <= 9; ++i) s.clPl[i] = clPl[i];
  s.clSoln = clSoln;
  s.clLuna = clLuna;
  s.clZwezda = clZwezda;
  s.clFon = clFon;
  s.clSetka = clSetka;
  s.clGranZw = clGranZw;
  s.clLineZw = clLineZw;
  s.clNameZw = clNameZw;
  s.bGran = bGran;
  s.bLine = bLine;
  s.bName = bName;
  s.MethodZw = MethodZw;
  s.GeoDolg = GeoDolg;
  s.GeoSch = GeoSch;
  s.UTC = UTC;
  s.StepTim = StepTim;
  return s;
}

void TakeSettings(const TObserverSettings& s) {
  for (int i = 1; i <= 9; ++i) clPl[i] = s.clPl[i];
  clSoln = s.clSoln;
  clLuna = s.clLuna;
  clZwezda = s.clZwezda;
  clFon = s.clFon;
  clSetka = s.clSetka;
  clGranZw = s.clGranZw;
  clLineZw = s.clLineZw;
  clNameZw = s.clNameZw;
  bGran = s.bGran;
  bLine = s.bLine;
  bName = s.bName;
  MethodZw = s.MethodZw;
  GeoDolg = s.GeoDolg;
  GeoSch = s.GeoSch;
  UTC = s.UTC;
  StepTim = s.StepTim;
}

void DegreeChanged(int degree) {
  Polinom = degree;
  WriteSettingInteger(SettingsList, QStringLiteral("Polinom"), SettingsFileName, degree);
  SetDeltaTPolinomDegree(degree);
}

void DeltaTReloaded() { SetDeltaTLinesFromList(DeltaTLines); }

}  // namespace

void ShowMapSettings(std::function<void()> redraw, QWidget* parent) {
  TObserverSettingsLinks links;
  links.settingsList = &SettingsList;
  links.settingsFile = SettingsFileName;
  links.cityLines = &CityLines;
  links.cityFile = CityFileName;
  links.deltaTLines = &DeltaTLines;
  links.deltaTFile = DeltaTFileName;
  links.polinom = &Polinom;
  links.degreeChanged = DegreeChanged;
  links.deltaTReloaded = DeltaTReloaded;
  links.mainSettings = [] {
    TAstroTr at = AstroTr;
    if (!Form11Show(at, true)) return;
    ProgressTarget = 1;
    AstroTr = at;
    LoadedTheories = at;
    LoadTheories();
    if (LoadingWasCancelled()) {
      UseSeriesAfterCancelledLoading(AstroTr);
      ShowInfo(QString(), QString::fromUtf8(kCancelledLoadingText));
    }
  };
  TObserverSettings values = CurrentSettings();
  if (ShowObserverSettings(values, links, parent)) {
    TakeSettings(values);
    if (MethodZw == 1)
      ParseStarTable(StarLines, StarTable, MethodZw);
    else
      StarTable.clear();
  }
  if (redraw) redraw();
}

void ShowMapCityList(QWidget* parent) {
  TCityListWindow window(CityLines, CityFileName, GeoDolg, GeoSch, UTC, parent);
  window.exec();
}

void ShowMapDeltaT(QWidget* parent) {
  ShowDeltaTWindow(DeltaTLines, DeltaTFileName, Polinom, DegreeChanged, DeltaTReloaded, parent);
}
