// The calculator windows by name: each created on its own, ready to be shown
// (modally from the Calculations window's menu "Расчеты", or for a picture).
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QWidget;

std::unique_ptr<QDialog> CreateJulianDaysWindow(QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreateRefractionWindow(QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreateMagnitudesWindow(QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreateSynodicPeriodWindow(QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreateCulminationWindow(QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreateGeocentricWindow(QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreateConversionWindow(QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreateKeplerWindow(QWidget* parent = nullptr);

// The names of the windows ("julian-days", "refraction", "magnitudes",
// "synodic", "culmination", "geocentric", "conversion", "kepler") and the window of a
// name (null for an unknown name).
QStringList CalculatorWindowNames();
std::unique_ptr<QDialog> CreateCalculatorWindow(const QString& name, QWidget* parent = nullptr);
