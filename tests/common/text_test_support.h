// Fixture support for the text-form tests: a chosen default locale and a
// recorder of the messages the readers would show.
#pragma once

#include "common/text_messages.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

struct TRecordedMessage {
  TTextMessageKind Kind;
  QString Caption;
  QString Text;
};

// Sets the default locale and records messages for the lifetime of a test.
class TextFormsTest : public ::testing::Test {
 protected:
  void UseLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  void UseComma() { UseLocale(QLocale(QLocale::Russian, QLocale::Russia)); }
  void UsePoint() { UseLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

  void SetUp() override {
    saved_ = QLocale();
    previous_ = SetTextMessageHandler([this](TTextMessageKind kind, const QString& caption,
                                             const QString& text) {
      messages_.push_back({kind, caption, text});
    });
  }
  void TearDown() override {
    SetTextMessageHandler(previous_);
    QLocale::setDefault(saved_);
  }

  std::vector<TRecordedMessage> messages_;

 private:
  QLocale saved_;
  TTextMessageHandler previous_;
};
