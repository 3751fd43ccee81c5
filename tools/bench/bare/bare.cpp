// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figures: the plainest Qt 6 program that shows
// what Quorvia's start-up shows. A maximised main window whose scroll area
// holds a 1400 x 1100 picture drawn in memory, and a window-modal dialog
// with a label and a button; nothing else.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QPixmap pixmap(1400, 1100);
    pixmap.fill(QColor(140, 180, 220));
    {
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 200; ++i) {
            painter.setBrush(QColor(200 + (i * 37) % 40, 190 + (i * 17) % 40, 140));
            painter.drawEllipse(QPoint((i * 7919) % 1400, (i * 104729) % 1100), 40 + (i * 13) % 100,
                                30 + (i * 29) % 80);
        }
    }

    QMainWindow window;
    auto *area = new QScrollArea;
    auto *picture = new QLabel;
    picture->setPixmap(pixmap);
    area->setWidget(picture);
    window.setCentralWidget(area);
    window.showMaximized();

    QDialog dialog(&window);
    dialog.setWindowTitle(QStringLiteral("New Game"));
    dialog.setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Choose a map")));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok);
    dialog.exec();
    return app.exec();
}
