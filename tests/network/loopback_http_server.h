// A small HTTP/1.1 server on 127.0.0.1 for the download tests.  It runs in
// its own thread, so that a test may also wait for a separate process that
// downloads from it.  Every answer closes the connection.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <future>

struct TLoopbackRoute {
  int Status = 200;
  QByteArray Body;
  qint64 AnnouncedLength = -1;  // Content-Length sent; -1: the body's size
  bool Stall = false;           // send the headers and the body, then keep silent
  QByteArray Location;          // for a redirect
  bool NoLength = false;        // send no Content-Length; the closed connection ends the body
  QByteArray ExtraHeaders;      // more header lines, each ending in "\r\n"
  int DripMs = 0;               // send the body one byte every so many milliseconds
};

class TLoopbackHttpServer : public QThread {
 public:
  TLoopbackHttpServer() {
    std::future<quint16> port = m_port.get_future();
    start();
    m_portNumber = port.get();
  }
  ~TLoopbackHttpServer() override {
    quit();
    wait();
  }

  quint16 Port() const { return m_portNumber; }
  QString Root() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_portNumber); }

  void SetRoute(const QString& path, const TLoopbackRoute& route) {
    QMutexLocker lock(&m_mutex);
    m_routes.insert(path, route);
  }
  void SetFile(const QString& path, const QByteArray& body) {
    TLoopbackRoute r;
    r.Body = body;
    SetRoute(path, r);
  }
  // The paths asked for, in the order of the requests.
  QStringList Requests() const {
    QMutexLocker lock(&m_mutex);
    return m_requests;
  }
  void ClearRequests() {
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
  }

 protected:
  void run() override {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
          buffer->append(socket->readAll());
          const qsizetype end = buffer->indexOf("\r\n\r\n");
          if (end < 0 || socket->property("answered").toBool()) return;
          socket->setProperty("answered", true);
          const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
          Answer(socket, requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString());
        });
      }
    });
    m_port.set_value(server.serverPort());
    exec();
  }

 private:
  void Answer(QTcpSocket* socket, const QString& path) {
    TLoopbackRoute route;
    {
      QMutexLocker lock(&m_mutex);
      m_requests << path;
      const auto it = m_routes.constFind(path);
      if (it != m_routes.constEnd()) {
        route = *it;
      } else {
        route.Status = 404;
        route.Body = "<html>Not found</html>";
      }
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.Status) + " X\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    if (!route.NoLength)
      head += "Content-Length: " +
              QByteArray::number(route.AnnouncedLength >= 0 ? route.AnnouncedLength : route.Body.size()) + "\r\n";
    head += route.ExtraHeaders;
    if (!route.Location.isEmpty()) head += "Location: " + route.Location + "\r\n";
    if (!route.Stall) head += "Connection: close\r\n";
    head += "\r\n";
    if (route.DripMs > 0) {
      socket->write(head);
      socket->flush();
      auto* timer = new QTimer(socket);
      auto* sent = new qsizetype(0);
      QObject::connect(timer, &QObject::destroyed, [sent] { delete sent; });
      QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, route] {
        if (*sent >= route.Body.size()) {
          timer->stop();
          socket->disconnectFromHost();
          return;
        }
        socket->write(route.Body.mid(*sent, 1));
        socket->flush();
        ++*sent;
      });
      timer->start(route.DripMs);
      return;
    }
    socket->write(head + route.Body);
    socket->flush();
    if (!route.Stall) socket->disconnectFromHost();
  }

  mutable QMutex m_mutex;
  QHash<QString, TLoopbackRoute> m_routes;
  QStringList m_requests;
  std::promise<quint16> m_port;
  quint16 m_portNumber = 0;
};
