// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figures: a bare Qt 6 program that does what
// Quorvia's start-up shows and nothing else. It decodes a 1400 x 1100
// picture, shows it in a maximised main window and runs a window-modal
// dialog with a few controls before the event loop starts.
//   quorvia-bare-qt [PICTURE.png]      run (a generated picture without one)
//   quorvia-bare-qt --make-picture F   write the 1400 x 1100 picture to F
// With QUORVIA_STARTUP_TRACE naming a file it appends the same time stamps
// as Quorvia does ("main", "QApplication", "painted <window>").
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int traceFile()
{
    static const int fd = [] {
        const char *path = std::getenv("QUORVIA_STARTUP_TRACE");
        return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    return fd;
}

void mark(const char *step)
{
    if (traceFile() < 0)
        return;
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    char line[256];
    const int n = std::snprintf(line, sizeof line, "%s\t%lld\n", step, ns);
    if (n > 0 && size_t(n) < sizeof line) {
        [[maybe_unused]] const ssize_t written = ::write(traceFile(), line, size_t(n));
    }
}

class PaintWatcher : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && !seen.contains(widget)) {
                seen.insert(widget);
                mark(("painted " + widget->objectName().toLatin1()).constData());
            }
        }
        return false;
    }

private:
    QSet<const QObject *> seen;
};

QImage makePicture()
{
    QImage picture(1400, 1100, QImage::Format_RGB32);
    picture.fill(QColor(140, 180, 220));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 200; ++i) {
        painter.setBrush(QColor(200 + (i * 37) % 40, 190 + (i * 17) % 40, 140));
        painter.drawEllipse(QPoint((i * 7919) % 1400, (i * 104729) % 1100), 40 + (i * 13) % 100, 30 + (i * 29) % 80);
    }
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    mark("main");
    if (argc == 3 && std::strcmp(argv[1], "--make-picture") == 0) {
        QGuiApplication app(argc, argv);
        return makePicture().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    }
    QApplication app(argc, argv);
    mark("QApplication");
    PaintWatcher watcher;
    if (traceFile() >= 0)
        app.installEventFilter(&watcher);

    QMainWindow window;
    window.setObjectName("MainWidg");
    window.setWindowTitle("Bare Qt");
    auto *area = new QScrollArea(&window);
    auto *picture = new QLabel(area);
    QPixmap pixmap(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    picture->setPixmap(pixmap.isNull() ? QPixmap::fromImage(makePicture()) : pixmap);
    area->setWidget(picture);
    window.setCentralWidget(area);
    window.showMaximized();

    QDialog dialog(&window);
    dialog.setObjectName("MapDlg");
    dialog.setWindowTitle("New Game");
    dialog.setWindowModality(Qt::WindowModal);
    auto *form = new QFormLayout(&dialog);
    auto *level = new QComboBox(&dialog);
    level->addItems({"Easy", "Middle", "Hard", "Expert", "Advanced"});
    auto *region = new QComboBox(&dialog);
    region->addItems({"World", "Europe", "Africa", "Asia", "North America", "South America", "Oceania", "USA",
                      "Ireland"});
    auto *feature = new QComboBox(&dialog);
    feature->addItems({"Countries", "Capitals", "Rivers", "Mountains"});
    auto *questions = new QSpinBox(&dialog);
    questions->setRange(1, 100);
    questions->setValue(10);
    auto *player = new QComboBox(&dialog);
    player->addItem("Anonymous");
    form->addRow("Level", level);
    form->addRow("Region", region);
    form->addRow("Feature", feature);
    form->addRow("Questions", questions);
    form->addRow("Player", player);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    dialog.exec();
    return app.exec();
}
