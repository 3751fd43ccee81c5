#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <unistd.h>

namespace testsupport {

namespace {
std::unique_ptr<QTemporaryDir> &homeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
std::vector<std::unique_ptr<QTemporaryDir>> &extraHomes()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    return dirs;
}

QMutex captureMutex;
QList<QPair<QtMsgType, QString>> captured;
int captureDepth = 0;
QtMessageHandler previousHandler = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    {
        QMutexLocker lock(&captureMutex);
        captured.append({type, msg});
    }
    if (previousHandler)
        previousHandler(type, context, msg);
}
} // namespace

void setUpProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    homeDir() = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/quorvia-home-XXXXXX");
    qputenv("HOME", homeDir()->path().toLocal8Bit());
}

QString tempHome()
{
    return QDir::homePath();
}

QString freshHome()
{
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/quorvia-home-XXXXXX");
    const QString path = dir->path();
    extraHomes().push_back(std::move(dir));
    qputenv("HOME", path.toLocal8Bit());
    return path;
}

QString binDir()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

QString dataDbPath()
{
    return binDir() + "/Daredo.sq";
}

QString fixtureDbPath()
{
    return binDir() + "/Fixture.sq";
}

QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("QUORVIA_SOURCE_DIR"));
}

bool runningAsRoot()
{
    return geteuid() == 0;
}

MessageCapture::MessageCapture()
{
    QMutexLocker lock(&captureMutex);
    if (captureDepth++ == 0) {
        captured.clear();
        previousHandler = qInstallMessageHandler(captureHandler);
    }
}

MessageCapture::~MessageCapture()
{
    QMutexLocker lock(&captureMutex);
    if (--captureDepth == 0)
        qInstallMessageHandler(previousHandler);
}

QStringList MessageCapture::lines() const
{
    QMutexLocker lock(&captureMutex);
    QStringList out;
    for (const auto &m : captured)
        out << m.second;
    return out;
}

QStringList MessageCapture::lines(QtMsgType type) const
{
    QMutexLocker lock(&captureMutex);
    QStringList out;
    for (const auto &m : captured)
        if (m.first == type)
            out << m.second;
    return out;
}

bool MessageCapture::contains(const QString &line) const
{
    return lines().contains(line);
}

int MessageCapture::count(const QString &line) const
{
    return lines().count(line);
}

void MessageCapture::clear()
{
    QMutexLocker lock(&captureMutex);
    captured.clear();
}

void onNextModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    auto elapsed = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, elapsed, timeoutMs]() {
        *elapsed += 20;
        if (QWidget *w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(w);
        } else if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            qWarning("testsupport: no modal dialog appeared");
        }
    });
    timer->start();
}

void clickInNextModal(const QString &buttonObjectName, int timeoutMs)
{
    onNextModal([buttonObjectName](QWidget *w) {
        auto *button = w->findChild<QAbstractButton *>(buttonObjectName);
        if (button)
            button->click();
        else
            qWarning("testsupport: modal dialog has no button %s", qPrintable(buttonObjectName));
    }, timeoutMs);
}

} // namespace testsupport
