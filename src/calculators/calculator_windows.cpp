#include "calculators/calculator_windows.h"

#include "calculators/conversion_window.h"
#include "calculators/culmination_window.h"
#include "calculators/geocentric_window.h"
#include "calculators/julian_days_window.h"
#include "calculators/kepler_window.h"
#include "calculators/magnitudes_window.h"
#include "calculators/refraction_window.h"
#include "calculators/synodic_period_window.h"
#include "layout_check/fit_to_text.h"

std::unique_ptr<QDialog> CreateJulianDaysWindow(QWidget* parent) { return std::make_unique<TForm12>(parent); }
std::unique_ptr<QDialog> CreateRefractionWindow(QWidget* parent) { return std::make_unique<TForm16>(parent); }
std::unique_ptr<QDialog> CreateMagnitudesWindow(QWidget* parent) { return std::make_unique<TForm21>(parent); }
std::unique_ptr<QDialog> CreateSynodicPeriodWindow(QWidget* parent) { return std::make_unique<TForm25>(parent); }
std::unique_ptr<QDialog> CreateCulminationWindow(QWidget* parent) { return std::make_unique<TForm26>(parent); }
std::unique_ptr<QDialog> CreateGeocentricWindow(QWidget* parent) { return std::make_unique<TForm13>(parent); }
std::unique_ptr<QDialog> CreateConversionWindow(QWidget* parent) { return std::make_unique<TForm14>(parent); }
std::unique_ptr<QDialog> CreateKeplerWindow(QWidget* parent) { return std::make_unique<TForm24>(parent); }

QStringList CalculatorWindowNames() {
  return {QStringLiteral("julian-days"), QStringLiteral("refraction"), QStringLiteral("magnitudes"),
          QStringLiteral("synodic"),     QStringLiteral("culmination"), QStringLiteral("geocentric"),
          QStringLiteral("conversion"),  QStringLiteral("kepler")};
}

std::unique_ptr<QDialog> CreateCalculatorWindow(const QString& name, QWidget* parent) {
  using TFactory = std::unique_ptr<QDialog> (*)(QWidget*);
  static const TFactory factories[] = {CreateJulianDaysWindow,    CreateRefractionWindow, CreateMagnitudesWindow,
                                       CreateSynodicPeriodWindow, CreateCulminationWindow, CreateGeocentricWindow,
                                       CreateConversionWindow, CreateKeplerWindow};
  const qsizetype i = CalculatorWindowNames().indexOf(name);
  if (i < 0) return nullptr;
  std::unique_ptr<QDialog> window = factories[i](parent);
  // The windows keep their design's places but make room for every text.
  KeepFittedToText(window.get());
  return window;
}
