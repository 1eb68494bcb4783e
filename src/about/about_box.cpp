#include "about/about_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "about/form_qr.h"
#include "about/maker_details.h"
#include "about/photo_window.h"

namespace {

// Our texts end lines in CR LF; a label breaks on LF.
QString LabelText(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(LabelText(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->adjustSize();
  label->move(left, top);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(const TAboutBoxTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormAbout"));
  setWindowTitle(QStringLiteral("О программе \"%1\"").arg(texts.Title));

  QLabel* title = AddLabel(this, texts.Title, 8, 8);
  title->setObjectName(QStringLiteral("LabelTitle"));
  QFont titleFont = title->font();
  titleFont.setPointSize(14);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setStyleSheet(QStringLiteral("color: #800000"));
  title->adjustSize();
  int w = title->width() + 16;
  int y = title->height() + 16;
  int valuesRight = 0;

  auto row = [&](const QString& caption, const QString& value, int left) {
    if (!caption.isEmpty()) AddLabel(this, caption, 8, y);
    QLabel* v = AddLabel(this, value, left, y);
    v->setStyleSheet(QStringLiteral("color: #0000FF"));
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    valuesRight = std::max(valuesRight, v->geometry().right() + 1);
    w = std::max(w, v->geometry().right() + 1 + 8);
    y += v->height() + 4;
    return v;
  };

  // A group of rows keeps its value column unless a caption, in this font,
  // is wider than the column allows; then the whole group moves right.
  auto column = [this](int left, const QStringList& captions) {
    for (const QString& c : captions) left = std::max(left, 8 + fontMetrics().horizontalAdvance(c) + 6);
    return left;
  };
  const int datesLeft = column(100, {QStringLiteral("Версия:"), QStringLiteral("Дата создания:"),
                                     QStringLiteral("Дата изменения:")});
  const int contactsLeft = column(45, {QStringLiteral("E-mail:"), QStringLiteral("Сайт:")});
  const int creditLeft = column(132, {QStringLiteral("Автор этой программы:")});

  if (!texts.Description.isEmpty()) {
    y -= 8;
    row(QString(), texts.Description, 8)->setObjectName(QStringLiteral("LabelDescription"));
    y += 4;
  }
  if (!texts.Version.isEmpty()) row(QStringLiteral("Версия:"), texts.Version, datesLeft);
  if (!texts.Created.isEmpty()) row(QStringLiteral("Дата создания:"), texts.Created, datesLeft);
  if (!texts.Changed.isEmpty()) row(QStringLiteral("Дата изменения:"), texts.Changed, datesLeft);

  y += 4;
  QLabel* contacts = AddLabel(this, QStringLiteral("Мои координаты:"), 8, y);
  QFont bold = contacts->font();
  bold.setBold(true);
  contacts->setFont(bold);
  contacts->adjustSize();
  y += contacts->height() + 4;
  row(QStringLiteral("E-mail:"), MakerEmail1() + QStringLiteral("\r\n") + MakerEmail2(), contactsLeft);
  row(QStringLiteral("Сайт:"), MakerSite(), contactsLeft);
  y += 4;
  row(QStringLiteral("Автор этой программы:"), MakerCredit(), creditLeft);
  y += 4;

  auto button = [this](const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->adjustSize();
    return b;
  };
  m_ok = button(QStringLiteral("Button1"), QStringLiteral("OK"));
  m_ok->setDefault(true);
  m_photo = button(QStringLiteral("Button2"), QStringLiteral("Фото"));
  if (texts.QrHandler) m_qr = button(QStringLiteral("Button3"), QStringLiteral("QR-код"));
  int bw = std::max(m_ok->width(), m_photo->width());
  if (m_qr) bw = std::max(bw, m_qr->width());
  const int h = m_ok->height();
  // The buttons stand in their own column right of the longest value, so
  // that they never cover the e-mail and site rows.
  w = std::max(w, valuesRight + 16 + bw + 8);
  m_ok->setGeometry(w - bw - 8, y - h - 40, bw, h);
  m_photo->setGeometry(w - bw - 8, y - 2 * h - 44, bw, h);
  if (m_qr) m_qr->setGeometry(w - bw - 8, y - 3 * h - 48, bw, h);

  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_photo, &QPushButton::clicked, this, [this] { ShowPhotoWindow(this); });
  if (m_qr) {
    const auto handler = texts.QrHandler;
    connect(m_qr, &QPushButton::clicked, this, [this, handler] { handler(this); });
  }
  setFixedSize(w, y);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(w / 2, y / 2));
  }
}

void ShowAboutBox(const TAboutBoxTexts& texts, QWidget* parent) {
  TAboutBox box(texts, parent);
  box.exec();
}

QString ContactCardText(const QString& applicationTitle) {
  return QStringLiteral(
             "Программа \"%1\"\r\nДата последней версии: 02 августа 2023 года\r\nE-mail: %2, %3\r\nСайт: %4\r\n"
             "С уважением, %5")
      .arg(applicationTitle, MakerEmail1(), MakerEmail2(), MakerSite(), MakerCredit());
}

TAboutBoxTexts ProgramAboutTexts() {
  TAboutBoxTexts t;
  t.Title = QApplication::applicationDisplayName();
  t.Created = ProgramCreated();
  t.Changed = ProgramChanged();
  t.QrHandler = [](QWidget* box) { ShowFormQR(ContactCardText(QApplication::applicationDisplayName()), box); };
  return t;
}

void ShowAboutBox(QWidget* parent) { ShowAboutBox(ProgramAboutTexts(), parent); }

TAboutBoxTexts NotepadAboutTexts() {
  TAboutBoxTexts t;
  t.Title = QStringLiteral("Блокнот");
  t.Description = QStringLiteral("Это подпрограмма, входящая в компект основных программ");
  t.Version = QStringLiteral("1.2.2");
  t.Created = QStringLiteral("14.07.2015");
  t.Changed = QStringLiteral("10.05.2021");
  return t;
}
