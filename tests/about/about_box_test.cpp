// The about box: its rows and buttons, the photograph window and the
// "QR-код" button's code of the contact card.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "about/about_box.h"
#include "about/form_qr.h"
#include "about/maker_details.h"
#include "about/maker_photos.h"
#include "about/photo_window.h"
#include "qr/qr_encode.h"

namespace {

QStringList LabelTexts(QWidget* w) {
  QStringList texts;
  for (QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
  return texts;
}

TFormQR* OpenQrWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* qr = dynamic_cast<TFormQR*>(w); qr != nullptr && qr->isVisible()) return qr;
  return nullptr;
}

}  // namespace

TEST(AboutBox, ContactCardHasTheFixedFormWithOurDetails) {
  EXPECT_EQ(ContactCardText(QStringLiteral("Nocturnia")),
            QStringLiteral("Программа \"Nocturnia\"\r\n"
                           "Дата последней версии: 02 августа 2023 года\r\n"
                           "E-mail: ") +
                MakerEmail1() + QStringLiteral(", ") + MakerEmail2() + QStringLiteral("\r\nСайт: ") + MakerSite() +
                QStringLiteral("\r\nС уважением, ") + MakerCredit());
}

TEST(AboutBox, ProgramBoxShowsItsDatesAndButtonsBesideTheRows) {
  TAboutBox box(ProgramAboutTexts());
  EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе \"Nocturnia\""));
  const QStringList texts = LabelTexts(&box);
  EXPECT_TRUE(texts.contains(QStringLiteral("Дата создания:")));
  EXPECT_TRUE(texts.contains(QStringLiteral("01.10.2016")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Дата изменения:")));
  EXPECT_TRUE(texts.contains(QStringLiteral("02.08.2023")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Версия:")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Мои координаты:")));
  ASSERT_NE(box.qrButton(), nullptr);
  EXPECT_EQ(box.qrButton()->text(), QStringLiteral("QR-код"));
  // Bottom up: OK, Фото, QR-код, 4 pixels apart, all inside the box.
  EXPECT_EQ(box.okButton()->y() - box.photoButton()->geometry().bottom(), 5);
  EXPECT_EQ(box.photoButton()->y() - box.qrButton()->geometry().bottom(), 5);
  EXPECT_GE(box.qrButton()->y(), 0);
  const QList<QLabel*> labels = box.findChildren<QLabel*>();
  for (qsizetype i = 0; i < labels.size(); ++i)
    for (qsizetype j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(labels[i]->geometry().intersects(labels[j]->geometry()))
          << labels[i]->text().toStdString() << " overlaps " << labels[j]->text().toStdString();
  for (QPushButton* b : {box.okButton(), box.photoButton(), box.qrButton()}) {
    EXPECT_LE(b->geometry().right(), box.width() - 8);
    for (QLabel* l : box.findChildren<QLabel*>())
      EXPECT_FALSE(b->geometry().intersects(l->geometry())) << b->text().toStdString() << " covers "
                                                            << l->text().toStdString();
  }
}

TEST(AboutBox, WithoutAHandlerThereIsNoQrButtonAndEmptyRowsAreLeftOut) {
  TAboutBoxTexts t;
  t.Title = QStringLiteral("Проба");
  t.Version = QStringLiteral("1.2");
  TAboutBox box(t);
  EXPECT_EQ(box.qrButton(), nullptr);
  EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("Button3")), nullptr);
  const QStringList texts = LabelTexts(&box);
  EXPECT_TRUE(texts.contains(QStringLiteral("Версия:")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Дата создания:")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Дата изменения:")));
}

TEST(AboutBox, QrButtonShowsTheCodeOfTheContactCardDrawnRowByRow) {
  TAboutBox box(ProgramAboutTexts());
  box.show();
  box.qrButton()->click();
  TFormQR* qr = OpenQrWindow();
  ASSERT_NE(qr, nullptr);
  const std::string card = ContactCardText(QStringLiteral("Nocturnia")).toStdString();
  const TQrCode expected = QrEncode(card, QrByteFormUtf8, 0, 1, TQrLevel::L, kQrAutoMask);
  ASSERT_TRUE(expected.Ok());
  EXPECT_EQ(qr->code().Modules, expected.Modules);
  EXPECT_EQ(qr->code().Level, TQrLevel::L);
  EXPECT_EQ(qr->code().Mode, QrModeByte);
  EXPECT_EQ(qr->windowModality(), Qt::ApplicationModal);

  // The window's own picture: module (r, c) is the 5 × 5 square at
  // x = 1 + 5(c + 4), y = 1 + 5(r + 4); the square is white around it.
  const QImage picture = qr->grab().toImage();
  const int side = expected.Side;
  ASSERT_EQ(qr->width(), 5 * (side + 8) + 2);
  ASSERT_EQ(picture.width(), qr->width() * static_cast<int>(picture.devicePixelRatio()));
  int mismatches = 0;
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      const QRgb px = picture.pixel(1 + 5 * (c + 4) + 2, 1 + 5 * (r + 4) + 2);
      if ((qGray(px) < 128) != (expected.Modules[r][c] == 1)) ++mismatches;
    }
  EXPECT_EQ(mismatches, 0);
  // The matrix is not symmetric, so the check above tells rows from columns.
  std::vector<std::vector<int>> transposed = expected.Modules;
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) transposed[r][c] = expected.Modules[c][r];
  EXPECT_NE(transposed, expected.Modules);
  for (int x = 1; x < picture.width() - 1; ++x) EXPECT_EQ(qGray(picture.pixel(x, 10)), 255);

  QTest::mouseClick(qr, Qt::LeftButton, {}, QPoint(50, 50));
  QApplication::processEvents();
  EXPECT_EQ(OpenQrWindow(), nullptr) << "a click on the picture closes it";
}

TEST(AboutBox, PhotoWindowStartsOnTheSixthAndStepsRound) {
  TFormPhoto form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Мое фото!"));
  EXPECT_EQ(form.size(), MakerPhoto(0).size());
  EXPECT_EQ(form.image()->toolTip(), QStringLiteral("Щелкните по картинке для смены фото"));
  const int expected[] = {5, 0, 1, 2, 3, 4, 5, 0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(form.image()->photoIndex(), expected[i]);
    QTest::mouseClick(form.image(), Qt::LeftButton);
  }
  EXPECT_NE(MakerPhoto(0).toImage(), MakerPhoto(1).toImage());
}
