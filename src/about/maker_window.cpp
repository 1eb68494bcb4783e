#include "about/maker_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>

#include "about/maker_details.h"
#include "about/maker_photos.h"

QString MakerPageHtml() {
  const QString credit = MakerCredit().toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  return QStringLiteral(
             "<html><body style=\"font-family: sans-serif\">"
             "<h2 style=\"color: #800000\">%1</h2>"
             "<p>Программа Nocturnia создается с 2016 года как помощник наблюдателя: карта звездного неба, "
             "положения Солнца, Луны и планет по нескольким теориям движения, вычисления явлений и "
             "небольшие астрономические калькуляторы.</p>"
             "<p>Мы рады отзывам, сообщениям об ошибках и пожеланиям.</p>"
             "<h3>Контакты</h3>"
             "<p>E-mail: <a href=\"mailto:%2\">%2</a>, <a href=\"mailto:%3\">%3</a><br>"
             "Сайт: <a href=\"%4\">%4</a></p>"
             "<p><i>С уважением,<br>%5</i></p>"
             "</body></html>")
      .arg(MakerName().toHtmlEscaped(), MakerEmail1(), MakerEmail2(), MakerSite(), credit);
}

TFormMaker::TFormMaker(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormMaker"));
  setWindowTitle(MakerName());
  m_image = new TPhotoImage(this);
  m_image->move(0, 0);
  m_page = new QTextBrowser(this);
  m_page->setObjectName(QStringLiteral("WebBrowser1"));
  m_page->setOpenLinks(false);  // the page is for reading; no navigation away
  m_page->setHtml(MakerPageHtml());
  m_page->setGeometry(m_image->width(), 0, 500, m_image->height());
  setFixedSize(m_image->width() + 500, m_image->height());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

TFormMaker* ShowMakerWindow() {
  static QPointer<TFormMaker> open;
  if (!open) {
    open = new TFormMaker;
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}
