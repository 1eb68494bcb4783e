#include "reference/reference_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

#include "common/program_files.h"
#include "dialogs/body_combo.h"
#include "dialogs/form_n.h"
#include "dialogs/html_page.h"
#include "dialogs/input_fields.h"
#include "dialogs/message_dialog.h"
#include "reference/photo_download.h"
#include "reference/reference_pages.h"
#include "layout_check/fit_to_text.h"

namespace {

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& text, const QRect& r) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(r);
  b->setAutoDefault(false);
  return b;
}

// The page asks for its photograph 600 pixels wide through a style the view
// does not apply to pictures, so the view hands the picture over at that
// width itself (large photographs are also decoded smaller this way).
class TPageView : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QString PhotoPath;

  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::ImageResource && !PhotoPath.isEmpty() &&
        (name.toString() == PhotoPath || name.toLocalFile() == PhotoPath || name == QUrl(PhotoPath))) {
      QImageReader reader(PhotoPath, "jpeg");
      const QSize size = reader.size();
      if (size.width() > 0 && size.height() > 0)
        reader.setScaledSize(QSize(kPhotoWidth, std::max(1, size.height() * kPhotoWidth / size.width())));
      return reader.read();
    }
    return QTextBrowser::loadResource(type, name);
  }

 private:
  static constexpr int kPhotoWidth = 600;
};

}  // namespace

TForm23::TForm23(QWidget* parent)
    : QDialog(parent),
      ProgramFolderPath(ProgramFolder()),
      ShippedFolderPath(ShippedPhotoFolder()),
      ProgramWebFolderAddress(ProgramWebFolder()),
      EncyclopediaBase(EncyclopediaAddress()),
      OpenExternal([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  setObjectName(QStringLiteral("Form23"));
  setWindowTitle(QStringLiteral("Справочная информация об объектах солнечной системы"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(762, 576);

  SpeedButton1 = AddButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("◄"), QRect(8, 8, 33, 25));
  SpeedButton1->setToolTip(QStringLiteral("Предыдущий объект"));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(47, 8 + (25 - ComboBox1->sizeHint().height()) / 2, 145, ComboBox1->sizeHint().height());
  ComboBox1->setMaxVisibleItems(20);
  SpeedButton2 = AddButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("►"), QRect(198, 8, 33, 25));
  SpeedButton2->setToolTip(QStringLiteral("Следующий объект"));
  Button1 = AddButton(this, QStringLiteral("Button1"), QStringLiteral("OK"), QRect(237, 8, 33, 25));
  Button1->setToolTip(QStringLiteral("Показать"));
  Button2 = AddButton(this, QStringLiteral("Button2"), QStringLiteral("Скачать фото"), QRect(276, 8, 93, 25));
  WebBrowser1 = new TPageView(this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1->setGeometry(8, 39, 746, 529);
  // Links go through FollowLink, so that the page can only ever hand a web
  // address to the system's browser.
  WebBrowser1->setOpenLinks(false);
  WebBrowser1->setOpenExternalLinks(false);
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });

  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  WebBrowser1->clear();
  FillBodyCombo(ComboBox1, QString(), 4, false);
  ShowPage();
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

int TForm23::ChosenBody() const { return NeighbourBody(ComboBox1->currentIndex(), 0); }

QString TForm23::PhotoPath(int body) const { return ReferencePhotoPath(ProgramFolderPath, body); }

QString TForm23::ShownPhotoPath(int body) const {
  // A file that is not a picture (damaged, or put there by hand) counts as
  // missing, so that the download stays on offer to mend it.
  const auto complete = [](const QString& path) { return QFileInfo(path).isFile() && IsCompleteJpegFile(path); };
  const QString own = PhotoPath(body);
  if (complete(own)) return own;
  if (ShippedFolderPath.isEmpty()) return QString();
  const QString shipped = ReferencePhotoPath(ShippedFolderPath, body);
  return complete(shipped) ? shipped : QString();
}

void TForm23::ShowPage() {
  const int body = ChosenBody();
  const QString photo = ShownPhotoPath(body);
  const bool hasPhoto = !photo.isEmpty();
  Button2->setVisible(!hasPhoto);
  m_pageHtml = ReferencePageHtml(ReferenceTable(), body, hasPhoto ? photo : QString(),
                                 ReferenceArticleAddress(EncyclopediaBase, body));
  m_shownBody = body;
  // Cleared first so that the view forgets a picture it has shown before and
  // loads the file again.
  WebBrowser1->clear();
  static_cast<TPageView*>(WebBrowser1)->PhotoPath = hasPhoto ? photo : QString();
  WebBrowser1->setHtml(WithImpliedTableRows(m_pageHtml));
}

void TForm23::SpeedButton1Click() {
  ComboBox1->setCurrentIndex(NeighbourBody(ComboBox1->currentIndex(), -1));
  ShowPage();
}

void TForm23::SpeedButton2Click() {
  ComboBox1->setCurrentIndex(NeighbourBody(ComboBox1->currentIndex(), +1));
  ShowPage();
}

void TForm23::Button1Click() { ShowPage(); }

void TForm23::Button2Click() {
  const int body = ChosenBody();
  const QString photo = PhotoPath(body);
  const QStringList answer = InputFields(Button2->text(), {PhotoAddressPrompt(body)}, {}, {},
                                         {ReferencePhotoWebAddress(ProgramWebFolderAddress, body)});
  const QString address = answer.value(0);
  if (address.isEmpty()) {
    ShowInfo(QString(), PhotoManualInstallText(body, photo));
    return;
  }

  TDownloadOptions options;
  options.StallTimeoutMs = StallTimeoutMs;
  // Closing the window ends a download that is still running.
  options.Cancelled = [this] { return !isVisible(); };
  Button2->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TPhotoDownloadResult result = DownloadPhoto(QUrl(address), photo, options);
  QApplication::restoreOverrideCursor();
  Button2->setEnabled(true);
  if (result.Ok())
    ShowPage();
  else if (result.Download.Status != TDownloadStatus::Cancelled)
    ShowError(QString(), PhotoDownloadFailedText(address));
}

void TForm23::FollowLink(const QUrl& url) {
  if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
    WebBrowser1->scrollToAnchor(url.fragment());
    return;
  }
  if (IsSafeExternalLink(url) && OpenExternal) OpenExternal(url);
}

void ShowReferenceWindow(QWidget* parent) {
  TForm23 form(parent);
  CentreOnScreen(&form);
  form.exec();
}
